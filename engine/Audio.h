// Music and sound effects for the game, by bare file name.
//
// `Audio` is the front every game class talks to; it never touches a sound
// library. What it plays goes to an `AudioBackend` that a host installs (the
// SDL one lives under engine/sdl/). Without a back end, or without a device,
// the game plays on in silence and every call answers as if it had played.
//
// The front keeps its own clock for the music, advanced by `step(dt)` from
// the frame loop: whether a one-shot track has ended is decided from the
// simulated time and the track's length, never from the device, so a
// play-through repeats exactly with or without sound.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// What actually makes the sound. Paths are full paths, already resolved by
// the front; volumes are already clamped to 0–1.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // False when the back end plays nothing (no device): it still loads and
    // measures files, so answers stay the same.
    virtual bool hasDevice() const = 0;

    // Loading caches by path; false (with nothing cached) when the file
    // cannot be read as music.
    virtual bool loadMusic(const std::string& path) = 0;
    // The track's length in seconds, or 0 when it cannot be told.
    virtual double musicDuration(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual bool loadEffect(const std::string& path) = 0;
    virtual void playEffect(const std::string& path) = 0;
    // One volume for every effect, those already playing included.
    virtual void setEffectsVolume(float volume) = 0;
    virtual void stopAllEffects() = 0;

    // The volumes as the device holds them now (0–1), for checks; a back end
    // without a device answers what it was last given.
    virtual float appliedMusicVolume() const = 0;
    virtual float appliedEffectsVolume() const = 0;
};

class Audio {
public:
    static Audio& get();

    // Installing a back end (null: silence) forgets what was playing and
    // what was loaded; the volumes carry over and are applied to it.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* backend() const { return backend_.get(); }

    // Back to the state at start: no back end, nothing loaded or playing,
    // both volumes 1, nothing recorded.
    void reset();

    // ---- music ---------------------------------------------------------
    // Loads a track ahead of its first play; loading again is free. A file
    // that is missing or unreadable is logged once by name.
    void preloadMusic(const std::string& name);
    // Starts the track from its beginning, in place of any other, looping or
    // once. A track that cannot be loaded is logged and leaves no music
    // playing.
    void playMusic(const std::string& name, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    // True from a play until a stop, or until a one-shot track has run its
    // length in steps. A paused track still counts as playing: the game asks
    // this before each play, so a play asked for during a pause is skipped
    // and the resume carries on with the paused track. A track whose length
    // cannot be told (no back end) counts as playing until it is stopped.
    bool isMusicPlaying() const { return !music_.empty(); }
    bool isMusicPaused() const { return paused_; }
    // The bare name of the track playing or paused; "" when none.
    const std::string& currentMusic() const { return music_; }

    // The volume reads back exactly as set, even outside 0–1 (the fade-out
    // subtracts its way below 0); only the device sees it clamped.
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }

    // ---- effects -------------------------------------------------------
    void preloadEffect(const std::string& name);
    // Plays once. Answers a handle, positive and new for every play, even
    // when nothing can be heard (a missing file is logged once by name).
    int playEffect(const std::string& name);
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    void stopAllEffects();

    // ---- time and records -----------------------------------------------
    // Advances the music's clock; the frame loop calls it every frame.
    void step(float dt);
    // Seconds until the clock must see a step: the end of a track that
    // plays once. Infinite otherwise; a loop goes on by itself.
    double quietFor() const;
    // The effects played since the last call, by the names the game gave.
    std::vector<std::string> takeEffectsPlayed();

private:
    Audio() = default;

    struct Track {
        std::string path;  // empty when the file could not be loaded
    };
    // The track for a name, loaded on first use.
    const Track& track(const std::string& name);
    // The path of a loaded effect; empty when it could not be loaded.
    const std::string& effect(const std::string& name);
    void applyVolumes();

    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, Track> tracks_;
    std::map<std::string, std::string> effects_;

    std::string music_;
    bool loop_ = false;
    bool paused_ = false;
    double position_ = 0;  // seconds into the current track
    double duration_ = 0;

    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    int lastHandle_ = 0;
    std::vector<std::string> played_;
};

}  // namespace eng

/*
 * Turns bare file names into full paths, hands them to the installed back end, and keeps the books
 * that answer the game without one. Music state is the current name, a pause flag and a clock; an
 * empty name means no music, and most calls return early on it. Both lookups cache by name,
 * failures too, so a bad file costs one load attempt and one log line until the back end changes.
 */
#include "engine/Audio.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace eng {
namespace {
// What the device may be given. NaN reads as silence rather than reaching
// a back end that would turn it into an arbitrary integer.
float deviceVolume(float volume) { return volume >= 0 ? std::min(volume, 1.0f) : 0.0f; }
}  // namespace

Audio& Audio::get() {
    static Audio audio;
    return audio;
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    // The old back end is silenced while it is still owned here; the move below destroys it.
    if (backend_) {
        backend_->stopMusic();
        backend_->stopAllEffects();
    }
    backend_ = std::move(backend);
    // Cached results belong to the back end that gave them. Emptying both maps makes the next use
    // load again, so a name that failed before gets another try.
    tracks_.clear();
    effects_.clear();
    music_.clear();
    paused_ = false;
    position_ = duration_ = 0;
    applyVolumes();
}

void Audio::reset() {
    setBackend(nullptr);
    musicVolume_ = effectsVolume_ = 1;
    lastHandle_ = 0;
    played_.clear();
}

void Audio::applyVolumes() {
    if (!backend_) return;
    backend_->setMusicVolume(deviceVolume(musicVolume_));
    backend_->setEffectsVolume(deviceVolume(effectsVolume_));
}

// ---- music -----------------------------------------------------------------

const Audio::Track& Audio::track(const std::string& name) {
    if (auto it = tracks_.find(name); it != tracks_.end()) return it->second;
    Track loaded;
    const std::string path = Files::get().fullPath(name);
    if (path.empty()) {
        log("audio: no music file %s", name.c_str());
    } else if (backend_ && !backend_->loadMusic(path)) {
        log("audio: could not load music %s (%s)", name.c_str(), path.c_str());
    } else {
        loaded.path = path;
    }
    // An empty path is stored for a failure. Map entries stay in place as others are added, so the
    // reference handed out holds until the maps are cleared.
    return tracks_.emplace(name, std::move(loaded)).first->second;
}

void Audio::preloadMusic(const std::string& name) { track(name); }

void Audio::playMusic(const std::string& name, bool loop) {
    // Stopping comes before the lookup, so a track that fails to load still ends the previous one.
    stopMusic();
    const Track& t = track(name);
    if (t.path.empty()) return;
    music_ = name;
    loop_ = loop;
    // Only a track that plays once needs its length: its end is observable.
    duration_ = loop || !backend_ ? 0 : backend_->musicDuration(t.path);
    if (backend_) backend_->playMusic(t.path, loop);
}

void Audio::stopMusic() {
    if (music_.empty()) return;
    music_.clear();
    paused_ = false;
    position_ = duration_ = 0;
    if (backend_) backend_->stopMusic();
}

void Audio::pauseMusic() {
    if (music_.empty() || paused_) return;
    paused_ = true;
    if (backend_) backend_->pauseMusic();
}

void Audio::resumeMusic() {
    if (!paused_) return;
    paused_ = false;
    if (backend_) backend_->resumeMusic();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (backend_) backend_->setMusicVolume(deviceVolume(volume));
}

void Audio::step(float dt) {
    if (music_.empty() || paused_ || dt <= 0) return;
    position_ += dt;
    // A length of 0 never ends the track. With a length of 1 s, a position of 0.99 and a step of
    // 1/60, the clock reaches about 1.007 and the track stops.
    if (duration_ <= 0 || position_ < duration_) return;
    if (loop_) {
        position_ = std::fmod(position_, duration_);
    } else {
        stopMusic();
    }
}

double Audio::quietFor() const {
    if (music_.empty() || paused_ || loop_ || duration_ <= 0) return std::numeric_limits<double>::infinity();
    return std::max(0.0, duration_ - position_);
}

// ---- effects ---------------------------------------------------------------

const std::string& Audio::effect(const std::string& name) {
    if (auto it = effects_.find(name); it != effects_.end()) return it->second;
    std::string path = Files::get().fullPath(name);
    if (path.empty()) {
        log("audio: no effect file %s", name.c_str());
    } else if (backend_ && !backend_->loadEffect(path)) {
        log("audio: could not load effect %s (%s)", name.c_str(), path.c_str());
        // The empty path is what later keeps playEffect from calling the back end.
        path.clear();
    }
    return effects_.emplace(name, std::move(path)).first->second;
}

void Audio::preloadEffect(const std::string& name) { effect(name); }

int Audio::playEffect(const std::string& name) {
    // Recorded before the lookup, so a missing effect is listed too.
    played_.push_back(name);
    const std::string& path = effect(name);
    if (backend_ && !path.empty()) backend_->playEffect(path);
    return ++lastHandle_;
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    if (backend_) backend_->setEffectsVolume(deviceVolume(volume));
}

void Audio::stopAllEffects() {
    if (backend_) backend_->stopAllEffects();
}

// Hands the list over and leaves an empty one; until then it grows with every play.
std::vector<std::string> Audio::takeEffectsPlayed() { return std::exchange(played_, {}); }

}  // namespace eng

/*
 * Drives the audio front with simulated frames and checks what it answers, what it logs and what
 * it passes on to its back end. The front is one shared object, so every test resets it, points
 * the file search at the test data and, where needed, installs a back end before playing. Track
 * time moves only through step calls, which makes the end of a track an exact frame count. The
 * fixture's tests run once with a device and once without; the decoder is tested directly, and the
 * front alone with a recording back end or none.
 */
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/sdl/MixerAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Full path for the probe and decode functions, which take a file directly; the front gets bare
// names and finds them through the search path.
const std::string kData = std::string(TOVRIN_TEST_DATA) + "/audio/";

// Frames of 1/60 s after which a track of this length has run out.
int framesToEnd(double seconds) { return static_cast<int>(std::ceil(seconds * 60)); }

void steps(int frames) {
    for (int i = 0; i < frames; ++i) eng::Audio::get().step(kFrame);
}

// The SDL back end, with the dummy driver (a device that plays into
// nothing) or with a driver that does not exist (no device at all): the
// game must answer and time the same either way.
class AudioTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        eng::Files::get().setResourceRoot(TOVRIN_TEST_DATA);
        eng::Files::get().clearSearchPaths();
        eng::Files::get().addSearchPath("audio");
        eng::setLogSink([this](const std::string& line) { logged.push_back(line); });
        eng::Audio::get().reset();
    }
    // The sink captures the fixture, so it must be gone before the fixture is. The reset comes
    // first, so that a line logged during it still lands in a living vector.
    void TearDown() override {
        eng::Audio::get().reset();
        eng::setLogSink(nullptr);
    }

    bool withDevice() const { return GetParam(); }

    // The driver is chosen by an environment variable, which matters only while the back end is
    // being made; afterwards the caller's setting is put back, or removed if there was none.
    void installMixer() {
        const char* before = std::getenv("SDL_AUDIODRIVER");
        // Copied, because setenv may invalidate the pointer getenv returned.
        const std::string saved = before ? before : "";
        ::setenv("SDL_AUDIODRIVER", withDevice() ? "dummy" : "no-such-driver", 1);
        audio().setBackend(eng::sdl::makeMixerAudio());
        if (before) {
            ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
        } else {
            ::unsetenv("SDL_AUDIODRIVER");
        }
        ASSERT_EQ(audio().backend()->hasDevice(), withDevice());
        // Drops whatever opening the back end logged, so that the tests' checks for an empty log
        // see only their own lines.
        logged.clear();
    }

    static eng::Audio& audio() { return eng::Audio::get(); }

    bool loggedName(const std::string& name) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& line) { return line.find(name) != std::string::npos; });
    }

    std::vector<std::string> logged;
};

INSTANTIATE_TEST_SUITE_P(Modes, AudioTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Device" : "Silent"; });

TEST_P(AudioTest, Mp3MusicAndBothEffectKindsLoadPlayAndAreRecorded) {
    installMixer();
    audio().preloadMusic("tone.mp3");
    audio().preloadEffect("chime.m4a");
    audio().playMusic("tone.mp3", true);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().currentMusic(), "tone.mp3");

    const int first = audio().playEffect("chime.m4a");
    const int second = audio().playEffect("tone.mp3");
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    EXPECT_EQ(audio().takeEffectsPlayed(), (std::vector<std::string>{"chime.m4a", "tone.mp3"}));
    EXPECT_TRUE(audio().takeEffectsPlayed().empty());
    // The message is built only on failure, so front() is not called on an empty vector.
    EXPECT_TRUE(logged.empty()) << logged.front();

    audio().stopAllEffects();
    audio().stopMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(audio().currentMusic(), "");
}

TEST_P(AudioTest, OneShotTrackEndsAfterItsLengthInStepsAndALoopDoesNot) {
    installMixer();
    const double seconds = eng::sdl::probeDuration(kData + "tone.mp3");
    // Longer than 0.3 s means at least 19 frames, enough for the counts below and in the pause
    // test to fall inside the track.
    ASSERT_GT(seconds, 0.3);
    ASSERT_EQ(audio().backend()->musicDuration(kData + "tone.mp3"), seconds);
    const int end = framesToEnd(seconds);

    audio().playMusic("tone.mp3", false);
    steps(end - 1);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().currentMusic(), "tone.mp3");
    steps(1);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(audio().currentMusic(), "");

    audio().playMusic("tone.mp3", true);
    // One step past the third end: a track of 30 frames is stepped 91 times, so a loop that
    // stopped after any of its first three rounds would show.
    steps(3 * end + 1);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().currentMusic(), "tone.mp3");
}

TEST_P(AudioTest, PausedTrackCountsAsPlayingAndResumesWhereItStopped) {
    installMixer();
    const int end = framesToEnd(eng::sdl::probeDuration(kData + "tone.mp3"));

    audio().playMusic("tone.mp3", false);
    steps(end / 2);
    audio().pauseMusic();
    // Ten track lengths, so that a pause that let the time run on could not go unnoticed.
    steps(10 * end);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_TRUE(audio().isMusicPaused());
    EXPECT_EQ(audio().currentMusic(), "tone.mp3");

    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPaused());
    // Together with the steps before the pause this makes end - 1, also when end is odd: for 31
    // frames, 15 before and 15 now, and the next step is the last.
    steps(end - end / 2 - 1);
    EXPECT_TRUE(audio().isMusicPlaying());
    steps(1);
    EXPECT_FALSE(audio().isMusicPlaying());

    // A new play starts fresh even if the last track was left paused.
    audio().playMusic("tone.mp3", false);
    audio().pauseMusic();
    audio().playMusic("tone.mp3", false);
    EXPECT_FALSE(audio().isMusicPaused());
    steps(end);
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_P(AudioTest, VolumesReadBackAsSetAndAreClampedOnlyAtTheDevice) {
    // Set before the back end exists: it must receive the volumes too.
    audio().setMusicVolume(0.25f);
    audio().setEffectsVolume(0.75f);
    installMixer();
    eng::AudioBackend& device = *audio().backend();
    // The tolerance is one step of a volume scale with 128 steps.
    EXPECT_NEAR(device.appliedMusicVolume(), 0.25f, 1.0f / 128);
    EXPECT_NEAR(device.appliedEffectsVolume(), 0.75f, 1.0f / 128);

    // The fade-out's ten subtractions end below zero.
    float faded = 0.5f;
    // Goes from 0.5 to about -0.5; rounding does no harm, as the read-back is compared with this
    // same float.
    for (int i = 0; i < 10; ++i) faded -= 0.1f;
    struct Case {
        float set;
        float applied;
    };
    for (const Case c : {Case{0.5f, 0.5f}, Case{2.0f, 1.0f}, Case{faded, 0.0f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.set);
        audio().setMusicVolume(c.set);
        audio().setEffectsVolume(c.set);
        // Exact comparison: the front hands back the number it was given, even 2.0 or a negative
        // one, so a fade can go on counting from it.
        EXPECT_EQ(audio().getMusicVolume(), c.set);
        EXPECT_EQ(audio().getEffectsVolume(), c.set);
        EXPECT_NEAR(device.appliedMusicVolume(), c.applied, 1.0f / 128);
        EXPECT_NEAR(device.appliedEffectsVolume(), c.applied, 1.0f / 128);
    }

    // An effect already sounding follows a later change of the volume.
    audio().setEffectsVolume(1.0f);
    audio().playEffect("chime.m4a");
    audio().setEffectsVolume(0.25f);
    EXPECT_NEAR(device.appliedEffectsVolume(), 0.25f, 1.0f / 128);
}

TEST_P(AudioTest, MissingAndBrokenFilesAreLoggedByNameAndPlayAsSilence) {
    installMixer();
    for (const std::string name : {"absent.mp3", "broken.mp3"}) {
        SCOPED_TRACE(name);
        logged.clear();
        // A good track plays first, so that the silence afterwards proves the failed request ended
        // it.
        audio().playMusic("tone.mp3", true);
        audio().playMusic(name, true);
        EXPECT_TRUE(loggedName(name));
        // The request replaced the old track, and left nothing playing.
        EXPECT_FALSE(audio().isMusicPlaying());
        EXPECT_EQ(audio().currentMusic(), "");
    }
    // The broken mp3 was already reported as music above; as an effect it must be reported again.
    for (const std::string name : {"absent.m4a", "broken.m4a", "broken.mp3"}) {
        SCOPED_TRACE(name);
        logged.clear();
        EXPECT_GT(audio().playEffect(name), 0);
        EXPECT_TRUE(loggedName(name));
        // Reported once, not at every play.
        logged.clear();
        audio().playEffect(name);
        EXPECT_TRUE(logged.empty());
        // Failed effects are recorded like any other, and taking the list empties it for the next
        // name.
        EXPECT_EQ(audio().takeEffectsPlayed(), (std::vector<std::string>{name, name}));
    }
}

TEST(AudioDecode, M4aDecodesToAudiblePcmAtTheAskedFormat) {
    const double seconds = eng::sdl::probeDuration(kData + "chime.m4a");
    ASSERT_GT(seconds, 0.3);
    for (const auto& [rate, channels] : {std::pair{22050, 1}, std::pair{44100, 2}}) {
        SCOPED_TRACE(rate);
        const auto pcm = eng::sdl::decodeAudio(kData + "chime.m4a", rate, channels);
        ASSERT_TRUE(pcm);
        EXPECT_EQ(pcm->rate, rate);
        EXPECT_EQ(pcm->channels, channels);
        ASSERT_EQ(pcm->samples.size() % static_cast<std::size_t>(channels), 0u);
        // Samples are interleaved, so half a second at 44100 in stereo is 44100 samples but 22050
        // frames.
        const double frames = static_cast<double>(pcm->samples.size()) / channels;
        EXPECT_NEAR(frames / rate, seconds, 0.05);
        double energy = 0;
        // Squared so that the positive and negative halves of the wave do not cancel out; silence
        // would give 0.
        for (const auto s : pcm->samples) energy += static_cast<double>(s) * s;
        // The fixture is a steady tone at an eighth of full scale.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(pcm->samples.size())), 1000.0);
    }
    EXPECT_FALSE(eng::sdl::decodeAudio(kData + "broken.m4a", 44100, 2));
    EXPECT_FALSE(eng::sdl::decodeAudio(kData + "absent.m4a", 44100, 2));
    EXPECT_EQ(eng::sdl::probeDuration(kData + "broken.mp3"), 0.0);
}

// A back end that only writes down what the front asks of it.
class Recorder : public eng::AudioBackend {
public:
    // Holds a reference, so the caller's vector must outlive the back end.
    explicit Recorder(std::vector<std::string>& calls) : calls_(calls) {}
    bool hasDevice() const override { return true; }
    bool loadMusic(const std::string&) override { return true; }
    double musicDuration(const std::string&) override { return 1.0; }
    void playMusic(const std::string& path, bool loop) override {
        // Keeps the part after the last slash; without a slash, npos + 1 wraps to 0 and the whole
        // path stays.
        calls_.push_back("play " + path.substr(path.rfind('/') + 1) + (loop ? " loop" : " once"));
    }
    void stopMusic() override { calls_.push_back("stop"); }
    void pauseMusic() override { calls_.push_back("pause"); }
    void resumeMusic() override { calls_.push_back("resume"); }
    // Volume calls are left out of the record, so that the expected list holds playback calls
    // alone.
    void setMusicVolume(float) override {}
    bool loadEffect(const std::string&) override { return true; }
    void playEffect(const std::string&) override {}
    void setEffectsVolume(float) override {}
    void stopAllEffects() override {}
    float appliedMusicVolume() const override { return 0; }
    float appliedEffectsVolume() const override { return 0; }

private:
    std::vector<std::string>& calls_;
};

TEST(AudioFront, DeviceIsToldWhenTheSimulatedTrackEndsAndPauseIsNotRepeated) {
    eng::Files::get().setResourceRoot(TOVRIN_TEST_DATA);
    eng::Files::get().clearSearchPaths();
    eng::Files::get().addSearchPath("audio");
    std::vector<std::string> calls;
    auto& audio = eng::Audio::get();
    audio.reset();
    audio.setBackend(std::make_unique<Recorder>(calls));

    audio.playMusic("tone.mp3", false);
    steps(30);
    audio.pauseMusic();
    audio.pauseMusic();
    audio.resumeMusic();
    audio.resumeMusic();
    // 30 + 29 = 59 steps of the recorder's one-second track; the pause between them took no steps.
    steps(29);
    EXPECT_TRUE(audio.isMusicPlaying());
    steps(1);  // one second of steps: the recorder's track is over
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.stopMusic();  // nothing left to stop
    // The single stop comes from the track running out at step 60; the stopMusic after it adds
    // none, nor do the second pause and resume.
    EXPECT_EQ(calls, (std::vector<std::string>{"play tone.mp3 once", "pause", "resume", "stop"}));
    audio.reset();
}

TEST(AudioFront, WithoutABackEndEverythingAnswersAsIfItPlayed) {
    eng::Files::get().setResourceRoot(TOVRIN_TEST_DATA);
    eng::Files::get().clearSearchPaths();
    eng::Files::get().addSearchPath("audio");
    std::vector<std::string> logged;
    eng::setLogSink([&](const std::string& line) { logged.push_back(line); });
    auto& audio = eng::Audio::get();
    audio.reset();

    audio.playMusic("tone.mp3", false);
    steps(600);  // no length is known without a back end: it plays until stopped
    EXPECT_EQ(audio.currentMusic(), "tone.mp3");
    audio.setMusicVolume(-0.5f);
    EXPECT_EQ(audio.getMusicVolume(), -0.5f);
    EXPECT_GT(audio.playEffect("chime.m4a"), 0);
    EXPECT_TRUE(logged.empty());
    // The front notices a missing file by itself, with no back end to fail the load.
    audio.playMusic("absent.mp3", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("absent.mp3"), std::string::npos);
    audio.reset();
    // The sink refers to the local vector, so it is removed before the test returns.
    eng::setLogSink(nullptr);
}

}  // namespace

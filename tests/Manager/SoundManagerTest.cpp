/*
 * Checks how SoundManager turns requests into music and effects on eng::Audio. A mixer backend
 * plays the shipped files while the tests step engine time, so fades and delays can be checked on
 * both sides of the moment they act. Volumes heard are the requested base scaled by the percentage
 * stored in DataManager.
 */
#include "Manager/ManagerFixture.h"

#include "Manager/DataManager.h"
#include "Manager/SoundManager.h"

#include "engine/Audio.h"
#include "engine/sdl/MixerAudio.h"

#include <cmath>

namespace {

class SoundManagerTest : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        // The game's own sounds, played into a silent but timed device.
        eng::Files::get().setResourceRoot(TOVRIN_RESOURCE_ROOT);
        eng::Files::get().addSearchPath("res/Sound");
        eng::Audio::get().setBackend(eng::sdl::makeMixerAudio());
    }
    void TearDown() override {
        // The backend is taken away before the engine beneath it is torn down.
        eng::Audio::get().setBackend(nullptr);
        ManagerFixture::TearDown();
    }
    static eng::Audio& audio() { return eng::Audio::get(); }
    static SoundManager* sm() { return SoundManager::getInstance(); }
};

TEST_F(SoundManagerTest, APlayWhileMusicPlaysOnlyChangesTheBase) {
    sm()->play(SoundManager::fileName::BGM_TITLE, 0.5f);
    EXPECT_EQ(audio().currentMusic(), "bgm_title.mp3");
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.5f) << "first run: volumes at 100 %";
    sm()->play(SoundManager::fileName::BGM_GAME, 0.3f);
    EXPECT_EQ(audio().currentMusic(), "bgm_title.mp3");
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.5f);
    // The new base is remembered although the volume heard stays at 0.5.
    EXPECT_FLOAT_EQ(sm()->getDefaultBgmVolume(), 0.3f);
}

TEST_F(SoundManagerTest, StoppingFadesInTenStepsAndStopsAtNineTenths) {
    sm()->play(SoundManager::fileName::BGM_GAME, 1.0f);
    // Ten steps over 2.5 s are 0.25 s apart, and the first comes at once: 0.9 in the next frame,
    // 0.8 at 0.25 s, and 0 with the tenth at 2.25 s. The checks at 2.2 s and 2.3 s lie on either
    // side of that stop.
    sm()->stopMusic(2.5f);
    frames(1);
    EXPECT_NEAR(audio().getMusicVolume(), 0.9f, 1e-5f);
    seconds(0.25);
    EXPECT_NEAR(audio().getMusicVolume(), 0.8f, 1e-5f);
    seconds(1.95);  // 2.2 s
    EXPECT_TRUE(audio().isMusicPlaying());
    seconds(0.1);  // 2.3 s
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_NEAR(audio().getMusicVolume(), 0.0f, 1e-5f);
    // Once the music has stopped, a play starts its track again instead of just changing the base.
    sm()->play(SoundManager::fileName::BGM_TITLE, 0.5f);
    EXPECT_EQ(audio().currentMusic(), "bgm_title.mp3");
}

TEST_F(SoundManagerTest, ChangingTracksFadesOutThenStartsTheNewOne) {
    sm()->play(SoundManager::fileName::BGM_TITLE, 0.5f);
    sm()->changeBackGroundMusic(SoundManager::fileName::BGM_GAME, 0.3f);
    // The old track is gone by 0.95 s and the new one is playing by 1.05 s, at its own volume.
    seconds(0.95);
    EXPECT_FALSE(audio().isMusicPlaying());
    seconds(0.1);
    EXPECT_EQ(audio().currentMusic(), "bgm_game.mp3");
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.3f);
}

TEST_F(SoundManagerTest, StoredPercentagesScaleMusicAndEffects) {
    DataManager::getInstance()->saveBgmVolume(0);
    sm()->play(SoundManager::fileName::BGM_TITLE, 0.5f);
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.0f);

    DataManager::getInstance()->saveSeVolume(50);
    sm()->soundEffect(SoundManager::fileName::YES_BTN, 0.5f);
    // Half of the requested 0.5 is 0.25.
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.25f);
    // Taking the list also empties it, so the checks below see just the delayed effect.
    EXPECT_EQ(audio().takeEffectsPlayed(), (std::vector<std::string>{"yes.mp3"}));

    // The last argument is a delay in seconds: nothing at 0.45 s, played by 0.55 s.
    sm()->soundEffect(SoundManager::fileName::ITEM_GET, 1.0f, 0.5f);
    seconds(0.45);
    EXPECT_TRUE(audio().takeEffectsPlayed().empty());
    seconds(0.1);
    EXPECT_EQ(audio().takeEffectsPlayed(), (std::vector<std::string>{"itemGet.mp3"}));
}

TEST_F(SoundManagerTest, TheEndingTrackPlaysOnce) {
    sm()->play(SoundManager::fileName::BGM_STAGE_CLEAR, 1.0f);
    EXPECT_TRUE(audio().isMusicPlaying());
    // Thirty seconds outlast the track; a looping one would still be playing.
    seconds(30);
    EXPECT_FALSE(audio().isMusicPlaying());
}

}  // namespace

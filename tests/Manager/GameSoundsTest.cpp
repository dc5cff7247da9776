// Every sound the game plays is there, decodes, and is neither silent nor
// clipped; and each plays through the sound manager by its constant.
#include "Manager/ManagerFixture.h"

#include "Manager/SoundManager.h"

#include "engine/Audio.h"
#include "engine/sdl/MixerAudio.h"

#include <algorithm>
#include <cstdlib>

namespace {

using SM = SoundManager::fileName;

// The list is built on the first call and shared by both tests. Its order matters: the second test
// compares what was played with this same list.
const std::vector<std::string>& gameSounds() {
    static const std::vector<std::string> names{
        SM::BGM_TITLE, SM::BGM_GAME, SM::BGM_STAGE_CLEAR, SM::BGM_MINI_GAME_1, SM::YES_BTN, SM::NO_BTN,
        SM::SWITCHNG, SM::ITEM_GET, SM::GREATE, SM::CUTTER, SM::DIAL, SM::PAPER, SM::TRASH, SM::TITLE_BTN,
        SM::DOOR_OPEN_OLD, SM::DOOR_OPEN_LIGHT, SM::VANITY_BTN, SM::CORRECT, SM::INCORRECT, SM::BTN_CUTE,
        SM::DRAWER_OPEN, SM::DOOR_CLOSE_LIGHT, SM::CRACKER, SM::RAMEN, SM::PUROTAN, SM::DOOR_OPEN, SM::CUSHION,
        SM::SCISSORS, SM::TABLE_TENNIS, SM::LOCKER, SM::SCWREW, SM::INSERT_COIN, SM::GAME_PUSH, SM::COLLISION,
        SM::CLAP};
    return names;
}

class GameSoundsTest : public ManagerFixture {
protected:
    // The base sets up first, so the shipped resource root set here replaces the one chosen there.
    void SetUp() override {
        ManagerFixture::SetUp();
        eng::Files::get().setResourceRoot(TOVRIN_RESOURCE_ROOT);
        eng::Files::get().addSearchPath("res/Sound");
    }
};

TEST_F(GameSoundsTest, EachDecodesAndIsNeitherSilentNorClipped) {
    // A name added to the list or taken from it needs this count changed too.
    EXPECT_EQ(gameSounds().size(), 35u);
    for (const std::string& name : gameSounds()) {
        SCOPED_TRACE(name);
        const std::string path = eng::Files::get().fullPath(name);
        ASSERT_FALSE(path.empty());
        // At 44100 samples a second and one channel, 441 samples are 10 ms and 882 are 20 ms.
        const auto pcm = eng::sdl::decodeAudio(path, 44100, 1);
        ASSERT_TRUE(pcm.has_value());
        ASSERT_GT(pcm->samples.size(), 441u) << "at least 10 ms";
        int peak = 0;
        double energy = 0;
        for (std::int16_t s : pcm->samples) {
            // Widening to int first lets -32768 become 32768, which a 16-bit sample cannot hold.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            energy += static_cast<double>(s) * s;
        }
        // The size check above has ruled out an empty clip, so the division is by more than zero.
        const double rms = std::sqrt(energy / static_cast<double>(pcm->samples.size()));
        EXPECT_LT(peak, 32000) << "clipped";
        EXPECT_GT(rms, 100.0) << "silent";
        // An effect starts at once: something within its first 20 ms.
        if (name.rfind("bgm", 0) != 0 && name != SM::BGM_STAGE_CLEAR) {
            // With no sample louder than 300 the search returns the end, and the distance is then
            // the clip's whole length.
            const auto first = std::find_if(pcm->samples.begin(), pcm->samples.end(),
                                            [](std::int16_t s) { return std::abs(static_cast<int>(s)) > 300; });
            EXPECT_LT(first - pcm->samples.begin(), 882);
        }
    }
}

TEST_F(GameSoundsTest, EachPlaysThroughTheSoundManager) {
    eng::Audio::get().setBackend(eng::sdl::makeMixerAudio());
    for (const std::string& name : gameSounds()) SoundManager::getInstance()->soundEffect(name, 1.0f);
    const auto played = eng::Audio::get().takeEffectsPlayed();
    // Comparing whole lists means a sound skipped, doubled or played out of turn fails here.
    EXPECT_EQ(played, gameSounds());
    EXPECT_FALSE(loggedWith("no effect file")) << "every name resolves";
    EXPECT_FALSE(loggedWith("could not"));
    eng::Audio::get().setBackend(nullptr);
}

}  // namespace

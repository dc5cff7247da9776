// The mochi-pounding game on the simulated clock: swings while the
// partner's hands are out fill the stand and win, saved at the winning
// swing; a swing on the hands makes both cry and fills nothing; swings come
// at most five a second; after the escape the stand takes twenty; and the
// demonstration's swings never score.
#include "MiniGames/ArcadeFixture.h"

#include "engine/Random.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

class RhythmGameTest : public ArcadeFixture {
protected:
    void start(std::vector<PM::ConditionType> done = {}) {
        game = startPlay({}, done);
        ItemManager::getInstance()->getItem(IM::COIN1)->obtainItem();
        ItemManager::getInstance()->getItem(IM::COIN1)->use();
        machine = openMachine();
        rhythm = playFromTheStart<FirstGameLayer>(IM::COIN1);
        ASSERT_TRUE(rhythm->isStarted());
    }
    // Waits, frame by frame, until the partner's hands are as wanted.
    void waitForHands(bool in) {
        for (int i = 0; i < 600 && rhythm->areHandsIn() != in; ++i) frames(1);
        ASSERT_EQ(rhythm->areHandsIn(), in);
    }
    // A tap on the stage while the hands are out; the swing's block passes.
    void swingOnTheBeat() {
        waitForHands(false);
        tap(stage);
        seconds(0.25);
    }
    // How many dango the stand holds, half ones counted as halves.
    float dango() {
        float sum = 0;
        for (int i = 1; i <= 10; ++i) sum += gamePart(rhythm, "sanpou/" + std::to_string(i))->getScale();
        return sum;
    }
    const eng::Vec2 stage{320, 560};
    GameMachineLayer* machine = nullptr;
    FirstGameLayer* rhythm = nullptr;
};

TEST_F(RhythmGameTest, TenSwingsOnTheBeatWinAndTheWinIsSavedAtTheTenth) {
    start();
    EXPECT_EQ(eng::Audio::get().currentMusic().find("bgm_game1.mp3") != std::string::npos, true)
        << eng::Audio::get().currentMusic();
    EXPECT_EQ(dango(), 0);
    for (int swing = 1; swing <= 9; ++swing) {
        swingOnTheBeat();
        EXPECT_EQ(dango(), swing);
    }
    EXPECT_FALSE(savedComplete(PM::MINI_GAME_1_CLEARED));

    waitForHands(false);
    tap(stage);
    // Saved as the mallet swings, and nothing the player does now can take
    // it back: the back button is held off.
    EXPECT_TRUE(PM::getInstance()->isComplete(PM::MINI_GAME_1_CLEARED));
    EXPECT_TRUE(savedComplete(PM::MINI_GAME_1_CLEARED));
    EXPECT_TRUE(rhythm->isCleared());
    seconds(0.3);
    EXPECT_EQ(dango(), 10);
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_TRUE(blockedNow());
        back();
        EXPECT_TRUE(onTop<GameLayer>());
        seconds(1.5);
    }
    seconds(2);
    // The banner has shown and the machine offers the ink.
    EXPECT_EQ(top(), machine);
    EXPECT_TRUE(node(machine, "1")->isVisible());
    EXPECT_FALSE(machine->getPoints().front()->getChildByTag(1)->isVisible());
    EXPECT_EQ(eng::Audio::get().currentMusic().find("bgm_game.mp3") != std::string::npos, true);
}

TEST_F(RhythmGameTest, ASwingOnThePartnersHandsMakesBothCryAndFillsNothing) {
    start();
    waitForHands(true);
    sounds();
    tap(stage);
    seconds(0.3);
    EXPECT_EQ(dango(), 0);
    const auto heard = sounds();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "collision.mp3"), heard.end());
    seconds(0.5);
    EXPECT_GT(gamePart(rhythm, "moon/me/face")->getOpacity(), 200);
    EXPECT_GT(gamePart(rhythm, "moon/rabbit/face")->getOpacity(), 200);
    // The partner holds still while they cry, and the player cannot swing.
    EXPECT_TRUE(rhythm->areHandsIn());
    EXPECT_TRUE(frozen());
    tap(stage);
    seconds(2);
    EXPECT_TRUE(rhythm->areHandsIn());
    EXPECT_EQ(dango(), 0);
    // Then the loop starts again with the hands in, and the game goes on.
    seconds(1.5);
    EXPECT_FALSE(frozen());
    EXPECT_EQ(gamePart(rhythm, "moon/me/face")->getOpacity(), 0);
    swingOnTheBeat();
    EXPECT_EQ(dango(), 1);
}

TEST_F(RhythmGameTest, SwingsComeAtMostOneInAFifthOfASecond) {
    start();
    waitForHands(true);
    waitForHands(false);  // the start of a window of 0.8 s
    tap(stage);
    seconds(0.1);
    tap(stage);  // still held off by the first swing
    seconds(0.15);
    EXPECT_EQ(dango(), 1);
    tap(stage);
    seconds(0.25);
    EXPECT_EQ(dango(), 2);
}

TEST_F(RhythmGameTest, AfterTheEscapeThePartnerIsQuickerAndTheStandTakesTwentySwings) {
    start({PM::GAME_CLEARED});
    waitForHands(true);
    waitForHands(false);
    // Out for half a second, in for one.
    int out = 0;
    while (!rhythm->areHandsIn()) {
        frames(1);
        ++out;
    }
    EXPECT_NEAR(out, 30, 1);
    for (int swing = 1; swing <= 19; ++swing) swingOnTheBeat();
    EXPECT_FLOAT_EQ(dango(), 9.5f);
    EXPECT_FALSE(PM::getInstance()->isComplete(PM::MINI_GAME_1_CLEARED));
    swingOnTheBeat();
    EXPECT_TRUE(savedComplete(PM::MINI_GAME_1_CLEARED));
    EXPECT_FLOAT_EQ(dango(), 10);
}

TEST_F(RhythmGameTest, TheBeatIsSteadyForAThousandStepsAndThenSometimesHoldsLonger) {
    eng::Random::get().seed(3);
    start();
    // The count is of the engine's fixed steps, however the clock is fed.
    const int counted = rhythm->getFrameCount();
    seconds(0.5);
    frames(7);
    seconds(1.0 / 60);
    EXPECT_EQ(rhythm->getFrameCount() - counted, 38);

    // How long each hold of the hands in the mortar lasts, in steps, and
    // the step count at which it began.
    std::vector<std::pair<int, int>> holds;
    waitForHands(false);
    for (int step = 0; step < 60 * 90; ++step) {
        const bool wasIn = rhythm->areHandsIn();
        frames(1);
        if (rhythm->areHandsIn() && !wasIn) holds.push_back({rhythm->getFrameCount(), 0});
        if (rhythm->areHandsIn() && !holds.empty()) ++holds.back().second;
    }
    holds.pop_back();  // still going
    int longer = 0;
    for (const auto& [began, length] : holds) {
        SCOPED_TRACE(began);
        if (began <= 1000) {
            EXPECT_NEAR(length, 96, 1) << "1.6 s while the player finds the beat";
        } else {
            EXPECT_TRUE(std::abs(length - 96) <= 1 || std::abs(length - 120) <= 1) << length;
            longer += std::abs(length - 120) <= 1;
        }
    }
    // About one hold in five lasts 2 s once the beat has been learnt.
    EXPECT_GE(longer, 2);
    EXPECT_LE(longer, static_cast<int>(holds.size()) / 2);
}

TEST_F(RhythmGameTest, ADemonstrationSwingInTheAirAsTheGameStartsScoresNothing) {
    game = startPlay({});
    top()->addChild(GameLayer::createWithItemType(IM::COIN1));
    seconds(1);
    rhythm = dynamic_cast<FirstGameLayer*>(onTop<GameLayer>()->getGame());
    ASSERT_NE(rhythm, nullptr);
    tap(centreOf(gamePart(rhythm, "start")));
    seconds(2.7);
    for (int page = 0; page < 2; ++page) {
        tap(centreOf(gamePart(rhythm, "black")));
        seconds(2.6);
    }
    // The demonstration swings once a second. The last page is turned so
    // that the game starts 0.05 s after a swing begins: the old rule, which
    // looked at the game only as the mallet came down, scored that swing.
    eng::Node* kine = gamePart(rhythm, "moon/kine");
    while (kine->getRotation() != 0) frames(1);
    while (kine->getRotation() == 0) frames(1);
    seconds(0.85 - 1.0 / 60);
    tap(centreOf(gamePart(rhythm, "black")));
    while (!rhythm->isStarted()) frames(1);
    EXPECT_GT(kine->getRotation(), 0) << "a demonstration swing is in the air";
    sounds();
    seconds(0.3);
    EXPECT_EQ(dango(), 0);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(gamePart(rhythm, "sanpou/" + std::to_string(i))->getScale(), 0);
    const auto heard = sounds();
    EXPECT_EQ(std::find(heard.begin(), heard.end(), "collision.mp3"), heard.end());
}

}  // namespace

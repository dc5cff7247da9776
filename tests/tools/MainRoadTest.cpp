// The main road, played through the driver as a player would: from a save
// that holds the key, through the title, the room, the exit door and the
// keyhole, out under the moon, the ending, and back to the title.
#include "support/RoadFixture.h"

namespace {

class MainRoadTest : public RoadFixture {};

TEST_F(MainRoadTest, FromTheKeyToTheEndingAndBack) {
    saveWith({1021}, {});
    start();
    EXPECT_EQ(state()["scene"], "TitleScene");
    run("wait 5.5");
    EXPECT_EQ(state()["music"], "bgm_title.mp3");
    run("tap 320 568");
    EXPECT_EQ(state()["sounds"], json::array({"title_btn.mp3"}));
    run("wait 4.5");
    json s = state();
    ASSERT_EQ(s["scene"], "GameScene");
    EXPECT_EQ(s["stack"], json::array({"HomeLayer"}));
    EXPECT_EQ(s["bar"][0], 1021);
    EXPECT_EQ(s["music"], "bgm_game.mp3");

    walkOutWithTheKey();
    run("wait 2.5");
    EXPECT_EQ(state()["music"], "stageclear.mp3");

    // The normal ending: the words, the panel, the invitation, the title.
    run("wait 12");
    tapNode("ClearScene.csb", "sentence");
    run("wait 5.5");  // the panel, two held seconds, the invitation fading in
    tapNode("FrameLayer.csb", "frame/Yes");
    run("wait 1.5");
    tapNode("ClearScene.csb", "frame/title");
    run("wait 4.5");
    EXPECT_EQ(state()["scene"].get<std::string>(), "TitleScene");
}

// After the first escape the door leads nowhere, but the last of the eight
// rabbits hides behind it: finding it opens the bonus ending.
TEST_F(MainRoadTest, TheEighthRabbitBehindTheDoorOpensTheBonusEnding) {
    saveWith({1101, 1103, 1104, 1105, 1106, 1107, 1108}, {2002, 2006}, {1021});
    start();
    run("wait 5.5");
    run("tap 320 568");
    run("wait 4.5");
    ASSERT_EQ(state()["scene"], "GameScene");
    tapNode("GameScene.csb", "footer/left");
    run("wait 0.3");
    tapNode("GameScene.csb", "footer/left");
    run("wait 0.3");
    EXPECT_EQ(state()["side"], 2);
    tapNode("HomeLayer.csb", "back/door");
    run("wait 0.3");
    tapNode("Tobira.csb", "front/open");  // the shut door opens with a tap
    run("wait 2.1");
    tapNode("Tobira.csb", "front/bonus");
    run("wait 0.3");
    state();
    EXPECT_TRUE(wasHeard("itemGet.mp3"));
    run("wait 3.5");
    ASSERT_EQ(state()["scene"], "ClearScene");
    run("wait 15");
    tapNode("ClearScene.csb", "ginger");
    run("wait 4.5");
    EXPECT_EQ(state()["scene"].get<std::string>(), "TitleScene");
}

}  // namespace

namespace {

// Two fingers on the title's key start the game once: one sound, one pair
// of banners, and the title music gone from the play screen.
TEST_F(MainRoadTest, TwoFingersOnTheTitleStartTheGameOnce) {
    saveWith({}, {});
    start();
    run("wait 5.5");
    state();
    run("down 320 568 0");
    run("down 330 560 1");
    run("up 320 568 0");
    run("up 330 560 1");
    EXPECT_EQ(state()["sounds"], json::array({"title_btn.mp3"}));
    run("wait 60");
    const json s = state();
    EXPECT_EQ(s["scene"], "GameScene");
    EXPECT_EQ(s["music"], "bgm_game.mp3");
    EXPECT_EQ(std::count(s["host"].begin(), s["host"].end(), json("showFooterBanner")), 1);
}

}  // namespace

namespace {

// A game killed after its eighth rabbit was found but before the bonus
// ending, which hides them all again, had come: the next start goes on to
// that ending instead of leaving a room where nothing is left to find.
TEST_F(MainRoadTest, AGameKilledBeforeTheBonusEndingGoesOnToIt) {
    saveWith({1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108}, {2002, 2006}, {1021});
    start();
    run("wait 5.5");
    run("tap 320 568");
    run("wait 4.5");
    ASSERT_EQ(state()["scene"], "GameScene");
    EXPECT_TRUE(state()["frozen"].get<bool>()) << "nothing to do but watch";
    run("wait 4");
    ASSERT_EQ(state()["scene"], "ClearScene");
    run("wait 15");
    tapNode("ClearScene.csb", "ginger");  // the bonus ending's own close
    run("wait 4.5");
    EXPECT_EQ(state()["scene"].get<std::string>(), "TitleScene");
}

}  // namespace

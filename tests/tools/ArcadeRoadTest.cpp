// Both arcade games played through the driver as a player plays them: from
// the room to the cabinet, the machine and its slot, a coin held in the bar
// and dropped in, the display, the tutorial read, and the game won by
// watching it: the rhythm game by tapping whenever the partner's hands come
// out of the mortar, the catch game by walking under the dango and away from
// the balls. The prize then waits in the machine's tray.
#include "support/ArcadePlay.h"
#include "support/RoadFixture.h"

#include <algorithm>

namespace {

class ArcadeRoadTest : public RoadFixture {
protected:
    // From the room's front round to the cabinet, into the machine, the
    // coin dropped in its slot, and the game on the display started and its
    // tutorial read: the game is on.
    void payAndStart(int coin, const std::string& scene) {
        ASSERT_TRUE(enterTheRoom());
        turnRight();
        turnRight();
        ASSERT_EQ(state()["side"], 2);
        tapNode("HomeLayer.csb", "back/game");
        run("wait 0.3");
        ASSERT_EQ(stack(), json::array({"HomeLayer", "GameMachineView"}));
        tapNode("GameMachineView.csb", "front/game");
        run("wait 0.3");
        ASSERT_EQ(stack(), json::array({"HomeLayer", "GameMachineView", "GameMachineLayer"}));
        EXPECT_FALSE(nodesOf("GameMachineLayer.csb")["front/display"]["touchable"].get<bool>());
        tapNode("GameMachineLayer.csb", "front/coin");
        run("wait 0.3");
        ASSERT_EQ(stack().back(), "CoinInsertLayer");
        select(coin);
        run("tap 320 568");
        run("wait 2.8");
        state();
        EXPECT_TRUE(wasHeard("insert_coin.mp3"));
        ASSERT_EQ(stack().back(), "GameMachineLayer");
        const json bar = state()["bar"];
        EXPECT_EQ(std::count(bar.begin(), bar.end(), coin), 0);
        tapNode("GameMachineLayer.csb", "front/display");
        run("wait 1.5");
        ASSERT_EQ(stack().back(), "GameLayer");
        EXPECT_EQ(state()["music"], "bgm_game1.mp3");
        tapNode(scene, "start");
        run("wait 2.7");
        for (int page = 0; page < 3; ++page) {
            tapNode(scene, "black");
            run("wait 2.6");
        }
        run("wait 1.5");
    }
    int places(const std::string& scene, const std::string& key) {
        auto nodes = nodesOf(scene);
        int filled = 0;
        for (int i = 1; i <= 10; ++i) {
            const json& n = nodes["sanpou/" + std::to_string(i)];
            filled += key == "scale" ? n["scale"][0].get<float>() >= 1 : n["opacity"] == 255;
        }
        return filled;
    }
    // The prize in the tray, taken into the bar.
    void takePrize(const std::string& tray, int item) {
        ASSERT_EQ(stack().back(), "GameMachineLayer");
        // The room's music comes back a second after the game's fades.
        run("wait 2");
        EXPECT_EQ(state()["music"], "bgm_game.mp3");
        ASSERT_TRUE(nodesOf("GameMachineLayer.csb")["front/" + tray]["shown"].get<bool>());
        tapNode("GameMachineLayer.csb", "front/" + tray);
        run("wait 1");
        const json bar = state()["bar"];
        EXPECT_EQ(std::count(bar.begin(), bar.end(), item), 1);
    }
};

TEST_F(ArcadeRoadTest, TheFirstCoinPaysForTheRhythmGameWonOnThePartnersBeat) {
    saveWith({1001}, {});
    start();
    payAndStart(1001, "FirstGameLayer.csb");
    const arcade::Played play = arcade::rhythm([this] { return run("nodes"); }, [this](const std::string& l) { run(l); });
    EXPECT_EQ(play.taps, 10) << "every swing on the beat made a dango";
    EXPECT_EQ(places("FirstGameLayer.csb", "scale"), 10);
    std::printf("the rhythm game won after %.1f s of play\n", play.seconds);
    EXPECT_TRUE(state()["frozen"].get<bool>()) << "the win is out of the player's hands";
    run("wait 7");
    takePrize("1", 1003);
}

TEST_F(ArcadeRoadTest, TheSecondCoinPaysForTheCatchGameWonUnderTheDango) {
    saveWith({1002}, {});
    start();
    payAndStart(1002, "SecondGameLayer.csb");
    const arcade::Played play = arcade::catchGame([this] { return run("nodes"); }, [this](const std::string& l) { run(l); });
    EXPECT_EQ(places("SecondGameLayer.csb", "opacity"), 10);
    EXPECT_EQ(nodesOf("SecondGameLayer.csb")["score/label"]["text"], "10");
    std::printf("the catch game won after %.1f s of play\n", play.seconds);
    run("wait 7.5");
    takePrize("2", 1011);
}

}  // namespace

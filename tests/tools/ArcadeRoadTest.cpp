// Both arcade games played through the driver as a player plays them: from
// the room to the cabinet, the machine and its slot, a coin held in the bar
// and dropped in, the display, the tutorial read, and the game won by
// watching it: the rhythm game by tapping whenever the partner's hands come
// out of the mortar, the catch game by walking under the dango and away from
// the balls. The prize then waits in the machine's tray.
#include "support/RoadFixture.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
    // The partner's first hand stands at x = 440 while its hands are out.
    int taps = 0;
    double played = 0;
    bool wasOut = false;
    while (places("FirstGameLayer.csb", "scale") < 10 && played < 120) {
        const bool out = nodesOf("FirstGameLayer.csb")["moon/rabbit1"]["position"][0] == 440;
        if (out && !wasOut) {
            run("tap 320 560");
            ++taps;
            played += 2.0 / 60;
        }
        wasOut = out;
        run("wait 0.05");
        played += 0.05;
    }
    EXPECT_EQ(taps, 10) << "every swing on the beat made a dango";
    EXPECT_EQ(places("FirstGameLayer.csb", "scale"), 10);
    std::printf("the rhythm game won after %.1f s of play\n", played);
    EXPECT_TRUE(state()["frozen"].get<bool>()) << "the win is out of the player's hands";
    run("wait 7");
    takePrize("1", 1003);
}

TEST_F(ArcadeRoadTest, TheSecondCoinPaysForTheCatchGameWonUnderTheDango) {
    saveWith({1002}, {});
    start();
    payAndStart(1002, "SecondGameLayer.csb");
    int held = 0;  // 0: no finger, 1: left, 2: right
    double played = 0;
    while (places("SecondGameLayer.csb", "opacity") < 10 && played < 600) {
        auto nodes = nodesOf("SecondGameLayer.csb");
        const float at = nodes["me"]["position"][0].get<float>();
        // The lowest dango still above the stand, unless a ball comes down
        // on that spot first.
        std::optional<float> goal;
        float lowest = 1e9f;
        const json listing = run("nodes");
        std::vector<std::pair<float, float>> balls;
        for (const json& n : listing["nodes"]) {
            if (n["file"] != "SecondGameLayer.csb" || n["path"] != "btn/" || !n["shown"].get<bool>()) continue;
            if (n["opacity"].get<int>() < 255) continue;  // already counted, fading
            const float x = n["position"][0].get<float>(), y = n["position"][1].get<float>();
            if (n["picture"] == "game_dango.png") {
                if (y > 450 && y < lowest) lowest = y, goal = x;
            } else if (y > 420) {
                balls.emplace_back(x, y);
            }
        }
        if (goal)
            for (auto [bx, by] : balls)
                if (by < lowest && std::abs(bx - *goal) < 90) goal = *goal < 320 ? *goal + 200 : *goal - 200;
        const int wanted = !goal || std::abs(*goal - at) < 12 ? 0 : *goal < at ? 1 : 2;
        if (wanted != held) {
            const std::string finger = held == 1 ? "100 500" : "540 500";
            if (held) run("up " + finger);
            held = wanted;
            if (held) run(std::string("down ") + (held == 1 ? "100 500" : "540 500"));
            played += 2.0 / 60;
        }
        run("wait 0.05");
        played += 0.05;
    }
    EXPECT_EQ(places("SecondGameLayer.csb", "opacity"), 10);
    EXPECT_EQ(nodesOf("SecondGameLayer.csb")["score/label"]["text"], "10");
    std::printf("the catch game won after %.1f s of play\n", played);
    if (held) run(held == 1 ? "up 100 500" : "up 540 500");
    run("wait 7.5");
    takePrize("2", 1011);
}

}  // namespace

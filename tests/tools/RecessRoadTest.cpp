// The recess played through the driver as a player would, from a save
// after the rally with the screwdriver and the fan in hand: round to the
// left wall, the recess close, the bar's two screws taken out, the
// princess's head fanned until she vanishes in a puff, and the second
// coin taken from the raccoon dog she was. Then the screws across
// restarts of the game program on one save.
#include "support/RoadFixture.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr int COIN2 = 1002, UCHIWA = 1006, DRIVER = 1009, RACKET_USED = 2028;

class RecessRoadTest : public RoadFixture {
protected:
    bool inBar(int item) {
        const json bar = state()["bar"];
        return std::count(bar.begin(), bar.end(), item) == 1;
    }
    json node(const std::string& file, const std::string& path) { return nodesOf(file)[path]; }
    bool shown(const std::string& file, const std::string& path) { return node(file, path)["shown"].get<bool>(); }
    void shot(const std::string& name) { run("shot " + std::string(TOVRIN_SHOT_DIR) + "/" + name + ".png"); }
    // A tap on a spot and the close-up it opens coming in.
    void open(const std::string& file, const std::string& path) {
        tapNode(file, path);
        run("wait 0.3");
    }
    // From the room's front, one turn to the left wall and the recess close.
    void toTheRecess() {
        ASSERT_TRUE(enterTheRoom());
        tapNode("GameScene.csb", "footer/left");
        run("wait 0.3");
        ASSERT_EQ(state()["side"], 3);
        open("HomeLayer.csb", "left/open");
        ASSERT_EQ(stack(), json::array({"HomeLayer", "CornView"}));
    }
    // The screwdriver in hand, the screw of that tag out.
    void unscrew(int tag) {
        if (state()["selected"] != DRIVER) select(DRIVER);
        tapNode("Corn.csb", "front/screw" + std::to_string(tag));
        run("wait 0.6");
        state();
    }
    // Where the player taps a node now, as a driver line.
    std::string tapLine(const std::string& file, const std::string& path) {
        const json rect = node(file, path)["rect"];
        return "tap " + std::to_string(rect[0].get<float>() + rect[2].get<float>() / 2) + " " +
               std::to_string(rect[1].get<float>() + rect[3].get<float>() / 2);
    }
    // The game program started anew on this save, played by the lines
    // given after the title; answers the nodes on the screen at the end.
    std::map<std::string, json> restartAndPlay(const std::vector<std::string>& taps) {
        const fs::path script = save_.string() + "-script";
        std::ofstream out(script);
        out << "wait 5.5\ntap 320 568\nwait 4.5\n";
        for (const std::string& line : taps) out << line << "\nwait 0.3\n";
        out << "state\nnodes\n";
        out.close();
        const std::string command =
            std::string(TOVRIN_DRIVE) + " --save-dir " + save_.string() + " < " + script.string() + " 2>/dev/null";
        std::map<std::string, json> found;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return found;
        std::string text;
        char buffer[1 << 16];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        EXPECT_EQ(::pclose(pipe), 0);
        fs::remove(script);
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const json answer = json::parse(line, nullptr, false);
            if (!answer.is_object() || !answer.contains("nodes")) continue;
            for (const json& n : answer["nodes"])
                found.emplace(n["file"].get<std::string>() + ":" + n["path"].get<std::string>(), n);
        }
        return found;
    }
};

TEST_F(RecessRoadTest, TheScrewsTheFanThePuffAndTheSecondCoin) {
    saveWith({DRIVER, UCHIWA}, {RACKET_USED});
    start();
    toTheRecess();
    shot("corn-view");

    // The princess sits behind the cones: she cannot be reached yet, not
    // even her head above the bar.
    const json figure = node("CornView.csb", "front/kaguya")["rect"];
    run("tap " + std::to_string(figure[0].get<float>() + figure[2].get<float>() / 2) + " " +
        std::to_string(figure[1].get<float>() + figure[3].get<float>() - 30));
    run("wait 0.3");
    EXPECT_EQ(stack().size(), 2u);

    // The bar close: out with both screws.
    open("CornView.csb", "front/input");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "CornView", "Corn"}));
    shot("corn");
    unscrew(1);
    EXPECT_TRUE(wasHeard("screw.m4a"));
    EXPECT_TRUE(inBar(DRIVER)) << "one screw to go";
    unscrew(2);
    EXPECT_FALSE(inBar(DRIVER)) << "the screwdriver is done with";
    run("wait 1.5");
    EXPECT_EQ(stack(), json::array({"HomeLayer", "CornView"})) << "the bar comes away";
    EXPECT_TRUE(wasHeard("greate.mp3"));
    EXPECT_FALSE(shown("CornView.csb", "front/corn")) << "the cones are gone";
    shot("corn-view-open");

    // The princess close, and her head: fan it.
    open("CornView.csb", "front/kaguya");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "CornView", "RaccoonView"}));
    shot("raccoon-view");
    open("RaccoonView.csb", "front/kaguya");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "CornView", "RaccoonView", "RaccoonHead"}));
    shot("raccoon-head");
    select(UCHIWA);
    tapNode("RaccoonHead.csb", "front");
    EXPECT_TRUE(state()["frozen"].get<bool>());
    EXPECT_FALSE(inBar(UCHIWA));
    run("wait 2.2");
    shot("raccoon-head-fanned");
    run("wait 2.5");
    // The leaf is off: back in the recess she vanishes in a puff.
    EXPECT_EQ(stack(), json::array({"HomeLayer", "CornView", "RaccoonView"}));
    EXPECT_TRUE(shown("RaccoonView.csb", "front/particle"));
    run("wait 0.3");
    shot("raccoon-view-puff");
    run("wait 2");
    EXPECT_FALSE(state()["frozen"].get<bool>());
    EXPECT_EQ(node("RaccoonView.csb", "front/kaguya")["opacity"], 0);
    shot("raccoon-view-revealed");

    // The raccoon dog she was holds the second coin.
    open("RaccoonView.csb", "front/kaguya");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "CornView", "RaccoonView", "Raccoon"}));
    shot("raccoon");
    tapNode("Raccoon.csb", "front/item");
    run("wait 0.6");
    tapNode("ItemViewLayer.csb", "itemViewLayer/close");
    run("wait 0.5");
    EXPECT_TRUE(inBar(COIN2));
    back();
    EXPECT_FALSE(shown("RaccoonView.csb", "front/item")) << "no glint where the coin was";
    back();
    EXPECT_FALSE(shown("CornView.csb", "front/item"));
}

TEST_F(RecessRoadTest, ARestartPutsTheScrewsBackUntilTheBarIsOff) {
    saveWith({DRIVER}, {RACKET_USED});
    start();
    ASSERT_TRUE(enterTheRoom());
    // Each tap on the way to the bar, kept to play again after a restart.
    const std::string left = tapLine("GameScene.csb", "footer/left");
    run(left);
    run("wait 0.3");
    const std::string recess = tapLine("HomeLayer.csb", "left/open");
    open("HomeLayer.csb", "left/open");
    const std::string bar = tapLine("CornView.csb", "front/input");
    open("CornView.csb", "front/input");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "CornView", "Corn"}));
    unscrew(1);
    EXPECT_EQ(node("Corn.csb", "front/screw1")["opacity"], 0);

    // Once the game is started anew, the screw taken out is back in.
    auto again = restartAndPlay({left, recess});
    EXPECT_EQ(again["CornView.csb:front/left"]["shown"], true) << "both screws in, seen from afar";
    EXPECT_EQ(again["CornView.csb:front/right"]["shown"], true);
    again = restartAndPlay({left, recess, bar});
    EXPECT_EQ(again["Corn.csb:front/screw1"]["opacity"], 255);
    EXPECT_EQ(again["Corn.csb:front/screw1"]["touchable"], true);

    // With both out, the screwdriver is used up: after a restart the bar
    // stays off and the princess can be reached.
    unscrew(2);
    run("wait 1.5");
    EXPECT_FALSE(inBar(DRIVER));
    again = restartAndPlay({left, recess});
    for (const char* gone : {"front/corn", "front/input", "front/left", "front/right"})
        EXPECT_EQ(again[std::string("CornView.csb:") + gone]["shown"], false) << gone;
    EXPECT_EQ(again["CornView.csb:front/kaguya"]["touchable"], true);
}

}  // namespace

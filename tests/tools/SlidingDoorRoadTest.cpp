// The sliding door played through the driver as a player would: from a
// save holding the rice, round to the right wall, the window over the
// door, the mortar, the rice pounded in the dark and the mochi picked up.
// And the game killed at any moment of the pounding: a new game program
// started on what had reached the disk by then finds the rice either still
// in the bar or already mochi in the mortar, never neither.
#include "support/RoadFixture.h"
#include "support/SaveFolder.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr int RICE = 1013;
constexpr int MOCHI = 1015;

class SlidingDoorRoadTest : public RoadFixture {
protected:
    static bool holds(const json& s, int item) {
        return std::find(s["bar"].begin(), s["bar"].end(), item) != s["bar"].end();
    }
    // The middle of a node as it is on the screen now, as a tap command.
    std::string tapOn(const std::string& file, const std::string& path) {
        const json n = nodesOf(file)[path];
        EXPECT_FALSE(n.is_null()) << file << " " << path;
        if (n.is_null()) return "state";
        return "tap " + std::to_string(n["rect"][0].get<float>() + n["rect"][2].get<float>() / 2) + " " +
               std::to_string(n["rect"][1].get<float>() + n["rect"][3].get<float>() / 2);
    }
    // From the title to the mortar: into the room, round to the right wall,
    // through the sliding door. Each tap is also kept in `road`, so that
    // another game program can walk the same way.
    void walkToTheMortar() {
        ASSERT_TRUE(enterTheRoom());
        for (const auto& [file, path] : {std::pair{"GameScene.csb", "footer/right"}, {"HomeLayer.csb", "right/window"},
                                         {"SlidingDoor.csb", "front/usu"}}) {
            road.push_back(tapOn(file, path));
            run(road.back());
            run("wait 0.3");
        }
        ASSERT_EQ(stack(), json::array({"HomeLayer", "SlidingDoor", "Usu"}));
    }
    std::vector<std::string> road;
};

TEST_F(SlidingDoorRoadTest, TheWindowTheMortarTheRicePoundedAndTheMochiPickedUp) {
    saveWith({RICE}, {});
    start();
    ASSERT_TRUE(enterTheRoom());
    turnRight();
    tapNode("HomeLayer.csb", "right/window");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "SlidingDoor"}));
    EXPECT_TRUE(nodesOf("SlidingDoor.csb")["front/rabbit"]["shown"].get<bool>()) << "it waits for the rice";

    // The window over the door, with its four figures, and back.
    tapNode("SlidingDoor.csb", "front/window");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "SlidingDoor", "Window"}));
    EXPECT_FALSE(nodesOf("Window.csb")["front/bonus"]["shown"].get<bool>()) << "no little rabbit before the escape";
    back();

    tapNode("SlidingDoor.csb", "front/usu");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "SlidingDoor", "Usu"}));
    select(RICE);
    tapNode("Usu.csb", "front/rice");
    json s = state();
    EXPECT_FALSE(holds(s, RICE)) << "poured at once";
    EXPECT_TRUE(s["frozen"].get<bool>());
    run("wait 2.6");
    state();
    EXPECT_TRUE(wasHeard("mens-ou1.mp3")) << "pounded in the dark";
    EXPECT_FALSE(wasHeard("greate.mp3"));
    run("wait 2.0");
    s = state();
    EXPECT_TRUE(wasHeard("greate.mp3"));
    EXPECT_FALSE(s["frozen"].get<bool>());
    auto usu = nodesOf("Usu.csb");
    EXPECT_FALSE(usu["front/rice"]["shown"].get<bool>());
    EXPECT_TRUE(usu["front/obj"]["shown"].get<bool>());
    EXPECT_EQ(usu["front/obj"]["opacity"], 255);
    EXPECT_EQ(usu["front/black"]["opacity"], 0);

    tapNode("Usu.csb", "front/obj");
    run("wait 0.5");
    EXPECT_TRUE(holds(state(), MOCHI));
}

TEST_F(SlidingDoorRoadTest, AKillAtAnyMomentOfThePoundingLeavesTheRiceOrTheMochi) {
    saveWith({RICE}, {});
    start();
    walkToTheMortar();
    select(RICE);

    // Every state the disk passes through, from before the tap until the
    // mochi is in the bar, looked at after every step of a twentieth of a
    // second; a kill at any moment leaves one of them.
    std::vector<SaveFiles> left{readSaveFolder(save_)};
    auto look = [&] {
        if (readSaveFolder(save_) != left.back()) left.push_back(readSaveFolder(save_));
    };
    run(tapOn("Usu.csb", "front/rice"));
    look();
    for (int step = 0; step < 100; ++step) {
        run("wait 0.05");
        look();
    }
    run(tapOn("Usu.csb", "front/obj"));
    for (int step = 0; step < 10; ++step) {
        run("wait 0.05");
        look();
    }
    ASSERT_TRUE(holds(state(), MOCHI)) << "the play itself went through";
    ASSERT_GE(left.size(), 2u) << "the pounding reached the disk";

    const fs::path restarts = save_.string() + "-restart";
    bool restartedOnTheMochi = false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        SCOPED_TRACE("the disk's state " + std::to_string(i + 1) + " of " + std::to_string(left.size()));
        // A new game program on a copy of what was on the disk.
        writeSaveFolder(left[i], restarts / "save");
        std::ofstream script(restarts / "script");
        script << "wait 5.5\ntap 320 568\nwait 4.5\n";
        for (const std::string& tap : road) script << tap << "\nwait 0.3\n";
        script << "state\nnodes\n";
        script.close();
        const std::string command = std::string(TOVRIN_DRIVE) + " --save-dir " + (restarts / "save").string() + " < " +
                                    (restarts / "script").string() + " 2>/dev/null";
        FILE* out = ::popen(command.c_str(), "r");
        ASSERT_TRUE(out);
        std::vector<std::string> answers;
        char line[1 << 16];
        std::string text;
        for (std::size_t n; (n = std::fread(line, 1, sizeof line, out)) > 0;) text.append(line, n);
        EXPECT_EQ(::pclose(out), 0);
        std::istringstream lines(text);
        for (std::string l; std::getline(lines, l);) answers.push_back(l);
        ASSERT_GE(answers.size(), 2u);
        const json s = json::parse(answers[answers.size() - 2]);
        const json nodes = json::parse(answers.back());
        ASSERT_EQ(s["stack"], json::array({"HomeLayer", "SlidingDoor", "Usu"}));
        bool mochiInTheMortar = false;
        for (const json& n : nodes["nodes"])
            if (n["file"] == "Usu.csb" && n["path"] == "front/obj")
                mochiInTheMortar = n["shown"].get<bool>() && n["opacity"] == 255;
        const int found = holds(s, RICE) + mochiInTheMortar + holds(s, MOCHI);
        EXPECT_EQ(found, 1) << "rice in the bar " << holds(s, RICE) << ", mochi in the mortar " << mochiInTheMortar
                            << ", mochi in the bar " << holds(s, MOCHI);
        restartedOnTheMochi = restartedOnTheMochi || mochiInTheMortar;
    }
    fs::remove_all(restarts);
    EXPECT_TRUE(restartedOnTheMochi) << "a restart after the pounding shows the mochi in the mortar";
}

}  // namespace

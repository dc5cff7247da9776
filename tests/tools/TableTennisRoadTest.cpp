// The table-tennis corner played through the driver as a player would:
// round to the left wall and the corner close; the racket on the table,
// the rally and the ball landing on the switch, back at the table with the
// ball gone; the rice cooker's letter lock turned to the old man's name,
// the lid coming up by itself, and the paddle on the rice.
#include "support/RoadFixture.h"

#include <algorithm>

namespace {

const std::string SHOTS = TOVRIN_SHOT_DIR;

class TableTennisRoadTest : public RoadFixture {
protected:
    bool inBar(int item) {
        const json bar = state()["bar"];
        return std::count(bar.begin(), bar.end(), item) == 1;
    }
    bool shown(const std::string& file, const std::string& path) { return nodesOf(file)[path]["shown"].get<bool>(); }
    void shot(const std::string& name) { run("shot " + SHOTS + "/" + name + ".png"); }
};

TEST_F(TableTennisRoadTest, TheRallyTheRiceCookersLockAndTheRice) {
    saveWith({1008, 1014}, {});
    start();
    ASSERT_TRUE(enterTheRoom());

    // Round to the left wall, and the table-tennis corner close.
    tapNode("GameScene.csb", "footer/left");
    run("wait 0.3");
    ASSERT_EQ(state()["side"], 3);
    tapNode("HomeLayer.csb", "left/table");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "TableTennisView"}));
    shot("table-tennis-view");

    // The table head-on; the racket on it plays the rally.
    tapNode("TableTennisView.csb", "front/table");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "TableTennisView", "TableTennis"}));
    shot("table-tennis");
    select(1008);
    tapNode("TableTennis.csb", "front/btn");
    EXPECT_FALSE(inBar(1008)) << "the racket stays on the table";
    EXPECT_TRUE(state()["frozen"].get<bool>());
    run("wait 4");
    shot("table-tennis-rally");
    run("wait 6.5");
    // The last ball flies off and lands on the switch under the table.
    EXPECT_EQ(stack(), json::array({"HomeLayer", "TableTennisView", "TableTennis", "TableTennisInput"}));
    shot("table-tennis-switch");
    run("wait 3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "TableTennisView", "TableTennis"}));
    state();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "table-tennis-racket1.mp3"), 3) << "three hits";
    EXPECT_TRUE(wasHeard("blink1.mp3")) << "the switch";
    EXPECT_FALSE(shown("TableTennis.csb", "front/ball")) << "the ball is gone";
    back();
    EXPECT_FALSE(shown("TableTennisView.csb", "front/ball"));

    // The rice cooker: its panel's letters turned to OKINA, the old man on its label.
    tapNode("TableTennisView.csb", "front/open");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "TableTennisView", "RiceCooker"}));
    shot("rice-cooker");
    tapNode("RiceCooker.csb", "front/input");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "TableTennisView", "RiceCooker", "RiceCookerInput"}));
    const std::pair<const char*, int> turns[] = {{"front/1", 1}, {"front/2", 2}, {"front/3", 3}, {"front/4", 3}, {"front/5", 4}};
    for (const auto& [window, times] : turns)
        for (int t = 0; t < times; ++t) tapNode("RiceCookerInput.csb", window);
    run("wait 5");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "TableTennisView", "RiceCooker"}));
    EXPECT_TRUE(wasHeard("correct.mp3"));
    run("wait 1.2");
    // The lid has come up by itself over the rice.
    state();
    EXPECT_TRUE(wasHeard("door_close_light.m4a"));
    EXPECT_TRUE(shown("RiceCooker.csb", "front/rice"));
    shot("rice-cooker-open");

    // The paddle on the rice.
    select(1014);
    tapNode("RiceCooker.csb", "front/rice");
    run("wait 1.5");
    shot("rice-cooker-scoop");
    run("wait 2");
    EXPECT_TRUE(inBar(1013)) << "the rice";
    EXPECT_FALSE(inBar(1014)) << "the paddle is spent";
    tapNode("ItemViewLayer.csb", "itemViewLayer/close");
    run("wait 0.5");
    back();
    EXPECT_FALSE(shown("TableTennisView.csb", "front/rice"));
}

}  // namespace

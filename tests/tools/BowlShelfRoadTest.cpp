// The bowl shelf played through the driver as a player would: round to
// the left wall, the shelf close, a lock solved on its plaque, its panel
// sliding open by itself a second later, and what it hid taken; the coin
// from the bowl. The right lock is played from a save after the rally,
// which it waits for.
#include "support/RoadFixture.h"

#include <algorithm>

namespace {

class BowlShelfRoadTest : public RoadFixture {
protected:
    bool inBar(int item) {
        const json bar = state()["bar"];
        return std::count(bar.begin(), bar.end(), item) == 1;
    }
    // From the room's front, one turn to the left wall and the shelf close.
    void toTheShelf() {
        ASSERT_TRUE(enterTheRoom());
        tapNode("GameScene.csb", "footer/left");
        run("wait 0.3");
        ASSERT_EQ(state()["side"], 3);
        tapNode("HomeLayer.csb", "left/bowl");
        run("wait 0.3");
        ASSERT_EQ(stack(), json::array({"HomeLayer", "BowlView"}));
    }
    // A lock of the shelf, its inputs 2, 4, 5 and 6 turned, and back on
    // the shelf once it has opened and left.
    void solve(const std::string& lock, const std::string& file) {
        tapNode("BowlView.csb", lock);
        run("wait 0.3");
        ASSERT_EQ(stack().size(), 3u) << lock;
        for (const char* k : {"2", "4", "5", "6"}) tapNode(file, std::string("front/") + k);
        run("wait 3");
        ASSERT_EQ(stack(), json::array({"HomeLayer", "BowlView"}));
    }
    // Takes a thing and closes its picture.
    void take(const std::string& file, const std::string& path) {
        tapNode(file, path);
        run("wait 0.6");
        tapNode("ItemViewLayer.csb", "itemViewLayer/close");
        run("wait 0.5");
    }
    float x(const std::string& path) { return nodesOf("BowlView.csb")[path]["position"][0].get<float>(); }
};

TEST_F(BowlShelfRoadTest, TheLeftLockTheSealAndTheCoin) {
    saveWith({}, {});
    start();
    toTheShelf();
    // The seal is hidden: a tap on its place only rattles the panel.
    tapNode("BowlView.csb", "front/1");
    EXPECT_FALSE(inBar(1005));
    solve("front/input1", "LeftDrawerInput.csb");
    run("wait 1.5");
    EXPECT_EQ(x("front/panel2"), 597) << "the left panel slid open";
    EXPECT_EQ(x("front/panel1"), 320);
    EXPECT_TRUE(std::find(heard.begin(), heard.end(), "drawer-open1.m4a") != heard.end());
    EXPECT_FALSE(nodesOf("BowlView.csb")["front/input1"]["shown"].get<bool>());
    run("shot " + std::string(TOVRIN_SHOT_DIR) + "/bowl-shelf-left-open.png");
    take("BowlView.csb", "front/1");
    EXPECT_TRUE(inBar(1005)) << "the seal";

    tapNode("BowlView.csb", "front/bowl");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "BowlView", "Bowl"}));
    run("shot " + std::string(TOVRIN_SHOT_DIR) + "/bowl-coin.png");
    take("Bowl.csb", "front/item");
    EXPECT_TRUE(inBar(1001)) << "the first coin";
    EXPECT_FALSE(nodesOf("Bowl.csb")["front/particle"]["shown"].get<bool>());
}

TEST_F(BowlShelfRoadTest, AfterTheRallyTheRightLockAndTheFan) {
    saveWith({}, {2028});
    start();
    toTheShelf();
    run("shot " + std::string(TOVRIN_SHOT_DIR) + "/bowl-shelf.png");
    solve("front/input2", "RightDrawerInput.csb");
    run("wait 1.5");
    EXPECT_EQ(x("front/panel1"), 43) << "the right panel slid open, behind the left";
    EXPECT_EQ(x("front/panel2"), 320);
    EXPECT_FALSE(nodesOf("BowlView.csb")["front/input2"]["shown"].get<bool>());
    run("shot " + std::string(TOVRIN_SHOT_DIR) + "/bowl-shelf-right-open.png");
    take("BowlView.csb", "front/2");
    EXPECT_TRUE(inBar(1006)) << "the fan";

    // The room's picture of the shelf follows the panels.
    back();
    EXPECT_EQ(nodesOf("HomeLayer.csb")["left/fusuma"]["picture"], "fusuma101.png");
}

}  // namespace

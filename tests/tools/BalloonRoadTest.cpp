// The balloon played through the driver as a player would: from a save
// holding the bow with its arrow nocked, the balloon shot down in the dark,
// the key caught, and on through the exit door to the ending.
#include "support/RoadFixture.h"

namespace {

class BalloonRoadTest : public RoadFixture {};

TEST_F(BalloonRoadTest, TheLoadedBowWinsTheKeyThatOpensTheWayOut) {
    saveWith({1024}, {});
    start();
    run("wait 5.5");
    run("tap 320 568");
    run("wait 4.5");
    ASSERT_EQ(state()["scene"], "GameScene");
    EXPECT_EQ(state()["bar"][0], 1024);

    tapNode("HomeLayer.csb", "front/balloon");
    run("wait 0.3");
    EXPECT_EQ(stack(), json::array({"HomeLayer", "Balloon"}));
    tapNode("Balloon.csb", "front/obj");
    EXPECT_FALSE(state()["frozen"].get<bool>()) << "out of reach by hand";
    tapNode("ItemListLayer.csb", "itemList/item1");
    EXPECT_EQ(state()["selected"], 1024);
    run("wait 0.3");
    state();
    tapNode("Balloon.csb", "front/obj");
    EXPECT_TRUE(state()["frozen"].get<bool>());
    run("wait 1.5");
    EXPECT_EQ(nodesOf("Balloon.csb")["front/black"]["opacity"], 255) << "the room goes dark";
    run("wait 0.6");
    json s = state();
    EXPECT_TRUE(wasHeard("cracker2.mp3")) << "the balloon pops";
    EXPECT_EQ(nodesOf("Balloon.csb")["front/obj"]["opacity"], 0);
    EXPECT_EQ(s["bar"][0], 1024) << "the key is still falling";
    run("wait 2.3");
    s = state();
    EXPECT_EQ(s["bar"][0], 1021) << "the key in the bow's place";
    EXPECT_TRUE(wasHeard("itemGet.mp3"));
    EXPECT_FALSE(s["frozen"].get<bool>());

    // The key's close-up, then back to the room, where no balloon is left.
    tapNode("ItemViewLayer.csb", "itemViewLayer/close");
    run("wait 0.5");
    back();
    EXPECT_EQ(stack(), json::array({"HomeLayer"}));
    EXPECT_FALSE(nodesOf("HomeLayer.csb")["front/balloon"]["shown"].get<bool>());

    walkOutWithTheKey();
}

}  // namespace

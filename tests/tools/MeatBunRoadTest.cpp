// The meat-bun corner played through the driver as a player would: round
// to the back wall, into the corner, the small door's counters set to the
// steamer's buns, the door swinging out on the cutter, and the cutter
// taken to the rope, which lets the cloth down over the box.
#include "support/RoadFixture.h"

#include "CloseUps/Panels/SmallDoorInput.h"

#include <algorithm>

namespace {

class MeatBunRoadTest : public RoadFixture {};

TEST_F(MeatBunRoadTest, TheSmallDoorTheCutterTheRopeAndTheCloth) {
    saveWith({}, {});
    start();
    ASSERT_TRUE(enterTheRoom());
    turnRight();
    turnRight();
    ASSERT_EQ(state()["side"], 2);
    tapNode("HomeLayer.csb", "back/box");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "MeatBunView"}));

    // The small door's lock, set to the steamer's buns.
    tapNode("MeatBunView.csb", "front/input");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "MeatBunView", "SmallDoorInput"}));
    for (int k = 1; k <= 4; ++k)
        for (int n = 0; n < SmallDoorInput::CORRECT_ARRAY[static_cast<std::size_t>(k - 1)]; ++n) {
            tapNode("SmallDoorInput.csb", "front/" + std::to_string(k));
            run("wait 0.05");
        }
    run("wait 3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "MeatBunView"}));
    run("wait 1.2");
    state();
    EXPECT_TRUE(wasHeard("door_open.mp3"));
    auto corner = nodesOf("MeatBunView.csb");
    EXPECT_EQ(corner["front/open"]["opacity"], 255);
    EXPECT_FALSE(corner["front/input"]["shown"].get<bool>());
    ASSERT_TRUE(corner["front/item"]["shown"].get<bool>());

    // The cutter.
    tapNode("MeatBunView.csb", "front/item");
    run("wait 0.6");
    json bar = state()["bar"];
    ASSERT_EQ(std::count(bar.begin(), bar.end(), 1004), 1);
    tapNode("ItemViewLayer.csb", "itemViewLayer/close");
    run("wait 0.5");

    // The rope, cut with it.
    tapNode("MeatBunView.csb", "front/box");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "MeatBunView", "BoxMeatBun"}));
    EXPECT_FALSE(nodesOf("BoxMeatBun.csb")["front/input"]["shown"].get<bool>());
    tapNode("BoxMeatBun.csb", "front/obj");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "MeatBunView", "BoxMeatBun", "Rope"}));
    select(1004);
    tapNode("Rope.csb", "front");
    EXPECT_TRUE(state()["frozen"].get<bool>());
    run("wait 1.2");
    state();
    EXPECT_TRUE(wasHeard("scissors.mp3"));
    EXPECT_EQ(nodesOf("Rope.csb")["front/obj"]["opacity"], 255) << "the cloth let down";
    run("wait 1.8");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "MeatBunView", "BoxMeatBun"}));
    state();
    EXPECT_TRUE(wasHeard("greate.mp3"));

    // The cloth over the box's front, and the lantern lock offered.
    auto box = nodesOf("BoxMeatBun.csb");
    EXPECT_EQ(box["front/obj"]["opacity"], 255);
    EXPECT_TRUE(box["front/input"]["shown"].get<bool>());
    bar = state()["bar"];
    EXPECT_EQ(std::count(bar.begin(), bar.end(), 1004), 1) << "the cutter stays in the bar";
    back();
    EXPECT_EQ(nodesOf("MeatBunView.csb")["front/box"]["opacity"], 255);
    back();
    ASSERT_EQ(stack(), json::array({"HomeLayer"}));
    EXPECT_TRUE(nodesOf("HomeLayer.csb")["back/towel"]["shown"].get<bool>());
}

}  // namespace

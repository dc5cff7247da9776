// The desk, played through the driver as a player would: from the room's
// front wall to the desk, into the button box's lock, the five shapes in
// their order, back to the box as it lifts its lid, and the carrot into
// the item bar.
#include "support/RoadFixture.h"

namespace {

class DeskRoadTest : public RoadFixture {};

TEST_F(DeskRoadTest, FromTheRoomThroughTheButtonBoxToTheCarrot) {
    saveWith({}, {});
    start();
    ASSERT_TRUE(enterTheRoom());

    tapNode("HomeLayer.csb", "front/box");
    run("wait 0.3");
    EXPECT_EQ(stack(), json::array({"HomeLayer", "PcView"}));
    tapNode("PcView.csb", "front/box");
    run("wait 0.3");
    EXPECT_EQ(stack(), json::array({"HomeLayer", "PcView", "Box"}));
    tapNode("Box.csb", "front/input");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "PcView", "Box", "BoxInput"}));

    // Star, triangle, star, square, diamond.
    for (const char* button : {"front/5", "front/2", "front/5", "front/3", "front/4"}) tapNode("BoxInput.csb", button);
    run("wait 1");
    state();
    EXPECT_TRUE(wasHeard("correct.mp3"));
    run("wait 1");
    json s = state();
    EXPECT_EQ(s["stack"], json::array({"HomeLayer", "PcView", "Box"})) << "the lock leaves once solved";
    run("wait 1.2");
    state();
    EXPECT_TRUE(wasHeard("door_close_light.m4a")) << "the lid lifts by itself";

    tapNode("Box.csb", "front/item");
    run("wait 0.5");
    s = state();
    EXPECT_EQ(s["bar"][0], 1012) << "the carrot is in the bar";
    EXPECT_TRUE(wasHeard("itemGet.mp3"));
}

}  // namespace

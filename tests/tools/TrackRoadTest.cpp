// The track played through the driver as a player would, from a save in
// which the laptop's button has ordered the parcel and the seal and the
// binoculars are in the bar: round to the left wall, the truck, the rabbit
// courier, its parcel's slip signed with the seal and the parcel taken;
// then the carrier's lock pressed in the rabbits' marks, the carrier
// opening by itself, and the chopsticks taken.
#include "support/RoadFixture.h"

#include <algorithm>

namespace {

constexpr int HANKO = 1005;
constexpr int BOX = 1007;
constexpr int BINOCULARS = 1011;
constexpr int CHOPSTICK = 1022;
constexpr int PC_BUTTON_PRESSED = 2014;

class TrackRoadTest : public RoadFixture {
protected:
    bool inBar(int item) {
        const json bar = state()["bar"];
        return std::count(bar.begin(), bar.end(), item) == 1;
    }
    // A tap on a spot, and the close-up it opens coming in.
    void open(const std::string& file, const std::string& path) {
        tapNode(file, path);
        run("wait 0.3");
    }
    // The picture of a thing just got, closed.
    void closeItemView() {
        tapNode("ItemViewLayer.csb", "itemViewLayer/close");
        run("wait 0.5");
    }
};

TEST_F(TrackRoadTest, TheCourierSignedForWithTheSealAndTheCarrierOpenedOnTheChopsticks) {
    saveWith({HANKO, BINOCULARS}, {PC_BUTTON_PRESSED});
    start();
    ASSERT_TRUE(enterTheRoom());

    // The left wall: the truck has come along the track with the parcel.
    tapNode("GameScene.csb", "footer/left");
    run("wait 0.3");
    ASSERT_EQ(state()["side"], 3);
    open("HomeLayer.csb", "left/track");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "Track"}));
    auto track = nodesOf("Track.csb");
    EXPECT_TRUE(track["front/rabbit"]["shown"].get<bool>()) << "the courier stands by the truck";
    EXPECT_TRUE(track["front/box"]["shown"].get<bool>()) << "holding the parcel out";
    run("shot " + std::string(TOVRIN_SHOT_DIR) + "/track-delivery.png");

    // The courier, its parcel, and the parcel's slip.
    open("Track.csb", "front/rabbit");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "Track", "RabbitBoxView"}));
    run("shot " + std::string(TOVRIN_SHOT_DIR) + "/track-courier.png");
    open("RabbitBoxView.csb", "front/obj");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "Track", "RabbitBoxView", "RabbitBox"}));

    // The seal stamped in the slip's box signs for the parcel.
    select(HANKO);
    tapNode("RabbitBox.csb", "front/obj");
    json s = state();
    EXPECT_TRUE(wasHeard("blink1.mp3"));
    EXPECT_EQ(nodesOf("RabbitBox.csb")["front/obj"]["opacity"], 255) << "the seal's mark";
    run("shot " + std::string(TOVRIN_SHOT_DIR) + "/track-slip-signed.png");
    run("wait 1.2");
    EXPECT_TRUE(inBar(BOX)) << "the parcel is ours";
    EXPECT_FALSE(inBar(HANKO)) << "the seal is spent";
    run("wait 1.0");
    closeItemView();
    ASSERT_EQ(stack(), json::array({"HomeLayer", "Track", "RabbitBoxView"}));
    EXPECT_FALSE(nodesOf("RabbitBoxView.csb")["front/obj"]["shown"].get<bool>()) << "the courier's paws are empty";
    back();
    EXPECT_FALSE(nodesOf("Track.csb")["front/box"]["shown"].get<bool>());

    // The carrier on the truck, and its lock: leaf, moon, moon, moon, leaf,
    // moon, as the rabbits on the moon wear their marks.
    open("Track.csb", "front/open");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "Track", "Carrier"}));
    run("shot " + std::string(TOVRIN_SHOT_DIR) + "/track-carrier.png");
    open("Carrier.csb", "front/input");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "Track", "Carrier", "CarrierInput"}));
    for (const char* button : {"2", "1", "1", "1", "2", "1"}) tapNode("CarrierInput.csb", std::string("front/") + button);
    run("wait 3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "Track", "Carrier"})) << "the solved lock leaves";
    EXPECT_FALSE(nodesOf("Carrier.csb")["front/input"]["shown"].get<bool>());
    EXPECT_TRUE(nodesOf("Carrier.csb")["front/open"]["shown"].get<bool>()) << "the carrier has opened by itself";
    state();
    EXPECT_TRUE(wasHeard("locker.mp3"));
    EXPECT_FALSE(inBar(BINOCULARS)) << "their work done";
    run("shot " + std::string(TOVRIN_SHOT_DIR) + "/track-carrier-open.png");

    // The chopsticks inside.
    tapNode("Carrier.csb", "front/item");
    run("wait 0.6");
    closeItemView();
    EXPECT_TRUE(inBar(CHOPSTICK));
    back();
    EXPECT_EQ(nodesOf("Track.csb")["front/open"]["opacity"], 255) << "the track draws the carrier open";
    back();
    EXPECT_TRUE(nodesOf("HomeLayer.csb")["left/trackopen"]["shown"].get<bool>()) << "and so does the room";
}

}  // namespace

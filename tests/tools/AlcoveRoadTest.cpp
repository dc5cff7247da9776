// The alcove played through the driver as a player would: from a save in
// which the calligraphy has opened the drawer and the carrot is in the
// bar, round to the right wall, into the alcove and the drawer, and the
// carrot given to the rabbit for its rice paddle, saved as it happens.
#include "support/RoadFixture.h"

#include <algorithm>

namespace {

class AlcoveRoadTest : public RoadFixture {
protected:
    static bool holds(const json& bar, int item) { return std::count(bar.begin(), bar.end(), item) == 1; }
};

TEST_F(AlcoveRoadTest, TheRabbitTradesItsRicePaddleForTheCarrot) {
    saveWith({1012}, {2019, 2021});
    start();
    ASSERT_TRUE(enterTheRoom());
    turnRight();
    ASSERT_EQ(state()["side"], 1);
    EXPECT_EQ(nodesOf("HomeLayer.csb")["right/open"]["opacity"], 255) << "the drawer stands open in the room";

    tapNode("HomeLayer.csb", "right/open");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "ShujiView"}));
    auto alcove = nodesOf("ShujiView.csb");
    EXPECT_TRUE(alcove["front/open"]["shown"].get<bool>());
    EXPECT_EQ(alcove["front/rabbit"]["opacity"], 255);
    EXPECT_FALSE(alcove["front/carrot"]["shown"].get<bool>());

    tapNode("ShujiView.csb", "front/rabbit");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "ShujiView", "RabbitSoba"}));
    tapNode("RabbitSoba.csb", "front/rabbit");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "ShujiView", "RabbitSoba", "Rabbit"}));

    select(1012);
    tapNode("Rabbit.csb", "front/obj");
    json s = state();
    EXPECT_TRUE(s["frozen"].get<bool>());
    EXPECT_TRUE(holds(s["bar"], 1012)) << "the carrot stays until the paddle comes";
    run("wait 2.3");
    s = state();
    EXPECT_TRUE(holds(s["bar"], 1014)) << "the rice paddle is in the bar";
    EXPECT_FALSE(holds(s["bar"], 1012));
    EXPECT_TRUE(wasHeard("itemGet.mp3"));

    std::ifstream saved(save_ / "Item.csv");
    const std::string items((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(items.find("\n1012,1,1"), std::string::npos) << "the carrot spent, on the disk";
    EXPECT_NE(items.find("\n1014,1,0"), std::string::npos) << "the paddle got, on the disk";
}

}  // namespace

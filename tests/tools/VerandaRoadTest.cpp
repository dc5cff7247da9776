// The veranda played through the driver as a player would: after the
// rally, out through the shutters, the mochi offered on the stand, the
// rabbits come out to gaze, and through the binoculars the moon, where the
// rabbits pound; back in the room the rabbit has left the desk.
#include "support/RoadFixture.h"

#include <algorithm>

namespace {

class VerandaRoadTest : public RoadFixture {};

TEST_F(VerandaRoadTest, TheMochiOfferedAndTheMoonThroughTheBinoculars) {
    saveWith({1011, 1015}, {2028});
    start();
    run("wait 5.5");
    run("tap 320 568");
    run("wait 4.5");
    ASSERT_EQ(stack(), json::array({"HomeLayer"}));

    // The open shutters, beside the balloon that hangs before them.
    const json shutters = nodesOf("HomeLayer.csb")["front/obj"];
    ASSERT_TRUE(shutters["shown"].get<bool>());
    run("tap " + std::to_string(shutters["rect"][0].get<float>() + 40) + " " +
        std::to_string(shutters["rect"][1].get<float>() + shutters["rect"][3].get<float>() * 0.6f));
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "RimSide"}));
    EXPECT_FALSE(nodesOf("RimSide.csb")["front/rabbit"]["shown"].get<bool>());

    tapNode("RimSide.csb", "front/sanpou");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "RimSide", "Sanpou"}));
    select(1015);
    tapNode("Sanpou.csb", "front/obj");
    json s = state();
    EXPECT_TRUE(wasHeard("greate.mp3"));
    EXPECT_TRUE(s["frozen"].get<bool>());
    EXPECT_EQ(std::count(s["bar"].begin(), s["bar"].end(), 1015), 0);
    run("wait 1.2");
    EXPECT_EQ(nodesOf("Sanpou.csb")["front/obj"]["opacity"], 255);
    back();
    ASSERT_EQ(stack(), json::array({"HomeLayer", "RimSide"}));
    auto veranda = nodesOf("RimSide.csb");
    EXPECT_TRUE(veranda["front/rabbit"]["shown"].get<bool>()) << "the rabbits come out for the offering";
    EXPECT_EQ(veranda["front/sanpou"]["opacity"], 255);

    tapNode("RimSide.csb", "front/rabbit");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "RimSide", "Rabbits"}));
    tapNode("Rabbits.csb", "front/obj");
    run("wait 0.3");
    EXPECT_EQ(stack().size(), 3u) << "not without the binoculars";
    select(1011);
    tapNode("Rabbits.csb", "front/obj");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "RimSide", "Rabbits", "Moon"}));
    run("wait 0.8");
    auto moon = nodesOf("Moon.csb");
    EXPECT_EQ(moon["front/1"]["picture"], "moon_rabbit1.png") << "the first rabbit strikes";
    EXPECT_EQ(moon["front/2"]["picture"], "moon_rabbit2.png");
    const json bar = state()["bar"];
    EXPECT_EQ(std::count(bar.begin(), bar.end(), 1011), 1) << "the binoculars stay in the bar";

    back();
    back();
    back();
    ASSERT_EQ(stack(), json::array({"HomeLayer"}));
    auto room = nodesOf("HomeLayer.csb");
    EXPECT_FALSE(room["front/rabbit"]["shown"].get<bool>()) << "off the desk";
    EXPECT_TRUE(room["front/rabbits"]["shown"].get<bool>()) << "out on the veranda";
}

}  // namespace

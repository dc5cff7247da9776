// The bottle lock, played through the driver as a player would: round the
// room to its back wall, into the bottles before the paper screens, three
// swaps into the order of the princess's panels, the screens sliding open,
// the racket into the item bar, and the room showing the open closet.
#include "support/RoadFixture.h"

namespace {

class BottleRoadTest : public RoadFixture {
protected:
    // Lifts bottle `a` and sets it in the place of bottle `b`.
    void swap(int a, int b) {
        tapNode("Fusuma.csb", "front/" + std::to_string(a));
        tapNode("Fusuma.csb", "front/" + std::to_string(b));
    }
};

TEST_F(BottleRoadTest, FromTheBackScreensThroughTheBottlesToTheRacket) {
    saveWith({}, {});
    start();
    ASSERT_TRUE(enterTheRoom());

    for (int turn = 0; turn < 2; ++turn) {
        tapNode("GameScene.csb", "footer/right");
        run("wait 0.5");
    }
    ASSERT_EQ(state()["side"], 2);
    tapNode("HomeLayer.csb", "back/fusuma");
    run("wait 0.5");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "Fusuma"}));

    // Purple, green, blue, yellow, red, into purple, blue, yellow, red, green.
    swap(2, 3);
    swap(3, 4);
    swap(4, 5);
    run("wait 1");
    state();
    EXPECT_TRUE(wasHeard("correct.mp3"));
    EXPECT_TRUE(state()["frozen"]) << "input waits while the screens slide";
    run("wait 1");
    json s = state();
    EXPECT_FALSE(s["frozen"]);
    EXPECT_EQ(s["stack"], json::array({"HomeLayer", "Fusuma"})) << "the open lock stays, with the racket in it";
    EXPECT_TRUE(wasHeard("drawer-open1.m4a"));

    tapNode("Fusuma.csb", "front/item");
    run("wait 0.5");
    s = state();
    EXPECT_EQ(s["bar"][0], 1008) << "the racket is in the bar";
    EXPECT_TRUE(wasHeard("itemGet.mp3"));

    // Back in the room: the screens stand open on an empty closet, and the
    // bottles in the order that opened them.
    tapNode("ItemViewLayer.csb", "itemViewLayer/close");
    run("wait 0.5");
    run("tap 320 100");
    run("wait 0.5");
    const auto room = nodesOf("HomeLayer.csb");
    EXPECT_TRUE(room.at("back/open")["shown"]);
    EXPECT_FALSE(room.at("back/item")["shown"]);
    for (const auto& [bottle, picture] : {std::pair{"back/1", "fusuma_bottle3.png"}, {"back/2", "fusuma_bottle1.png"},
                                          {"back/3", "fusuma_bottle5.png"}, {"back/4", "fusuma_bottle2.png"},
                                          {"back/5", "fusuma_bottle4.png"}})
        EXPECT_EQ(room.at(bottle)["picture"], picture) << bottle;
}

}  // namespace

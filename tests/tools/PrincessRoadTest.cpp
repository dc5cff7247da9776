// The princess's quarters played through the driver as a player would,
// from a save in which the soba has been eaten with the chopsticks and the
// jewelled branch is held: round to the right wall, the panels slid apart,
// the door's code typed, the door swinging open, the branch set on the
// stand, the blind rising on her, and her tap setting her free; then back
// out past the open door in one tap.
#include "support/RoadFixture.h"

#include <algorithm>

namespace {

class PrincessRoadTest : public RoadFixture {};

TEST_F(PrincessRoadTest, ThroughThePanelsAndHerDoorToHerRelease) {
    saveWith({1016}, {}, {1022});
    start();
    ASSERT_TRUE(enterTheRoom());
    tapNode("GameScene.csb", "footer/right");
    run("wait 0.5");
    ASSERT_EQ(state()["side"], 1);

    tapNode("HomeLayer.csb", "right/fusuma");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "FusumaKaguya"}));
    tapNode("FusumaKaguya.csb", "front/obj");
    EXPECT_TRUE(state()["frozen"].get<bool>());
    EXPECT_EQ(stack().size(), 2u) << "the first tap only slides the panels";
    run("wait 2.6");
    EXPECT_FALSE(state()["frozen"].get<bool>());
    EXPECT_LT(nodesOf("FusumaKaguya.csb")["front/1"]["rect"][0].get<float>(), 0) << "the outermost pair slid aside";

    tapNode("FusumaKaguya.csb", "front/obj");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "FusumaKaguya", "KaguyaDoor"}));
    tapNode("KaguyaDoor.csb", "front/open");
    run("wait 0.3");
    EXPECT_EQ(stack().size(), 3u) << "the shut door takes no tap";
    tapNode("KaguyaDoor.csb", "front/input");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "FusumaKaguya", "KaguyaDoor", "KaguyaDoorInput"}));
    for (const char* key : {"6", "1", "5", "8"}) {
        tapNode("KaguyaDoorInput.csb", std::string("front/") + key);
        run("wait 0.1");
    }
    EXPECT_EQ(nodesOf("KaguyaDoorInput.csb")["front/label"]["text"], "6158");
    run("wait 1.5");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "FusumaKaguya", "KaguyaDoor"}));
    EXPECT_TRUE(state()["frozen"].get<bool>()) << "while the door swings open";
    run("wait 3");
    state();
    EXPECT_TRUE(wasHeard("door_open_old.mp3"));
    auto door = nodesOf("KaguyaDoor.csb");
    EXPECT_FALSE(door["front/input"]["shown"].get<bool>());
    EXPECT_EQ(door["front/open"]["opacity"], 255);

    tapNode("KaguyaDoor.csb", "front/open");
    run("wait 0.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "FusumaKaguya", "KaguyaDoor", "KaguyaBranch"}));
    EXPECT_FALSE(nodesOf("KaguyaBranch.csb")["front/kaguya"]["shown"].get<bool>()) << "behind the blind";
    tapNode("KaguyaBranch.csb", "front/sanpou");
    run("wait 0.3");
    ASSERT_EQ(stack().size(), 5u);
    select(1016);
    tapNode("SanpouBranch.csb", "front/obj");
    run("wait 2.3");
    ASSERT_EQ(stack(), json::array({"HomeLayer", "FusumaKaguya", "KaguyaDoor", "KaguyaBranch"}));
    run("wait 1.3");
    state();
    EXPECT_TRUE(wasHeard("greate.mp3"));
    auto room = nodesOf("KaguyaBranch.csb");
    EXPECT_TRUE(room["front/open"]["shown"].get<bool>()) << "the blind is up";
    EXPECT_TRUE(room["front/kaguya"]["shown"].get<bool>());
    EXPECT_EQ(room["front/sanpou"]["opacity"], 255);

    tapNode("KaguyaBranch.csb", "front/open");
    run("wait 0.3");
    ASSERT_EQ(stack().back(), "KaguyaBox");
    tapNode("KaguyaBox.csb", "front/kaguya");
    run("wait 1.1");
    EXPECT_EQ(nodesOf("KaguyaBox.csb")["front/kaguya"]["opacity"], 0) << "she is free";

    back();
    EXPECT_EQ(stack(), json::array({"HomeLayer", "FusumaKaguya", "KaguyaDoor", "KaguyaBranch"}));
    EXPECT_FALSE(nodesOf("KaguyaBranch.csb")["front/kaguya"]["shown"].get<bool>());
    back();
    EXPECT_EQ(stack(), json::array({"HomeLayer", "FusumaKaguya"})) << "past the open door in one tap";
}

}  // namespace

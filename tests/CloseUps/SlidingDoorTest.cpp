// The sliding door and the mortar on the real play screen: the rice poured
// into the mortar and pounded in the dark into mochi, on the simulated
// clock; the rabbits who wait for it until the first escape and the
// window's little rabbit after it.
#include "CloseUps/SlidingDoor/SlidingDoor.h"
#include "CloseUps/SlidingDoor/Usu.h"
#include "CloseUps/SlidingDoor/Window.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Scenes/BonusListLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "support/GameFixture.h"

#include <algorithm>

namespace {

using IM = ItemManager;
using PM = ProgressManager;

class SlidingDoorTest : public GameFixture {};

TEST_F(SlidingDoorTest, OnlyTheRiceIsPoundedAndNothingElseIsSpent) {
    game = startPlay({IM::RICE, IM::BINOCULARS});
    auto* usu = open<Usu>();
    eng::Node* rice = node(usu, "rice");
    tap(centreOf(rice));
    seconds(0.1);
    select(IM::BINOCULARS);
    tap(centreOf(rice));
    seconds(0.1);
    EXPECT_TRUE(inBar(IM::RICE));
    EXPECT_TRUE(inBar(IM::BINOCULARS));
    EXPECT_FALSE(IM::getInstance()->isUse(IM::RICE));
    EXPECT_FALSE(IM::getInstance()->isUse(IM::BINOCULARS));
    EXPECT_EQ(rice->getOpacity(), 0);
    EXPECT_FALSE(node(usu, "obj")->isVisible());
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    seconds(4);
    EXPECT_FALSE(heard(sounds(), "mens-ou1.mp3")) << "nothing was pounded";
}

// From the tap: the rice fades in over the first second, the dark comes
// down from 1 s to 2 s, the pounding sounds at 2.5 s as the rice becomes
// mochi in the dark, the dark lifts from 3 s to 4 s, the chime at 4 s, and
// no tap is taken before 4.5 s.
TEST_F(SlidingDoorTest, ThePoundingTimeline) {
    game = startPlay({IM::RICE});
    auto* usu = open<Usu>();
    eng::Node* rice = node(usu, "rice");
    eng::Node* mochi = node(usu, "obj");
    eng::Node* black = node(usu, "black");
    select(IM::RICE);
    sounds();
    tap(centreOf(rice));

    EXPECT_TRUE(IM::getInstance()->isUse(IM::RICE)) << "spent at the tap";
    EXPECT_FALSE(inBar(IM::RICE));

    struct Moment {
        float at;                      // seconds since the tap
        int riceLow, riceHigh;         // the rice's opacity lies in [low, high]; -1: the rice is hidden
        int blackLow, blackHigh;
        bool mochi;                    // the mochi shown, at full opacity
        std::vector<std::string> sounds;  // heard since the moment before
    };
    const std::vector<Moment> moments{
        {0.5f, 100, 160, 0, 0, false, {}},
        {1.05f, 255, 255, 0, 20, false, {}},
        {1.5f, 255, 255, 100, 160, false, {}},
        {2.05f, 255, 255, 240, 255, false, {}},
        {2.45f, 255, 255, 255, 255, false, {}},
        {2.55f, -1, -1, 255, 255, true, {"mens-ou1.mp3"}},
        {3.05f, -1, -1, 235, 255, true, {}},
        {3.5f, -1, -1, 100, 160, true, {}},
        {3.95f, -1, -1, 0, 20, true, {}},
        {4.05f, -1, -1, 0, 0, true, {"greate.mp3"}},
    };
    float now = 0;
    for (const Moment& m : moments) {
        seconds(m.at - now);
        now = m.at;
        SCOPED_TRACE("at " + std::to_string(m.at) + " s");
        if (m.riceLow < 0) {
            EXPECT_FALSE(rice->isVisible());
        } else {
            EXPECT_TRUE(rice->isVisible());
            EXPECT_GE(rice->getOpacity(), m.riceLow);
            EXPECT_LE(rice->getOpacity(), m.riceHigh);
        }
        EXPECT_GE(black->getOpacity(), m.blackLow);
        EXPECT_LE(black->getOpacity(), m.blackHigh);
        EXPECT_EQ(mochi->isVisible(), m.mochi);
        if (m.mochi) {
            EXPECT_EQ(mochi->getOpacity(), 255);
        }
        EXPECT_EQ(sounds(), m.sounds);
        EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    }

    // A tap on the mochi before 4.5 s is not taken; after it, it is.
    seconds(0.3);
    tap(centreOf(mochi));
    seconds(0.3);
    EXPECT_FALSE(IM::getInstance()->isGet(IM::MOCHI)) << "at 4.35 s input is still held";
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "free again at 4.5 s";
    tap(centreOf(mochi));
    seconds(0.3);
    EXPECT_TRUE(IM::getInstance()->isGet(IM::MOCHI));
    EXPECT_TRUE(inBar(IM::MOCHI));
}

// The mortar is the rice's and the mochi's flags alone: reopened after the
// pounding it holds the mochi, after the pick-up nothing.
TEST_F(SlidingDoorTest, TheMortarFollowsTheRiceAndTheMochi) {
    game = startPlay({IM::RICE});
    IM::getInstance()->getItem(IM::RICE)->use();
    auto* usu = open<Usu>();
    EXPECT_TRUE(node(usu, "obj")->isVisible());
    EXPECT_EQ(node(usu, "obj")->getOpacity(), 255);
    EXPECT_EQ(node(usu, "rice")->getOpacity(), 0) << "the rice stays as the file has it";
    EXPECT_TRUE(node(usu, "rabbit")->isVisible());
    tap(centreOf(node(usu, "obj")));
    seconds(0.5);
    EXPECT_TRUE(IM::getInstance()->isGet(IM::MOCHI));
    // Each opening is a new close-up, on top of the last.
    usu = open<Usu>();
    EXPECT_FALSE(node(usu, "obj")->isVisible()) << "picked up: the mortar is empty";

    auto* door = open<SlidingDoor>();
    EXPECT_TRUE(node(door, "rabbit")->isVisible());
    EXPECT_FALSE(node(door, "bonus")->isVisible());
}

TEST_F(SlidingDoorTest, AfterTheEscapeTheRabbitsGoHomeAndALittleOneHidesAtTheWindow) {
    game = startPlay({}, {PM::GAME_CLEARED});
    auto* door = open<SlidingDoor>();
    EXPECT_FALSE(node(door, "rabbit")->isVisible());
    EXPECT_TRUE(node(door, "bonus")->isVisible()) << "it marks the window's little rabbit";
    EXPECT_FALSE(dynamic_cast<eng::Widget*>(node(door, "bonus"))->isTouchEnabled()) << "only a marker";
    EXPECT_FALSE(node(open<Usu>(), "rabbit")->isVisible());

    auto* window = open<Window>();
    eng::Node* bonus = node(window, "bonus");
    ASSERT_TRUE(bonus->isVisible());
    tap(centreOf(bonus));
    seconds(1);
    EXPECT_EQ(BonusListLayer::getGingerCount(), 1);
    EXPECT_TRUE(IM::getInstance()->isGet(BonusListLayer::WINDOW));
    door = open<SlidingDoor>();
    EXPECT_FALSE(node(door, "bonus")->isVisible()) << "found";
}

}  // namespace

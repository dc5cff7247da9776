/*
 * Checks how touches pass through the layers that screens are built from, by driving fingers on a
 * bare scene and counting what gets through. A Probe placed beneath a BaseLayer shows whether a
 * touch was swallowed or went on, and a RecordingScene shows what an Interface hands to its scene.
 * The layer under test is added after the Probe, so it stands in front of it. Widget events are
 * also tested against the static GameManager::isTouch, which is read when the touch ends.
 */
#include "Common/BaseLayer.h"
#include "Common/Interface.h"
#include "Common/VelkScene.h"
#include "Manager/GameManager.h"
#include "support/EngineFixture.h"

#include "engine/Widgets.h"

#include <vector>

namespace {

using BaseLayerTest = EngineFixture;

// A layer that counts what reaches it.
struct Probe : eng::ColorLayer {
    int began = 0;
    using eng::ColorLayer::init;
    bool init() override {
        eng::ColorLayer::init(eng::Color4B{0, 0, 0, 0});
        auto* l = eng::TouchListener::create();
        l->onBegan = [this](eng::Touch&) {
            // Counting happens only at the start of a touch, so one whole tap or drag adds exactly
            // one however far it moves.
            ++began;
            return true;
        };
        eng::TouchDispatcher::get().add(l, this);
        return true;
    }
};

struct RecordingScene : Velk::Scene {
    // Each entry pairs a letter for the phase with its position, in order of arrival, so a test
    // can check both order and place.
    std::vector<std::pair<char, eng::Vec2>> heard;
    void touch(eng::Vec2 p) override { heard.emplace_back('b', p); }
    void touchMoved(eng::Vec2 p) override { heard.emplace_back('m', p); }
    void touchEnded(eng::Vec2 p) override { heard.emplace_back('e', p); }
};

TEST_F(BaseLayerTest, TransparentLayerBlocksOnlyItsOwnRectangle) {
    auto* beneath = eng::create<Probe>();
    scene->addChild(beneath);
    auto* blocker = BaseLayer::create();
    blocker->setContentSize({200, 200});
    blocker->setPosition(100, 100);
    scene->addChild(blocker);

    // The layer covers 100 to 300 both ways, so 150 lies inside it and 400 outside.
    tap({150, 150});
    EXPECT_EQ(beneath->began, 0) << "a touch inside the layer is swallowed";
    tap({400, 400});
    EXPECT_EQ(beneath->began, 1) << "a touch outside goes on";

    // A touch that starts outside and moves in is never the layer's.
    down({400, 400});
    // Who owns a touch is settled where it begins. This one began at 400, so the Probe counts it
    // and the move onto the layer changes nothing.
    move({150, 150});
    up({150, 150});
    EXPECT_EQ(beneath->began, 2);
}

TEST_F(BaseLayerTest, UnderAMovedParentTheClaimLiesWhereTheLayerIsDrawn) {
    auto* beneath = eng::create<Probe>();
    scene->addChild(beneath);
    auto* holder = eng::Node::create();
    holder->setPosition(0, 200);
    scene->addChild(holder);
    auto* layer = BaseLayer::create();
    layer->setContentSize({640, 736});
    holder->addChild(layer);
    // The two taps tell screen from local coordinates apart: measured without the parent's shift,
    // the layer would span 0 to 736, miss the touch at 900 and wrongly take the one at 100.
    tap({320, 900});
    EXPECT_EQ(beneath->began, 0) << "drawn at 200 to 936, so 900 is the layer's";
    tap({320, 100});
    EXPECT_EQ(beneath->began, 1) << "below the layer";
}

TEST_F(BaseLayerTest, TouchBlockCoversTheWholeScreenAndMore) {
    auto* beneath = eng::create<Probe>();
    scene->addChild(beneath);
    auto* block = BaseLayer::create();
    block->setContentSize({2000, 2000});
    // Starting at -500 and 2000 wide, the block reaches to 1500, past both sides of the screen.
    // The taps try two opposite corners and the middle.
    block->setPositionX(-500);
    block->setGlobalZOrder(1000);
    scene->addChild(block, 1000);
    for (eng::Vec2 p : {eng::Vec2{0, 0}, eng::Vec2{639, 1135}, eng::Vec2{320, 568}}) tap(p);
    EXPECT_EQ(beneath->began, 0);
}

TEST_F(BaseLayerTest, NotSwallowingStillClaimsAndLetsOthersHear) {
    auto* beneath = eng::create<Probe>();
    scene->addChild(beneath);
    auto* layer = BaseLayer::create();
    // Swallowing is on unless turned off, as the tests above rely on, so without this call the
    // Probe would hear nothing.
    layer->setSwallowTouches(false);
    scene->addChild(layer);
    tap({10, 10});
    EXPECT_EQ(beneath->began, 1);
}

TEST_F(BaseLayerTest, WidgetEventRunsOnEndedInsideAndNotDuringTheMemoSlide) {
    auto* layer = BaseLayer::create();
    scene->addChild(layer);
    auto* button = eng::Widget::create();
    button->setTouchEnabled(true);
    button->setContentSize({100, 100});
    button->setPosition(100, 100);
    layer->addChild(button);
    int runs = 0;
    layer->setWidgetEvent(button, [&] { ++runs; });

    tap({150, 150});
    EXPECT_EQ(runs, 1);

    // Dragged off and released outside: cancelled, nothing runs.
    down({150, 150});
    // The button spans 100 to 200, so 400 is well off it.
    move({400, 400});
    up({400, 400});
    EXPECT_EQ(runs, 1);

    // Ends while the memo pad slides in: nothing.
    GameManager::isTouch = true;
    tap({150, 150});
    EXPECT_EQ(runs, 1);

    // Began during the slide, ended after it: the test is made at the end.
    down({150, 150});
    // The flag is cleared while the finger is still down. Were it read at the start of the touch,
    // the count would stay at 1. Clearing it also matters beyond this test, because the flag is
    // static.
    GameManager::isTouch = false;
    up({150, 150});
    EXPECT_EQ(runs, 2);
}

TEST_F(BaseLayerTest, InterfaceForwardsEveryTouchAndLetsItGoOn) {
    auto* screen = eng::create<RecordingScene>();
    scene->addChild(screen);
    auto* beneath = eng::create<Probe>();
    screen->addChild(beneath);
    auto* catcher = Interface::create();
    catcher->setGlobalZOrder(255);
    screen->addChild(catcher);

    // With no scene set it lets touches through and calls nothing.
    tap({50, 60});
    EXPECT_TRUE(screen->heard.empty());
    EXPECT_EQ(beneath->began, 1);

    // From here on touches are passed to the scene, while the catcher still claims none of them
    // for itself alone: the Probe's count rises from 1 to 2.
    catcher->setScene(screen);
    down({50, 60});
    move({55, 65});
    up({55, 65});
    ASSERT_EQ(screen->heard.size(), 3u);
    EXPECT_EQ(screen->heard[0].first, 'b');
    EXPECT_EQ(screen->heard[1].first, 'm');
    EXPECT_EQ(screen->heard[2].first, 'e');
    EXPECT_EQ(screen->heard[2].second, (eng::Vec2{55, 65}));
    EXPECT_EQ(beneath->began, 2) << "the touch goes on beneath the catcher";
}

TEST_F(BaseLayerTest, TwoFingersAreTwoStreamsAndCancelReachesNoHook) {
    auto* screen = eng::create<RecordingScene>();
    scene->addChild(screen);
    auto* catcher = Interface::create();
    catcher->setScene(screen);
    screen->addChild(catcher);

    down({10, 10}, 0);
    down({300, 300}, 1);
    move({20, 20}, 0);
    up({300, 300}, 1);
    up({20, 20}, 0);
    ASSERT_EQ(screen->heard.size(), 5u);
    // The order is two begans, the first finger's move, then the second finger's end, so entry 3
    // must carry 300, 300. A catcher that mixed up the fingers would report the first one's place.
    EXPECT_EQ(screen->heard[3].second, (eng::Vec2{300, 300}));

    screen->heard.clear();
    down({10, 10});
    // The cancel is queued straight on the director and delivered by the next frame. It must not
    // arrive as an ended touch, so the list keeps its single began.
    eng::Director::get().queueTouch(eng::Director::TouchPhase::Cancelled, 0, {10, 10});
    frames(1);
    EXPECT_EQ(screen->heard.size(), 1u) << "only the began reached the scene";
}

}  // namespace

// One finger read as a tap, a long tap or a swipe, on the engine's clock.
#include "Common/EventListenerGesture.h"
#include "support/EngineFixture.h"

#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <string>
#include <vector>

namespace {

using Dir = EventListenerGesture::SwipeDirection;

class GestureTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gestures = EventListenerGesture::create();
        gestures->onTap = [this](eng::Vec2) { heard.push_back("tap"); };
        gestures->onLongTapBegan = [this](eng::Vec2 p) {
            heard.push_back("long");
            longAt = p;
        };
        gestures->onLongTapEnded = [this](eng::Vec2) { heard.push_back("long end"); };
        gestures->onSwipe = [this](Dir d) { heard.push_back("swipe " + std::to_string(static_cast<int>(d))); };
        eng::TouchDispatcher::get().add(gestures.get(), scene);
    }
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    eng::Counted<EventListenerGesture> gestures;
    std::vector<std::string> heard;
    eng::Vec2 longAt;
};

using Heard = std::vector<std::string>;

TEST_F(GestureTest, SwipeStartsBeyondTheWholeDistanceAndHorizontalWinsTies) {
    struct Case {
        eng::Vec2 to;
        Heard heard;
    };
    const eng::Vec2 from{300, 500};
    const std::vector<Case> cases = {
        {{310.9f, 500}, {"tap"}},              // 10.9 counts as 10: not past 10
        {{311, 500}, {"swipe 4"}},             // right
        {{289, 500}, {"swipe 3"}},             // left
        {{300, 489}, {"swipe 2"}},             // down (y up)
        {{300, 511.5f}, {"swipe 1"}},          // up
        {{312, 488}, {"swipe 4"}},             // equal magnitudes: horizontal
        {{288, 512}, {"swipe 3"}},
    };
    for (const Case& c : cases) {
        down(from);
        move(c.to);
        if (c.heard.front() != "tap") move({c.to.x + 30, c.to.y - 30});  // after a swipe, moves add nothing
        up(c.to);
        EXPECT_EQ(take(), c.heard) << c.to.x << ", " << c.to.y;
    }
}

TEST_F(GestureTest, ResterBecomesLongTapOnceAndEndsWithoutTap) {
    down({100, 100});
    frames(6);  // 0.1 s: not beyond the time yet
    EXPECT_TRUE(take().empty());
    frames(3);  // the next timer step
    EXPECT_EQ(take(), (Heard{"long"}));
    EXPECT_EQ(longAt, (eng::Vec2{100, 100}));
    seconds(2);
    move({200, 100});  // a long tap is no swipe
    up({200, 100});
    EXPECT_EQ(take(), (Heard{"long end"}));
    EXPECT_FALSE(eng::Scheduler::get().isScheduled(gestures.get(), "_updateInTouch"));

    // After a swipe no long tap is heard, and the end says nothing.
    down({100, 100});
    move({150, 100});
    seconds(1);
    up({150, 100});
    EXPECT_EQ(take(), (Heard{"swipe 4"}));
}

TEST_F(GestureTest, SecondFingerIsDeclinedAndCancelStartsAfresh) {
    gestures->setSwallowTouches(true);
    int claimed = 0;
    auto* below = eng::TouchListener::create();
    below->onBegan = [&](eng::Touch&) { return ++claimed, true; };
    eng::Node* under = eng::Node::create();
    scene->addChild(under, -1);
    eng::TouchDispatcher::get().add(below, under);

    down({100, 100}, 0);
    down({300, 300}, 1);  // declined: the listener beneath gets it
    EXPECT_EQ(claimed, 1);
    up({300, 300}, 1);
    eng::TouchDispatcher::get().cancelled(0, {100, 100});
    seconds(1);
    EXPECT_TRUE(take().empty());
    tap({50, 50});
    EXPECT_EQ(take(), (Heard{"tap"}));
}

TEST_F(GestureTest, ThresholdsRefuseNothingAndCloneCopiesThem) {
    std::vector<std::string> lines;
    eng::setLogSink([&](const std::string& line) { lines.push_back(line); });
    gestures->setSwipeThreshouldDistance(0.0f);
    gestures->setLongTapThreshouldSeconds(-1.0f);
    eng::setLogSink(nullptr);
    EXPECT_EQ(gestures->getSwipeThreshouldDistance(), 10.0f);
    EXPECT_EQ(gestures->getLongTapThreshouldSeconds(), 0.1f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "setSwipeThreshouldDistance : EventListenerGesture::setSwipeThreshouldDistance can set over 0.0f!");

    gestures->setSwipeThreshouldDistance(40.0f);
    eng::Counted<EventListenerGesture> copy(gestures->clone());
    EXPECT_EQ(copy->getSwipeThreshouldDistance(), 40.0f);
    EXPECT_TRUE(copy->checkAvailable());
    copy->onBegan = nullptr;
    EXPECT_FALSE(copy->checkAvailable());
    EXPECT_EQ(eng::lastAssertion().message, "Invalid EventListenerGesture!");
}

TEST_F(GestureTest, ListenerThatGoesMidTouchLeavesNoTimer) {
    down({100, 100});
    EventListenerGesture* raw = gestures.get();
    eng::TouchDispatcher::get().clear();
    gestures = nullptr;  // the last reference: the listener is freed
    EXPECT_FALSE(eng::Scheduler::get().isScheduled(raw, "_updateInTouch"));
    seconds(1);  // no step runs on the freed listener (the sanitizer build would say)
}

}  // namespace

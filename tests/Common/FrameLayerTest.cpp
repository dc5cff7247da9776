/*
 * Drives the message frame with simulated taps and time, checking which buttons a type shows, when
 * its action runs and when it leaves the screen. Most of this depends on timing: a new frame
 * ignores taps while it fades in, and a closing one stays attached until it has faded out. open()
 * waits out the first fade, so a test that uses it starts with a frame that answers taps; the
 * other fade needs its own wait before the parent is checked.
 */
#include "Common/FrameLayer.h"
#include "Common/MessageConstants.h"
#include "support/GameFixture.h"

#include "engine/Widgets.h"

namespace {

class FrameLayerTest : public GameFixture {
protected:
    FrameLayer* open(FrameLayer::FrameType type, const std::string& text) {
        FrameLayer* frame = FrameLayer::createWithText(type, text, FrameLayer::fileName::WARNING);
        seconds(1.1);  // the fade in, with input held off
        // Drops the sounds heard so far, so later checks list only what the test's own taps
        // caused.
        sounds();
        return frame;
    }
    static eng::Button* button(FrameLayer* frame, const char* name) {
        return frame->getFrame()->getChildByName<eng::Button>(name);
    }
};

TEST_F(FrameLayerTest, EachTypeShowsItsButtons) {
    FrameLayer* none = open(FrameLayer::NONE, "…");
    // Unused buttons are hidden, not taken out, so the lookup by name still finds them.
    EXPECT_FALSE(button(none, "Yes")->isVisible());
    EXPECT_FALSE(button(none, "No")->isVisible());
    none->removeFromParent();

    FrameLayer* ok = open(FrameLayer::OK, MessageConstants::FrameLayer::ITEM_MAX);
    eng::Button* yes = button(ok, "Yes");
    EXPECT_TRUE(yes->isVisible());
    EXPECT_FALSE(button(ok, "No")->isVisible());
    EXPECT_EQ(yes->getTitleText(), "OK");
    // A lone button sits at the middle of the frame's width.
    EXPECT_FLOAT_EQ(yes->getPositionX(), ok->getFrame()->getContentSize().width / 2);
    shot("frame-ok");
    ok->removeFromParent();

    FrameLayer* both = open(FrameLayer::YES_NO, MessageConstants::FrameLayer::NEW_GAME);
    EXPECT_TRUE(button(both, "Yes")->isVisible());
    EXPECT_TRUE(button(both, "No")->isVisible());
    shot("frame-yes-no");
    EXPECT_FALSE(loggedWith("FrameLayer.csb")) << "every node of the frame is there";
}

TEST_F(FrameLayerTest, YesRunsItsActionOnceThenTheFrameGoes) {
    // The frame removes itself from its parent when it closes. This extra reference keeps it
    // alive, so getParent() can still be asked afterwards.
    eng::Counted<FrameLayer> frame(open(FrameLayer::YES_NO, MessageConstants::FrameLayer::NEW_GAME));
    EXPECT_EQ(frame->getParent(), screen);
    EXPECT_EQ(frame->getLocalZOrder(), 100);
    int runs = 0;
    frame->setTouchEvent([&] { ++runs; });
    const eng::Vec2 yes = centreOf(button(frame, "Yes"));
    tap(yes);
    // The second tap lands on the same spot while the frame is closing. It must neither run the
    // action nor play the sound again.
    tap(yes);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"yes.mp3"}));
    seconds(1.1);
    EXPECT_EQ(frame->getParent(), nullptr) << "faded out and removed";
}

TEST_F(FrameLayerTest, NoClosesWithoutTheAction) {
    eng::Counted<FrameLayer> frame(open(FrameLayer::YES_NO, MessageConstants::FrameLayer::NEW_GAME));
    int runs = 0;
    frame->setTouchEvent([&] { ++runs; });
    tap(centreOf(button(frame, "No")));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"no.mp3"}));
    seconds(1.1);
    EXPECT_EQ(frame->getParent(), nullptr);
}

TEST_F(FrameLayerTest, TapsDuringTheFadeDoNothing) {
    // Created directly, because open() would wait until the fade is over.
    FrameLayer* frame = FrameLayer::createWithText(FrameLayer::OK, "…", FrameLayer::fileName::WARNING);
    int runs = 0;
    frame->setTouchEvent([&] { ++runs; });
    frames(5);
    tap(centreOf(button(frame, "Yes")));
    EXPECT_EQ(runs, 0);
    // Together with the frames before, this passes the end of the fade, so the same tap now
    // counts.
    seconds(1.0);
    tap(centreOf(button(frame, "Yes")));
    EXPECT_EQ(runs, 1);
}

TEST_F(FrameLayerTest, ASecondFrameLiesAboveTheFirstAndBlocksIt) {
    FrameLayer* first = open(FrameLayer::OK, "first");
    FrameLayer* second = open(FrameLayer::OK, "second");
    int firstRuns = 0, secondRuns = 0;
    first->setTouchEvent([&] { ++firstRuns; });
    second->setTouchEvent([&] { ++secondRuns; });
    // Both frames are of the same type, so their buttons share one spot, and only the upper frame
    // may take the tap.
    tap(centreOf(button(second, "Yes")));
    EXPECT_EQ(secondRuns, 1);
    EXPECT_EQ(firstRuns, 0) << "the button beneath is covered";
    // Once the second frame has faded out and gone, a tap there reaches the first one.
    seconds(1.1);
    tap(centreOf(button(first, "Yes")));
    EXPECT_EQ(firstRuns, 1);
}

TEST_F(FrameLayerTest, TheBonusHuntTextIsLarger) {
    // The scale follows the text, not the type: both frames here are OK frames, yet GINGER is
    // shown at 1.2 and REVIEW at 1.0.
    FrameLayer* frame = open(FrameLayer::OK, MessageConstants::FrameLayer::GINGER);
    EXPECT_FLOAT_EQ(frame->getFrame()->getChildByName("text")->getScale(), 1.2f);
    shot("frame-ginger");
    FrameLayer* plain = open(FrameLayer::OK, MessageConstants::FrameLayer::REVIEW);
    EXPECT_FLOAT_EQ(plain->getFrame()->getChildByName("text")->getScale(), 1.0f);
    shot("frame-review");
}

}  // namespace

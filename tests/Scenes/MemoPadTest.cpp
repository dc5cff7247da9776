// The memo pad on the play screen, opened by the real swipe: ink, undo,
// clearing, typing, and what survives closing it.
#include "Manager/MemoManager.h"
#include "Scenes/MemoLayer.h"
#include "support/GameFixture.h"
#include "support/NodePath.h"

#include "engine/DrawNode.h"
#include "engine/EditBox.h"

#include <string>
#include <vector>

namespace {

// Every test begins with an empty-handed play screen and the pad already slid in by a swipe. The
// pad is shared through MemoManager, so TearDown unregisters it before the base fixture finishes.
class MemoPadTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The pad is registered before the play screen starts, so it is in place when the swipe
        // asks for it.
        MemoManager::setPad(MemoLayer::pad());
        game = startPlay({});
        memo = swipeIn();
        ASSERT_NE(memo, nullptr);
        EXPECT_FALSE(loggedWith(MemoLayer::LAYER_NAME)) << "every node of the memo pad is there";
    }
    void TearDown() override {
        MemoManager::setPad({});
        GameFixture::TearDown();
    }

    // The swipe from the right edge, then the slide.
    MemoLayer* swipeIn() {
        // The finger starts near the right edge and travels from 630 to 560, 70 units to the left.
        // The wait covers the slide, and the result is null if no pad was added to the game.
        down({630, 600});
        move({610, 600});
        move({560, 600});
        up({560, 600});
        seconds(0.5);
        return dynamic_cast<MemoLayer*>(game->getChildByName(MemoLayer::NAME));
    }
    // A missing part is recorded as a failure and an empty node is returned, so callers can use
    // the result without a null check. ASSERT is no choice here, since it needs a void function.
    eng::Node* part(const std::string& path) {
        if (eng::Node* node = nodeAt(memo, "MemoLayer/" + path)) return node;
        ADD_FAILURE() << "the memo pad has no " << path;
        return missing.get();
    }
    void press(const std::string& tool) {
        tap(centreOf(part("obj/" + tool)));
        frames(1);
    }
    // The ink on the canvas: stroke number and the box each node draws.
    std::vector<eng::DrawNode*> ink() {
        std::vector<eng::DrawNode*> found;
        // Other children of the canvas are skipped, so the size counts drawn pieces only, in child
        // order.
        for (eng::Node* child : memo->getCanvas()->getChildren())
            if (auto* node = dynamic_cast<eng::DrawNode*>(child)) found.push_back(node);
        return found;
    }
    void typeIn(const std::string& text) {
        press("label");
        ASSERT_EQ(eng::EditBox::current(), memo->getEditBox());
        eng::EditBox::current()->insertText(text);
        eng::EditBox::current()->finishEditing();
        // Editing stays on for a moment after the keyboard goes. Without this wait the next touch
        // would still count as typing and draw nothing.
        seconds(0.2);
    }

    MemoLayer* memo = nullptr;
    // Held by the fixture, so the pointer part() hands out stays valid for the whole test.
    eng::Counted<eng::Node> missing{eng::Node::create()};
};

TEST_F(MemoPadTest, TapsLeaveDotsOfThePensWidthAndUndoTakesTheLastStroke) {
    EXPECT_EQ(memo->getPosition(), (eng::Vec2{0, 0}));
    tap({200, 600});
    press("white");
    tap({400, 600});
    const auto dots = ink();
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_NEAR(dots[0]->getDrawnBox().size.width, 6, 0.5);   // the pen: radius 3
    EXPECT_NEAR(dots[1]->getDrawnBox().size.width, 30, 0.5);  // the eraser: radius 15
    // Tags number the strokes from 0, so the second tap carries 1.
    EXPECT_EQ(dots[1]->getTag(), 1);
    EXPECT_EQ(dots[0]->getOpacity(), 255);
    // The marker obj/image moves to the tool that was chosen last.
    EXPECT_EQ(part("obj/image")->getPosition(), part("obj/white")->getPosition());

    // A drag draws from its second move on, each piece a little see-through.
    press("black");
    down({100, 400});
    // The move to 110 draws nothing, and those to 130, 150 and 170 add one node each: 2 dots + 3
    // pieces = 5 nodes. They share one stroke, so the count rises only from 2 to 3.
    for (float x : {110.f, 130.f, 150.f, 170.f}) move({x, 400});
    up({170, 400});
    ASSERT_EQ(ink().size(), 5u);
    EXPECT_EQ(ink().back()->getOpacity(), 216);
    EXPECT_EQ(memo->getStrokeCount(), 3);

    press("back");  // the whole drag goes at once
    EXPECT_EQ(ink().size(), 2u);
    press("back");
    ASSERT_EQ(ink().size(), 1u);
    EXPECT_EQ(ink()[0]->getTag(), 0);
    press("back");
    press("back");  // nothing left: the count stays at 0
    EXPECT_TRUE(ink().empty());
    EXPECT_EQ(memo->getStrokeCount(), 0);
}

TEST_F(MemoPadTest, ATouchWhileTypingDrawsNothingAndItsUndoOnlyLowersTheCount) {
    tap({200, 500});
    press("label");
    EXPECT_TRUE(memo->getIsEditing());
    EXPECT_TRUE(part("close")->isVisible()) << "the cover is up while typing";
    // This touch raises the count to 2 without leaving ink. The undo then finds no node for that
    // stroke and only brings the count back to 1, so the dot of the first stroke is untouched.
    tap({300, 300});
    EXPECT_EQ(memo->getStrokeCount(), 2);
    EXPECT_EQ(ink().size(), 1u);
    press("back");
    EXPECT_EQ(memo->getStrokeCount(), 1);
    EXPECT_EQ(ink().size(), 1u) << "the first dot stays";
    eng::EditBox::current()->finishEditing();
    frames(1);
    EXPECT_TRUE(memo->getIsEditing()) << "the finger that left the keyboard must not draw";
    // The flag outlives the end of typing by more than one frame but is down after this wait.
    seconds(0.15);
    EXPECT_FALSE(memo->getIsEditing());
}

TEST_F(MemoPadTest, ClosingAndOpeningAgainKeepsDrawingTextAndTool) {
    tap({200, 600});
    press("white");
    typeIn("月兔 · moon rabbit");
    press("close");
    seconds(0.5);
    EXPECT_FALSE(memo->isVisible());
    // A closed pad is hidden and parked at x = 640 instead of being thrown away, which is why its
    // ink, text and tool survive.
    EXPECT_EQ(memo->getPosition(), (eng::Vec2{640, 0}));

    EXPECT_EQ(swipeIn(), memo) << "the same pad slides in again";
    EXPECT_TRUE(memo->isVisible());
    EXPECT_EQ(ink().size(), 1u);
    EXPECT_EQ(memo->getMemoLabel()->getString(), "月兔 · moon rabbit");
    // The width is kept as a radius: 15 here is the 30-wide dot the eraser draws.
    EXPECT_EQ(memo->getPenWidth(), 15);
    EXPECT_EQ(memo->getPenColour(), (eng::Color4F{1, 1, 1, 1}));
    EXPECT_EQ(memo->getMemoLabel()->getScale(), 1.0f);
    shot("memo-pad");
}

TEST_F(MemoPadTest, ALongMemoIsShownWithinItsHeight) {
    std::string text;
    for (int i = 0; i < 60; ++i) text += "兔子在月亮上捣年糕，moon rabbits pound mochi. ";
    typeIn(text);
    eng::Text* label = memo->getMemoLabel();
    ASSERT_LT(label->getScale(), 1.0f);
    // Equal lengths show that the long text is shrunk to fit and not cut.
    EXPECT_EQ(label->getString().size(), memo->getEditBox()->getText().size());
    EXPECT_NEAR(label->image().size().height * label->getScale(), MemoLayer::MEMO_HEIGHT, 2.0);
}

TEST_F(MemoPadTest, TheBinEmptiesThePageAndIgnoresASecondTapForASecond) {
    tap({200, 600});
    typeIn("note");
    // Reading the sounds also empties the list, so the next read holds only what the bin plays.
    sounds();
    press("trash");
    EXPECT_TRUE(ink().empty());
    EXPECT_EQ(memo->getMemoLabel()->getString(), "");
    EXPECT_EQ(memo->getEditBox()->getText(), "");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"paper-round1.mp3"}));
    seconds(0.5);
    press("trash");
    EXPECT_TRUE(sounds().empty());
    // Together with the 0.5 s above, more than a second has passed since the first tap, so the bin
    // answers again.
    seconds(0.6);
    press("trash");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"paper-round1.mp3"}));
}

}  // namespace

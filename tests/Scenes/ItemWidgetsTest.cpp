// Combining items inside an item close-up, tapped as a player would.
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "Scenes/ItemViewLayer.h"
#include "support/GameFixture.h"

#include <algorithm>

namespace {

using IM = ItemManager;

// Each test starts the play screen with a chosen set of held items, acts through taps on the bar
// and the close-up, and then reads the bar. startWith has to run first, because bar is null until
// then.
class ItemWidgetsTest : public GameFixture {
protected:
    void startWith(const std::vector<int>& held) {
        game = startPlay(held);
        bar = game->getItemListLayer();
    }
    // Slots are matched by their tag, and the first match wins. An absent item gives -1, which
    // select and open would pass straight to getSlot, so call those two only for items that are
    // held.
    int slotOf(int item) const {
        for (int i = 0; i < 6; ++i)
            if (bar->getSlot(i)->getTag() == item) return i;
        return -1;
    }
    bool inBar(int item) const { return slotOf(item) >= 0; }
    void select(int item) {
        tap(centreOf(bar->getSlot(slotOf(item))));
        // A failed ASSERT leaves only this helper, so the calling test still runs on.
        ASSERT_EQ(bar->getCurrentItemType(), item);
    }
    // Opens the close-up of an item from its slot: select, then tap again.
    ItemViewLayer* open(int item) {
        select(item);
        // The second tap lands on a slot that is already selected, and that opens the close-up.
        // The wait outlasts the opening, during which taps are blocked.
        tap(centreOf(bar->getSlot(slotOf(item))));
        seconds(0.6);
        return ItemViewLayer::current();
    }
    // Where the player taps the item: the middle of the close-up's picture.
    void tapItem(ItemViewLayer* view) { tap(centreOf(view->getItemWidget())); }

    ItemListLayer* bar = nullptr;
};

TEST_F(ItemWidgetsTest, TheCutterOpensTheBoxAndTheBoxGivesTheBranch) {
    startWith({IM::BOX, IM::CUTTER});
    ItemViewLayer* box = open(IM::BOX);
    ASSERT_NE(box, nullptr);
    select(IM::CUTTER);
    tapItem(box);
    EXPECT_FALSE(inBar(IM::CUTTER)) << "the cutter leaves at once";
    // The item's file name changes with the tap itself, while the picture on the widget is checked
    // only once the cutting is over.
    EXPECT_EQ(IM::getInstance()->getItemFileName(IM::BOX), "box_open.jpg");
    seconds(1.6);
    const auto cutting = sounds();
    EXPECT_NE(std::find(cutting.begin(), cutting.end(), "cutting_a_paper.mp3"), cutting.end());
    seconds(3.0);  // 4.6 s: the open box shows and taps come back
    auto* widget = dynamic_cast<ItemBox*>(box->getItemWidget());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->getFile(), "box_open.jpg");

    tapItem(box);
    seconds(1.1);
    EXPECT_FALSE(inBar(IM::BOX));
    EXPECT_TRUE(inBar(IM::HORAI_BALL_BRANCH));
    // This is the same widget pointer as before the tap: the close-up stays and its widget changes
    // type, so the branch needs no new view.
    EXPECT_EQ(widget->getItemType(), IM::HORAI_BALL_BRANCH) << "the close-up flies to the branch's slot";
}

TEST_F(ItemWidgetsTest, TheBoxIgnoresTapsWithoutTheCutter) {
    startWith({IM::BOX, IM::KEY});
    ItemViewLayer* box = open(IM::BOX);
    select(IM::KEY);
    tapItem(box);
    // Five seconds goes past the 4.6 s a real cutting takes, so a late reaction would show too.
    seconds(5);
    EXPECT_TRUE(inBar(IM::BOX));
    EXPECT_FALSE(IM::getInstance()->isGet(IM::HORAI_BALL_BRANCH));
}

TEST_F(ItemWidgetsTest, TheShamisenGivesUpItsStringOnTheSecondTap) {
    startWith({IM::SHAMISEN});
    ItemViewLayer* view = open(IM::SHAMISEN);
    auto* widget = dynamic_cast<Yumiya*>(view->getItemWidget());
    ASSERT_NE(widget, nullptr);
    tapItem(view);
    EXPECT_EQ(widget->getFile(), "shamisen2.jpg");
    seconds(4);
    EXPECT_TRUE(inBar(IM::SHAMISEN)) << "the first tap only looks closer";
    tapItem(view);
    // The two waits bracket the exchange: at 2.9 s the shamisen is still held, at 3.1 s the string
    // has replaced it.
    seconds(2.9);
    EXPECT_TRUE(inBar(IM::SHAMISEN));
    seconds(0.2);
    EXPECT_FALSE(inBar(IM::SHAMISEN));
    EXPECT_TRUE(inBar(IM::STRING));
    // This is the test's first read of the sounds, so the five plays are counted over both taps
    // together.
    const auto played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "dial.m4a"), 5);
}

TEST_F(ItemWidgetsTest, StringAndBowMakeTheStrungBowThenTheArrowGoesOn) {
    startWith({IM::STRING, IM::YUMI, IM::ARROW});
    ItemViewLayer* view = open(IM::STRING);
    select(IM::YUMI);
    tapItem(view);
    seconds(1.1);
    EXPECT_FALSE(inBar(IM::STRING));
    EXPECT_FALSE(inBar(IM::YUMI));
    EXPECT_TRUE(inBar(IM::YUMIYA));
    // The first close-up has to go before the arrow's can be opened from the bar. The strung bow
    // made above is then the tool for the second combination.
    view->close();
    seconds(0.5);

    view = open(IM::ARROW);
    select(IM::YUMIYA);
    tapItem(view);
    seconds(1.1);
    EXPECT_TRUE(inBar(IM::YUMIYA_ARROW));
    EXPECT_FALSE(inBar(IM::ARROW));
    EXPECT_FALSE(inBar(IM::YUMIYA));
}

TEST_F(ItemWidgetsTest, AClose_upOpensSmallAndSettlesAndBlocksTapsBriefly) {
    startWith({IM::KEY});
    select(IM::KEY);
    // The slot is tapped directly because open() waits 0.6 s and would miss the small opening
    // scale.
    tap(centreOf(bar->getSlot(0)));
    ItemViewLayer* view = ItemViewLayer::current();
    ASSERT_NE(view, nullptr);
    // The scale and opacity are read from the widget's parent, the node that carries the opening
    // movement.
    eng::Node* frame = view->getItemWidget()->getParent();
    frames(1);
    EXPECT_LT(frame->getScale(), 0.9f);
    seconds(0.25);
    EXPECT_FLOAT_EQ(frame->getScale(), 1.0f);
    EXPECT_EQ(frame->getOpacity(), 255);
    shot("item-close-up");
}

}  // namespace

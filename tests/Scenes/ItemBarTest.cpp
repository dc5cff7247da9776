/*
 * Follows items between the item manager, the six slots of the bar, the close-up and the saved
 * table. A slot's tag is the number of its item, or 0 when it is empty, so the row of tags shows
 * the whole bar. The manager adds and removes items and the bar follows; taps on a slot first
 * select its item and then open it. The current close-up is shared by all of this, and whether one
 * is open changes what a new item does.
 */
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "Scenes/ItemViewLayer.h"
#include "support/GameFixture.h"

#include <fstream>

namespace {

using IM = ItemManager;

// The play screen with the item bar, from a save the test writes.
class ItemBarTest : public GameFixture {
protected:
    // Must run first in each test: the bar is null until the play screen has been opened from the
    // save.
    void startWith(const std::vector<int>& held) {
        game = startPlay(held);
        bar = game->getItemListLayer();
    }
    std::vector<int> tags() const {
        std::vector<int> out;
        for (int i = 0; i < 6; ++i) out.push_back(bar->getSlot(i)->getTag());
        return out;
    }
    void tapSlot(int i) { tap(centreOf(bar->getSlot(i))); }

    ItemListLayer* bar = nullptr;
};

TEST_F(ItemBarTest, HeldItemsFillTheSlotsInTableOrderSilently) {
    // The items are given out of order, and with a bonus item, to show that the bar sorts and
    // filters them itself.
    startWith({IM::KEY, IM::COIN1, IM::CARROT, 1101});
    EXPECT_EQ(tags(), (std::vector<int>{IM::COIN1, IM::CARROT, IM::KEY, 0, 0, 0})) << "bonus items never enter the bar";
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(ItemViewLayer::current(), nullptr);
    // 64 is the look of a slot that is not selected, here on the three empty ones too. A selected
    // slot has 255, and one whose item was removed has 0.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bar->getSlot(i)->getOpacity(), 64);
}

TEST_F(ItemBarTest, PickUpSelectOpenAndRemove) {
    startWith({});
    IM::getInstance()->addItem(IM::COIN1);
    EXPECT_EQ(tags()[0], IM::COIN1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"itemGet.mp3"})) << "a new item opens with its sound";
    ASSERT_NE(ItemViewLayer::current(), nullptr);
    ItemViewLayer::current()->close();
    seconds(0.5);
    EXPECT_EQ(ItemViewLayer::current(), nullptr);

    // While a close-up is open a new item fills its slot quietly.
    IM::getInstance()->addItem(IM::CARROT);
    // Throws away the sound of the carrot, whose close-up is now open, so that the next check
    // hears only the key.
    sounds();
    IM::getInstance()->addItem(IM::KEY);
    EXPECT_TRUE(sounds().empty());
    ItemViewLayer::current()->close();
    seconds(0.5);

    tapSlot(1);
    EXPECT_EQ(bar->getCurrentItemType(), IM::CARROT);
    EXPECT_EQ(bar->getSlot(1)->getOpacity(), 255);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"yes.mp3"}));
    tapSlot(1);
    ASSERT_NE(ItemViewLayer::current(), nullptr) << "a second tap opens the close-up";
    EXPECT_EQ(ItemViewLayer::current()->getItemType(), IM::CARROT);
    seconds(0.5);

    // Removed while it is both selected and open: the selection must go back to 0, and the item
    // counts as used.
    IM::getInstance()->removeItem(IM::CARROT);
    EXPECT_EQ(tags(), (std::vector<int>{IM::COIN1, 0, IM::KEY, 0, 0, 0})) << "the others stay where they are";
    EXPECT_EQ(bar->getSlot(1)->getOpacity(), 0);
    EXPECT_EQ(bar->getCurrentItemType(), 0);
    EXPECT_TRUE(IM::getInstance()->isUse(IM::CARROT));
    // Slots 1, 3, 4 and 5 are free now. The rice must take the gap at 1 and not go behind the key.
    IM::getInstance()->addItem(IM::RICE);
    EXPECT_EQ(tags()[1], IM::RICE) << "the first free slot is filled first";
}

TEST_F(ItemBarTest, SixAtMostAndTheSeventhIsStillMarkedGot) {
    startWith({1001, 1002, 1003, 1004, 1005, 1006});
    EXPECT_EQ(bar->getCurrentItemCount(), 6);
    // The bar is full, so the key gets no slot, but the manager must still record it as got.
    IM::getInstance()->addItem(IM::KEY);
    EXPECT_EQ(bar->getCurrentItemCount(), 6);
    EXPECT_TRUE(IM::getInstance()->isGet(IM::KEY));
    const auto held = tags();
    EXPECT_EQ(std::count(held.begin(), held.end(), IM::KEY), 0);
    tapSlot(2);
    shot("game-full-bar-selected");
}

TEST_F(ItemBarTest, SwitchingItemsWhileAClose_upIsOpenTakesTwoTaps) {
    startWith({IM::COIN1, IM::CARROT});
    tapSlot(0);
    // The first tap selected the coin and this one opens it.
    tapSlot(0);
    ASSERT_EQ(ItemViewLayer::current()->getItemType(), IM::COIN1);
    seconds(0.5);
    tapSlot(1);
    EXPECT_EQ(bar->getCurrentItemType(), IM::CARROT);
    EXPECT_EQ(ItemViewLayer::current()->getItemType(), IM::COIN1) << "the first tap only selects";
    // The carrot is already selected, so this tap replaces the coin's close-up with the carrot's.
    tapSlot(1);
    seconds(0.3);
    ASSERT_NE(ItemViewLayer::current(), nullptr);
    EXPECT_EQ(ItemViewLayer::current()->getItemType(), IM::CARROT);
}

TEST_F(ItemBarTest, EveryChangeIsSavedAtOnce) {
    startWith({});
    IM::getInstance()->addItem(IM::COIN1);
    frames(1);
    std::ifstream saved(writable_ / "Item.csv");
    std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    // The row reads number, got, used. The line breaks on both sides make the whole row match, so
    // a longer number ending in 1001 would not pass.
    EXPECT_NE(text.find("\n1001,1,0\n"), std::string::npos);
}

}  // namespace

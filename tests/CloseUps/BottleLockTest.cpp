// The bottle lock before the back screens on the real play screen: lifting,
// swapping and setting bottles down, the half second a right order must
// stand with nothing lifted, the screens parted by a held finger, the
// racket that no finger takes before the lock is open, and the lock as it
// is found again once open.
#include "CloseUps/Panels/Fusuma.h"
#include "CloseUps/Panels/PanelEntries.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemViewLayer.h"
#include "support/GameFixture.h"

#include "engine/Widgets.h"

#include <algorithm>

namespace {

using PM = ProgressManager;
using IM = ItemManager;

class BottleLockTest : public GameFixture {
protected:
    Fusuma* openLock(const std::vector<PM::ConditionType>& done = {}) {
        game = startPlay({}, done);
        auto* lock = openOnTop<Fusuma>(game);
        seconds(0.3);
        sounds();
        return lock;
    }
    eng::Node* front(Fusuma* lock) { return lock->getPoints().front(); }
    eng::ImageView* bottle(Fusuma* lock, int k) {
        return front(lock)->getChildByName<eng::ImageView>(std::to_string(k));
    }
    eng::Node* part(Fusuma* lock, const std::string& name) { return front(lock)->getChildByName(name); }
    void tapBottle(Fusuma* lock, int k) { tap(centreOf(bottle(lock, k))); }
    // Lifts bottle `a` and taps bottle `b`.
    void swap(Fusuma* lock, int a, int b) {
        tapBottle(lock, a);
        tapBottle(lock, b);
    }
    // A point on the screens above the bottles, where a finger holds them.
    eng::Vec2 onScreens(Fusuma* lock) {
        eng::Node* obj = part(lock, "obj");
        const eng::Size s = obj->getContentSize();
        return obj->convertToWorldSpace({s.width / 2, s.height * 0.85f});
    }
    std::vector<int> colours(Fusuma* lock) {
        std::vector<int> out;
        for (int k = 1; k <= 5; ++k) out.push_back(bottle(lock, k)->getTag());
        return out;
    }
    static bool solved() { return PM::getInstance()->isComplete(PM::FUSUMA_SOLVED); }
    // The order one swap, of bottles 4 and 5, short of the answer.
    static std::vector<int> oneSwapShort() {
        std::vector<int> order = Fusuma::CORRECT_COLOR_TYPES;
        std::swap(order[3], order[4]);
        return order;
    }
};

TEST_F(BottleLockTest, ABottleIsLiftedSwappedWithAnotherOrSetDownAgain) {
    Fusuma* lock = openLock();
    ASSERT_EQ(colours(lock), Fusuma::DEFAULT_COLOR_TYPES);
    const std::string first = bottle(lock, 1)->getFile(), third = bottle(lock, 3)->getFile();

    tapBottle(lock, 1);
    EXPECT_FLOAT_EQ(bottle(lock, 1)->getPositionY(), 318) << "a lifted bottle stands higher";
    EXPECT_EQ(count(sounds(), "vanity_btn.mp3"), 1);
    tapBottle(lock, 3);
    EXPECT_EQ(bottle(lock, 1)->getFile(), third);
    EXPECT_EQ(bottle(lock, 3)->getFile(), first);
    EXPECT_EQ(bottle(lock, 1)->getTag(), Fusuma::COLOR_BLUE);
    EXPECT_EQ(bottle(lock, 3)->getTag(), Fusuma::COLOR_PURPLE);
    EXPECT_FLOAT_EQ(bottle(lock, 1)->getPositionY(), 218);
    EXPECT_FLOAT_EQ(bottle(lock, 3)->getPositionY(), 218);
    // The room shows the order as it stands, at once.
    EXPECT_EQ(Fusuma::currentColorTypes, (std::vector<int>{Fusuma::COLOR_BLUE, Fusuma::COLOR_GREEN, Fusuma::COLOR_PURPLE,
                                                           Fusuma::COLOR_YELLOW, Fusuma::COLOR_RED}));
    sounds();

    // A bottle lifted and tapped again only stands down.
    const std::vector<int> before = colours(lock);
    tapBottle(lock, 2);
    tapBottle(lock, 2);
    EXPECT_FLOAT_EQ(bottle(lock, 2)->getPositionY(), 218);
    EXPECT_EQ(colours(lock), before);
    EXPECT_EQ(count(sounds(), "vanity_btn.mp3"), 2);
    // Nothing is left lifted: the next tap lifts, it does not swap.
    tapBottle(lock, 4);
    EXPECT_FLOAT_EQ(bottle(lock, 4)->getPositionY(), 318);
    EXPECT_EQ(colours(lock), before);
}

TEST_F(BottleLockTest, ABottleLiftedRightAfterTheLastSwapHoldsTheLockUntilItIsSetDown) {
    Fusuma::currentColorTypes = oneSwapShort();
    Fusuma* lock = openLock();
    swap(lock, 4, 5);
    ASSERT_EQ(Fusuma::currentColorTypes, Fusuma::CORRECT_COLOR_TYPES);
    seconds(0.3);
    tapBottle(lock, 1);  // lifted within the half second
    seconds(1.5);
    EXPECT_FALSE(solved()) << "a lifted bottle keeps the lock shut";
    sounds();

    tapBottle(lock, 1);  // set down again
    seconds(0.4);
    EXPECT_FALSE(solved()) << "not before the half second";
    seconds(0.2);
    ASSERT_TRUE(solved());
    EXPECT_EQ(count(sounds(), "correct.mp3"), 1);

    // The screens slide apart from a second on, over a fifth of a second,
    // with the sound of a sliding door, and input comes back after.
    eng::Node* left = part(lock, "left");
    eng::Node* right = part(lock, "right");
    const float leftShut = left->getPositionX(), rightShut = right->getPositionX();
    seconds(0.7);
    EXPECT_FLOAT_EQ(left->getPositionX(), leftShut);
    seconds(0.6);
    EXPECT_EQ(count(sounds(), "drawer-open1.m4a"), 1);
    EXPECT_FLOAT_EQ(left->getPositionX(), leftShut - 0.88f * left->getContentSize().width);
    EXPECT_FLOAT_EQ(right->getPositionX(), rightShut + 0.88f * right->getContentSize().width);
    EXPECT_FALSE(part(lock, "obj")->isVisible());
    EXPECT_EQ(game->getObjectLayers().size(), 2u) << "the open lock stays, with the racket to take";
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(bottle(lock, k)->isTouchEnabled()) << k;
        EXPECT_FLOAT_EQ(bottle(lock, k)->getPositionY(), 218) << k;
    }

    tap(centreOf(part(lock, "item")));
    seconds(0.5);
    EXPECT_TRUE(IM::getInstance()->isGet(IM::RACKET));
}

TEST_F(BottleLockTest, HeldScreensPartOnTheRacketButNoSecondFingerTakesIt) {
    Fusuma* lock = openLock();
    eng::Node* left = part(lock, "left");
    eng::Node* right = part(lock, "right");
    eng::Node* racket = part(lock, "item");
    const float leftShut = left->getPositionX(), rightShut = right->getPositionX();
    ASSERT_FALSE(racket->isVisible());

    down(onScreens(lock));
    EXPECT_FLOAT_EQ(left->getPositionX(), leftShut - 10);
    EXPECT_FLOAT_EQ(right->getPositionX(), rightShut + 10);
    EXPECT_TRUE(racket->isVisible()) << "the racket shows through the crack";
    EXPECT_FALSE(dynamic_cast<eng::Widget*>(racket)->isTouchEnabled()) << "but its spot takes no touches";
    shot("bottle-lock-peek");
    // A second finger where the racket hangs, while the first holds the screens.
    down(centreOf(racket), 1);
    up(centreOf(racket), 1);
    seconds(0.5);
    EXPECT_FALSE(IM::getInstance()->isGet(IM::RACKET)) << "the racket is out of reach until the lock opens";

    up(onScreens(lock));
    EXPECT_FLOAT_EQ(left->getPositionX(), leftShut);
    EXPECT_FLOAT_EQ(right->getPositionX(), rightShut);
    EXPECT_FALSE(racket->isVisible());
    tap(centreOf(racket));
    seconds(0.5);
    EXPECT_FALSE(IM::getInstance()->isGet(IM::RACKET));
}

TEST_F(BottleLockTest, ScreensHeldThroughTheSolveStayOpenOnTheRacketWhenLetGo) {
    // The order was left right while something else held the lock: it
    // opens half a second after it is looked at, without a tap.
    Fusuma::currentColorTypes = Fusuma::CORRECT_COLOR_TYPES;
    game = startPlay({});
    auto* lock = openOnTop<Fusuma>(game);
    eng::Node* left = part(lock, "left");
    const float leftShut = left->getPositionX();
    seconds(0.1);
    down(onScreens(lock));
    seconds(2.5);
    ASSERT_TRUE(solved());
    up(onScreens(lock));
    EXPECT_FLOAT_EQ(left->getPositionX(), leftShut - 0.88f * left->getContentSize().width) << "the screens stay open";
    EXPECT_TRUE(part(lock, "item")->isVisible()) << "letting go does not hide the racket once it is free";
    tap(centreOf(part(lock, "item")));
    seconds(0.5);
    EXPECT_TRUE(IM::getInstance()->isGet(IM::RACKET));
}

TEST_F(BottleLockTest, ReopenedOnceOpenTheBottlesStandInTheAnswerAndTakeNoTaps) {
    // A restart forgets the order, not the solve.
    Fusuma* lock = openLock({PM::FUSUMA_SOLVED});
    EXPECT_EQ(colours(lock), Fusuma::CORRECT_COLOR_TYPES);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(bottle(lock, k)->getFile(), Fusuma::getFileName(Fusuma::CORRECT_COLOR_TYPES[static_cast<std::size_t>(k - 1)]));
        EXPECT_FALSE(bottle(lock, k)->isTouchEnabled()) << k;
    }
    EXPECT_FALSE(part(lock, "obj")->isVisible());
    EXPECT_TRUE(part(lock, "item")->isVisible()) << "the racket waits";
    shot("bottle-lock-open");
    tapBottle(lock, 1);
    tapBottle(lock, 2);
    seconds(1);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(Fusuma::currentColorTypes, Fusuma::DEFAULT_COLOR_TYPES);

    // Once the racket is taken, the closet is empty the next time.
    tap(centreOf(part(lock, "item")));
    seconds(0.5);
    ASSERT_TRUE(IM::getInstance()->isGet(IM::RACKET));
    ASSERT_NE(ItemViewLayer::current(), nullptr);
    ItemViewLayer::current()->close();
    seconds(0.5);
    tap(BACK_BUTTON);
    seconds(0.5);
    lock = openOnTop<Fusuma>(game);
    seconds(0.3);
    EXPECT_FALSE(part(lock, "item")->isVisible());
}

}  // namespace

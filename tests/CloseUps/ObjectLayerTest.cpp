// What every close-up shares, on the real play screen: the stack, the held
// input around transitions, pick-up spots with the six-item limit, bonus
// spots after the first escape, and the eighth rabbit leading to the ending.
#include "CloseUps/ObjectLayer.h"
#include "Common/FrameLayer.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Scenes/BonusListLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "Scenes/ItemViewLayer.h"
#include "support/GameFixture.h"

#include "engine/Widgets.h"

namespace {

using IM = ItemManager;
using PM = ProgressManager;

// A close-up with one pick-up spot and one bonus spot.
struct Spots : ObjectLayer {
    // Null until init has run; the tests use these two to aim their taps and check visibility.
    eng::Widget* pick = nullptr;
    eng::Widget* bonus = nullptr;
    int gain = IM::KEY;
    int location = BonusListLayer::TOBIRA;
    using ObjectLayer::init;
    // The base is set up first, then the view and its spots, and show comes last, when everything
    // it presents is in place. The using line keeps the base's other init overloads reachable,
    // which this override would hide.
    bool init() override {
        if (!ObjectLayer::init(eng::Rect{0, 0, 640, 736})) return false;
        auto* front = eng::Widget::create();
        front->setContentSize({640, 736});
        addChild(front);
        points.emplace_back(front);
        // The spots are 100 wide and 300 apart, so a tap on one can't land on the other.
        pick = spot(front, 100);
        bonus = spot(front, 400);
        setItemEvent(gain, pick);
        setBonusGameItem(location, bonus);
        show();
        return true;
    }
    static eng::Widget* spot(eng::Node* front, float x) {
        auto* w = eng::Widget::create();
        w->setTouchEnabled(true);
        w->setContentSize({100, 100});
        w->setPosition(x, 300);
        front->addChild(w);
        return w;
    }
};

class ObjectLayerTest : public GameFixture {
protected:
    void startWith(const std::vector<int>& held, bool cleared = false) {
        // Both arms of the choice must have the same type, so the empty list spells out its
        // element type.
        game = startPlay(held, cleared ? std::vector{PM::GAME_CLEARED} : std::vector<PM::ConditionType>{});
    }
    Spots* openSpots() { return openOnTop<Spots>(game); }
};

TEST_F(ObjectLayerTest, AClose_upPushesItselfAndHoldsInputWhileItComesIn) {
    startWith({});
    Spots* spots = openSpots();
    EXPECT_EQ(game->getObjectLayers().back().get(), spots);
    // openSpots returns while input is still held, so this tap must be lost. Any test that wants
    // its tap to count waits 0.25 s first, just past the 0.2 s hold.
    tap(centreOf(spots->pick));
    EXPECT_FALSE(IM::getInstance()->isGet(IM::KEY)) << "held for the first 0.2 s";
    seconds(0.25);
    tap(centreOf(spots->pick));
    seconds(0.3);
    EXPECT_TRUE(IM::getInstance()->isGet(IM::KEY));
    EXPECT_EQ(game->getItemListLayer()->getSlot(0)->getTag(), IM::KEY);
    ASSERT_NE(ItemViewLayer::current(), nullptr) << "the new item's close-up opens";
    // Comparing the whole list proves that the sound played once and that the held tap made none.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"itemGet.mp3"}));
}

TEST_F(ObjectLayerTest, AFullBarRefusesAPick_upWithAMessage) {
    // Six items fill the bar, and the key would be the seventh. The refused spot must stay visible
    // so that it can be tried again later.
    startWith({1001, 1002, 1003, 1004, 1005, 1006});
    Spots* spots = openSpots();
    seconds(0.25);
    tap(centreOf(spots->pick));
    seconds(0.3);
    EXPECT_FALSE(IM::getInstance()->isGet(IM::KEY));
    EXPECT_TRUE(spots->pick->isVisible());
    bool framed = false;
    for (eng::Node* child : game->getChildren()) framed = framed || dynamic_cast<FrameLayer*>(child);
    EXPECT_TRUE(framed) << "the bar-full message is up";
}

TEST_F(ObjectLayerTest, BonusSpotsWaitForTheFirstEscape) {
    startWith({});
    EXPECT_FALSE(openSpots()->bonus->isVisible());
}

TEST_F(ObjectLayerTest, TheEighthRabbitLeadsToTheEnding) {
    // Seven rabbits are held, 1102 being left out, and the spot supplies the missing one, which
    // brings the count to 8.
    startWith({1101, 1103, 1104, 1105, 1106, 1107, 1108}, true);
    Spots* spots = openSpots();
    ASSERT_TRUE(spots->bonus->isVisible());
    seconds(0.25);
    tap(centreOf(spots->bonus));
    seconds(0.3);
    EXPECT_EQ(BonusListLayer::getGingerCount(), 8);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"itemGet.mp3"}));
    seconds(1.0);
    // The scene type already reads CLEAR while the transition to it is still running.
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::CLEAR);
    EXPECT_TRUE(eng::Director::get().isTransitioning());
}

TEST_F(ObjectLayerTest, BackClosesTheTopAndNoBlockOutlivesItsTime) {
    startWith({});
    openSpots();
    seconds(0.3);
    game->removeObjectLayer();
    seconds(0.5);
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
    // Touch blocks are told by their z-order of 1000 among the screen's children.
    for (eng::Node* child : game->getChildren()) EXPECT_NE(child->getLocalZOrder(), 1000) << "a touch block stayed";
}

}  // namespace

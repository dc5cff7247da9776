// The three locks whose inputs each flip between two states, on the real
// play screen: the shelf's tiles and rain dolls and the lantern lock of the
// meat-bun box. Each answer opens its lock once its clue can have been
// read; a lantern put out is still there to be lit; the entries put back
// when a clue first comes within reach are only those that already open.
#include "CloseUps/Panels/BoxMeatBunInput.h"
#include "CloseUps/Panels/LeftDrawerInput.h"
#include "CloseUps/Panels/PanelEntries.h"
#include "CloseUps/Panels/RightDrawerInput.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Scenes/GameScene.h"
#include "support/GameFixture.h"

#include "engine/Widgets.h"

#include <functional>

namespace {

using PM = ProgressManager;
using IM = ItemManager;

class ToggleLocksTest : public GameFixture {
protected:
    static eng::Node* input(ObjectLayer* lock, int k) { return lock->getPoints().front()->getChildByName(std::to_string(k)); }
    void press(ObjectLayer* lock, const std::vector<int>& inputs) {
        for (int k : inputs) tap(centreOf(input(lock, k)));
    }
    static bool done(PM::ConditionType c) { return PM::getInstance()->isComplete(c); }
};

// Each lock as a row of the same checks: what opens it, what it waits
// for, and how an input shows its state.
struct Lock {
    const char* name;
    std::function<ObjectLayer*(ObjectLayer* opener)> open;
    PM::ConditionType own;
    std::vector<int> answer;                          // the inputs pressed from the start
    std::function<void()> allow;                      // makes its clue readable; null when it needs none
    std::function<bool(eng::Node* input)> on;         // whether an input shows its second state
};

template <class Panel>
ObjectLayer* openOn(ObjectLayer* opener) {
    auto* layer = eng::create<Panel>();
    opener->addChild(layer);
    return layer;
}

const std::vector<Lock> kLocks = {
    {"Tiles", openOn<LeftDrawerInput>, PM::LEFT_DRAWER_INPUT_SOLVED, {2, 4, 5, 6}, nullptr,
     [](eng::Node* tile) { return tile->getColor() == LeftDrawerInput::GREEN; }},
    {"Dolls", openOn<RightDrawerInput>, PM::RIGHT_DRAWER_INPUT_SOLVED, {2, 4, 5, 6},
     [] { PM::getInstance()->complateCondition(PM::RACKET_USED); },
     [](eng::Node* button) { return button->getChildByName("obj")->getScaleY() == RightDrawerInput::UPSIDE_DOWN; }},
    {"Lanterns", openOn<BoxMeatBunInput>, PM::BOX_MEAT_BUN_INPUT_SOLVED, {2, 5},
     [] { IM::getInstance()->getItem(IM::MOCHI)->use(); },
     [](eng::Node* lantern) { return lantern->getOpacity() == 255; }},
};

void PrintTo(const Lock& lock, std::ostream* out) { *out << lock.name; }

class ToggleLockAnswerTest : public ToggleLocksTest, public ::testing::WithParamInterface<Lock> {};

TEST_P(ToggleLockAnswerTest, TheAnswerOpensTheLockOnceItsClueCanBeRead) {
    const Lock& l = GetParam();
    game = startPlay({});
    ObjectLayer* room = game->getObjectLayers().front();
    ObjectLayer* lock = l.open(room);
    seconds(0.3);
    EXPECT_FALSE(loggedWith("no node")) << "the lock finds every node it looks up";
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(l.on(input(lock, k))) << k;
    // A tap flips an input, a second tap flips it back.
    press(lock, {1});
    EXPECT_TRUE(l.on(input(lock, 1)));
    press(lock, {1});
    EXPECT_FALSE(l.on(input(lock, 1)));
    press(lock, l.answer);
    shot(std::string("toggle-lock-") + l.name);
    seconds(1);
    if (l.allow) {
        EXPECT_FALSE(done(l.own)) << "the answer before its clue can be read opens nothing";
        tap(BACK_BUTTON);  // nothing waits to open: the back button answers
        seconds(0.5);
        ASSERT_EQ(game->getObjectLayers().size(), 1u);
        l.allow();
        // The entry was kept: the lock opens half a second after it is looked at.
        lock = l.open(room);
        for (int k : l.answer) EXPECT_TRUE(l.on(input(lock, k))) << k;
        seconds(0.3);
        EXPECT_FALSE(done(l.own));
        seconds(0.3);
    }
    EXPECT_TRUE(done(l.own));
    seconds(1.5);
    EXPECT_EQ(game->getObjectLayers().size(), 1u) << "the open lock leaves, and its opener reloads";

    // Opened again, it shows its entry and takes no taps.
    lock = l.open(room);
    seconds(0.3);
    sounds();
    press(lock, {1, 2});
    EXPECT_FALSE(l.on(input(lock, 1)));
    EXPECT_TRUE(l.on(input(lock, 2)));
    EXPECT_TRUE(sounds().empty());
}

INSTANTIATE_TEST_SUITE_P(Locks, ToggleLockAnswerTest, ::testing::ValuesIn(kLocks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToggleLocksTest, ALanternPutOutIsStillThereToBeLit) {
    game = startPlay({});
    auto* lock = openOnTop<BoxMeatBunInput>(game);
    seconds(0.3);
    eng::Node* lantern = input(lock, 3);
    ASSERT_EQ(lantern->getOpacity(), 0);
    ASSERT_TRUE(lantern->isVisible());
    press(lock, {3});
    EXPECT_EQ(lantern->getOpacity(), 255);
    shot("lantern-lock-lit");
    press(lock, {3});
    EXPECT_EQ(lantern->getOpacity(), 0);
    press(lock, {3});
    EXPECT_EQ(lantern->getOpacity(), 255) << "a tap where the unseen lantern stands lights it again";
    EXPECT_EQ(BoxMeatBunInput::currentScaleX[2], BoxMeatBunInput::LIT);
}

TEST_F(ToggleLocksTest, AnEntryIsPutBackOnlyWhenItAlreadyOpensItsLock) {
    RightDrawerInput::currentScaleX = RightDrawerInput::CORRECT_SCALE_X;
    RightDrawerInput::forgetEarlyAnswer();
    EXPECT_EQ(RightDrawerInput::currentScaleX, RightDrawerInput::DEFAULT_SCALE_X);
    BoxMeatBunInput::currentScaleX = BoxMeatBunInput::CORRECT_SCALE_X;
    BoxMeatBunInput::forgetEarlyAnswer();
    EXPECT_EQ(BoxMeatBunInput::currentScaleX, BoxMeatBunInput::DEFAULT_SCALE_X);

    // Half way, or one off: left as the player left it.
    std::vector<float> dolls = RightDrawerInput::CORRECT_SCALE_X;
    dolls[0] = RightDrawerInput::UPSIDE_DOWN;
    RightDrawerInput::currentScaleX = dolls;
    RightDrawerInput::forgetEarlyAnswer();
    EXPECT_EQ(RightDrawerInput::currentScaleX, dolls);
    std::vector<float> lanterns = BoxMeatBunInput::DEFAULT_SCALE_X;
    lanterns[1] = BoxMeatBunInput::LIT;
    BoxMeatBunInput::currentScaleX = lanterns;
    BoxMeatBunInput::forgetEarlyAnswer();
    EXPECT_EQ(BoxMeatBunInput::currentScaleX, lanterns);
}

TEST_F(ToggleLocksTest, ANewGamePutsEveryInputBack) {
    PM::setPanelReset(PanelEntries::resetAll);
    LeftDrawerInput::currentColor = LeftDrawerInput::CORRECT_COLOR;
    RightDrawerInput::currentScaleX = RightDrawerInput::CORRECT_SCALE_X;
    BoxMeatBunInput::currentScaleX = BoxMeatBunInput::CORRECT_SCALE_X;
    PM::getInstance()->resetAllData();
    EXPECT_EQ(LeftDrawerInput::currentColor, LeftDrawerInput::DEFAULT_COLOR);
    EXPECT_EQ(RightDrawerInput::currentScaleX, RightDrawerInput::DEFAULT_SCALE_X);
    EXPECT_EQ(BoxMeatBunInput::currentScaleX, BoxMeatBunInput::DEFAULT_SCALE_X);
}

}  // namespace

/*
 * Checks how GameManager holds back taps with blocker layers on the current screen, and how
 * MemoManager opens its pad there. Blocking is observed from two sides: by tapping a real button
 * under the blockers, and by counting the screen's children at the blockers' z-order. Timers run
 * out only as the tests advance the time.
 */
#include "Manager/ManagerFixture.h"

#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"

#include "engine/Widgets.h"

namespace {

class GameManagerTest : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        button = eng::Widget::create();
        button->setTouchEnabled(true);
        button->setContentSize({200, 200});
        button->setPosition(200, 500);
        button->setTouchHandler([this](eng::Widget*, eng::TouchEvent e) {
            if (e == eng::TouchEvent::Ended) ++taps;
        });
        screen->addChild(button);
    }
    // An unblocked call raises taps, so the count is compared with its value just before. The
    // point is the button's position plus half its size: 200 + 100 and 500 + 100.
    bool blocked() {
        const int before = taps;
        tap({300, 600});
        return taps == before;
    }
    // Blockers are recognised by z-order 1000 alone, so any other child placed at that order would
    // be counted as well.
    std::size_t blockers() const {
        std::size_t n = 0;
        for (eng::Node* child : screen->getChildren()) n += child->getLocalZOrder() == 1000 ? 1 : 0;
        return n;
    }
    eng::Widget* button = nullptr;
    int taps = 0;
};

TEST_F(GameManagerTest, TheSharedBlockerIsOneSwitchEndedByTheFirstTimer) {
    auto* gm = GameManager::getInstance();
    gm->beginIgnoringInteractionEvents(2.0f);
    seconds(0.5);
    // This call neither adds a layer nor extends the wait: the first timer still ends at 2.0 s,
    // not at 5.5 s.
    gm->beginIgnoringInteractionEvents(5.0f);
    EXPECT_EQ(blockers(), 1u);
    EXPECT_TRUE(blocked());
    seconds(1.6);  // 2.1 s in all
    EXPECT_FALSE(gm->isIgnoringInteractionEvents());
    EXPECT_FALSE(blocked());
}

TEST_F(GameManagerTest, ExtraBlockersEachLiveTheirOwnTime) {
    auto* gm = GameManager::getInstance();
    gm->createTouchBlockLayer(1.0f);
    gm->createTouchBlockLayer(3.0f);
    EXPECT_EQ(blockers(), 2u);
    seconds(1.1);
    EXPECT_EQ(blockers(), 1u);
    EXPECT_TRUE(blocked());
    // 3.1 s in all, just past the longer timer.
    seconds(2.0);
    EXPECT_EQ(blockers(), 0u);
    EXPECT_FALSE(blocked());
}

TEST_F(GameManagerTest, ABlockerGoneWithItsScreenIsNotTakenForPresent) {
    auto* gm = GameManager::getInstance();
    // No duration is given, so nothing but the screen change takes this blocker away.
    gm->beginIgnoringInteractionEvents();
    // The screen changes: its children, the blocker among them, go with it.
    screen->removeFromParent();
    frames(1);
    auto* next = eng::create<Velk::Scene>();
    scene->addChild(next);
    SceneManager::getInstance()->currentLayer = next;
    gm->beginIgnoringInteractionEvents();
    EXPECT_TRUE(gm->isIgnoringInteractionEvents());
    // Counted on next directly, because blockers() and blocked() still look at the old screen.
    EXPECT_EQ(next->getChildrenCount(), 1u) << "a new blocker on the new screen";
    gm->endIgnoringInteractionEvents();
    EXPECT_EQ(next->getChildrenCount(), 0u);
}

TEST_F(GameManagerTest, TheMemoOpensOnlyWhenEnabledAndIsFoundAgain) {
    int made = 0, shown = 0;
    MemoManager::setPad({[&]() -> eng::Node* {
                             ++made;
                             auto* pad = eng::Node::create();
                             pad->setName("MemoLayer");
                             return pad;
                         },
                         [&](eng::Node*) { ++shown; }});
    auto* memo = MemoManager::getInstance();
    memo->enabled = false;
    memo->show();
    EXPECT_EQ(made, 0);
    memo->enabled = true;
    memo->show();
    // The pad is already on the screen under the name MemoLayer, so the factory must not run a
    // second time.
    memo->show();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(shown, 1);
    ASSERT_NE(screen->getChildByName("MemoLayer"), nullptr);
    EXPECT_EQ(screen->getChildByName("MemoLayer")->getLocalZOrder(), 200);
    // The callbacks hold references to made and shown, which end with this test, so the pad is
    // reset before they go.
    MemoManager::setPad({});
}

}  // namespace

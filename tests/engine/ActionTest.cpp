// Timelines in simulated time: when actions start, read, step and end.
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using eng::Node;

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = eng::Scene::create();
        eng::Director::get().runWithScene(scene_);
    }
    void TearDown() override { eng::Director::get().reset(); }

    Node* added() {
        Node* n = Node::create();
        scene_->addChild(n);
        return n;
    }
    static void advance(double seconds) { eng::Director::get().advance(seconds); }

    eng::Scene* scene_ = nullptr;
};

TEST_F(ActionTest, ActionsWaitUntilTheirNodeIsInARunningScene) {
    // A scene's layer is built (and its timelines run) before the scene shows.
    eng::Counted<Node> n = Node::create();
    n->runAction(eng::moveTo(1, {100, 0}));
    advance(1);
    EXPECT_EQ(n->getPosition(), (eng::Vec2{0, 0}));
    scene_->addChild(n);
    advance(0.5);
    EXPECT_NEAR(n->getPositionX(), 50, 1e-3);
    advance(0.5);
    EXPECT_EQ(n->getPosition(), (eng::Vec2{100, 0}));
}

TEST_F(ActionTest, StartValueIsReadWhenRunOrAtItsTurnInASequence) {
    Node* n = added();
    n->setOpacity(200);
    n->runAction(eng::fadeTo(1, 0));
    n->runAction(eng::sequence({eng::delay(0.5f), eng::moveTo(0.5f, {100, 0})}));
    advance(0.25);
    // Moved by the game while the sequence waits: the move starts from here.
    n->setPosition(60, 0);
    advance(0.5);
    EXPECT_NEAR(n->getPositionX(), 80, 1e-3);
    EXPECT_NEAR(n->getOpacity(), 50, 1);
}

struct EndCase {
    float seconds;
    int frames;  // whole frames it takes
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.seconds << " s"; }

class EndsOnTarget : public ActionTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndsOnTarget, InTheFrameItIsDueAndExactly) {
    // The game compares opacities with 0 and 255, and scale and place with
    // what it asked for, right after the time has run.
    const auto [seconds, frames] = GetParam();
    Node* out = added();
    Node* in = added();
    Node* other = added();
    in->setOpacity(0);
    out->runAction(eng::fadeOut(seconds));
    in->runAction(eng::fadeIn(seconds));
    other->runAction(eng::spawn({eng::moveTo(seconds, {403, 407}), eng::scaleTo(seconds, 1.05f),
                                 eng::rotateTo(seconds, -20)}));
    for (int i = 1; i < frames; ++i) eng::Director::get().stepFrame();
    if (frames > 1) {
        EXPECT_GT(out->getOpacity(), 0);
        EXPECT_LT(in->getOpacity(), 255);
    }
    eng::Director::get().stepFrame();
    EXPECT_EQ(out->getOpacity(), 0);
    EXPECT_EQ(in->getOpacity(), 255);
    EXPECT_EQ(other->getPosition(), (eng::Vec2{403, 407}));
    EXPECT_EQ(other->getScale(), 1.05f);
    EXPECT_EQ(other->getRotation(), -20);
    EXPECT_EQ(eng::ActionManager::get().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Durations, EndsOnTarget,
                         ::testing::Values(EndCase{0, 1}, EndCase{0.1f, 6}, EndCase{0.3f, 18}, EndCase{1, 60},
                                           EndCase{2, 120}, EndCase{4, 240}),
                         [](const auto& info) { return "frames" + std::to_string(info.param.frames); });

TEST_F(ActionTest, ActionsEndingInTheSameFrameFinishInStartOrder) {
    // A long timer started first and a short one started later that fall
    // due together: the game's managers rely on the first one's effect.
    Node* a = added();
    Node* b = added();
    std::string order;
    a->runAction(eng::sequence({eng::delay(10), eng::call([&] { order += 'A'; })}));
    advance(0.5);
    b->runAction(eng::sequence({eng::delay(9.5f), eng::call([&] { order += 'B'; })}));
    a->runAction(eng::sequence({eng::delay(9.5f), eng::call([&] { order += 'C'; })}));
    advance(9.5 - 1.0 / 60);
    EXPECT_EQ(order, "");
    eng::Director::get().stepFrame();
    EXPECT_EQ(order, "ABC");
}

TEST_F(ActionTest, RelativeMovesOnOneNodeAddUp) {
    // The rally runs three moves at once on one ball.
    Node* n = added();
    n->setPosition(100, 100);
    n->runAction(eng::moveBy(0.2f, {640, 0}));
    n->runAction(eng::moveBy(0.4f, {0, -300}));
    n->runAction(eng::sequence({eng::delay(0.1f), eng::moveBy(0.1f, {0, 10})}));
    advance(0.2);
    EXPECT_NEAR(n->getPositionX(), 740, 1e-3);
    EXPECT_NEAR(n->getPositionY(), -40, 1e-3);
    advance(0.2);
    EXPECT_NEAR(n->getPositionX(), 740, 1e-3);
    EXPECT_NEAR(n->getPositionY(), -190, 1e-3);
}

TEST_F(ActionTest, EaseWrappingASequenceStillCallsAtTheEnd) {
    // The tutorial's last page fades out and then closes itself.
    Node* n = added();
    int calls = 0;
    n->runAction(eng::easeInOut(eng::sequence({eng::fadeOut(1), eng::call([&] { ++calls; })}), 2));
    advance(0.25);
    // Eased: slower than linear at the start.
    EXPECT_GT(n->getOpacity(), 255 * 0.75 + 10);
    advance(0.25);
    EXPECT_NEAR(n->getOpacity(), 128, 2);
    advance(0.5 - 1.0 / 60);
    EXPECT_EQ(calls, 0);
    advance(1.0 / 60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->getOpacity(), 0);
    advance(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, RotateToTurnsClockwiseAndAllTheWay) {
    // The rabbit spins twice: 720 is not the same as 0.
    Node* n = added();
    n->runAction(eng::rotateTo(1, 720));
    advance(0.25);
    EXPECT_NEAR(n->getRotation(), 180, 0.5);
    advance(0.25);
    EXPECT_NEAR(n->getRotation(), 360, 0.5);
    advance(0.5);
    EXPECT_EQ(n->getRotation(), 720);
    // And back down from a set angle, reading it at the start.
    n->setRotation(70);
    n->runAction(eng::rotateTo(0.2f, 55));
    advance(0.1);
    EXPECT_NEAR(n->getRotation(), 62.5, 0.1);
}

struct RepeatCase {
    const char* name;
    double seconds;
    int calls;
};
void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name << " over " << c.seconds << " s"; }

class RepeatCount : public ActionTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatCount, CallsOverSimulatedTime) {
    const RepeatCase c = GetParam();
    const std::string name = c.name;
    Node* n = added();
    int calls = 0;
    auto count = [&] { return eng::call([&] { ++calls; }); };
    if (name == "repeat3") n->runAction(eng::repeat(eng::sequence({eng::delay(0.5f), count()}), 3));
    if (name == "repeat3instant") n->runAction(eng::repeat(count(), 3));
    if (name == "forever1s") n->runAction(eng::repeatForever(eng::sequence({eng::delay(1), count()})));
    if (name == "forever9.5s") n->runAction(eng::repeatForever(eng::sequence({eng::delay(9.5f), count()})));
    if (name == "forever0.2s") n->runAction(eng::repeatForever(eng::sequence({eng::delay(0.2f), count()})));
    advance(c.seconds);
    EXPECT_EQ(calls, c.calls) << name << " over " << c.seconds << " s";
}

INSTANTIATE_TEST_SUITE_P(Timelines, RepeatCount,
                         ::testing::Values(RepeatCase{"repeat3", 1.49, 2}, RepeatCase{"repeat3", 1.5, 3},
                                           RepeatCase{"repeat3", 10, 3}, RepeatCase{"repeat3instant", 1.0 / 60, 3},
                                           RepeatCase{"forever1s", 9.99, 9}, RepeatCase{"forever1s", 60, 60},
                                           RepeatCase{"forever9.5s", 95, 10}, RepeatCase{"forever0.2s", 10, 50}),
                         [](const auto& info) {
                             std::string s = std::string(info.param.name) + "_" +
                                             std::to_string(static_cast<int>(info.param.seconds * 100));
                             for (char& ch : s)
                                 if (ch == '.') ch = '_';
                             return s;
                         });

TEST_F(ActionTest, RepeatedFadeBlinksAndEndsVisible) {
    // A "blink" is a fade repeat: each round reads its start again.
    Node* n = added();
    n->runAction(eng::repeat(eng::sequence({eng::fadeOut(0.1f), eng::fadeIn(0.1f)}), 5));
    advance(0.1);
    EXPECT_EQ(n->getOpacity(), 0);
    advance(0.1);
    EXPECT_EQ(n->getOpacity(), 255);
    advance(0.7);
    EXPECT_EQ(n->getOpacity(), 0);
    advance(0.1);
    EXPECT_EQ(n->getOpacity(), 255);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SpawnRunsItsPartsTogetherAndEndsWithTheLongest) {
    Node* n = added();
    int calls = 0;
    n->runAction(eng::spawn({eng::moveTo(1, {320, 368}), eng::sequence({eng::scaleTo(0.5f, 2), eng::call([&] { ++calls; })}),
                             eng::fadeOut(0.25f)}));
    advance(0.5);
    EXPECT_EQ(n->getScale(), 2);
    EXPECT_EQ(n->getOpacity(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(n->getPositionX(), 160, 1e-3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    advance(0.5);
    EXPECT_EQ(n->getPosition(), (eng::Vec2{320, 368}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ShowHideAndRemoveSelfAndHiddenNodesKeepTheirTimelines) {
    // On the title, a hidden picture's sequence is what makes "fade" tappable.
    Node* n = added();
    n->setVisible(false);
    bool called = false;
    n->runAction(eng::sequence({eng::delay(0.5f), eng::fadeOut(0.5f), eng::call([&] { called = true; })}));
    advance(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(n->getOpacity(), 0);

    eng::Counted<Node> held = n;  // to look at it after it has gone
    n->runAction(eng::sequence({eng::delay(0.5f), eng::show(), eng::delay(0.5f), eng::hide(), eng::delay(1),
                                eng::removeSelf()}));
    advance(0.5);
    EXPECT_TRUE(n->isVisible());
    advance(0.5);
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->getParent(), scene_);
    advance(1);
    EXPECT_EQ(n->getParent(), nullptr);
    EXPECT_TRUE(scene_->getChildren().empty());
}

TEST_F(ActionTest, ActionStartedInsideACallbackShowsItsStartBeforeTheDraw) {
    // The burst is shown at 0 opacity at once, then fades in; the picture
    // drawn after the frame must not show it at full opacity first.
    Node* trigger = added();
    Node* burst = added();
    Node* cover = added();
    trigger->runAction(eng::sequence({eng::delay(0.5f), eng::call([&] {
                                          burst->runAction(eng::sequence({eng::fadeOut(0), eng::fadeIn(1)}));
                                          cover->runAction(eng::moveTo(0, {0, 936}));
                                      })}));
    advance(0.5);
    EXPECT_EQ(burst->getOpacity(), 0);
    EXPECT_EQ(cover->getPosition(), (eng::Vec2{0, 936}));
    // Its time starts with the next frame: a full second, not a frame less.
    advance(1 - 1.0 / 60);
    EXPECT_LT(burst->getOpacity(), 255);
    advance(1.0 / 60);
    EXPECT_EQ(burst->getOpacity(), 255);
}

TEST_F(ActionTest, NothingRunsAfterACallbackRemovesItsNodeWhateverWrapsIt) {
    // The steps after the removal must not run, however deep the sequence
    // sits in repeats, eases and spawns.
    using Wrap = eng::Action* (*)(eng::Action*);
    const std::vector<std::pair<const char*, Wrap>> wraps = {
        {"sequence", [](eng::Action* a) { return a; }},
        {"repeat", [](eng::Action* a) { return eng::repeat(a, 3); }},
        {"forever", [](eng::Action* a) { return eng::repeatForever(a); }},
        {"ease", [](eng::Action* a) { return eng::easeInOut(a, 2); }},
        {"spawn", [](eng::Action* a) { return eng::spawn({eng::fadeOut(1), a}); }},
        {"nested", [](eng::Action* a) { return eng::repeat(eng::sequence({eng::delay(0.1f), eng::easeInOut(a, 2)}), 2); }},
    };
    for (const auto& [name, wrap] : wraps) {
        Node* n = added();
        int after = 0;
        n->runAction(wrap(eng::sequence({eng::delay(0.1f), eng::call([n] { n->removeFromParent(); }),
                                         eng::call([&after] { ++after; }), eng::delay(0.1f)})));
        advance(1);
        EXPECT_EQ(after, 0) << name;
        EXPECT_EQ(eng::ActionManager::get().size(), 0u) << name;
    }
}

TEST_F(ActionTest, StopAllActionsFromInsideACallbackThenRunAgain) {
    // A lock's settle step stops its node's timelines and starts the next.
    Node* n = added();
    int stale = 0, fresh = 0;
    n->runAction(eng::sequence({eng::delay(0.5f), eng::call([&] { ++stale; })}));
    n->runAction(eng::sequence({eng::delay(0.25f), eng::call([&] {
                                    n->stopAllActions();
                                    n->runAction(eng::sequence({eng::delay(0.25f), eng::call([&] { ++fresh; })}));
                                })}));
    advance(1);
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(fresh, 1);
}

TEST_F(ActionTest, CallbackMayHoldTheLastReferenceToANode) {
    // Timelines keep nodes they act on later with a counted pointer; when the
    // finished timeline lets go, the node's teardown must not trip over the
    // action list being cleaned.
    Node* n = added();
    eng::Counted<Node> later = Node::create();
    later->runAction(eng::moveBy(1, {1, 0}));
    n->runAction(eng::sequence({eng::delay(0.1f), eng::call([keep = later] { keep->setTag(1); })}));
    later.reset();
    advance(0.5);
    EXPECT_EQ(eng::ActionManager::get().size(), 0u);
}

}  // namespace

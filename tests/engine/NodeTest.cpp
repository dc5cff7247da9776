// The scene graph: lookups, transforms, and what removal ends.
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::Counted;
using eng::Node;

class Stepper : public Node {
public:
    int steps = 0;
    void update(float) override { ++steps; }
};

class NodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = eng::Scene::create();
        eng::Director::get().runWithScene(scene_);
    }
    void TearDown() override { eng::Director::get().reset(); }

    eng::Scene* scene_ = nullptr;
};

TEST_F(NodeTest, TagsStartAtMinusOneAndLookupsSeeDirectChildrenOnly) {
    Node* root = Node::create();
    EXPECT_EQ(root->getTag(), -1);

    // Names repeat at every level of a scene file; "close" inside "obj" must
    // not answer for the root's own "close".
    Node* obj = Node::create();
    root->addChild(obj, 0, "obj");
    Node* innerClose = Node::create();
    obj->addChild(innerClose, 0, "close");
    EXPECT_EQ(root->getChildByName("close"), nullptr);
    EXPECT_EQ(obj->getChildByName("close"), innerClose);

    Node* first = Node::create();
    Node* second = Node::create();
    root->addChild(first, 0, "close");
    root->addChild(second, 0, "close");
    EXPECT_EQ(root->getChildByName("close"), first);

    // Tag 0 is a real tag: untagged children (-1) and grandchildren don't match.
    innerClose->setTag(0);
    EXPECT_EQ(root->getChildByTag(0), nullptr);
    second->setTag(0);
    EXPECT_EQ(root->getChildByTag(0), second);
    root->removeChildByTag(0);
    EXPECT_EQ(root->getChildByTag(0), nullptr);
    EXPECT_EQ(root->getChildrenCount(), 2u);
}

TEST_F(NodeTest, RotationIsClockwiseInDegreesAndScaleMayBeNegative) {
    Node* n = Node::create();
    n->setRotation(90);
    const eng::Vec2 right = n->convertToWorldSpace({1, 0});
    EXPECT_NEAR(right.x, 0, 1e-5);
    EXPECT_NEAR(right.y, -1, 1e-5);

    // A mirrored node under a moved parent: the hands and the rabbit flip so.
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    Node* child = Node::create();
    child->setScale(-1, 2);
    child->setPosition(10, 0);
    parent->addChild(child);
    const eng::Vec2 p = child->convertToWorldSpace({3, 1});
    EXPECT_FLOAT_EQ(p.x, 107);
    EXPECT_FLOAT_EQ(p.y, 52);
    EXPECT_FLOAT_EQ(child->getScaleX(), -1);
}

TEST_F(NodeTest, RemovalStopsActionsStepsTimersAndListenersOfTheWholeSubtree) {
    Node* parent = Node::create();
    auto* child = eng::create<Stepper>();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    scene_->addChild(parent);

    int timerCalls = 0, touches = 0;
    for (Node* n : {parent, static_cast<Node*>(child), grandchild}) n->runAction(eng::moveBy(1, {100, 0}));
    child->scheduleUpdate();
    grandchild->schedule([&](float) { ++timerCalls; }, 0, "tick");
    auto* listener = eng::TouchListener::create();
    listener->onBegan = [&](eng::Touch&) { return ++touches, true; };
    eng::TouchDispatcher::get().add(listener, grandchild);

    eng::Director::get().stepFrame();
    ASSERT_EQ(child->steps, 1);
    ASSERT_EQ(timerCalls, 1);

    // Kept for later and put back: nothing of before comes back with it.
    Counted<Node> kept = parent;
    parent->removeFromParent();
    EXPECT_EQ(eng::ActionManager::get().size(), 0u);
    EXPECT_FALSE(child->isUpdateScheduled());
    EXPECT_EQ(eng::TouchDispatcher::get().listenerCount(), 0u);
    scene_->addChild(parent);
    const float x = grandchild->getPositionX();
    eng::Director::get().advance(1);
    eng::TouchDispatcher::get().began(0, {1, 1});
    EXPECT_EQ(child->steps, 1);
    EXPECT_EQ(timerCalls, 1);
    EXPECT_EQ(touches, 0);
    EXPECT_FLOAT_EQ(grandchild->getPositionX(), x);
}

TEST_F(NodeTest, NodeRemovesItselfOrAnAncestorFromItsOwnCallback) {
    // A hint removes itself when its sequence ends; a close-up's button
    // removes the whole close-up. Whatever came after in those sequences, and
    // every action of the removed subtree, stops there.
    Node* closeUp = Node::create();
    Node* panel = Node::create();
    Node* button = Node::create();
    Node* hint = Node::create();
    scene_->addChild(closeUp);
    closeUp->addChild(panel);
    panel->addChild(button);
    scene_->addChild(hint);

    std::vector<std::string> log;
    hint->runAction(eng::sequence({eng::call([&] { log.push_back("hint"); hint->removeFromParent(); }),
                                   eng::call([&] { log.push_back("hint after"); })}));
    panel->runAction(eng::sequence({eng::delay(0.5f), eng::call([&] { log.push_back("panel"); })}));
    button->runAction(eng::sequence({eng::delay(0.25f), eng::call([&] {
                                         log.push_back("button");
                                         closeUp->removeFromParent();
                                         // Still safe to touch itself until the frame ends.
                                         button->setVisible(false);
                                     }),
                                     eng::call([&] { log.push_back("button after"); })}));

    eng::Director::get().advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"hint", "button"}));
    EXPECT_TRUE(scene_->getChildren().empty());
    EXPECT_EQ(eng::ActionManager::get().size(), 0u);
}

}  // namespace

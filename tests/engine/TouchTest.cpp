// Handing touches to listeners: who is asked, in which order, and who hears
// the rest of a touch.
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::Node;
using eng::TouchDispatcher;
using eng::TouchListener;

class TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = eng::Scene::create();
        eng::Director::get().runWithScene(scene_);
    }
    void TearDown() override { eng::Director::get().reset(); }

    // A listener that writes "<name>:<phase>" for everything it hears and
    // claims whenever `claims` is set.
    TouchListener* listen(Node* node, const std::string& name, bool claims, bool swallows) {
        auto* l = TouchListener::create();
        l->setSwallowTouches(swallows);
        l->onBegan = [this, name, claims](eng::Touch& t) {
            log_.push_back(name + ":began" + std::to_string(t.id));
            return claims;
        };
        l->onMoved = [this, name](eng::Touch& t) { log_.push_back(name + ":moved" + std::to_string(t.id)); };
        l->onEnded = [this, name](eng::Touch& t) { log_.push_back(name + ":ended" + std::to_string(t.id)); };
        l->onCancelled = [this, name](eng::Touch& t) { log_.push_back(name + ":cancelled" + std::to_string(t.id)); };
        TouchDispatcher::get().add(l, node);
        return l;
    }
    Node* added(Node* parent = nullptr) {
        Node* n = Node::create();
        (parent ? parent : scene_)->addChild(n);
        return n;
    }
    std::vector<std::string> take() { return std::exchange(log_, {}); }

    eng::Scene* scene_ = nullptr;
    std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

TEST_F(TouchTest, AskedInReverseDrawingOrderUntilOneSwallows) {
    // The interface (global 255) sees every touch before the overlays; an
    // overlay that claims and swallows keeps it from the room beneath.
    Node* interface = added();
    interface->setGlobalZOrder(255);
    Node* room = added();
    Node* overlay = added();
    Node* overlayButton = added(overlay);
    Node* raised = added();
    raised->setLocalZOrder(5);
    listen(room, "room", true, true);
    listen(overlay, "overlay", true, true);
    listen(overlayButton, "button", false, true);
    listen(interface, "interface", true, false);
    listen(raised, "raised", false, false);

    TouchDispatcher::get().began(0, {10, 10});
    EXPECT_EQ(take(), (Log{"interface:began0", "raised:began0", "button:began0", "overlay:began0"}));
    TouchDispatcher::get().ended(0, {10, 10});
    EXPECT_EQ(take(), (Log{"interface:ended0", "overlay:ended0"}));
}

TEST_F(TouchTest, OnlyClaimantsHearTheRestAndFingersAreSeparateStreams) {
    Node* left = added();
    Node* right = added();
    auto* l = TouchListener::create();
    l->onBegan = [&](eng::Touch& t) { return log_.push_back("left:began" + std::to_string(t.id)), t.location.x < 320; };
    l->onMoved = [&](eng::Touch& t) { log_.push_back("left:moved" + std::to_string(t.id)); };
    l->onEnded = [&](eng::Touch& t) { log_.push_back("left:ended" + std::to_string(t.id)); };
    TouchDispatcher::get().add(l, left);
    listen(right, "right", true, false);

    auto& d = TouchDispatcher::get();
    d.began(1, {100, 0});
    d.began(2, {500, 0});
    EXPECT_EQ(take(), (Log{"right:began1", "left:began1", "right:began2", "left:began2"}));
    d.moved(2, {510, 0});
    d.moved(1, {110, 0});
    d.ended(2, {510, 0});
    EXPECT_EQ(take(), (Log{"right:moved2", "right:moved1", "left:moved1", "right:ended2"}));
    d.moved(2, {520, 0});  // finger 2 is up: nobody hears it
    d.ended(1, {110, 0});
    EXPECT_EQ(take(), (Log{"right:ended1", "left:ended1"}));
    EXPECT_FALSE(d.hasActiveTouches());
}

TEST_F(TouchTest, ListenerAddedDuringADispatchWaitsForTheNextTouch) {
    Node* base = added();
    Node* cover = added();
    auto* l = TouchListener::create();
    l->onBegan = [&](eng::Touch&) {
        log_.push_back("base:began");
        listen(cover, "cover", true, true);
        return false;
    };
    TouchDispatcher::get().add(l, base);
    TouchDispatcher::get().began(0, {0, 0});
    EXPECT_EQ(take(), (Log{"base:began"}));
    l->onBegan = [&](eng::Touch&) { return log_.push_back("base:began"), false; };
    TouchDispatcher::get().began(1, {0, 0});
    EXPECT_EQ(take(), (Log{"cover:began1"}));
}

TEST_F(TouchTest, HiddenLayersAreAskedAndNodesOutsideTheSceneAreNot) {
    // The memo pad is hidden and decides itself; the memo manager's layer
    // is full-screen and swallowing but never added to a scene.
    Node* memo = added();
    memo->setVisible(false);
    eng::Counted<Node> manager = Node::create();
    listen(manager, "manager", true, true);
    listen(memo, "memo", false, true);
    Node* beneath = added();
    beneath->setLocalZOrder(-1);
    listen(beneath, "beneath", true, true);

    TouchDispatcher::get().began(0, {0, 0});
    EXPECT_EQ(take(), (Log{"memo:began0", "beneath:began0"}));
}

TEST_F(TouchTest, TouchBlockStopsOnlyTouchesThatBeginAfterIt) {
    // A swipe in progress when a close-up opens goes on to its end; the next
    // tap is the block's.
    Node* room = added();
    listen(room, "room", true, true);
    auto& d = TouchDispatcher::get();
    d.began(0, {600, 500});
    Node* block = added();
    block->setGlobalZOrder(1000);
    listen(block, "block", true, true);
    d.moved(0, {500, 500});
    d.ended(0, {500, 500});
    d.began(1, {600, 500});
    d.ended(1, {600, 500});
    EXPECT_EQ(take(), (Log{"room:began0", "room:moved0", "room:ended0", "block:began1", "block:ended1"}));
}

TEST_F(TouchTest, HandlerMayRemoveItsNodeOrAnAncestor) {
    // A button's handler closes the close-up that holds it.
    Node* closeUp = added();
    Node* button = added(closeUp);
    Node* sibling = added(closeUp);
    sibling->setLocalZOrder(-1);
    listen(sibling, "sibling", true, true);
    auto* l = TouchListener::create();
    l->setSwallowTouches(true);
    l->onBegan = [&](eng::Touch&) {
        log_.push_back("button:began");
        closeUp->removeFromParent();
        return true;
    };
    l->onEnded = [&](eng::Touch&) { log_.push_back("button:ended"); };
    TouchDispatcher::get().add(l, button);
    Node* room = added();
    room->setLocalZOrder(-2);
    listen(room, "room", true, true);

    TouchDispatcher::get().began(0, {0, 0});
    TouchDispatcher::get().ended(0, {0, 0});
    // The close button's tap must not fall through to the room, and nothing
    // of the removed close-up hears the rest of it.
    EXPECT_EQ(take(), (Log{"button:began"}));
    EXPECT_EQ(TouchDispatcher::get().listenerCount(), 1u);
    eng::Director::get().stepFrame();
}

TEST_F(TouchTest, ListenerMayHoldTheLastReferenceToANode) {
    // A listener's handler keeps another node; removing the listener's node
    // frees that one, whose own listener leaves while the list is cleaned.
    Node* owner = added();
    eng::Counted<Node> kept = Node::create();
    listen(kept, "kept", true, true);
    auto* l = TouchListener::create();
    l->onBegan = [keep = kept](eng::Touch&) { return keep->getTag() == 0; };
    TouchDispatcher::get().add(l, owner);
    kept.reset();
    eng::Director::get().stepFrame();
    owner->removeFromParent();
    EXPECT_EQ(TouchDispatcher::get().listenerCount(), 0u);
}

}  // namespace

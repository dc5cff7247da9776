/*
 * Keeps the scene tree: who owns whom, where each node stands, how it looks and whether it is
 * running. A parent holds one counted reference to each child, taken when it is added and given up
 * through the pool when it is removed. Entering and leaving the scene runs down the tree from
 * parent to child. Actions, timers, touch listeners and physics live in shared managers keyed by
 * the node, so removal and destruction must both clear them there. Changes to the look only mark
 * the frame dirty; transforms and drawing order are worked out when asked for.
 */
#include "engine/Node.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {
// One counter for the whole tree, raised at each successful add; it settles the order among
// siblings of equal z.
unsigned nextArrival = 0;
}

Node::Node() = default;

Node::~Node() {
    // Children hold no reference to us; they just lose their parent.
    for (Node* child : children_) {
        // The link is cut before the release, because a child held elsewhere lives on and must not
        // point at a dead parent.
        child->parent_ = nullptr;
        child->release();
    }
    // These managers are handed the bare pointer, so nothing may stay registered under it once the
    // node is gone.
    ActionManager::get().removeAllFromTarget(this);
    Scheduler::get().unscheduleAll(this);
    Scheduler::get().unscheduleUpdate(this);
    TouchDispatcher::get().removeAllFor(this);
    if (body_) {
        body_->detach();
        body_->release();
    }
}

void Node::markDirty() { Director::markDirty(); }

// ---- tree ------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZ) {
    if (!child || child == this) return;
    // A node has one parent at a time; it must be removed from the old one first. This also keeps
    // a child from being listed twice.
    if (child->parent_) {
        log("addChild: node '%s' already has a parent", child->name_.c_str());
        return;
    }
    child->retain();
    child->parent_ = this;
    child->localZ_ = localZ;
    // A fresh number at every add, so a child removed and added again goes above its siblings of
    // the same z.
    child->arrival_ = nextArrival++;
    children_.push_back(child);
    markDirty();
    // Comes last, when the child is fully linked: its onEnter can already reach the parent and the
    // scene. Under a parent that is not running, the child waits until the parent enters.
    if (running_) child->setRunningRecursive(true);
}

void Node::addChild(Node* child, int localZ, int tag) {
    if (child) child->tag_ = tag;
    addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
    if (child) child->name_ = name;
    addChild(child, localZ);
}

void Node::removeChild(Node* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Out of the list before detaching, so code run by the child's onExit no longer finds it among
    // the children.
    children_.erase(it);
    detach(child);
}

// Works in two passes: the matching children are first all taken out of the list, then detached.
// Detaching runs onExit, which may change the list, and that must not happen while it is being
// filtered; for the same reason the predicate must leave the children alone.
std::size_t Node::removeChildren(const std::function<bool(const Node&)>& which) {
    std::vector<Node*> gone;
    std::erase_if(children_, [&](Node* child) {
        if (!which(*child)) return false;
        gone.push_back(child);
        return true;
    });
    for (Node* child : gone) detach(child);
    return gone.size();
}

// Expects the child to be out of the list already. The parent link is cut only after the exit
// calls, so onExit can still reach the parent. The reference taken by addChild is the one handed
// to the pool at the end.
void Node::detach(Node* child) {
    // Removal ends the subtree's life in the scene: its actions, steps and
    // listeners stop now, even if someone keeps the node for later.
    if (child->running_) child->setRunningRecursive(false);
    // Walks the whole subtree with a stack of its own, running or not, since a node can have
    // actions or timers without ever having entered a scene.
    std::vector<Node*> stack{child};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        ActionManager::get().removeAllFromTarget(n);
        Scheduler::get().unscheduleAll(n);
        Scheduler::get().unscheduleUpdate(n);
        TouchDispatcher::get().removeAllFor(n);
        for (Node* c : n->children_) stack.push_back(c);
    }
    child->parent_ = nullptr;
    markDirty();
    // The pool, not this call, drops the last reference: a node removing
    // itself from inside its own callback stays alive until the frame ends.
    child->autorelease();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = getChildByTag(tag)) removeChild(child);
}

// Looks at the list afresh each time round, so a child added by some onExit meanwhile is removed
// as well.
void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back());
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

// Searches direct children only, in the order they were added; with a repeated name the earliest
// wins.
Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

// Returns a sorted copy, lowest first, and leaves the list in the order of adding. The caller can
// therefore walk it while children come and go, though the copy holds no references.
std::vector<Node*> Node::sortedChildren() const {
    std::vector<Node*> sorted = children_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Node* a, const Node* b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->arrival_ < b->arrival_;
    });
    return sorted;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // Null when the topmost node is not a scene, as in a tree not yet attached to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// ---- transform ---------------------------------------------------------------

void Node::setPosition(Vec2 p) {
    if (p == position_) return;
    position_ = p;
    markDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    markDirty();
}

void Node::setContentSize(Size size) {
    size_ = size;
    markDirty();
}

void Node::setScale(float s) { setScale(s, s); }

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    markDirty();
}

void Node::setScaleX(float sx) { setScale(sx, scaleY_); }
void Node::setScaleY(float sy) { setScale(scaleX_, sy); }

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markDirty();
}

Affine Node::nodeToParent() const {
    // Clockwise degrees: a positive rotation turns +x towards -y.
    const float radians = -rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    // The anchor is a fraction of the content size, the pivot the same point in the node's own
    // units.
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    Affine t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    // Chosen so that the pivot lands exactly on the position, whatever the scale and rotation.
    // With size 100 x 40, anchor (0.5, 0.5), scale 2 and position (200, 100), the pivot is (50,
    // 20) and the offset (100, 60); applying the transform to the pivot gives (200, 100) again.
    t.tx = position_.x - (t.a * pivot.x + t.c * pivot.y);
    t.ty = position_.y - (t.b * pivot.x + t.d * pivot.y);
    return t;
}

Affine Node::nodeToWorld() const {
    Affine t = nodeToParent();
    // Each ancestor multiplies from the left, so a point passes through the node's own transform
    // first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParent() * t;
    return t;
}

Rect Node::getBoundingBox() const {
    const Affine t = nodeToParent();
    // All four corners are needed: once rotated, any of them may be the outermost. The result is
    // in the parent's space.
    const Vec2 corners[4] = {t.apply({0, 0}), t.apply({size_.width, 0}), t.apply({size_.width, size_.height}),
                             t.apply({0, size_.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// ---- look ----------------------------------------------------------------------

void Node::setVisible(bool visible) {
    // Setting the same value again stops here, so visibilityChanged hears only real changes.
    if (visible == visible_) return;
    visible_ = visible;
    markDirty();
    visibilityChanged();
}

// True when a rectangle of this size, placed by the transform, hides the whole design area. Each
// edge must be level or upright to within 0.01, so a quarter turn is refused even if it would
// cover.
bool Node::coversDesignArea(const Affine& toWorld, Size size) {
    const Vec2 a = toWorld.apply({0, 0}), b = toWorld.apply({size.width, 0}), c = toWorld.apply({size.width, size.height}),
               d = toWorld.apply({0, size.height});
    auto near = [](float p, float q) { return std::fabs(p - q) < 0.01f; };
    // Upright (as the renderer copies it), mirrored or not.
    if (!near(a.y, b.y) || !near(c.y, d.y) || !near(a.x, d.x) || !near(b.x, c.x)) return false;
    // Taking the smaller and larger of two opposite corners lets a mirrored picture, whose left
    // edge lies on the right, pass too.
    return std::min(a.x, b.x) <= 0 && std::max(a.x, b.x) >= Renderer::kDesignWidth && std::min(a.y, d.y) <= 0 &&
           std::max(a.y, d.y) >= Renderer::kDesignHeight;
}

bool Node::isShown() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void Node::setOpacity(std::uint8_t opacity) {
    if (opacity == opacity_) return;
    opacity_ = opacity;
    markDirty();
}

void Node::setCascadeOpacityEnabled(bool on) {
    cascadeOpacity_ = on;
    markDirty();
}

void Node::setColor(Color3B color) {
    color_ = color;
    markDirty();
}

float Node::cascadedAlpha(float parentAlpha) const {
    // What children receive: with cascading on, a parent alpha of 1 and an opacity of 51 pass on
    // 0.2. With it off, the node's own opacity does not reach them.
    return cascadeOpacity_ ? parentAlpha * (opacity_ / 255.0f) : parentAlpha;
}

void Node::setLocalZOrder(int z) {
    // The arrival number stays, so among equals in the new z the node still stands by when it was
    // added.
    localZ_ = z;
    markDirty();
}

void Node::setGlobalZOrder(float z) {
    globalZ_ = z;
    markDirty();
}

void Node::draw(Renderer&, const Affine&, float) {}

// ---- time ------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    ActionManager::get().add(action, this);
    return action;
}

void Node::stopAllActions() { ActionManager::get().removeAllFromTarget(this); }

std::size_t Node::getNumberOfRunningActions() const { return ActionManager::get().countForTarget(this); }

void Node::scheduleUpdate() { Scheduler::get().scheduleUpdate(this); }
void Node::unscheduleUpdate() { Scheduler::get().unscheduleUpdate(this); }
bool Node::isUpdateScheduled() const { return Scheduler::get().isUpdateScheduled(this); }

void Node::schedule(std::function<void(float)> step, float interval, const std::string& key) {
    // The node is both target and owner of the key, so unscheduling here, removal from the tree
    // and destruction all find the step.
    Scheduler::get().schedule(this, this, key, std::move(step), interval, -1, 0);
}

void Node::scheduleOnce(std::function<void(float)> step, float delay, const std::string& key) {
    Scheduler::get().schedule(this, this, key, std::move(step), 0, 0, delay);
}

void Node::unschedule(const std::string& key) { Scheduler::get().unschedule(this, key); }
void Node::unscheduleAllCallbacks() { Scheduler::get().unscheduleAll(this); }

// ---- life --------------------------------------------------------------------------

void Node::onEnter() { running_ = true; }
void Node::onExit() { running_ = false; }

void Node::setRunningRecursive(bool entering) {
    // Hold the node: an onEnter/onExit override may detach it.
    Counted<Node> keep(this);
    if (entering) {
        onEnter();
        // After onEnter, so a body set there is attached too.
        if (body_) body_->attachToWorld();
    } else {
        onExit();
    }
    // An onEnter or onExit may add or remove siblings, so the loop runs over a copy.
    const std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot) {
        Counted<Node> hold(child);
        // Skips a child that has moved away meanwhile, and one already in the wanted state, such
        // as a child added during onEnter and started by addChild, which would otherwise enter
        // twice.
        if (child->parent_ == this && child->running_ != entering) child->setRunningRecursive(entering);
    }
}

void Node::setPhysicsBody(PhysicsBody* body) {
    // Setting the same body again must stop here: the release below could destroy it before it is
    // retained.
    if (body_ == body) return;
    if (body_) {
        body_->detach();
        body_->release();
    }
    body_ = body;
    if (body_) {
        body_->retain();
        // The body learns its node before it is attached to the world. On a node that is not
        // running, attaching waits for the node to enter.
        body_->setNode(this);
        if (running_) body_->attachToWorld();
    }
}

}  // namespace eng

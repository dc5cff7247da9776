// A node of the scene graph: a transform, a place in the drawing order,
// opacity and colour, children, and the actions and steps that animate it.
//
// Drawing order is global z first (inherited by a subtree unless a node sets
// its own), then local z, then the order in which children were added.
// Touches are offered in the reverse of that order.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Action;
class Renderer;
class Scene;
class PhysicsBody;

class Node : public Ref {
public:
    static Node* create() { return eng::create<Node>(); }
    virtual bool init() { return true; }

    // ---- tree --------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    void addChild(Node* child, int localZ, int tag);
    void addChild(Node* child, int localZ, const std::string& name);
    void removeChild(Node* child);
    void removeChildByTag(int tag);
    // Every child the test picks, in one pass over the children; answers
    // how many went. The test sees the children in order.
    std::size_t removeChildren(const std::function<bool(const Node&)>& which);
    void removeAllChildren();
    // Safe from inside the node's own callbacks: the node lives on until the
    // callback returns.
    void removeFromParent();

    Node* getParent() const { return parent_; }
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    // Direct children only, the first added of that name or tag.
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByName(const std::string& name) const { return dynamic_cast<T*>(getChildByName(name)); }

    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // Tags start at -1: 0 is a tag that games look for.
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // ---- transform ---------------------------------------------------
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition({x, y}); }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size size);
    Size getContentSize() const { return size_; }

    void setScale(float s);
    void setScale(float sx, float sy);
    void setScaleX(float sx);
    void setScaleY(float sy);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    // The rectangle the node covers in its parent's space (an axis-aligned
    // box around the transformed content).
    Rect getBoundingBox() const;
    // Maps this node's space to its parent's, and to the scene's.
    Affine nodeToParent() const;
    Affine nodeToWorld() const;
    Vec2 convertToNodeSpace(Vec2 world) const { return nodeToWorld().inverse().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorld().apply(local); }

    // ---- look ----------------------------------------------------------
    void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    // Visible along with every ancestor.
    bool isShown() const;

    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return opacity_; }
    // Whether this node's opacity multiplies into its children.
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(Color3B color);
    Color3B getColor() const { return color_; }

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    // 0 means "the parent's"; anything else places the subtree globally.
    void setGlobalZOrder(float z);
    float getGlobalZOrder() const { return globalZ_; }

    // ---- time ------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    std::size_t getNumberOfRunningActions() const;

    // The per-frame step: idempotent, safe to cancel from inside itself.
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const;
    virtual void update(float /*dt*/) {}
    // A repeating step every `interval` seconds (0: every frame).
    void schedule(std::function<void(float)> step, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> step, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();

    // ---- life ------------------------------------------------------------
    // Whether the node is part of a running scene; actions, steps and touch
    // listeners of a node act only while it is.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    Scene* getScene() const;

    // ---- physics -----------------------------------------------------------
    void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* getPhysicsBody() const { return body_; }

    // ---- drawing -------------------------------------------------------------
    // Told after the node's own visibility has changed.
    virtual void visibilityChanged() {}
    // Whether what this node draws hides the whole design area, every pixel
    // replaced whatever was there: nothing drawn before it can show.
    virtual bool coversScreen(const Affine& toWorld, float alpha) const {
        (void)toWorld;
        (void)alpha;
        return false;
    }
    // Whether the rectangle from the origin to `size`, placed by the
    // transform, stays upright and covers the whole design area.
    static bool coversDesignArea(const Affine& toWorld, Size size);
    // What this node itself draws, in its own space; children draw themselves.
    virtual void draw(Renderer& renderer, const Affine& toWorld, float alpha);
    // How this node's opacity reaches its children (1 when it doesn't cascade).
    float cascadedAlpha(float parentAlpha) const;
    // Drawing order index among siblings, for stable sorting.
    unsigned arrivalOrder() const { return arrival_; }
    // Children in drawing order (local z, then arrival).
    std::vector<Node*> sortedChildren() const;

    Node();
    ~Node() override;

protected:
    // Called when a property that changes the picture is set.
    static void markDirty();

    friend class Scene;
    friend class Director;

private:
    void setRunningRecursive(bool entering);
    // Ends the life in the scene of a child already taken off the list.
    void detach(Node* child);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::string name_;
    int tag_ = -1;
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    bool running_ = false;
    bool cascadeOpacity_ = false;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    int localZ_ = 0;
    float globalZ_ = 0;
    unsigned arrival_ = 0;
    PhysicsBody* body_ = nullptr;
};

}  // namespace eng

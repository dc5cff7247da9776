// A 2D physics world per scene, with bodies that hang under nodes.
//
// Bodies are driven by their nodes unless they are dynamic: a static body
// follows its node's world transform every step (moved, rotated, mirrored,
// also through its ancestors), a dynamic body moves its node, writing the
// position and rotation back in the node's parent space. A shape is given in
// the node's own space and takes on the node's world scale, so a picture
// shown at half size has a body of half the size.
//
// Two bodies collide when each one's category shares a bit with the other's
// collision mask; a contact is reported when each one's category shares a
// bit with the other's contact-test mask. Collision is decided anew every
// step, so a mask changed inside the contact callback takes effect at once.
// A contact is reported once, when two bodies start to touch while both
// agree to report it, or start to agree while they touch (a category that
// comes back while the two overlap).
//
// A body stays in the world as long as its node is in the running scene,
// visible or not. Nodes, and their whole scene, may be removed from inside
// the contact callback.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Node;
class PhysicsWorld;

struct PhysicsMaterial {
    float density = 1;
    float restitution = 0.5f;
    float friction = 0.5f;
};

class PhysicsBody : public Ref {
public:
    // A box of the given size centred on the node's content.
    static PhysicsBody* createBox(Size size, PhysicsMaterial material = {});
    // A circle of the given radius centred on the node's content.
    static PhysicsBody* createCircle(float radius, PhysicsMaterial material = {});
    ~PhysicsBody() override;

    enum class Shape { Box, Circle };
    bool init(Shape shape, Size box, float radius, PhysicsMaterial material);

    void setDynamic(bool dynamic);
    bool isDynamic() const { return dynamic_; }
    void setCategoryBitmask(int mask) { category_ = mask; }
    int getCategoryBitmask() const { return category_; }
    void setCollisionBitmask(int mask) { collision_ = mask; }
    int getCollisionBitmask() const { return collision_; }
    void setContactTestBitmask(int mask) { contactTest_ = mask; }
    int getContactTestBitmask() const { return contactTest_; }

    // The fastest the body may move, in points per second; 0: no limit.
    void setVelocityLimit(float limit);
    float getVelocityLimit() const { return velocityLimit_; }
    void setRotationEnable(bool enable);
    bool isRotationEnabled() const { return rotationEnabled_; }
    // Unless set, the mass is the density times the shape's area (on screen,
    // once in a world), and the moment follows from mass and shape. Values
    // that are not positive are refused (and logged).
    void setMass(float mass);
    float getMass() const;
    void setMoment(float moment);
    float getMoment() const;
    // Points per second in the scene; zero while not in a world.
    Vec2 getVelocity() const;

    Node* getNode() const { return node_; }
    PhysicsWorld* getWorld() const { return world_; }

    // Engine internals: the node owns the body and tells it where it lives.
    // `detach` is the node letting go: the body leaves its world and forgets
    // the node.
    void setNode(Node* node);
    void attachToWorld();
    void detach();

    PhysicsBody();

    // A body's stay in a world: the simulation's objects.
    struct Stay;

private:
    friend class PhysicsWorld;
    Node* node_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    Stay* stay_ = nullptr;  // owned by the world
    Shape shape_ = Shape::Box;
    Size box_;
    float radius_ = 0;
    PhysicsMaterial material_;
    bool dynamic_ = true;
    int category_ = ~0;
    int collision_ = ~0;
    int contactTest_ = 0;
    float velocityLimit_ = 0;
    bool rotationEnabled_ = true;
    float mass_ = 0;    // 0: from density and area
    float moment_ = 0;  // 0: from mass and shape
    // Type, mass or moment changed: applied before the next step, since the
    // simulation refuses such changes while it steps.
    bool reshape_ = false;
};

struct PhysicsContact {
    PhysicsBody* bodyA = nullptr;
    PhysicsBody* bodyB = nullptr;
    Node* nodeA() const { return bodyA ? bodyA->getNode() : nullptr; }
    Node* nodeB() const { return bodyB ? bodyB->getNode() : nullptr; }
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Points per second squared, y up.
    void setGravity(Vec2 gravity) { gravity_ = gravity; }
    Vec2 getGravity() const { return gravity_; }
    // How fast simulated time runs against game time (1: the same, 0.5: a
    // step of 1/60 s simulates 1/120 s). Negative values count as 0.
    void setSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }
    float getSpeed() const { return speed_; }

    // Called when two bodies start to touch and both agree to report it.
    // Answering false lets the two pass through each other until they part.
    std::function<bool(PhysicsContact&)> onContactBegin;

    // Syncs bodies from their nodes, simulates dt × speed, writes dynamic
    // bodies back to their nodes.
    void step(float dt);
    const std::vector<PhysicsBody*>& bodies() const { return bodies_; }

    void add(PhysicsBody* body);
    void remove(PhysicsBody* body);

    struct Impl;

private:
    void enter(PhysicsBody* body);
    void syncFromNode(PhysicsBody* body, float dt);
    void writeBack(PhysicsBody* body);

    Vec2 gravity_{0, -98};
    float speed_ = 1;
    std::vector<PhysicsBody*> bodies_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng

// A 2D physics world per scene, with bodies that hang under nodes.
//
// Bodies are driven by their nodes unless they are dynamic: a static body
// follows its node's world transform every step (moved, rotated, mirrored),
// a dynamic body moves its node. Two bodies collide when each one's
// category shares a bit with the other's collision mask; a contact is
// reported when each one's category shares a bit with the other's
// contact-test mask.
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
    static PhysicsBody* createCircle(float radius, PhysicsMaterial material = {});
    ~PhysicsBody() override;

    void setDynamic(bool dynamic);
    bool isDynamic() const { return dynamic_; }
    void setCategoryBitmask(int mask) { category_ = mask; }
    int getCategoryBitmask() const { return category_; }
    void setCollisionBitmask(int mask) { collision_ = mask; }
    int getCollisionBitmask() const { return collision_; }
    void setContactTestBitmask(int mask) { contactTest_ = mask; }
    int getContactTestBitmask() const { return contactTest_; }
    void setVelocityLimit(float limit);
    void setRotationEnable(bool enable);
    void setMass(float mass);
    void setMoment(float moment);
    Vec2 getVelocity() const;

    Node* getNode() const { return node_; }

    // Engine internals: the node owns the body and tells it where it lives.
    void setNode(Node* node) { node_ = node; }
    void attachToWorld();
    void detach();

    struct Impl;
    Impl* impl() const { return impl_.get(); }
    PhysicsBody();

private:
    friend class PhysicsWorld;
    Node* node_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    bool dynamic_ = true;
    int category_ = ~0;
    int collision_ = ~0;
    int contactTest_ = 0;
    std::unique_ptr<Impl> impl_;
};

struct PhysicsContact {
    PhysicsBody* bodyA = nullptr;
    PhysicsBody* bodyB = nullptr;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void setGravity(Vec2 gravity);
    Vec2 getGravity() const { return gravity_; }
    // How fast simulated time runs against game time (1: the same).
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }

    // Answering false drops the contact: the two bodies pass through.
    std::function<bool(PhysicsContact&)> onContactBegin;

    void step(float dt);
    const std::vector<PhysicsBody*>& bodies() const { return bodies_; }

    void add(PhysicsBody* body);
    void remove(PhysicsBody* body);

    struct Impl;

private:
    Vec2 gravity_{0, -98};
    float speed_ = 1;
    std::vector<PhysicsBody*> bodies_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng

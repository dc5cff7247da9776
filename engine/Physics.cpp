#include "engine/Physics.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_unsafe.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

// A shape never shrinks below this (in points): a node scaled to 0 would
// otherwise hand the simulation a polygon without area, which it refuses.
constexpr double kMinExtent = 0.01;
// Resting bodies tremble by far less than a pixel; writing that back would
// mark every frame as changed and keep the loop from ever sleeping.
constexpr float kWriteBackPoints = 1e-3f;
constexpr double kWriteBackDegrees = 1e-3;
constexpr double kDegrees = 180.0 / std::numbers::pi;

// The linear part of a world transform:  x' = a x + c y,  y' = b x + d y.
struct Linear {
    double a = 1, b = 0, c = 0, d = 1;
    bool operator==(const Linear&) const = default;
    double det() const { return a * d - b * c; }
    cpVect apply(double x, double y) const { return cpv(a * x + c * y, b * x + d * y); }
};

Linear linearOf(const Affine& m) { return {m.a, m.b, m.c, m.d}; }

bool same(const Affine& p, const Affine& q) {
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

// The map with its rotation taken out (an upper triangle), for dynamic
// bodies, whose rotation the simulation keeps as the body's angle.
Linear unrotated(const Linear& l, double angle) {
    const double cs = std::cos(angle), sn = std::sin(angle);
    return {cs * l.a + sn * l.b, 0, cs * l.c + sn * l.d, -sn * l.c + cs * l.d};
}

cpVect contentCentre(const Node& node, const Affine& world) {
    const Size s = node.getContentSize();
    const Vec2 p = world.apply({s.width / 2, s.height / 2});
    return cpv(p.x, p.y);
}

bool agree(int categoryA, int maskA, int categoryB, int maskB) {
    return (categoryA & maskB) != 0 && (categoryB & maskA) != 0;
}

void holdUntilFrameEnds(Ref* ref) {
    if (!ref) return;
    ref->retain();
    ref->autorelease();
}

}  // namespace

struct PhysicsBody::Stay {
    cpSpace* space = nullptr;
    cpBody* body = nullptr;
    cpShape* shape = nullptr;
    PhysicsBody* owner = nullptr;  // null once the body has left
    // The kind it was made as; the body's own flag may change mid-step.
    bool dynamic = false;
    float velocityLimit = 0;
    bool synced = false;
    Affine lastWorld;       // the node's world transform at the last sync
    Linear shaped;          // the map that gave the shape its form
    cpVect target = cpvzero;  // static bodies: where the step must leave it
    double writtenAngle = 0;  // dynamic bodies: the angle last given to the node
    cpVect verts[4] = {};
    double radius = 0;
    double area = 0;

    Stay() = default;
    Stay(const Stay&) = delete;
    Stay& operator=(const Stay&) = delete;
    ~Stay() {
        if (shape) {
            if (cpSpaceContainsShape(space, shape)) cpSpaceRemoveShape(space, shape);
            cpShapeFree(shape);
        }
        if (body) {
            if (cpSpaceContainsBody(space, body)) cpSpaceRemoveBody(space, body);
            cpBodyFree(body);
        }
    }
};

struct PhysicsWorld::Impl {
    PhysicsWorld* owner = nullptr;
    cpSpace* space = nullptr;
    std::vector<std::unique_ptr<PhysicsBody::Stay>> stays;
    // Stays of bodies that left during a step: the simulation still holds
    // their objects until the step is over.
    std::vector<std::unique_ptr<PhysicsBody::Stay>> graveyard;
    bool stepping = false;
    bool sceneHeld = false;
};

namespace {

PhysicsBody* live(cpShape* shape) {
    auto* stay = static_cast<PhysicsBody::Stay*>(cpShapeGetUserData(shape));
    PhysicsBody* body = stay ? stay->owner : nullptr;
    if (!body || !body->getNode() || !body->getNode()->isRunning()) return nullptr;
    return body;
}

void limitedVelocity(cpBody* body, cpVect gravity, cpFloat damping, cpFloat dt) {
    cpBodyUpdateVelocity(body, gravity, damping, dt);
    const auto* stay = static_cast<const PhysicsBody::Stay*>(cpBodyGetUserData(body));
    if (!stay || stay->velocityLimit <= 0) return;
    const cpVect v = cpBodyGetVelocity(body);
    const double speed = cpvlength(v);
    if (speed > stay->velocityLimit) cpBodySetVelocity(body, cpvmult(v, stay->velocityLimit / speed));
}

// Contacts are ours to decide: the simulation's own filter knows nothing of
// contact-test masks, and ours may change inside the callback. A contact
// begins when two touching bodies come to agree on reporting it: as they
// meet, or later, when a mask changes while they overlap (a stunned catcher
// getting its category back with a piece still inside it). The arbiter
// remembers whether the pair agreed at its last look.
void* const kAgreed = reinterpret_cast<void*>(1);

cpBool reportContact(cpArbiter* arbiter, PhysicsWorld::Impl& world, cpShape* shapeA, cpShape* shapeB) {
    PhysicsBody* a = live(shapeA);
    PhysicsBody* b = live(shapeB);
    if (!a || !b) return cpFalse;
    const bool agreed = cpArbiterGetUserData(arbiter) == kAgreed;
    const bool agrees = agree(a->getCategoryBitmask(), a->getContactTestBitmask(), b->getCategoryBitmask(),
                              b->getContactTestBitmask());
    cpArbiterSetUserData(arbiter, agrees ? kAgreed : nullptr);
    if (!agrees || agreed) return cpTrue;  // whether they collide is decided step by step
    if (!world.owner->onContactBegin) return cpTrue;
    // The callback may remove either node, or replace the whole scene; all
    // of it must outlive the step that is still running.
    holdUntilFrameEnds(a);
    holdUntilFrameEnds(b);
    holdUntilFrameEnds(a->getNode());
    holdUntilFrameEnds(b->getNode());
    if (!world.sceneHeld) {
        holdUntilFrameEnds(a->getNode()->getScene());
        world.sceneHeld = true;
    }
    // A copy: the callback may replace itself.
    const auto callback = world.owner->onContactBegin;
    PhysicsContact contact{a, b};
    if (!callback(contact)) return cpFalse;
    return live(shapeA) && live(shapeB) ? cpTrue : cpFalse;
}

cpBool beginContact(cpArbiter* arbiter, cpSpace*, cpDataPointer data) {
    CP_ARBITER_GET_SHAPES(arbiter, shapeA, shapeB);
    cpArbiterSetUserData(arbiter, nullptr);
    return reportContact(arbiter, *static_cast<PhysicsWorld::Impl*>(data), shapeA, shapeB);
}

cpBool decideCollision(cpArbiter* arbiter, cpSpace*, cpDataPointer data) {
    CP_ARBITER_GET_SHAPES(arbiter, shapeA, shapeB);
    if (!reportContact(arbiter, *static_cast<PhysicsWorld::Impl*>(data), shapeA, shapeB)) {
        // Refused by the callback: they pass through each other until they part.
        cpArbiterIgnore(arbiter);
        return cpFalse;
    }
    const PhysicsBody* a = live(shapeA);
    const PhysicsBody* b = live(shapeB);
    if (!a || !b) return cpFalse;
    return agree(a->getCategoryBitmask(), a->getCollisionBitmask(), b->getCategoryBitmask(), b->getCollisionBitmask())
               ? cpTrue
               : cpFalse;
}

// Mass and moment of a dynamic body, from what was set or else from its
// shape as it is on screen.
void applyMass(PhysicsBody::Stay& stay, double setMass, double setMoment, double density, bool rotates, bool circle) {
    double mass = setMass > 0 ? setMass : density * stay.area;
    if (!(mass > 0) || !std::isfinite(mass)) mass = 1;
    double moment = INFINITY;
    if (rotates) {
        moment = setMoment > 0 ? setMoment
                 : circle      ? cpMomentForCircle(mass, 0, stay.radius, cpvzero)
                               : cpMomentForPoly(mass, 4, stay.verts, cpvzero, 0);
        if (!(moment > 0)) moment = INFINITY;
    }
    cpBodySetMass(stay.body, mass);
    cpBodySetMoment(stay.body, moment);
}

// Gives the stay's shape its form under the map: made on first use, then
// changed in place.
void formShape(PhysicsBody::Stay& stay, PhysicsBody::Shape kind, Size box, float radius,
               const PhysicsMaterial& material, const Linear& map) {
    const double det = map.det();
    const bool fresh = stay.shape == nullptr;
    if (kind == PhysicsBody::Shape::Circle) {
        // A circle stays a circle: it takes the map's mean scale.
        stay.radius = std::max(kMinExtent, radius * std::sqrt(std::abs(det)));
        if (!std::isfinite(stay.radius)) stay.radius = kMinExtent;
        stay.area = std::numbers::pi * stay.radius * stay.radius;
        if (fresh) stay.shape = cpCircleShapeNew(stay.body, stay.radius, cpvzero);
        else cpCircleShapeSetRadius(stay.shape, stay.radius);
    } else {
        const double hw = std::max(kMinExtent, box.width / 2.0), hh = std::max(kMinExtent, box.height / 2.0);
        cpVect v[4] = {map.apply(-hw, -hh), map.apply(hw, -hh), map.apply(hw, hh), map.apply(-hw, hh)};
        double area = std::abs(det) * 4 * hw * hh;
        if (!(area >= 4 * kMinExtent * kMinExtent) || !std::isfinite(area)) {
            const double k = kMinExtent;
            v[0] = cpv(-k, -k), v[1] = cpv(k, -k), v[2] = cpv(k, k), v[3] = cpv(-k, k);
            area = 4 * k * k;
        } else if (det < 0) {
            // A mirror turns the corners clockwise; the simulation needs
            // them counter-clockwise, or its edges face inwards.
            std::swap(v[1], v[3]);
        }
        std::copy(std::begin(v), std::end(v), stay.verts);
        stay.area = area;
        if (fresh) stay.shape = cpPolyShapeNewRaw(stay.body, 4, stay.verts, 0);
        else cpPolyShapeSetVertsRaw(stay.shape, 4, stay.verts);
    }
    if (fresh) {
        cpShapeSetElasticity(stay.shape, material.restitution);
        cpShapeSetFriction(stay.shape, material.friction);
        cpShapeSetUserData(stay.shape, &stay);
        cpSpaceAddShape(stay.space, stay.shape);
    }
    stay.shaped = map;
}

}  // namespace

// ---- body ---------------------------------------------------------------------

PhysicsBody::PhysicsBody() = default;

PhysicsBody::~PhysicsBody() { detach(); }

PhysicsBody* PhysicsBody::createBox(Size size, PhysicsMaterial material) {
    return eng::create<PhysicsBody>(Shape::Box, size, 0.0f, material);
}

PhysicsBody* PhysicsBody::createCircle(float radius, PhysicsMaterial material) {
    return eng::create<PhysicsBody>(Shape::Circle, Size{}, radius, material);
}

bool PhysicsBody::init(Shape shape, Size box, float radius, PhysicsMaterial material) {
    shape_ = shape;
    box_ = {std::abs(box.width), std::abs(box.height)};
    radius_ = std::abs(radius);
    material_ = material;
    return true;
}

void PhysicsBody::setDynamic(bool dynamic) {
    if (dynamic == dynamic_) return;
    dynamic_ = dynamic;
    reshape_ = true;
}

void PhysicsBody::setVelocityLimit(float limit) {
    velocityLimit_ = limit > 0 && std::isfinite(limit) ? limit : 0;
    if (stay_) stay_->velocityLimit = velocityLimit_;
}

void PhysicsBody::setRotationEnable(bool enable) {
    if (enable == rotationEnabled_) return;
    rotationEnabled_ = enable;
    reshape_ = true;
}

void PhysicsBody::setMass(float mass) {
    if (!(mass > 0) || !std::isfinite(mass)) {
        log("physics: a mass of %f was refused", static_cast<double>(mass));
        return;
    }
    mass_ = mass;
    reshape_ = true;
}

float PhysicsBody::getMass() const {
    if (stay_ && stay_->dynamic) return static_cast<float>(cpBodyGetMass(stay_->body));
    if (mass_ > 0) return mass_;
    const double area = shape_ == Shape::Circle ? std::numbers::pi * radius_ * radius_ : box_.width * box_.height;
    return static_cast<float>(material_.density * area);
}

void PhysicsBody::setMoment(float moment) {
    if (!(moment > 0)) {
        log("physics: a moment of %f was refused", static_cast<double>(moment));
        return;
    }
    moment_ = moment;
    reshape_ = true;
}

float PhysicsBody::getMoment() const {
    if (stay_ && stay_->dynamic) return static_cast<float>(cpBodyGetMoment(stay_->body));
    return moment_;
}

Vec2 PhysicsBody::getVelocity() const {
    if (!stay_) return {};
    const cpVect v = cpBodyGetVelocity(stay_->body);
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

void PhysicsBody::setNode(Node* node) {
    if (node == node_) return;
    if (world_) world_->remove(this);
    node_ = node;
}

void PhysicsBody::attachToWorld() {
    if (!node_) return;
    Scene* scene = node_->getScene();
    if (!scene || !scene->getPhysicsWorld()) return;
    scene->getPhysicsWorld()->add(this);
}

void PhysicsBody::detach() {
    if (world_) world_->remove(this);
    node_ = nullptr;
}

// ---- world ----------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    impl_->owner = this;
    impl_->space = cpSpaceNew();
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(impl_->space);
    handler->beginFunc = beginContact;
    handler->preSolveFunc = decideCollision;
    handler->userData = impl_.get();
}

PhysicsWorld::~PhysicsWorld() {
    for (PhysicsBody* body : bodies_) {
        body->world_ = nullptr;
        body->stay_ = nullptr;
    }
    impl_->stays.clear();
    impl_->graveyard.clear();
    cpSpaceFree(impl_->space);
}

void PhysicsWorld::add(PhysicsBody* body) {
    if (!body || body->world_ == this) return;
    if (body->world_) body->world_->remove(body);
    bodies_.push_back(body);
    body->world_ = this;
    // The simulation takes no new objects while it steps: a body added by
    // the contact callback enters before the next step (as does one whose
    // node is not yet known, if it ever gets one).
    if (!impl_->stepping && body->node_) enter(body);
}

void PhysicsWorld::remove(PhysicsBody* body) {
    if (!body || body->world_ != this) return;
    bodies_.erase(std::find(bodies_.begin(), bodies_.end(), body));
    body->world_ = nullptr;
    PhysicsBody::Stay* stay = std::exchange(body->stay_, nullptr);
    if (!stay) return;
    stay->owner = nullptr;
    auto it = std::find_if(impl_->stays.begin(), impl_->stays.end(), [&](const auto& s) { return s.get() == stay; });
    if (impl_->stepping) impl_->graveyard.push_back(std::move(*it));
    impl_->stays.erase(it);
}

void PhysicsWorld::enter(PhysicsBody* body) {
    auto stay = std::make_unique<PhysicsBody::Stay>();
    stay->space = impl_->space;
    stay->owner = body;
    stay->dynamic = body->dynamic_;
    stay->velocityLimit = body->velocityLimit_;
    // A static body is kinematic: the node moves it, and it hands its
    // motion on to what it touches, where a truly static body would have to
    // be reindexed and would push nothing.
    stay->body = body->dynamic_ ? cpBodyNew(1, INFINITY) : cpBodyNewKinematic();
    cpBodySetUserData(stay->body, stay.get());
    if (body->dynamic_) cpBodySetVelocityUpdateFunc(stay->body, limitedVelocity);
    cpSpaceAddBody(impl_->space, stay->body);
    body->stay_ = stay.get();
    body->reshape_ = false;
    impl_->stays.push_back(std::move(stay));
    syncFromNode(body, 0);
}

void PhysicsWorld::syncFromNode(PhysicsBody* body, float dt) {
    PhysicsBody::Stay& stay = *body->stay_;
    const Node& node = *body->node_;
    const Affine world = node.nodeToWorld();
    const bool moved = !stay.synced || !same(world, stay.lastWorld);
    if (!stay.dynamic) {
        // The whole linear map goes into the vertices and the body never
        // turns: a mirror flip is then a change of shape, not a half turn at
        // a speed that would fling whatever it touches.
        if (moved) {
            const Linear map = linearOf(world);
            if (!(map == stay.shaped) || !stay.synced)
                formShape(stay, body->shape_, body->box_, body->radius_, body->material_, map);
            stay.target = contentCentre(node, world);
        }
        if (!stay.synced || dt <= 0) {
            cpBodySetPosition(stay.body, stay.target);
            cpBodySetVelocity(stay.body, cpvzero);
        } else {
            // Moved by velocity over the step, so that what it pushes is
            // pushed, not overlapped.
            cpBodySetVelocity(stay.body, cpvmult(cpvsub(stay.target, cpBodyGetPosition(stay.body)), 1.0 / dt));
        }
    } else if (moved) {
        // Someone moved the node (or this is its first step): the body goes
        // where the node is, keeping its velocity.
        const Linear map = linearOf(world);
        const double angle = map.a == 0 && map.b == 0 ? 0 : std::atan2(map.b, map.a);
        const Linear form = unrotated(map, angle);
        if (!(form == stay.shaped) || !stay.synced)
            formShape(stay, body->shape_, body->box_, body->radius_, body->material_, form);
        applyMass(stay, body->mass_, body->moment_, body->material_.density, body->rotationEnabled_,
                  body->shape_ == PhysicsBody::Shape::Circle);
        cpBodySetPosition(stay.body, contentCentre(node, world));
        cpBodySetAngle(stay.body, angle);
        stay.writtenAngle = angle;
    }
    stay.lastWorld = world;
    stay.synced = true;
}

void PhysicsWorld::writeBack(PhysicsBody* body) {
    PhysicsBody::Stay& stay = *body->stay_;
    Node& node = *body->node_;
    const Node* parent = node.getParent();
    const Affine parentWorld = parent ? parent->nodeToWorld() : Affine{};
    const double angle = cpBodyGetAngle(stay.body);
    const double turned = (angle - stay.writtenAngle) * kDegrees;
    if (std::abs(turned) >= kWriteBackDegrees) {
        // Node rotation is clockwise; under a mirrored parent a clockwise
        // turn in the node's space is counter-clockwise on screen.
        const double sense = parentWorld.a * parentWorld.d - parentWorld.b * parentWorld.c < 0 ? -1 : 1;
        node.setRotation(static_cast<float>(node.getRotation() - turned * sense));
        stay.writtenAngle = angle;
    }
    const cpVect p = cpBodyGetPosition(stay.body);
    const Vec2 wanted = parentWorld.inverse().apply({static_cast<float>(p.x), static_cast<float>(p.y)});
    const Size s = node.getContentSize();
    const Vec2 now = node.nodeToParent().apply({s.width / 2, s.height / 2});
    const Vec2 shift = wanted - now;
    if (std::abs(shift.x) >= kWriteBackPoints || std::abs(shift.y) >= kWriteBackPoints)
        node.setPosition(node.getPosition() + shift);
    stay.lastWorld = node.nodeToWorld();
}

void PhysicsWorld::step(float dt) {
    const float simulated = dt * speed_;
    // Bodies whose node left the running scene leave the world; the others
    // take on their node's transform and whatever was changed about them.
    const std::vector<PhysicsBody*> snapshot = bodies_;
    for (PhysicsBody* body : snapshot) {
        if (body->world_ != this) continue;
        const Node* node = body->node_;
        const Scene* scene = node && node->isRunning() ? node->getScene() : nullptr;
        if (!scene || scene->getPhysicsWorld() != this) {
            remove(body);
            continue;
        }
        if (body->stay_ && body->reshape_) {
            body->reshape_ = false;
            if (body->stay_->dynamic != body->dynamic_) {
                // A new kind of body: made afresh where the node is.
                remove(body);
                add(body);
                continue;
            } else if (body->dynamic_) {
                applyMass(*body->stay_, body->mass_, body->moment_, body->material_.density, body->rotationEnabled_,
                          body->shape_ == PhysicsBody::Shape::Circle);
            }
        }
        if (!body->stay_) enter(body);
        else syncFromNode(body, simulated);
    }

    cpSpaceSetGravity(impl_->space, cpv(gravity_.x, gravity_.y));
    if (simulated > 0) {
        impl_->stepping = true;
        impl_->sceneHeld = false;
        cpSpaceStep(impl_->space, simulated);
        impl_->stepping = false;
    }
    impl_->graveyard.clear();

    for (PhysicsBody* body : std::vector<PhysicsBody*>(bodies_)) {
        if (body->world_ != this || !body->stay_ || !body->node_ || !body->node_->isRunning()) continue;
        if (body->stay_->dynamic) {
            writeBack(body);
        } else {
            cpBodySetPosition(body->stay_->body, body->stay_->target);
        }
    }
}

}  // namespace eng

// Bodies under nodes: falling and resting, the mask rules, the contact
// callback and what it may do, static bodies that follow their nodes, and
// the world's speed.
#include "engine/Physics.h"
#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using eng::Node;
using eng::PhysicsBody;
using eng::PhysicsContact;
using eng::Size;
using eng::Vec2;

struct Masks {
    int category = ~0;
    int collision = ~0;
    int contactTest = 0;
};

class PhysicsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        world()->setGravity({0, -500});
    }

    eng::PhysicsWorld* world() const { return scene->getPhysicsWorld(); }

    static Node* group(Node* parent, Vec2 position) {
        Node* n = Node::create();
        n->setPosition(position);
        parent->addChild(n);
        return n;
    }

    // A node of the given size centred at `position`, carrying a body of the
    // same size, as the game makes them.
    static Node* box(Node* parent, Vec2 position, Size size, bool dynamic, Masks masks = {}, int tag = -1) {
        Node* n = Node::create();
        n->setContentSize(size);
        n->setAnchorPoint({0.5f, 0.5f});
        n->setPosition(position);
        n->setTag(tag);
        PhysicsBody* body = PhysicsBody::createBox(size);
        body->setDynamic(dynamic);
        body->setCategoryBitmask(masks.category);
        body->setCollisionBitmask(masks.collision);
        body->setContactTestBitmask(masks.contactTest);
        n->setPhysicsBody(body);
        parent->addChild(n);
        return n;
    }

    static float worldY(const Node* n) {
        const Size s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2}).y;
    }
    static float worldX(const Node* n) {
        const Size s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2}).x;
    }

    // Where a 20-point box dropped at x comes to rest (or has fallen to) after three seconds.
    float dropAt(float x) {
        Node* probe = box(scene, {x, 700}, {20, 20}, true);
        frames(180);
        const float y = worldY(probe);
        probe->removeFromParent();
        return y;
    }
};

TEST_F(PhysicsTest, FallingBodiesComeToRestOnTheGroundAndMoveTheirNodes) {
    // The ground hangs two levels deep; its top is at y = 120 on screen.
    Node* floorHolder = group(group(scene, {40, 60}), {-20, -30});
    box(floorHolder, {300, 70}, {600, 40}, false);

    // The box lives under a half-size parent, so its 40 points are 20 on
    // screen, and its position is written back in that parent's space.
    Node* small = group(scene, {100, 200});
    small->setScale(0.5f);
    Node* falling = box(small, {440, 600}, {40, 40}, true);

    // A circle of radius 10 on a node at scale 1.5 has a radius of 15 on screen.
    Node* ball = Node::create();
    ball->setContentSize({20, 20});
    ball->setAnchorPoint({0.5f, 0.5f});
    ball->setPosition({500, 400});
    ball->setScale(1.5f);
    ball->setPhysicsBody(PhysicsBody::createCircle(10));
    scene->addChild(ball);

    // Dropped tilted, a box tumbles flat and its node turns with it; one
    // that may not rotate lands on its corner and keeps its tilt.
    Node* tumbling = box(scene, {130, 300}, {30, 30}, true);
    tumbling->setRotation(30);
    Node* stiff = box(scene, {200, 300}, {30, 30}, true);
    stiff->setRotation(30);
    stiff->getPhysicsBody()->setRotationEnable(false);

    frames(10);
    EXPECT_LT(falling->getPositionY(), 600);
    EXPECT_LT(falling->getPhysicsBody()->getVelocity().y, 0);

    frames(300);
    EXPECT_NEAR(worldY(falling), 130, 0.5);
    EXPECT_NEAR(falling->getPositionY(), -140, 1.0);
    EXPECT_NEAR(falling->getPositionX(), 440, 0.5);
    EXPECT_NEAR(falling->getRotation(), 0, 0.01);
    EXPECT_NEAR(falling->getPhysicsBody()->getVelocity().length(), 0, 1.0);
    EXPECT_NEAR(worldY(ball), 135, 0.5);
    EXPECT_NEAR(std::remainder(tumbling->getRotation(), 90.0f), 0, 0.5);
    EXPECT_NEAR(worldY(tumbling), 135, 0.5);
    EXPECT_EQ(stiff->getRotation(), 30);
    EXPECT_NEAR(worldY(stiff), 120 + 15 * (std::cos(0.5236f) + std::sin(0.5236f)), 0.5);
}

TEST_F(PhysicsTest, BodiesCollideAndReportOnlyWhenBothSidesAgree) {
    struct Case {
        const char* what;
        Masks falling, ground;
        bool collide, contact;
    };
    const Case cases[] = {
        {"a falling piece and the rabbit", {2, 5, 1}, {1, 2, 2}, true, true},
        {"a falling piece and the floor", {2, 5, 1}, {4, 2, 0}, true, false},
        {"the rabbit with category 0", {2, 5, 1}, {0, 2, 2}, false, false},
        {"the faller's collision mask misses the ground", {1, 2, 0}, {1, 1, 0}, false, false},
        {"the ground's collision mask misses the faller", {1, 1, 0}, {1, 2, 0}, false, false},
        {"only the faller asks for contacts", {1, 1, 1}, {1, 1, 0}, true, false},
        {"contacts without collision", {1, 0, 1}, {1, 0, 1}, false, true},
        {"defaults", {}, {}, true, false},
    };
    std::vector<Node*> fallers, grounds;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const float x = 40.0f + 75.0f * static_cast<float>(i);
        grounds.push_back(box(scene, {x, 300}, {40, 20}, false, cases[i].ground, 100 + i));
        fallers.push_back(box(scene, {x, 400}, {20, 20}, true, cases[i].falling, i));
    }
    std::vector<int> contacts(std::size(cases), 0);
    world()->onContactBegin = [&](PhysicsContact& contact) {
        const int tag = std::min(contact.nodeA()->getTag(), contact.nodeB()->getTag());
        ++contacts[static_cast<std::size_t>(tag)];
        return true;
    };
    frames(120);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(worldY(fallers[i]) > 300, cases[i].collide) << worldY(fallers[i]);
        // A bouncing piece touches again after each bounce: one report a touch.
        EXPECT_EQ(contacts[i] > 0, cases[i].contact) << contacts[i];
    }
}

TEST_F(PhysicsTest, TheCallbackSeesBothBodiesAndTheirNodesAndMayChangeMasks) {
    // The rabbit is hidden for a moment, but its body still catches.
    Node* rabbit = box(scene, {320, 300}, {100, 20}, false, {1, 2, 2}, 100);
    rabbit->setVisible(false);
    box(scene, {320, 100}, {600, 20}, false, {4, 2, 0});
    Node* piece = box(scene, {320, 500}, {20, 20}, true, {2, 5, 1}, 0);

    std::vector<std::set<Node*>> seen;
    world()->onContactBegin = [&](PhysicsContact& contact) {
        EXPECT_EQ(contact.bodyA->getNode(), contact.nodeA());
        EXPECT_EQ(contact.bodyB->getNode(), contact.nodeB());
        seen.push_back({contact.nodeA(), contact.nodeB()});
        // A caught piece no longer touches anything: it falls through the
        // rabbit and the floor alike, and reports nothing more.
        PhysicsBody* caught = contact.nodeA()->getTag() == 0 ? contact.bodyA : contact.bodyB;
        caught->setContactTestBitmask(0);
        caught->setCollisionBitmask(0);
        return true;
    };
    frames(180);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (std::set<Node*>{rabbit, piece}));
    EXPECT_LT(worldY(piece), 100);
}

TEST_F(PhysicsTest, NodesMayBeRemovedOrLoseTheirBodyInsideTheCallback) {
    Node* catcher = box(scene, {320, 300}, {600, 20}, false, {1, 2, 2}, 100);
    // Five pieces arrive in the same step.
    std::vector<eng::Counted<Node>> pieces;
    for (int i = 0; i < 5; ++i) pieces.emplace_back(box(scene, {80.0f + 120.0f * i, 400}, {20, 20}, true, {2, 1, 1}, i));

    int contacts = 0;
    float keptY = 0;
    world()->onContactBegin = [&](PhysicsContact& contact) {
        Node* piece = contact.nodeA() == catcher ? contact.nodeB() : contact.nodeA();
        ++contacts;
        if (contacts == 1) {
            // This one stays in the tree without a body: it stops moving.
            keptY = piece->getPositionY();
            piece->setPhysicsBody(nullptr);
        } else {
            piece->removeFromParent();
            // Dropping the last reference too.
            pieces[static_cast<std::size_t>(piece->getTag())].reset();
        }
        // The third contact takes the catcher away as well: the pieces
        // still arriving in this step find nothing to land on.
        if (contacts == 3) catcher->removeFromParent();
        return true;
    };
    frames(60);
    EXPECT_EQ(contacts, 3);
    int kept = 0, fallen = 0;
    for (const auto& piece : pieces) {
        if (!piece) continue;
        if (piece->getPhysicsBody()) {
            ++fallen;
            EXPECT_LT(worldY(piece), 290);
        } else {
            ++kept;
            EXPECT_EQ(piece->getPositionY(), keptY);
        }
    }
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(fallen, 2);
    EXPECT_EQ(world()->bodies().size(), 2u);
}

TEST_F(PhysicsTest, TheWholeSceneMayBeReplacedInsideTheCallback) {
    box(scene, {320, 300}, {600, 20}, false, {1, 2, 2});
    for (int i = 0; i < 4; ++i) box(scene, {80.0f + 120.0f * i, 400}, {20, 20}, true, {2, 1, 1});
    int contacts = 0;
    world()->onContactBegin = [&](PhysicsContact&) {
        ++contacts;
        eng::Director::get().replaceScene(eng::Scene::create());
        return true;
    };
    frames(60);
    // The first contact ends the scene; the others in that step are dropped.
    EXPECT_EQ(contacts, 1);
    scene = eng::Director::get().getRunningScene();
    EXPECT_TRUE(scene->getPhysicsWorld()->bodies().empty());
    frames(5);
}

TEST_F(PhysicsTest, AStaticBodyFollowsItsNodeMovedRotatedAndMirrored) {
    // A plank held out on an arm: its body must follow whatever the arm does.
    Node* arm = group(scene, {320, 400});
    box(arm, {150, 0}, {200, 40}, false);
    // Landing on the plank's top (420) or falling past it (far below).
    auto lands = [&](float x, float top) {
        const float y = dropAt(x);
        SCOPED_TRACE("dropped at x = " + std::to_string(x));
        EXPECT_NEAR(y, top + 10, 0.5);
    };
    auto missesAt = [&](float x) { EXPECT_LT(dropAt(x), 0) << "dropped at x = " << x; };

    lands(470, 420);
    missesAt(170);

    // Mirrored, the plank is on the other side of the arm, and its edges
    // still face outwards.
    arm->setScaleX(-1);
    lands(170, 420);
    missesAt(470);

    // A quarter turn clockwise hangs it below the arm, upright: 40 wide,
    // from y = 150 to 350.
    arm->setScaleX(1);
    arm->setRotation(90);
    lands(320, 350);
    missesAt(470);

    arm->setRotation(0);
    arm->setPosition({320, 200});
    lands(470, 220);
}

TEST_F(PhysicsTest, ABoxRestsOnAStaticBodyWhoseMirrorFlipsEveryFewFrames) {
    // The rabbit turns round every 0.2 s by negating its scale.
    Node* rabbit = box(scene, {320, 300}, {120, 40}, false, {1, 2, 2});
    Node* piece = box(scene, {320, 330}, {20, 20}, true, {2, 1, 0});
    for (int i = 0; i < 15; ++i) {
        frames(12);
        rabbit->setScaleX(-rabbit->getScaleX());
    }
    EXPECT_NEAR(worldY(piece), 330, 0.5);
    EXPECT_NEAR(worldX(piece), 320, 0.5);
}

TEST_F(PhysicsTest, SpeedScalesSimulatedTime) {
    // How far a lone box falls in the frames; a fresh scene each time.
    auto fall = [&](float speed, int count, float gravity, float limit) {
        eng::Director::get().replaceScene(eng::Scene::create());
        scene = eng::Director::get().getRunningScene();
        world()->setGravity({0, gravity});
        world()->setSpeed(speed);
        Node* piece = box(scene, {320, 5000}, {20, 20}, true);
        piece->getPhysicsBody()->setVelocityLimit(limit);
        float fastest = 0;
        for (int i = 0; i < count; ++i) {
            frames(1);
            fastest = std::max(fastest, piece->getPhysicsBody()->getVelocity().length());
        }
        if (limit > 0) {
            EXPECT_LE(fastest, limit * 1.0001f);
        }
        return 5000 - piece->getPositionY();
    };
    // Free fall: half the speed needs twice the frames for the same
    // simulated time, and covers a quarter of the way in the same frames.
    const float full = fall(1, 30, -500, 0);
    EXPECT_NEAR(fall(0.5f, 60, -500, 0), full, full * 0.03f);
    EXPECT_NEAR(fall(0.5f, 30, -500, 0), full / 4, full * 0.01f);
    // At the velocity limit, half the speed goes half as far.
    const float limited = fall(1, 60, -50000, 350);
    EXPECT_NEAR(limited, 350, 10);
    EXPECT_NEAR(fall(0.5f, 60, -50000, 350) / limited, 0.5, 0.01);
}


TEST_F(PhysicsTest, ABoxBodyOfAFractionOfTheNodeTakesOnTheNodesOwnScale) {
    // The catch game's bodies: a box of 0.7 times the node's content, on a
    // node that the scene file shows at its own scale (and that may be
    // mirrored). 200 × 100 content at scale 0.5: a box of 70 × 35 on screen.
    box(scene, {320, 100}, {600, 20}, false);
    struct Case {
        const char* what;
        float scaleX, scaleY;
        float halfWidth, halfHeight;
    };
    const Case cases[] = {
        {"at scale 0.5", 0.5f, 0.5f, 35, 17.5f},
        {"mirrored at scale 0.5", -0.5f, 0.5f, 35, 17.5f},
        {"stretched upright", 0.5f, 1.2f, 35, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* plank = Node::create();
        plank->setContentSize({200, 100});
        plank->setAnchorPoint({0.5f, 0.5f});
        plank->setPosition({320, 300});
        plank->setScaleX(c.scaleX);
        plank->setScaleY(c.scaleY);
        plank->setPhysicsBody(PhysicsBody::createBox({200 * 0.7f, 100 * 0.7f}));
        plank->getPhysicsBody()->setDynamic(false);
        scene->addChild(plank);
        // A small box lands on the body's top, not on the picture's.
        EXPECT_NEAR(dropAt(320), 300 + c.halfHeight + 10, 0.5);
        // Its centre just inside the body's edge, it lands; just outside
        // the edge, it falls past.
        EXPECT_NEAR(dropAt(320 + c.halfWidth - 5), 300 + c.halfHeight + 10, 0.5);
        EXPECT_LT(dropAt(320 + c.halfWidth + 15), 290);
        plank->removeFromParent();
    }
}

TEST_F(PhysicsTest, AContactBeginsWhenACategoryReturnsWhileTheBodiesOverlap) {
    // The stunned rabbit has category 0 and lets a piece pass into it; when
    // its category comes back with the piece still inside, that is a new
    // contact, reported once.
    Node* rabbit = box(scene, {320, 300}, {200, 100}, false, {0, 2, 2}, 100);
    Node* piece = box(scene, {320, 300}, {20, 20}, true, {2, 5, 1}, 0);
    world()->setGravity({0, 0});
    int contacts = 0;
    world()->onContactBegin = [&](PhysicsContact& contact) {
        EXPECT_EQ(std::set<Node*>({contact.nodeA(), contact.nodeB()}), (std::set<Node*>{rabbit, piece}));
        ++contacts;
        return true;
    };
    frames(30);
    EXPECT_EQ(contacts, 0) << "no contact while the rabbit has no category";
    rabbit->getPhysicsBody()->setCategoryBitmask(1);
    frames(2);
    EXPECT_EQ(contacts, 1);
    frames(30);
    EXPECT_EQ(contacts, 1) << "reported once while they stay together";
    // Parting and meeting again is a new contact.
    rabbit->getPhysicsBody()->setCategoryBitmask(0);
    frames(2);
    rabbit->getPhysicsBody()->setCategoryBitmask(1);
    frames(2);
    EXPECT_EQ(contacts, 2);
}

TEST_F(PhysicsTest, AStepMayBeUnscheduledInsideTheContactCallbackAndScheduledAgain) {
    // The catch game stops its own per-frame step when a ball hits, from
    // inside the callback, and schedules it again a second later.
    struct Stepper : Node {
        int steps = 0;
        void update(float) override { ++steps; }
    };
    auto* stepper = eng::create<Stepper>();
    scene->addChild(stepper);
    stepper->scheduleUpdate();
    box(scene, {320, 300}, {200, 20}, false, {1, 2, 2}, 100);
    box(scene, {320, 400}, {20, 20}, true, {2, 5, 1}, 0);
    int contacts = 0;
    world()->onContactBegin = [&](PhysicsContact& contact) {
        ++contacts;
        (contact.nodeA()->getTag() == 0 ? contact.bodyA : contact.bodyB)->setContactTestBitmask(0);
        stepper->unscheduleUpdate();
        stepper->runAction(eng::sequence({eng::delay(1), eng::call([stepper] { stepper->scheduleUpdate(); })}));
        // Scheduling again what is already scheduled must not double it.
        stepper->runAction(eng::sequence({eng::delay(1), eng::call([stepper] { stepper->scheduleUpdate(); })}));
        return true;
    };
    frames(60);
    ASSERT_EQ(contacts, 1);
    const int atRest = stepper->steps;
    frames(30);
    EXPECT_EQ(stepper->steps, atRest) << "stopped";
    frames(60);
    const int resumed = stepper->steps;
    frames(60);
    EXPECT_EQ(stepper->steps - resumed, 60) << "once a frame again, not twice";
}

TEST_F(PhysicsTest, AtHalfSpeedTheCatchGamesPiecesFallNoFasterThanHalfTheLimit) {
    // Gravity 500 at speed 0.5 with the 350 limit: a piece reaches the limit
    // after 0.7 s of simulated time (1.4 s on the clock) and then falls at
    // 175 points a second on screen.
    world()->setGravity({0, -500});
    world()->setSpeed(0.5f);
    Node* piece = box(scene, {320, 1000}, {20, 20}, true, {2, 5, 1});
    piece->getPhysicsBody()->setVelocityLimit(350);
    frames(84);  // 1.4 s
    EXPECT_NEAR(1000 - worldY(piece), 0.5 * 500 * 0.7 * 0.7, 3);
    const float before = worldY(piece);
    frames(120);  // 2 s more at the limit
    EXPECT_NEAR(before - worldY(piece), 2 * 175, 3);
    EXPECT_LE(piece->getPhysicsBody()->getVelocity().length(), 350 * 1.0001f);
}

}  // namespace

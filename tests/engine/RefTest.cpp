// Lifetime: what the release pool keeps, what it frees, and when.
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Ref.h"

#include <gtest/gtest.h>

namespace {

// A node that tells when it is gone.
class Probe : public eng::Node {
public:
    using Node::init;
    // Answers true so that eng::create hands the node out. The flag is written from the
    // destructor, so it has to outlive the node: tests declare it before any Counted that may hold
    // the node.
    bool init(bool* gone) {
        gone_ = gone;
        return true;
    }
    ~Probe() override {
        // A Probe that never went through init(bool*) still has a null gone_ and is destroyed
        // without a write.
        if (gone_) *gone_ = true;
    }

private:
    bool* gone_ = nullptr;
};

class Refusing : public eng::Node {
public:
    using Node::init;
    bool init(bool* gone) {
        gone_ = gone;
        return false;
    }
    // Needs no null check because init(bool*) stores the pointer before it answers false.
    ~Refusing() override { *gone_ = true; }

private:
    bool* gone_ = nullptr;
};

class RefTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Director::get().reset(); }
};

TEST_F(RefTest, PoolFreesWhatNobodyKeptAtTheEndOfTheFrame) {
    bool looseGone = false, keptGone = false, childGone = false;
    // Neither a parent nor a Counted takes this one, so the pool's reference is its last.
    eng::create<Probe>(&looseGone);
    eng::Counted<Probe> kept = eng::create<Probe>(&keptGone);
    eng::Counted<eng::Node> parent = eng::Node::create();
    parent->addChild(eng::create<Probe>(&childGone));

    // Within the frame everything is still there.
    EXPECT_FALSE(looseGone);
    eng::Director::get().stepFrame();
    EXPECT_TRUE(looseGone);
    EXPECT_FALSE(keptGone);
    EXPECT_FALSE(childGone);
    // One reference is left, that of `kept`: the pool's own went with the frame.
    EXPECT_EQ(kept->referenceCount(), 1u);

    // Holding a node past its removal keeps it; letting go frees it at once.
    eng::Node* child = parent->getChildren().front();
    // Taken before the removal, since by now the parent holds the last other reference.
    eng::Counted<eng::Node> held = child;
    child->removeFromParent();
    eng::Director::get().stepFrame();
    EXPECT_FALSE(childGone);
    EXPECT_EQ(held->getParent(), nullptr);
    held.reset();
    EXPECT_TRUE(childGone);

    kept.reset();
    EXPECT_TRUE(keptGone);
    EXPECT_EQ(eng::ReleasePool::size(), 0u);
}

TEST_F(RefTest, FailedInitDeletesAndAnswersNull) {
    bool gone = false;
    // Compared with the size beforehand rather than with zero, so the check doesn't depend on what
    // else is pooled.
    const std::size_t pooled = eng::ReleasePool::size();
    EXPECT_EQ(eng::create<Refusing>(&gone), nullptr);
    EXPECT_TRUE(gone);
    EXPECT_EQ(eng::ReleasePool::size(), pooled);
}

TEST_F(RefTest, RemovedSubtreeIsFreedWithItsChildren) {
    bool parentGone = false, childGone = false;
    eng::Counted<eng::Node> root = eng::Node::create();
    auto* parent = eng::create<Probe>(&parentGone);
    parent->addChild(eng::create<Probe>(&childGone));
    root->addChild(parent);
    // Ends the pool's hold from creation, leaving the tree as the owner of both nodes before the
    // removal.
    eng::Director::get().stepFrame();

    parent->removeFromParent();
    EXPECT_FALSE(parentGone);  // until the frame ends
    eng::Director::get().stepFrame();
    EXPECT_TRUE(parentGone);
    EXPECT_TRUE(childGone);
}

}  // namespace

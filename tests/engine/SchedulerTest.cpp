// Per-frame steps, timers, and the engine-wide pause and stop.
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using eng::Node;

// Counts its own per-frame steps and hands each one to an optional hook, so a test can act from
// inside the scheduler's pass over the nodes.
class Stepper : public Node {
public:
    int steps = 0;
    std::function<void(Stepper&)> onStep;
    // The count goes up before the hook runs, so a hook that sees steps == 70 is inside the 70th
    // step. The hook comes last because it may detach the node.
    void update(float) override {
        ++steps;
        if (onStep) onStep(*this);
    }
};

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = eng::Scene::create();
        eng::Director::get().runWithScene(scene_);
    }
    // The director is shared by the whole process, so without the reset a test would inherit the
    // previous one's scene.
    void TearDown() override { eng::Director::get().reset(); }

    Stepper* stepper() {
        auto* s = eng::create<Stepper>();
        scene_->addChild(s);
        return s;
    }
    // The expected counts rest on 60 frames to a second: advance(0.5) is 30 steps.
    static void advance(double seconds) { eng::Director::get().advance(seconds); }

    eng::Scene* scene_ = nullptr;
};

TEST_F(SchedulerTest, SchedulingTwiceKeepsOneStepAndUnschedulingFromInsideIsSafe) {
    // The catch game's setup schedules its update while it already runs.
    Stepper* s = stepper();
    s->scheduleUpdate();
    s->scheduleUpdate();
    advance(1);
    EXPECT_EQ(s->steps, 60);

    // A panel stops its own step once it has settled, and a later one is
    // started from inside it; both are safe.
    Stepper* late = stepper();
    // The 70th step falls in the 10th frame of this second, which leaves 50 frames for the late
    // node. A count of 51 would mean it also ran in the frame that started it.
    s->onStep = [&](Stepper& self) {
        if (self.steps == 70) {
            self.unscheduleUpdate();
            late->scheduleUpdate();
            self.scheduleUpdate();
            self.unscheduleUpdate();
        }
    };
    advance(1);
    EXPECT_EQ(s->steps, 70);
    EXPECT_FALSE(s->isUpdateScheduled());
    EXPECT_GE(late->steps, 49);
    EXPECT_LE(late->steps, 50);

    // Stopped from another node's step (a ball hit), started again later.
    late->onStep = [&](Stepper&) { s->scheduleUpdate(); };
    // Of these 30 frames, the first only restarts the stopped node, which then steps in the other
    // 29. The late node schedules it again every frame, and that must not add steps.
    advance(0.5);
    EXPECT_EQ(s->steps, 70 + 29);
}

TEST_F(SchedulerTest, NodeMayRemoveItselfFromItsStep) {
    Stepper* s = stepper();
    s->onStep = [](Stepper& self) { self.removeFromParent(); };
    s->scheduleUpdate();
    advance(0.5);
    EXPECT_TRUE(scene_->getChildren().empty());
}

// An interval of 0 means every frame. 0.05 s is three frames, so 60 frames give 20 calls, while
// 0.99 s holds 59 whole frames and gives 19. The 600 s case would show rounding errors that add up
// over many intervals.
struct TimerCase {
    float interval;
    double seconds;
    int calls;
};
void PrintTo(const TimerCase& c, std::ostream* os) { *os << "every " << c.interval << " s for " << c.seconds << " s"; }

class TimerCount : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerCount, FiresTheRightNumberOfTimes) {
    const auto [interval, seconds, calls] = GetParam();
    Node* n = stepper();
    int fired = 0;
    n->schedule([&](float) { ++fired; }, interval, "tick");
    advance(seconds);
    EXPECT_EQ(fired, calls);
}

INSTANTIATE_TEST_SUITE_P(Intervals, TimerCount,
                         ::testing::Values(TimerCase{0, 1, 60}, TimerCase{0.05f, 1, 20}, TimerCase{0.05f, 0.99, 19},
                                           TimerCase{1, 10, 10}, TimerCase{1, 0.99, 0}, TimerCase{1, 600, 600}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // names must be unique. Whole milliseconds avoid the decimal point:
                             // 0.05 and 0.99 become "every50ms_for990ms".
                             return "every" + std::to_string(static_cast<int>(info.param.interval * 1000)) + "ms_for" +
                                    std::to_string(static_cast<int>(info.param.seconds * 1000)) + "ms";
                         });

TEST_F(SchedulerTest, OnceTimersAndTimersThatStopThemselves) {
    Node* n = stepper();
    int once = 0, selfStopping = 0;
    n->scheduleOnce([&](float) { ++once; }, 0.5f, "once");
    n->schedule(
        [&](float) {
            // Calls come at frames 3, 6 and 9. The third removes the timer by its key while its
            // own callback is still running.
            if (++selfStopping == 3) n->unschedule("gesture");
        },
        0.05f, "gesture");
    advance(0.49);
    EXPECT_EQ(once, 0);
    advance(2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(selfStopping, 3);
}

TEST_F(SchedulerTest, TimerMayHoldTheLastReferenceToANode) {
    // Letting go of a finished timer frees the node it kept, whose own timers
    // go with it while the timer list is being cleaned.
    Node* n = stepper();
    eng::Counted<Node> kept = Node::create();
    kept->schedule([](float) {}, 1, "own");
    // The capture copies the counted pointer, so after the reset below the callback alone keeps
    // the node alive.
    n->scheduleOnce([keep = kept](float) { keep->setTag(1); }, 0.1f, "later");
    kept.reset();
    advance(0.5);
    EXPECT_FALSE(eng::Scheduler::get().isScheduled(n, "later"));
}

TEST_F(SchedulerTest, TimersAndStepsWaitWhileTheirNodeIsNotRunning) {
    auto* s = eng::create<Stepper>();
    // Without a parent, nothing else in the test holds the node while frames run.
    eng::Counted<Node> keep = s;
    int fired = 0;
    s->scheduleUpdate();
    s->schedule([&](float) { ++fired; }, 0.5f, "tick");
    advance(2);
    EXPECT_EQ(s->steps, 0);
    EXPECT_EQ(fired, 0);
    scene_->addChild(s);
    // Exactly two calls in this second show that the two seconds spent outside the scene are not
    // credited to the timer.
    advance(1);
    EXPECT_EQ(s->steps, 60);
    EXPECT_EQ(fired, 2);
}

TEST_F(SchedulerTest, PauseStopsActionsStepsAndTimers) {
    // Around a module video: nothing in the game moves, then it all goes on.
    Stepper* s = stepper();
    s->scheduleUpdate();
    int fired = 0;
    s->schedule([&](float) { ++fired; }, 0.5f, "tick");
    // Half of the one-second move is done at the pause, hence x = 50. The five paused seconds
    // would otherwise have finished it.
    s->runAction(eng::moveTo(1, {100, 0}));
    advance(0.5);
    eng::Director::get().pause();
    advance(5);
    EXPECT_EQ(s->steps, 30);
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(s->getPositionX(), 50, 1e-3);
    eng::Director::get().resume();
    advance(0.5);
    EXPECT_EQ(s->steps, 60);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(s->getPositionX(), 100);
}

TEST_F(SchedulerTest, StoppedAnimationFreezesEverythingAndResumesWhereItStood) {
    // In the background the frame loop stops; the clock must not jump ahead.
    Stepper* s = stepper();
    s->scheduleUpdate();
    s->runAction(eng::fadeOut(1));
    auto& director = eng::Director::get();
    advance(0.5);
    const std::uint64_t frames = director.frames();
    const std::uint8_t opacity = s->getOpacity();
    director.stopAnimation();
    advance(30);
    EXPECT_EQ(director.frames(), frames);
    EXPECT_EQ(s->getOpacity(), opacity);
    EXPECT_EQ(s->steps, 30);
    director.startAnimation();
    // Stops one frame short of the fade's end: 30 frames before the stop and 29 now make 59 of 60,
    // so some opacity must remain. Had the 30 stopped seconds counted, it would already be 0.
    advance(0.5 - 1.0 / 60);
    EXPECT_GT(s->getOpacity(), 0);
    advance(1.0 / 60);
    EXPECT_EQ(s->getOpacity(), 0);
    EXPECT_EQ(s->steps, 60);
}

}  // namespace

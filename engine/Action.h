// Actions: changes of a node over time, composed into timelines.
//
//   node->runAction(sequence(delay(1), fadeIn(2), call([this] { open(); })));
//
// Rules the game relies on:
// - an action reads its start value when it starts: at once when it is run,
//   or at its turn inside a sequence;
// - it ends exactly on its target value, also with a duration of 0;
// - actions wait while their node is not in a running scene;
// - actions that end in the same frame finish in the order they were started;
// - relative moves on one node add up; an ease can wrap a whole sequence.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace eng {

class Node;

class Action : public Ref {
public:
    // Starts the action on a node; an action may be started again (repeats).
    virtual void start(Node* target);
    // Advances by dt seconds of running time.
    virtual void step(float dt);
    // Sets the state for progress t in [0, 1] of the duration.
    virtual void update(float t) = 0;
    virtual bool isDone() const;
    virtual void stop() { target_ = nullptr; }

    float getDuration() const { return duration_; }
    Node* getTarget() const { return target_; }
    // How long, from `into` seconds into the action, it will change nothing
    // and call nothing: a delay waits, a fade does not. The frame loop may
    // sleep that long. 0 when the next frame may bring a change.
    virtual double quietFor(double into) const {
        (void)into;
        return 0;
    }
    // The quiet time from where the action stands now.
    double quietNow() const { return firstStep_ ? 0 : quietFor(elapsed_); }

protected:
    explicit Action(float duration) : duration_(duration < 0 ? 0 : duration) {}

    // How much earlier than its duration an action counts as due. Frame
    // lengths and durations are floats, each a hair off its decimal value;
    // without the slack a 1 s fade could end a frame late, after a timeline
    // started later that falls due in the same frame.
    static constexpr double kSlack = 1e-5;

    Node* target_ = nullptr;
    float duration_ = 0;
    // Summed in double: thousands of frames of a long delay stay exact.
    double elapsed_ = 0;
    bool firstStep_ = true;
};

// ---- building timelines ---------------------------------------------------
// Each answers a new action in the release pool; `runAction` retains it.

Action* delay(float seconds);
Action* call(std::function<void()> fn);
Action* sequence(std::initializer_list<Action*> steps);
Action* sequence(const std::vector<Action*>& steps);
Action* spawn(std::initializer_list<Action*> actions);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* fadeTo(float seconds, std::uint8_t opacity);
Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 delta);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* rotateTo(float seconds, float degrees);
Action* repeat(Action* action, unsigned times);
Action* repeatForever(Action* action);
// Eases in and out with the given rate (the game uses 2).
Action* easeInOut(Action* action, float rate);
Action* show();
Action* hide();
Action* removeSelf();

// Runs the actions of every running node, in the order they were started.
class ActionManager {
public:
    static ActionManager& get();

    void add(Action* action, Node* target);
    void removeAllFromTarget(Node* target);
    std::size_t countForTarget(const Node* target) const;
    std::size_t size() const;
    // The shortest quiet time of the actions of running nodes (see
    // Action::quietFor); infinite when there are none.
    double quietFor() const;

    // One frame: every action of a running node advances by dt.
    void step(float dt);
    // Gives the actions started since the last step their first step of
    // zero time, so that their start state shows in this frame's picture.
    void settleNew();
    void clear();

private:
    struct Entry {
        Counted<Action> action;
        Node* target;
        bool alive;
        bool fresh;
    };
    // Drops finished entries. Letting an action go can free a node its
    // callback held, and that node's teardown comes back here, so the list
    // is made whole before anything is released.
    void compact();

    std::vector<Entry> entries_;
    int depth_ = 0;
};

}  // namespace eng

/*
 * Changes nodes over time. ActionManager::add() starts an action on its node, and step() then
 * advances it frame by frame, turning seconds into a progress from 0 to 1 that update() applies.
 * Containers such as Sequence pass update() on to their parts, never step(), so a part's state has
 * to follow from the progress it is given. stop() cuts an action off from its node, which is why
 * target_ is tested after callbacks. Actions are reference counted: the factories hand them to the
 * autorelease pool, and containers and the manager hold their own references.
 */
#include "engine/Action.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

// ---- the base ----------------------------------------------------------------

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
    firstStep_ = true;
}

void Action::step(float dt) {
    // The first step ignores dt, so an action shows its start state before it moves. With a length
    // of 1 and steps of 0.25, the progress goes 0, 0.25, 0.5 and so on.
    if (firstStep_) {
        firstStep_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    // The slack absorbs rounding in the summed frame times. An action of no length is due at its
    // first step, so the division below is not reached with 0.
    const bool due = elapsed_ >= duration_ - kSlack;
    update(due ? 1.0f : static_cast<float>(elapsed_ / duration_));
}

// Not done before the first step, or an action of no length would end without its update.
bool Action::isDone() const { return !firstStep_ && elapsed_ >= duration_ - kSlack; }

namespace {

// Interval actions whose state is a function of progress alone.
class Delay final : public Action {
public:
    explicit Delay(float d) : Action(d) {}
    void update(float) override {}
    // Seconds from `into` in which nothing will change: a delay of 2 that is 0.5 in answers just
    // under 1.5.
    double quietFor(double into) const override { return std::max(0.0, duration_ - kSlack - into); }
};

// Runs its function once per start. start() clears the mark, so inside a repeat it runs again in
// each round.
class Call final : public Action {
public:
    explicit Call(std::function<void()> fn) : Action(0), fn_(std::move(fn)) {}
    void start(Node* target) override {
        Action::start(target);
        done_ = false;
    }
    void update(float t) override {
        if (t >= 1.0f && !done_) {
            done_ = true;
            // Keep the callback alive even if it removes this action's node.
            auto fn = fn_;
            if (fn) fn();
        }
    }

private:
    std::function<void()> fn_;
    bool done_ = false;
};

class FadeTo final : public Action {
public:
    FadeTo(float d, std::uint8_t to) : Action(d), to_(to) {}
    void start(Node* target) override {
        Action::start(target);
        // Read at the start and not when the action is made, so in a sequence the fade goes on
        // from whatever the earlier steps left.
        from_ = target->getOpacity();
    }
    void update(float t) override {
        if (!target_) return;
        const float v = from_ + (to_ - from_) * t;
        // The end value is set exactly, and code that waits for an opacity of 255 depends on that.
        // Between the ends the value is rounded: from 255 to 0 at progress 0.25 gives 191.25,
        // stored as 191.
        target_->setOpacity(t >= 1.0f ? to_ : static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))));
    }

private:
    std::uint8_t to_;
    float from_ = 0;
};

class MoveTo final : public Action {
public:
    MoveTo(float d, Vec2 to) : Action(d), to_(to) {}
    void start(Node* target) override {
        Action::start(target);
        from_ = target->getPosition();
    }
    void update(float t) override {
        // Sets the position outright, so another move running on the same node is overwritten and
        // not added to.
        if (target_) target_->setPosition(t >= 1.0f ? to_ : from_ + (to_ - from_) * t);
    }

private:
    Vec2 to_, from_;
};

// Relative moves add up: each one applies only the change since its last
// update, so two running on one node move it by the sum.
class MoveBy final : public Action {
public:
    MoveBy(float d, Vec2 delta) : Action(d), delta_(delta) {}
    void start(Node* target) override {
        Action::start(target);
        // Starting afresh counts from the node's present place: a move by 100 repeated 3 times
        // goes 300.
        applied_ = {};
    }
    void update(float t) override {
        if (!target_) return;
        // For a move by 100, progress 0.25 and then 0.5 applies 25 and then another 25.
        const Vec2 want = delta_ * t;
        target_->setPosition(target_->getPosition() + (want - applied_));
        applied_ = want;
    }

private:
    Vec2 delta_, applied_;
};

class ScaleTo final : public Action {
public:
    ScaleTo(float d, float sx, float sy) : Action(d), toX_(sx), toY_(sy) {}
    void start(Node* target) override {
        Action::start(target);
        fromX_ = target->getScaleX();
        fromY_ = target->getScaleY();
    }
    void update(float t) override {
        if (!target_) return;
        if (t >= 1.0f) {
            target_->setScale(toX_, toY_);
        } else {
            target_->setScale(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t);
        }
    }

private:
    float toX_, toY_, fromX_ = 1, fromY_ = 1;
};

// The turn is taken literally: 0 to 720 degrees spins twice.
class RotateTo final : public Action {
public:
    RotateTo(float d, float to) : Action(d), to_(to) {}
    void start(Node* target) override {
        Action::start(target);
        from_ = target->getRotation();
    }
    void update(float t) override {
        if (target_) target_->setRotation(t >= 1.0f ? to_ : from_ + (to_ - from_) * t);
    }

private:
    float to_, from_ = 0;
};

class Instant final : public Action {
public:
    enum class Kind { Show, Hide, RemoveSelf };
    explicit Instant(Kind kind) : Action(0), kind_(kind) {}
    void start(Node* target) override {
        Action::start(target);
        done_ = false;
    }
    void update(float t) override {
        if (t < 1.0f || done_ || !target_) return;
        // Marked before acting, because removing the node can lead back to this action through
        // stop().
        done_ = true;
        switch (kind_) {
            case Kind::Show: target_->setVisible(true); break;
            case Kind::Hide: target_->setVisible(false); break;
            case Kind::RemoveSelf: target_->removeFromParent(); break;
        }
    }

private:
    Kind kind_;
    bool done_ = false;
};

// Steps in turn. Each step starts (and reads its start values) when the
// time reaches it, and is finished exactly (update(1)) before the next one.
class Sequence final : public Action {
public:
    // The base is initialised first, so total() reads the steps before they are moved away.
    explicit Sequence(std::vector<Counted<Action>> steps) : Action(total(steps)), steps_(std::move(steps)) {}
    void start(Node* target) override {
        Action::start(target);
        current_ = 0;
        started_ = false;
    }
    // Stopping reaches every part: a callback that removes the node stops
    // the steps after it, however deep the sequence sits.
    void stop() override {
        for (auto& s : steps_) s->stop();
        Action::stop();
    }
    void update(float t) override {
        const double now = static_cast<double>(t) * duration_;
        double begin = 0;
        // One long frame may finish several steps. With a delay of 0.5 and a fade of 1, progress
        // 0.5 means 0.75 seconds: the delay is finished, the fade starts in the same call and gets
        // 0.25.
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            Action* s = steps_[i];
            const double end = begin + s->getDuration();
            if (i < current_) {
                begin = end;
                continue;
            }
            if (!started_) {
                // An earlier step's callback may have stopped the sequence; the steps after it
                // must then not start.
                if (!target_) return;
                s->start(target_);
                started_ = true;
            }
            // At full progress the remaining steps are finished whatever the rounded sums say. A
            // step of no length counts as finished when reached, so it is not divided by.
            const bool finished = t >= 1.0f || now >= end - kSlack;
            s->update(finished ? 1.0f : static_cast<float>((now - begin) / s->getDuration()));
            if (!finished) return;
            ++current_;
            started_ = false;
            begin = end;
        }
    }

    // The step in progress (or about to start) decides.
    double quietFor(double into) const override {
        if (current_ >= steps_.size()) return 0;
        double begin = 0;
        // Turns the sequence's time into the step's own: 0.7 seconds in, after a first step of
        // 0.5, the second step is asked about 0.2.
        for (std::size_t i = 0; i < current_; ++i) begin += steps_[i]->getDuration();
        return steps_[current_]->quietFor(into - begin);
    }

private:
    static float total(const std::vector<Counted<Action>>& steps) {
        float d = 0;
        for (const auto& s : steps) d += s->getDuration();
        return d;
    }
    std::vector<Counted<Action>> steps_;
    std::size_t current_ = 0;
    bool started_ = false;
};

// Runs its actions side by side, each at its own length, and lasts as long as the longest.
class Spawn final : public Action {
public:
    explicit Spawn(std::vector<Counted<Action>> actions) : Action(longest(actions)), actions_(std::move(actions)) {}
    void start(Node* target) override {
        Action::start(target);
        for (auto& a : actions_) a->start(target);
        finished_.assign(actions_.size(), false);
    }
    void stop() override {
        for (auto& a : actions_) a->stop();
        Action::stop();
    }
    void update(float t) override {
        const double now = static_cast<double>(t) * duration_;
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            // A finished part is left alone, so it does not go on writing its end value while
            // longer parts run.
            if (finished_[i]) continue;
            Action* a = actions_[i];
            const bool done = t >= 1.0f || now >= a->getDuration() - kSlack;
            // With parts of 1 and 2 seconds, progress 0.5 is 1 second: the first is finished and
            // the second gets 0.5.
            a->update(done ? 1.0f : static_cast<float>(now / a->getDuration()));
            finished_[i] = done;
        }
    }

    double quietFor(double into) const override {
        double quiet = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < actions_.size(); ++i)
            if (!finished_[i]) quiet = std::min(quiet, actions_[i]->quietFor(into));
        // Infinity means that no part is unfinished, and then there is no quiet time to promise.
        return std::isinf(quiet) ? 0 : quiet;
    }

private:
    static float longest(const std::vector<Counted<Action>>& actions) {
        float d = 0;
        for (const auto& a : actions) d = std::max(d, a->getDuration());
        return d;
    }
    std::vector<Counted<Action>> actions_;
    std::vector<bool> finished_;
};

// Lasts the inner length times the number of rounds, and restarts the inner action for each round.
class Repeat final : public Action {
public:
    Repeat(Action* inner, unsigned times) : Action(inner->getDuration() * times), inner_(inner), times_(times) {}
    void start(Node* target) override {
        Action::start(target);
        round_ = 0;
        if (times_ > 0) inner_->start(target);
    }
    void stop() override {
        inner_->stop();
        Action::stop();
    }
    void update(float t) override {
        if (times_ == 0 || !target_) return;
        // In seconds, so that the slack means the same as everywhere else.
        const double round = inner_->getDuration();
        const double now = static_cast<double>(t) * duration_;
        // Finish every round that the time has passed, then restart the inner
        // action for the next one (reading its start values again).
        while (round_ < times_ && (t >= 1.0f || now >= (round_ + 1) * round - kSlack)) {
            inner_->update(1.0f);
            ++round_;
            if (!target_) return;  // the round's callback stopped us
            if (round_ < times_) inner_->start(target_);
        }
        // With an inner length of 2 and 3 rounds, 5 seconds finish two rounds and give the third
        // (5 - 4) / 2 = 0.5. An inner action of no length has finished its rounds in the loop
        // above, so this does not divide by 0.
        if (round_ < times_) inner_->update(static_cast<float>((now - round_ * round) / round));
    }

    double quietFor(double into) const override {
        if (times_ == 0 || round_ >= times_) return 0;
        return inner_->quietFor(into - round_ * static_cast<double>(inner_->getDuration()));
    }

private:
    Counted<Action> inner_;
    unsigned times_;
    unsigned round_ = 0;
};

// Keeps its own time in step(), and its update() is empty. Containers call update(), so a loop has
// to be run on a node directly and not as a part of another action.
class RepeatForever final : public Action {
public:
    explicit RepeatForever(Action* inner) : Action(0), inner_(inner) {}
    void start(Node* target) override {
        Action::start(target);
        inner_->start(target);
        into_ = 0;
    }
    void stop() override {
        inner_->stop();
        Action::stop();
    }
    void step(float dt) override {
        if (firstStep_) {
            firstStep_ = false;
            dt = 0;
        }
        const float d = inner_->getDuration();
        if (d <= 0) {
            // A loop of no length would spin for ever in one frame: once a frame.
            inner_->update(1.0f);
            if (target_) inner_->start(target_);
            return;
        }
        into_ += dt;
        while (into_ >= d - kSlack && target_) {
            inner_->update(1.0f);
            // The overshoot is carried into the next round, so the loop does not drift: 1.15
            // seconds into a length of 1 leaves 0.15.
            into_ -= d;
            if (target_) inner_->start(target_);
        }
        // The slack can end a round slightly early and leave into_ just below 0.
        if (target_) inner_->update(static_cast<float>(std::max(0.0, into_) / d));
    }
    void update(float) override {}
    bool isDone() const override { return false; }
    // Its own time is kept in into_, since a loop has no length.
    double quietFor(double) const override { return firstStep_ ? 0 : inner_->quietFor(into_); }

private:
    Counted<Action> inner_;
    double into_ = 0;
};

class EaseInOut final : public Action {
public:
    EaseInOut(Action* inner, float rate) : Action(inner->getDuration()), inner_(inner), rate_(rate) {}
    void start(Node* target) override {
        Action::start(target);
        inner_->start(target);
    }
    void stop() override {
        inner_->stop();
        Action::stop();
    }
    void update(float t) override {
        float u = t * 2;
        // The first half speeds up and the second mirrors it. With a rate of 2, progress 0.25
        // becomes 0.125, 0.5 stays 0.5 and 0.75 becomes 0.875.
        u = u < 1 ? 0.5f * std::pow(u, rate_) : 1.0f - 0.5f * std::pow(2 - u, rate_);
        // Passes exactly 1 at the end, which the inner action needs to finish.
        inner_->update(t >= 1.0f ? 1.0f : u);
    }

private:
    Counted<Action> inner_;
    float rate_;
};

// Takes a reference to each action, so the parts outlive the autorelease pool. Null entries are
// dropped, which lets the answer of a factory given null stand in a list.
std::vector<Counted<Action>> hold(std::initializer_list<Action*> list) {
    std::vector<Counted<Action>> out;
    for (Action* a : list)
        if (a) out.emplace_back(a);
    return out;
}

// The pool gives up the first reference later. An action that is not run needs no cleanup, but one
// kept for later must be held by a Counted.
template <class T, class... Args>
Action* pooled(Args&&... args) {
    Action* a = new T(std::forward<Args>(args)...);
    a->autorelease();
    return a;
}

}  // namespace

Action* delay(float seconds) { return pooled<Delay>(seconds); }
Action* call(std::function<void()> fn) { return pooled<Call>(std::move(fn)); }
Action* sequence(std::initializer_list<Action*> steps) { return pooled<Sequence>(hold(steps)); }
Action* sequence(const std::vector<Action*>& steps) {
    std::vector<Counted<Action>> out;
    for (Action* a : steps)
        if (a) out.emplace_back(a);
    return pooled<Sequence>(std::move(out));
}
Action* spawn(std::initializer_list<Action*> actions) { return pooled<Spawn>(hold(actions)); }
// Fades from the current opacity, not from 0: on an opaque node it changes nothing but still takes
// its time.
Action* fadeIn(float seconds) { return pooled<FadeTo>(seconds, std::uint8_t{255}); }
Action* fadeOut(float seconds) { return pooled<FadeTo>(seconds, std::uint8_t{0}); }
Action* fadeTo(float seconds, std::uint8_t opacity) { return pooled<FadeTo>(seconds, opacity); }
Action* moveTo(float seconds, Vec2 position) { return pooled<MoveTo>(seconds, position); }
Action* moveBy(float seconds, Vec2 delta) { return pooled<MoveBy>(seconds, delta); }
Action* scaleTo(float seconds, float scale) { return pooled<ScaleTo>(seconds, scale, scale); }
Action* scaleTo(float seconds, float sx, float sy) { return pooled<ScaleTo>(seconds, sx, sy); }
Action* rotateTo(float seconds, float degrees) { return pooled<RotateTo>(seconds, degrees); }
// Wrapping nothing answers nothing, which runAction ignores.
Action* repeat(Action* action, unsigned times) { return action ? pooled<Repeat>(action, times) : nullptr; }
Action* repeatForever(Action* action) { return action ? pooled<RepeatForever>(action) : nullptr; }
Action* easeInOut(Action* action, float rate) { return action ? pooled<EaseInOut>(action, rate) : nullptr; }
Action* show() { return pooled<Instant>(Instant::Kind::Show); }
Action* hide() { return pooled<Instant>(Instant::Kind::Hide); }
Action* removeSelf() { return pooled<Instant>(Instant::Kind::RemoveSelf); }

// ---- the manager -------------------------------------------------------------

ActionManager& ActionManager::get() {
    static ActionManager manager;
    return manager;
}

void ActionManager::add(Action* action, Node* target) {
    // The start values are read now, when the action is run.
    action->start(target);
    // Both marks start true: the entry is alive, and it is fresh until it has had its first step.
    entries_.push_back({Counted<Action>(action), target, true, true});
}

void ActionManager::removeAllFromTarget(Node* target) {
    for (auto& e : entries_) {
        if (e.alive && e.target == target) {
            // Entries are marked dead and not erased, since this may be called from a callback
            // while step() or settleNew() walks the list by index. The outermost walk removes them
            // when it ends.
            e.alive = false;
            e.action->stop();
        }
    }
    if (depth_ == 0) compact();
}

std::size_t ActionManager::countForTarget(const Node* target) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [&](const Entry& e) { return e.alive && e.target == target; }));
}

std::size_t ActionManager::size() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.alive; }));
}

// Seconds until some running action changes something. A fresh entry answers 0 because its first
// step is still due; infinity means that nothing is running.
double ActionManager::quietFor() const {
    double quiet = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries_) {
        if (!e.alive || !e.target->isRunning()) continue;
        quiet = std::min(quiet, e.fresh ? 0.0 : e.action->quietNow());
        if (quiet <= 0) return 0;
    }
    return quiet;
}

void ActionManager::step(float dt) {
    ++depth_;
    // Index loop: callbacks may append entries, which then wait for
    // settleNew() or the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].alive || !entries_[i].target->isRunning()) continue;
        // These two references keep the action and its node alive when a callback removes the
        // node. The entry is read by index each time because a callback that adds actions can move
        // the list in memory.
        Counted<Action> action = entries_[i].action;
        Counted<Node> target(entries_[i].target);
        const bool fresh = entries_[i].fresh;
        // Cleared before stepping, so a settleNew() called from a callback does not give it a
        // second first step.
        entries_[i].fresh = false;
        // A fresh action gets its zero step and then dt in the same frame: with a dt of 0.25 it
        // ends the frame 0.25 in.
        action->step(fresh ? 0.0f : dt);
        // A fresh action has had its zero step; the frame's time still counts.
        if (fresh && !action->isDone() && entries_[i].alive) action->step(dt);
        // If the entry died during the step, removeAllFromTarget() has already stopped the action.
        if (entries_[i].alive && action->isDone()) {
            entries_[i].alive = false;
            action->stop();
        }
    }
    --depth_;
    if (depth_ == 0) compact();
}

// Gives fresh actions their zero step without passing time, so instant ones finish here. Unlike
// step(), it reads the list size anew in each turn, and so also reaches entries that callbacks add
// meanwhile.
void ActionManager::settleNew() {
    ++depth_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].alive || !entries_[i].fresh || !entries_[i].target->isRunning()) continue;
        entries_[i].fresh = false;
        Counted<Action> action = entries_[i].action;
        Counted<Node> target(entries_[i].target);
        action->step(0.0f);
        if (entries_[i].alive && action->isDone()) {
            entries_[i].alive = false;
            action->stop();
        }
    }
    --depth_;
    if (depth_ == 0) compact();
}

void ActionManager::compact() {
    std::vector<Entry> live, dead;
    for (Entry& e : entries_) (e.alive ? live : dead).push_back(std::move(e));
    // The live list is in place before the dead entries are released. Freeing a callback can free
    // nodes it held, and those may come back to the manager.
    entries_.swap(live);
    dead.clear();
}

void ActionManager::clear() {
    std::vector<Entry> all;
    // Emptied first for the same reason: whatever stopping or freeing sets off finds a list that
    // is not being walked.
    all.swap(entries_);
    for (auto& e : all) e.action->stop();
    all.clear();
}

}  // namespace eng

/*
 * Keeps two lists, nodes to update and timers counting down to a callback, and walks each one in
 * its own step. The loops go by index, so cancelling in the middle of a step only marks an entry
 * dead; depth_ counts the steps in progress, and purge drops the dead once it is back at 0.
 * Entries hold plain node pointers, so a node must be unscheduled before it is destroyed.
 */
#include "engine/Scheduler.h"

#include "engine/Node.h"

#include <algorithm>
#include <limits>

namespace eng {

Scheduler& Scheduler::get() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::scheduleUpdate(Node* node) {
    for (auto& u : updates_) {
        if (u.node == node) {
            // Revives an entry cancelled earlier in the same step, so the node keeps its place and
            // does not get a second entry.
            u.alive = true;
            return;
        }
    }
    updates_.push_back({node, true});
}

void Scheduler::unscheduleUpdate(Node* node) {
    for (auto& u : updates_)
        if (u.node == node) u.alive = false;
    if (depth_ == 0) purge();
}

bool Scheduler::isUpdateScheduled(const Node* node) const {
    return std::any_of(updates_.begin(), updates_.end(), [&](const Update& u) { return u.alive && u.node == node; });
}

void Scheduler::schedule(const void* owner, const Node* node, const std::string& key, std::function<void(float)> fn,
                         float interval, int repeats, float delay) {
    unschedule(owner, key);
    // A delay of 0 or less means one interval: interval 0.5 with delay 0 first fires after 0.5
    // seconds.
    timers_.push_back({owner, node, key, std::move(fn), std::max(0.0f, interval), repeats,
                       delay > 0 ? delay : std::max(0.0f, interval), 0, true});
}

void Scheduler::unschedule(const void* owner, const std::string& key) {
    for (auto& t : timers_)
        if (t.owner == owner && t.key == key) t.alive = false;
    if (depth_ == 0) purge();
}

void Scheduler::unscheduleAll(const void* owner) {
    for (auto& t : timers_)
        if (t.owner == owner) t.alive = false;
    if (depth_ == 0) purge();
}

bool Scheduler::isScheduled(const void* owner, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.alive && t.owner == owner && t.key == key; });
}

void Scheduler::stepUpdates(float dt) {
    ++depth_;
    // Entries added by an update lie past this count and wait for the next step.
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!updates_[i].alive) continue;
        Node* node = updates_[i].node;
        if (!node->isRunning()) continue;
        Counted<Node> keep(node);
        node->update(dt);
    }
    --depth_;
    if (depth_ == 0) purge();
}

void Scheduler::stepTimers(float dt) {
    ++depth_;
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!timers_[i].alive) continue;
        if (timers_[i].node && !timers_[i].node->isRunning()) continue;
        timers_[i].untilNext -= dt;
        timers_[i].sinceLast += dt;
        // Due within a sliver of a frame counts as due (see Timer).
        if (timers_[i].untilNext > 1e-5) continue;
        const auto elapsed = static_cast<float>(timers_[i].sinceLast);
        timers_[i].sinceLast = 0;
        // Adding to the remainder keeps the rhythm: with interval 0.1 and frames of 0.03, the
        // fourth frame leaves -0.02 and the next wait is 0.08. A timer fires at most once a step,
        // so after a long frame it catches up over the following ones.
        timers_[i].untilNext += timers_[i].interval > 0 ? timers_[i].interval : 0;
        // Settled before the call, so a callback may schedule the same key afresh. Repeats of 2
        // gives three calls: 2 to 1, 1 to 0, then dead; -1 matches neither branch and goes on.
        if (timers_[i].repeats == 0) {
            timers_[i].alive = false;
        } else if (timers_[i].repeats > 0) {
            --timers_[i].repeats;
        }
        Counted<Node> keep(const_cast<Node*>(timers_[i].node));
        // A callback that schedules can also make timers_ grow and move the entry, so the copy is
        // what runs.
        auto fn = timers_[i].fn;  // the callback may unschedule itself
        fn(elapsed);
    }
    --depth_;
    if (depth_ == 0) purge();
}

double Scheduler::quietFor() const {
    for (const Update& u : updates_)
        if (u.alive && u.node->isRunning()) return 0;
    double quiet = std::numeric_limits<double>::infinity();
    for (const Timer& t : timers_) {
        if (!t.alive || (t.node && !t.node->isRunning())) continue;
        // Due when untilNext, counted down a frame at a time, reaches the
        // sliver of stepTimers.
        quiet = std::min(quiet, std::max(0.0, t.untilNext - 1e-5));
    }
    return quiet;
}

void Scheduler::purge() {
    std::erase_if(updates_, [](const Update& u) { return !u.alive; });
    std::vector<Timer> live, dead;
    for (Timer& t : timers_) (t.alive ? live : dead).push_back(std::move(t));
    timers_.swap(live);
    dead.clear();
}

void Scheduler::clear() {
    updates_.clear();
    // The list is emptied before the callbacks are destroyed, so a teardown that unschedules from
    // there walks a whole, empty list.
    std::vector<Timer> all;
    all.swap(timers_);
    all.clear();
}

}  // namespace eng

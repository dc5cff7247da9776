// Per-frame steps and repeating timers. Scheduling is idempotent and safe
// from inside any callback, the step being cancelled included.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Node;

class Scheduler {
public:
    static Scheduler& get();

    // A node's `update(dt)` every frame. Scheduling twice keeps one entry.
    void scheduleUpdate(Node* node);
    void unscheduleUpdate(Node* node);
    bool isUpdateScheduled(const Node* node) const;

    // A callback every `interval` seconds (0: every frame), `repeats` extra
    // times after the first (-1: for ever), first after `delay`. The owner
    // is any pointer; if it is a node, the timer waits while the node is
    // not running. Scheduling the same owner and key again replaces it.
    void schedule(const void* owner, const Node* node, const std::string& key,
                  std::function<void(float)> fn, float interval, int repeats, float delay);
    void unschedule(const void* owner, const std::string& key);
    void unscheduleAll(const void* owner);
    bool isScheduled(const void* owner, const std::string& key) const;

    void stepUpdates(float dt);
    void stepTimers(float dt);
    // Seconds until a step or timer of a running node is due: 0 while any
    // per-frame step is scheduled, infinite when nothing is.
    double quietFor() const;
    void clear();

private:
    struct Update {
        Node* node;
        bool alive;
    };
    struct Timer {
        const void* owner;
        const Node* node;
        std::string key;
        std::function<void(float)> fn;
        // In double: a timer summing float frames for minutes must still fire
        // in the frame it is due.
        double interval;
        int repeats;
        double untilNext;
        double sinceLast;
        bool alive;
    };
    // Drops dead entries. A callback let go may free a node it held, whose
    // teardown comes back here, so the lists are whole before that happens.
    void purge();

    std::vector<Update> updates_;
    std::vector<Timer> timers_;
    int depth_ = 0;
};

}  // namespace eng

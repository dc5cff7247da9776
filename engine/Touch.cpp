#include "engine/Touch.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace eng {

namespace {
using Listeners = std::vector<Counted<TouchListener>>;

// Moves the listeners that match out of the list and answers them. The
// caller lets them go only once its lists are whole again: a listener's
// handlers may hold the last reference to a node, whose teardown calls
// back into the dispatcher.
template <class Match>
Listeners takeOut(Listeners& list, Match match) {
    Listeners kept, out;
    for (auto& l : list) (match(l.get()) ? out : kept).push_back(std::move(l));
    list.swap(kept);
    return out;
}
}  // namespace

TouchDispatcher& TouchDispatcher::get() {
    static TouchDispatcher dispatcher;
    return dispatcher;
}

void TouchDispatcher::add(TouchListener* listener, Node* node) {
    if (!listener || !node) return;
    if (listener->registered_) remove(listener);
    listener->node_ = node;
    listener->registered_ = true;
    listeners_.emplace_back(listener);
}

void TouchDispatcher::remove(TouchListener* listener) {
    if (!listener) return;
    listener->registered_ = false;
    Listeners gone = takeOut(listeners_, [&](const TouchListener* l) { return l == listener; });
}

void TouchDispatcher::removeAllFor(const Node* node) {
    auto ofNode = [&](const TouchListener* l) { return l->node_ == node; };
    Listeners gone = takeOut(listeners_, ofNode);
    for (auto& l : gone) l->registered_ = false;
    // A node that leaves mid-touch gets nothing more of it.
    for (auto& [finger, active] : active_) {
        (void)finger;
        for (auto& l : takeOut(active.claimed, ofNode)) gone.push_back(std::move(l));
    }
}

void TouchDispatcher::began(int finger, Vec2 location) {
    // A finger that went down twice without coming up: the first stream ends.
    if (active_.count(finger)) cancelled(finger, location);
    Scene* scene = Director::get().getRunningScene();
    if (!scene || Director::get().isTransitioning()) return;

    // Everyone who could hear this touch, ranked by the drawing order; the
    // ranking is taken now, so a listener added while we ask waits.
    const std::vector<Node*> order = Director::drawingOrder(scene);
    std::unordered_map<const Node*, std::size_t> rank;
    rank.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) rank[order[i]] = i;

    std::vector<std::pair<std::size_t, Counted<TouchListener>>> asked;
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        auto it = rank.find(listeners_[i]->node_);
        if (it == rank.end()) continue;
        asked.emplace_back(it->second, listeners_[i]);
    }
    std::stable_sort(asked.begin(), asked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    Active active;
    active.touch = {finger, location, location, location};
    for (auto& [r, listener] : asked) {
        (void)r;
        if (!listener->registered_ || !listener->enabled_ || !listener->onBegan) continue;
        if (!listener->node_->isRunning()) continue;
        // The handler may remove its node, or change the scene under it.
        Counted<Node> hold(listener->node_);
        if (!listener->onBegan(active.touch)) continue;
        active.claimed.push_back(listener);
        if (listener->swallow_) break;
    }
    if (active.claimed.empty()) return;
    active_[finger] = std::move(active);
    // A press that changed the screen (a key that starts the fade as it goes
    // down) ends here: its moves and release belong to no screen.
    if (Director::get().isTransitioning() || Director::get().getRunningScene() != scene) cancelled(finger, location);
}

void TouchDispatcher::deliver(int finger, Vec2 location, int phase) {
    auto it = active_.find(finger);
    if (it == active_.end()) return;
    Touch& touch = it->second.touch;
    touch.previous = touch.location;
    touch.location = location;
    Touch copy = touch;
    std::vector<Counted<TouchListener>> claimed = it->second.claimed;
    if (phase != 0) active_.erase(it);
    for (auto& listener : claimed) {
        if (!listener->registered_) continue;
        Counted<Node> hold(listener->node_);
        switch (phase) {
            case 0: if (listener->onMoved) listener->onMoved(copy); break;
            case 1: if (listener->onEnded) listener->onEnded(copy); break;
            default: if (listener->onCancelled) listener->onCancelled(copy); break;
        }
    }
}

void TouchDispatcher::moved(int finger, Vec2 location) { deliver(finger, location, 0); }
void TouchDispatcher::ended(int finger, Vec2 location) { deliver(finger, location, 1); }
void TouchDispatcher::cancelled(int finger, Vec2 location) { deliver(finger, location, 2); }

void TouchDispatcher::cancelAll() {
    std::vector<std::pair<int, Vec2>> fingers;
    for (auto& [finger, active] : active_) fingers.emplace_back(finger, active.touch.location);
    for (auto& [finger, location] : fingers) cancelled(finger, location);
}

void TouchDispatcher::clear() {
    Listeners gone;
    gone.swap(listeners_);
    for (auto& l : gone) l->registered_ = false;
    std::map<int, Active> touches;
    touches.swap(active_);
}

}  // namespace eng

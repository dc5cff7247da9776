#include "engine/Touch.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace eng {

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
    std::erase_if(listeners_, [&](const Counted<TouchListener>& l) { return l.get() == listener; });
}

void TouchDispatcher::removeAllFor(const Node* node) {
    for (auto& l : listeners_)
        if (l->node_ == node) l->registered_ = false;
    std::erase_if(listeners_, [&](const Counted<TouchListener>& l) { return l->node_ == node; });
    // A node that leaves mid-touch gets nothing more of it.
    for (auto& [finger, active] : active_) {
        (void)finger;
        std::erase_if(active.claimed, [&](const Counted<TouchListener>& l) { return l->node_ == node; });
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
        if (!listener->onBegan(active.touch)) continue;
        active.claimed.push_back(listener);
        if (listener->swallow_) break;
    }
    if (!active.claimed.empty()) active_[finger] = std::move(active);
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
    for (auto& l : listeners_) l->registered_ = false;
    listeners_.clear();
    active_.clear();
}

}  // namespace eng

// One-by-one touch listeners.
//
// When a finger goes down, the listeners of the running scene are asked in
// the reverse of the drawing order (the one drawn on top first). A listener
// that answers true to `onBegan` claims the touch and gets its moves, its
// end or its cancel; a claiming listener that swallows keeps the touch from
// every listener beneath. Listeners added while a touch is being handed out
// do not see that touch. Each finger is its own stream.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <functional>
#include <map>
#include <vector>

namespace eng {

class Node;

struct Touch {
    int id = 0;          // the finger
    Vec2 location;       // scene coordinates, design points
    Vec2 previous;       // where it was at the last event
    Vec2 start;          // where it went down
};

class TouchListener : public Ref {
public:
    static TouchListener* create() { return eng::create<TouchListener>(); }
    bool init() { return true; }

    std::function<bool(Touch&)> onBegan;
    std::function<void(Touch&)> onMoved;
    std::function<void(Touch&)> onEnded;
    std::function<void(Touch&)> onCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }

private:
    friend class TouchDispatcher;
    Node* node_ = nullptr;
    bool swallow_ = false;
    bool enabled_ = true;
    bool registered_ = false;
};

class TouchDispatcher {
public:
    static TouchDispatcher& get();

    // Attaches a listener to a node: it is asked at the node's place in the
    // drawing order while the node is in the running scene, and it leaves
    // when the node leaves the tree.
    void add(TouchListener* listener, Node* node);
    void remove(TouchListener* listener);
    void removeAllFor(const Node* node);
    std::size_t listenerCount() const { return listeners_.size(); }

    // Input from the host, in scene coordinates.
    void began(int finger, Vec2 location);
    void moved(int finger, Vec2 location);
    void ended(int finger, Vec2 location);
    void cancelled(int finger, Vec2 location);
    // Cancels every touch in progress (a scene change, the app leaving).
    void cancelAll();

    // Whether any finger is down.
    bool hasActiveTouches() const { return !active_.empty(); }
    void clear();

private:
    struct Active {
        Touch touch;
        std::vector<Counted<TouchListener>> claimed;
    };
    void deliver(int finger, Vec2 location, int phase);

    std::vector<Counted<TouchListener>> listeners_;
    std::map<int, Active> active_;
};

}  // namespace eng

// A touch listener that reads one finger as a gesture: a tap, a long tap
// (a finger resting past a time), or a swipe (a finger moving past a
// distance, in one of four directions). The first gesture recognised wins;
// an owner sets the callbacks it cares for and registers the listener with
// the touch dispatcher like any other.
//
// Long taps are timed on the engine's clock, so a played-back or simulated
// run sees the same gestures as a live one.
#pragma once

#include "engine/Geometry.h"
#include "engine/Touch.h"

#include <functional>

class EventListenerGesture : public eng::TouchListener {
public:
    enum class SwipeDirection : int { UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };

    static EventListenerGesture* create() { return eng::create<EventListenerGesture>(); }
    bool init();
    ~EventListenerGesture() override;

    std::function<void(eng::Vec2)> onTap;
    std::function<void(eng::Vec2)> onLongTapBegan;
    std::function<void(eng::Vec2)> onLongTapEnded;
    std::function<void(SwipeDirection)> onSwipe;

    // Values of 0 or less (or not a number) are refused with a log line.
    void setLongTapThreshouldSeconds(const float& seconds);
    void setSwipeThreshouldDistance(const float& distance);
    float getLongTapThreshouldSeconds() const { return longTapSeconds; }
    float getSwipeThreshouldDistance() const { return swipeDistance; }

    // Whether the listener can work: it needs its began handler.
    bool checkAvailable();
    // A fresh listener with the same callbacks and thresholds; null on failure.
    EventListenerGesture* clone();

    // The timer step that notices a finger resting long enough.
    void _updateInTouch(float dt);

private:
    enum Gesture : int { NONE = 0, LONG_TAP = 2, SWIPE = 3 };

    bool began(eng::Touch& touch);
    void moved(eng::Touch& touch);
    void ended(eng::Touch& touch);
    void cancelled(eng::Touch& touch);
    void stopTracking();

    float longTapSeconds = 0.1f;
    float swipeDistance = 10.0f;
    double startTime = 0;  // engine seconds
    eng::Vec2 startLocation;
    eng::Vec2 currentLocation;
    int recognized = NONE;
    bool inTouch = false;
};

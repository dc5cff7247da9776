/*
 * Sorts one finger's touch into a tap, a long tap or a swipe and calls the matching callback. A
 * touch starts in began with recognized at NONE; then either the timer sets LONG_TAP or moved sets
 * SWIPE, and whichever comes first holds until the touch is over. A touch that ends still at NONE
 * is a tap. Both ended and cancelled go through stopTracking, which readies the listener for the
 * next touch.
 */
#include "Common/EventListenerGesture.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <cstdlib>

namespace {
const std::string TIMER = "_updateInTouch";
constexpr float TIMER_INTERVAL = 0.05f;

// A cut toward zero and then made positive: a move of 10.9 points is 10.
int wholeMagnitude(float delta) { return std::abs(static_cast<int>(delta)); }
}  // namespace

bool EventListenerGesture::init() {
    if (!eng::TouchListener::init()) return false;
    // These handlers capture this object's address, so they are valid only as long as it lives.
    onBegan = [this](eng::Touch& t) { return began(t); };
    onMoved = [this](eng::Touch& t) { moved(t); };
    onEnded = [this](eng::Touch& t) { ended(t); };
    onCancelled = [this](eng::Touch& t) { cancelled(t); };
    return true;
}

// The timer holds this listener as its owner: it must not outlive it.
EventListenerGesture::~EventListenerGesture() { eng::Scheduler::get().unscheduleAll(this); }

void EventListenerGesture::setLongTapThreshouldSeconds(const float& seconds) {
    // Zero, negative and NaN values fail this test, and the former threshold stays.
    if (seconds > 0) {
        longTapSeconds = seconds;
    } else {
        eng::log("%s : %s", "setLongTapThreshouldSeconds", "EventListenerGesture::LongTapThreshouldTime can set over 0.0f!");
    }
}

void EventListenerGesture::setSwipeThreshouldDistance(const float& distance) {
    if (distance > 0) {
        swipeDistance = distance;
    } else {
        eng::log("%s : %s", "setSwipeThreshouldDistance", "EventListenerGesture::setSwipeThreshouldDistance can set over 0.0f!");
    }
}

bool EventListenerGesture::checkAvailable() {
    // init fills onBegan, so an empty one means that init has not succeeded.
    if (onBegan) return true;
    eng::reportAssertion("Invalid EventListenerGesture!", "Classes/Common/EventListenerGesture", "checkAvailable", 155);
    return false;
}

EventListenerGesture* EventListenerGesture::clone() {
    EventListenerGesture* copy = create();
    if (!copy) return nullptr;
    // Only the client's callbacks and thresholds are copied. The touch handlers such as onBegan
    // are left out because they would drive the original listener.
    copy->onTap = onTap;
    copy->onLongTapBegan = onLongTapBegan;
    copy->onLongTapEnded = onLongTapEnded;
    copy->onSwipe = onSwipe;
    copy->longTapSeconds = longTapSeconds;
    copy->swipeDistance = swipeDistance;
    return copy;
}

bool EventListenerGesture::began(eng::Touch& touch) {
    // One finger at a time: a second one is turned away, not queued.
    if (inTouch) return false;
    inTouch = true;
    startTime = eng::Director::get().time();
    startLocation = currentLocation = touch.location;
    // A finger held still sends no moves, so a long tap can only be noticed by a timer.
    eng::Scheduler::get().schedule(this, nullptr, TIMER, [this](float dt) { _updateInTouch(dt); }, TIMER_INTERVAL, -1,
                                   TIMER_INTERVAL);
    return true;
}

void EventListenerGesture::_updateInTouch(float) {
    // Once a gesture is recognised the timer has no more work and removes itself at its next tick.
    if (recognized != NONE) {
        eng::Scheduler::get().unschedule(this, TIMER);
        return;
    }
    const auto held = static_cast<float>(eng::Director::get().time() - startTime);
    // The threshold is tested only at ticks, so a finger lifted after it has passed but before the
    // next tick still counts as a tap.
    if (held > longTapSeconds) {
        recognized = LONG_TAP;
        if (onLongTapBegan) onLongTapBegan(currentLocation);
    }
}

void EventListenerGesture::moved(eng::Touch& touch) {
    // This keeps a long tap from turning into a swipe and makes a swipe report once per touch.
    if (recognized != NONE) return;
    currentLocation = touch.location;
    const float dx = currentLocation.x - startLocation.x;
    const float dy = currentLocation.y - startLocation.y;
    const int across = wholeMagnitude(dx);
    const int along = wholeMagnitude(dy);
    // The comparison is strict and on whole points: with a distance of 10, a move of 10.9 is not
    // yet a swipe and one of 11 is.
    const auto beyond = [this](int magnitude) { return static_cast<float>(magnitude) > swipeDistance; };

    bool found = false;
    SwipeDirection direction{};
    // The larger axis decides. With a distance of 10, dx = -30 and dy = 12 compare as 30 and 12,
    // giving LEFT.
    if (across < along) {
        if (beyond(along)) {
            found = true;
            direction = dy >= 0 ? SwipeDirection::UP : SwipeDirection::DOWN;
        }
    } else if (beyond(across)) {
        // Equal magnitudes count as horizontal.
        found = true;
        direction = dx >= 0 ? SwipeDirection::RIGHT : SwipeDirection::LEFT;
    }
    if (!found) return;
    recognized = SWIPE;
    if (onSwipe) onSwipe(direction);
}

void EventListenerGesture::ended(eng::Touch& touch) {
    // The callbacks get the finger's last movement, as the ending reports it.
    const eng::Vec2 movement{touch.location.x - touch.previous.x, touch.location.y - touch.previous.y};
    // A swipe matches neither branch, since moved has already reported it.
    if (recognized == NONE) {
        if (onTap) onTap(movement);
    } else if (recognized == LONG_TAP) {
        if (onLongTapEnded) onLongTapEnded(movement);
    }
    stopTracking();
}

// No callback is made here, even when a long tap had begun.
void EventListenerGesture::cancelled(eng::Touch&) { stopTracking(); }

void EventListenerGesture::stopTracking() {
    eng::Scheduler::get().unschedule(this, TIMER);
    // Without this reset, began would turn away every later touch. The start time and locations
    // can stay, as began overwrites them.
    recognized = NONE;
    inTouch = false;
}

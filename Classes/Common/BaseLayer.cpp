#include "Common/BaseLayer.h"

#include "Manager/GameManager.h"

bool BaseLayer::init(eng::Color4B colour) {
    if (!eng::ColorLayer::init(colour)) return false;
    listener = eng::TouchListener::create();
    listener->setSwallowTouches(true);
    // Bound through virtual calls, so that a subclass's handlers take effect.
    listener->onBegan = [this](eng::Touch& t) { return onTouchBegan(t); };
    listener->onMoved = [this](eng::Touch& t) { onTouchMoved(t); };
    listener->onEnded = [this](eng::Touch& t) { onTouchEnded(t); };
    listener->onCancelled = [this](eng::Touch& t) { onTouchCancelled(t); };
    eng::TouchDispatcher::get().add(listener, this);
    return true;
}

void BaseLayer::setSwallowTouches(bool swallow) {
    if (listener) listener->setSwallowTouches(swallow);
}

bool BaseLayer::onTouchBegan(eng::Touch& touch) {
    // The rectangle in the parent's space against the scene point, with no
    // conversion: every layer of the game hangs under a parent at the origin.
    return getBoundingBox().contains(touch.location);
}

void BaseLayer::setWidgetEvent(eng::Widget* widget, std::function<void()> action) {
    if (!widget) return;
    widget->setTouchHandler([action = std::move(action)](eng::Widget*, eng::TouchEvent event) {
        if (event != eng::TouchEvent::Ended) return;
        // Asked when the touch ends: a press that began during the memo
        // pad's slide and ends after it still counts.
        GameManager::getInstance();
        if (!GameManager::isTouch) action();
    });
}

#include "Common/BaseLayer.h"

#include "Manager/GameManager.h"

#include <algorithm>
#include <cmath>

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
    // The layer's rectangle as its parent sees it, taken to the screen: for
    // a parent at the origin that is the rectangle itself, and under a moved
    // parent (the room under its holder) the claim still lies where the
    // layer is drawn, so no tap falls through to the view beneath.
    const eng::Rect box = getBoundingBox();
    const eng::Node* parent = getParent();
    if (!parent) return box.contains(touch.location);
    const eng::Affine toWorld = parent->nodeToWorld();
    const eng::Vec2 a = toWorld.apply(box.origin);
    const eng::Vec2 b = toWorld.apply({box.maxX(), box.maxY()});
    const eng::Rect world{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    return world.contains(touch.location);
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

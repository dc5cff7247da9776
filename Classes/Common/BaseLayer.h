// The base of every layer the game puts on screen: a solid-colour layer
// that claims each touch beginning inside its rectangle and keeps it from
// everything drawn beneath. Panels, overlays, close-ups and the touch
// blockers that freeze input during animations are all BaseLayers.
#pragma once

#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/Widgets.h"

#include <functional>

class BaseLayer : public eng::ColorLayer {
public:
    static BaseLayer* create(eng::Color4B colour) { return eng::create<BaseLayer>(colour); }
    static BaseLayer* create() { return create(eng::Color4B{0, 0, 0, 0}); }
    using eng::ColorLayer::init;
    bool init(eng::Color4B colour) override;

    void setSwallowTouches(bool swallow);

    // Runs the action when a touch on the widget ends inside it, unless the
    // memo pad is sliding in at that moment.
    void setWidgetEvent(eng::Widget* widget, std::function<void()> action);

    // The hooks the game screen calls for the layer on top of its stack.
    virtual void touch(eng::Vec2 /*point*/) {}
    virtual void touchMoved(eng::Vec2 /*point*/) {}
    virtual void touchEnded(eng::Vec2 /*point*/) {}
    virtual void touchCanceled(eng::Vec2 /*point*/) {}

protected:
    // The layer's own touch handlers. A touch is claimed when the layer's
    // rectangle, as its parent sees it, holds the touch's scene location.
    virtual bool onTouchBegan(eng::Touch& touch);
    virtual void onTouchMoved(eng::Touch& /*touch*/) {}
    virtual void onTouchEnded(eng::Touch& /*touch*/) {}
    virtual void onTouchCancelled(eng::Touch& /*touch*/) {}

    eng::Counted<eng::TouchListener> listener;
};

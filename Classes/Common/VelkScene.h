// The base of every screen's own layer (title, game screen, ending,
// credits, splash). The touch hooks are where a screen hears the touches
// that its full-screen touch catcher forwards.
#pragma once

#include "engine/Scene.h"

namespace Velk {

class Scene : public eng::Layer {
public:
    virtual void touch(eng::Vec2 /*point*/) {}
    virtual void touchMoved(eng::Vec2 /*point*/) {}
    virtual void touchEnded(eng::Vec2 /*point*/) {}
    virtual void touch(eng::Vec2 /*point*/, int /*index*/) {}
    virtual void touchMoved(eng::Vec2 /*point*/, int /*index*/) {}
    virtual void touchEnded(eng::Vec2 /*point*/, int /*index*/) {}
};

}  // namespace Velk

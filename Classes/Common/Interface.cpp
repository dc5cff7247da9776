/*
 * Forwards touch locations to the screen given by setScene(), which must be called after init(),
 * since init() clears it.
 */
#include "Common/Interface.h"

bool Interface::init() {
    if (!eng::Layer::init()) return false;
    scene_ = nullptr;
    listener_ = eng::TouchListener::create();
    // Not swallowing: every touch goes on to the listeners beneath.
    listener_->setSwallowTouches(false);
    listener_->onBegan = [this](eng::Touch& t) {
        // Without a screen the touch is declined from the start.
        if (!scene_) return false;
        scene_->touch(t.location);
        return true;
    };
    listener_->onMoved = [this](eng::Touch& t) {
        if (scene_) scene_->touchMoved(t.location);
    };
    listener_->onEnded = [this](eng::Touch& t) {
        if (scene_) scene_->touchEnded(t.location);
    };
    eng::TouchDispatcher::get().add(listener_, this);
    return true;
}

// The handlers capture this layer, so the dispatcher must not keep them beyond it.
Interface::~Interface() { eng::TouchDispatcher::get().remove(listener_); }

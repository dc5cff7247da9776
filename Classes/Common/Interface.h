// An invisible full-screen layer that hears every touch and tells one
// screen about it, then lets the touch go on to everything else. The game
// screen uses it to see taps and swipes whatever overlay is open.
#pragma once

#include "Common/VelkScene.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

class Interface : public eng::Layer {
public:
    static Interface* create() { return eng::create<Interface>(); }
    bool init() override;
    ~Interface() override;

    void setScene(Velk::Scene* scene) { scene_ = scene; }

private:
    Velk::Scene* scene_ = nullptr;  // not owned: the screen owns this layer
    eng::Counted<eng::TouchListener> listener_;
};

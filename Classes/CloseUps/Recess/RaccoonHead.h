// The disguised princess's head, close, a leaf on it. Fanned with the
// round fan, the leaf blows off, the head bobs and blinks, and the
// disguise is done: back in the recess she vanishes.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class RaccoonHead : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "RaccoonHead.csb";
    static constexpr float FREEZE_SECONDS = 5.5f;
    static constexpr float BLINK_DELAY = 2.0f;
    static constexpr float LEAVE_DELAY = 4.5f;
    static constexpr float CHEER_DELAY = 1.5f;
    static constexpr unsigned BOUNCES = 8;
    static constexpr unsigned BLINKS = 5;

    static RaccoonHead* create() { return eng::create<RaccoonHead>(); }
    using ObjectLayer::init;
    bool init() override;
    using ObjectLayer::close;
    void close();

private:
    void fan();

    eng::Widget* obj_ = nullptr;     // the eyes shut
    eng::Widget* action_ = nullptr;  // the head fanned, leaf blown off
};

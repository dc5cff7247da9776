// The inkstone and the brush on the chest, close: the ink goes into the
// stone here and wets the brush, and the calligraphy starts over on blank
// papers, written with ink at last.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class Brush : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Brush.csb";
    // The ink's chime is played twice as loud as other sounds are asked
    // for; the sound manager holds every effect to the device's full volume.
    static constexpr float INK_SOUND_FACTOR = 2.0f;

    static Brush* create() { return eng::create<Brush>(); }
    using ObjectLayer::init;
    bool init() override;

private:
    void pourInk();

    eng::Widget* ink_ = nullptr;  // the stone's well: where the ink is used, then the ink in it
    eng::Widget* obj_ = nullptr;  // the brush's wet tip
};

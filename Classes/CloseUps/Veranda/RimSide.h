// The veranda outside the shutters, under the eaves and their six rain
// dolls: the moon with two small rabbits pounding mochi on it, the offering
// stand, the sandals on the step, and later the rabbit lured down from the
// desk and the princess with her shamisen. Each opens its own close-up; the
// moon opens only through the binoculars.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class RimSide : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "RimSide.csb";
    static RimSide* create() { return eng::create<RimSide>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

private:
    // Always there to tap: transparent until the mochi is offered.
    eng::Widget* sanpou_ = nullptr;
    eng::Widget* obj_ = nullptr;
    eng::Widget* moon_ = nullptr;
    eng::Widget* kaguya_ = nullptr;
    eng::Widget* hand_ = nullptr;
    eng::Widget* rabbit_ = nullptr;
};

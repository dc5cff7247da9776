// The offering stand on the veranda, close. The mochi set on it is the
// moon-viewing's offering, and it lures the rabbit off the laptop on the
// desk; only the mochi's being used records it.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class Sanpou : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Sanpou.csb";
    static Sanpou* create() { return eng::create<Sanpou>(); }
    using ObjectLayer::init;
    bool init() override;

    // The mochi on the stand: drawn once offered, and transparent before,
    // so that the empty stand is still the place to tap.
    static void showOffering(eng::Widget* mochi);

private:
    void offer();

    eng::Widget* obj_ = nullptr;
};

// The toy truck's track on the left wall, close. The truck arrives once
// the laptop's button has ordered a parcel, and with it the rabbit courier
// holding the parcel out; the courier stays until the first escape, and
// lets the parcel go once the seal has signed for it. The truck's cargo box
// is the carrier with its two-button lock.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class Track : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Track.csb";
    static Track* create() { return eng::create<Track>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

private:
    // The carrier drawn open; transparent while it is shut, and tappable
    // either way over the cargo box it stands for.
    eng::Widget* open_ = nullptr;
    eng::Widget* rabbit_ = nullptr;  // the courier
    eng::Widget* box_ = nullptr;     // the parcel in the courier's paws
};

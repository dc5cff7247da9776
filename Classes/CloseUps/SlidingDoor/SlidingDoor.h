// The sliding door at the right wall's left end, slid open: the mortar in
// the nook behind it, and the moonlit window over it. Until the first
// escape a rabbit waits by the door for the rice; after it, a little
// rabbit sits at the window, and this view shows where.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class SlidingDoor : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "SlidingDoor.csb";
    static SlidingDoor* create() { return eng::create<SlidingDoor>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

private:
    eng::Widget* usu_ = nullptr;
    eng::Widget* window_ = nullptr;
    eng::Widget* rabbit_ = nullptr;
    // Only a marker: the little rabbit is caught in the window's own view.
    eng::Widget* bonus_ = nullptr;
};

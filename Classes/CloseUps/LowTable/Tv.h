// The television on its stand, close. Nothing on it reacts; the host shows
// its video panel over the screen while it is in view, and the table's
// panel again once the player steps back to the table.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class Tv : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Tv.csb";
    static Tv* create() { return eng::create<Tv>(); }
    using ObjectLayer::init;
    bool init() override;
    void close(std::function<void()> fn) override;
};

// The bowl of soba in the drawer, close. Eaten with the chopsticks, it
// leaves its last strands lying in the broth as four digits: the code of
// the princess's door.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class Soba : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Soba.csb";

    static Soba* create() { return eng::create<Soba>(); }
    using ObjectLayer::init;
    bool init() override;

private:
    void eat();

    eng::Widget* obj_ = nullptr;  // the eaten bowl: transparent, yet the spot, until then
};

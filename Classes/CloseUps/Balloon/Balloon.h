// The balloon under the ceiling, close, with the exit door's key on its
// string: out of reach by hand. Shot with the bow, arrow nocked, it pops in
// the dark and lets the key fall into the player's hands.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class Balloon : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Balloon.csb";
    static Balloon* create() { return eng::create<Balloon>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;
    void shot();

private:
    eng::Widget* obj_ = nullptr;
    eng::Node* black_ = nullptr;
};

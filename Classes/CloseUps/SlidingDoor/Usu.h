// The mortar in the nook behind the sliding door, with the rabbit beside
// it. The rice poured in is pounded in the dark into the mochi that the
// offering stand on the veranda waits for.
//
// The mortar's state is the rice's and the mochi's item flags alone: the
// rice is marked used the moment it is poured, and from then until it is
// picked up the mochi lies in the mortar, so that whenever the game stops
// the rice is either still in the bar or already mochi here.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class Usu : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Usu.csb";
    static Usu* create() { return eng::create<Usu>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

    // How long the pounding holds input off, from the tap.
    static constexpr float POUNDING_SECONDS = 4.5f;

private:
    void pound();

    eng::Widget* rice_ = nullptr;  // the mortar's content, and the spot to pour the rice on
    eng::Widget* obj_ = nullptr;   // the mochi, to pick up
    eng::Widget* rabbit_ = nullptr;
    eng::Node* black_ = nullptr;
};

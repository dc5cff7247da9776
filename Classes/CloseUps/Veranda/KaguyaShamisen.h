// The princess's shamisen, close, held out to the player to take.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class KaguyaShamisen : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "KaguyaShamisen.csb";
    static KaguyaShamisen* create() { return eng::create<KaguyaShamisen>(); }
    using ObjectLayer::init;
    bool init() override;
};

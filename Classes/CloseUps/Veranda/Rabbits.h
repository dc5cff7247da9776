// The rabbit on the veranda, close, and the moon it looks up at: six
// rabbits sit gazing with their lanterns, and the far moon, where the two
// small rabbits go on pounding, opens close through the binoculars.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class Rabbits : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Rabbits.csb";
    static Rabbits* create() { return eng::create<Rabbits>(); }
    using ObjectLayer::init;
    bool init() override;
};

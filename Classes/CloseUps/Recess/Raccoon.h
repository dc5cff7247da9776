// The raccoon dog revealed, close, on the princess's cushion: it holds up
// the second arcade coin.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class Raccoon : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Raccoon.csb";
    static Raccoon* create() { return eng::create<Raccoon>(); }
    using ObjectLayer::init;
    bool init() override;
    using ObjectLayer::close;
    void close() {}
};

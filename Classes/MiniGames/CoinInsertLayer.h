// The machine's coin slot, close: a coin held in the bar and a tap drops it
// in, and the light of the game it pays for flashes.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class CoinInsertLayer : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "CoinInsertLayer.csb";
    static CoinInsertLayer* create() { return eng::create<CoinInsertLayer>(); }
    using ObjectLayer::init;
    bool init() override;
    void runAnimation(int itemType);
    // Closes the slot a second later, back to the machine.
    using ObjectLayer::close;
    void close();
};

// The truck's cargo box, close: the carrier, shut by its two-button lock.
// Back from the solved lock, it opens by itself a second later on a pair
// of chopsticks. After the first escape one of the hidden rabbits sits on
// it, whether or not it was ever opened.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class Carrier : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Carrier.csb";
    static Carrier* create() { return eng::create<Carrier>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;
    // Shows it open, with the chopsticks while they have not been taken.
    void open();

private:
    eng::Widget* open_ = nullptr;
    eng::Widget* input_ = nullptr;  // the lock
    eng::Widget* item_ = nullptr;   // the chopsticks
    eng::Widget* bonus_ = nullptr;
};

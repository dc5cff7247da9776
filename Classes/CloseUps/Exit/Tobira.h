// The exit door and its keyhole. The key turned in the keyhole, the door
// swings open by itself; tapping the open door walks out into the night.
// After the first escape the door leads nowhere, but a rabbit may hide
// behind it.
#pragma once

#include "CloseUps/ObjectLayer.h"

class Tobira : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Tobira.csb";
    static Tobira* create() { return eng::create<Tobira>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;
    void setupDoor();

private:
    void escape();

    eng::Widget* open_ = nullptr;
    eng::Widget* input_ = nullptr;
    eng::Widget* bonus_ = nullptr;
};

class TobiraHole : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "TobiraHole.csb";
    static TobiraHole* create() { return eng::create<TobiraHole>(); }
    using ObjectLayer::init;
    bool init() override;
    // Asks the game screen to take this close-up away.
    using ObjectLayer::close;
    void close();
};

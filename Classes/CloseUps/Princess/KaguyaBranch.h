// The princess's room, seen from her open door: an offering stand before
// a lowered blind. The jewelled branch set on the stand raises the blind
// on the inner room, where she sits beside her box and a dog figure rests
// on a cushion.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class KaguyaBranch : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "KaguyaBranch.csb";
    static KaguyaBranch* create() { return eng::create<KaguyaBranch>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;
    // The blind goes up on her and her box.
    void open();
    using ObjectLayer::close;
    void close() {}

private:
    eng::Widget* open_ = nullptr;
    eng::Widget* kaguya_ = nullptr;
    // Always there to tap: transparent until the branch is placed.
    eng::Widget* sanpou_ = nullptr;
    eng::Widget* box_ = nullptr;
    eng::Widget* obj_ = nullptr;
};

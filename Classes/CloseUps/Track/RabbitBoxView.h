// The rabbit courier on the track, close, holding out the parcel the
// laptop ordered. The parcel opens its delivery slip, to sign for it; once
// signed the courier's paws are empty.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class RabbitBoxView : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "RabbitBoxView.csb";
    static RabbitBoxView* create() { return eng::create<RabbitBoxView>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

private:
    eng::Widget* obj_ = nullptr;  // the parcel
};

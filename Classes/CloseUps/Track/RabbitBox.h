// The parcel's delivery slip, close, with the box for the receiver's seal.
// Only the seal signs for the parcel: its red mark shows at once, and a
// second later the seal is spent and the parcel is the player's.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class RabbitBox : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "RabbitBox.csb";
    // Touches stay off from the stamp until the slip has gone.
    static constexpr float HAND_OVER_SECONDS = 2.0f;
    // From the stamp to the parcel in the bar.
    static constexpr float PARCEL_DELAY = 1.0f;

    static RabbitBox* create() { return eng::create<RabbitBox>(); }
    using ObjectLayer::init;
    bool init() override;
    // The hand-over: the seal goes and the parcel comes, and the slip closes.
    using ObjectLayer::close;
    void close();

private:
    void stamp();

    eng::Widget* obj_ = nullptr;  // the seal's mark, transparent until stamped
};

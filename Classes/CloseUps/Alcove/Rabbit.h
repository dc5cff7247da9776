// The drawer's rabbit, close, holding up a rice paddle. It lets the paddle
// go for the carrot: its face lights up, the paddle fades from its paws,
// and the carrot and the paddle change places in the bar at one moment.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class Rabbit : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Rabbit.csb";
    // From the carrot's tap to the paddle in the bar; no tap counts meanwhile.
    static constexpr float TRADE_SECONDS = 2.2f;

    static Rabbit* create() { return eng::create<Rabbit>(); }
    using ObjectLayer::init;
    bool init() override;
    // The rabbit's trade spot: `widget` shows the item `gain` until it is
    // got, and gives it for the carrot. Hides ObjectLayer's pick-up, which
    // checks for room in the bar; the carrot leaves before the gain comes.
    void setItemEvent(int gain, eng::Widget* widget);

private:
    eng::Widget* obj_ = nullptr;   // the paddle in the rabbit's paws
    eng::Widget* face_ = nullptr;  // its content face
};

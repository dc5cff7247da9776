// The desk, close: the laptop with the rabbit asleep on its lid, the button
// box and the drawer, whose front copies the drawer lock's pyramid as it
// stands. Each opens its own close-up; the rabbit is the way to the laptop,
// and stays so, unseen, once it has gone to the moon-viewing.
#pragma once

#include "CloseUps/ObjectLayer.h"
#include "CloseUps/Panels/DrawerInput.h"

#include <string>

class PcView : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "PcView.csb";
    static PcView* create() { return eng::create<PcView>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

private:
    eng::Widget* open_ = nullptr;
    eng::Widget* display_ = nullptr;
    eng::Widget* rabbit_ = nullptr;
    DrawerInput::Cells grid_;
};

// The laptop, close. While the rabbit sleeps on it its lid cannot be
// lifted; once the rabbit has gone, the first tap lifts the lid and the
// next opens the lock on its screen, whose digits the screen shows here
// until the lock is open, when the shop lights up instead.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>
#include <vector>

class Pc : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Pc.csb";
    static Pc* create() { return eng::create<Pc>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

private:
    void tapLid();

    // Its opacity is whether the lid is up: shut, it is transparent and
    // still takes the tap that lifts it.
    eng::Widget* open_ = nullptr;
    eng::Widget* display_ = nullptr;
    eng::Widget* rabbit_ = nullptr;
    std::vector<eng::Button*> digits_;
};

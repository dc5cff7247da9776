// The rope round the meat-bun box, close. With the cutter in hand a tap
// cuts it: the cloth rolled under it drops over the box's front, showing
// the order of the cushions' patterns, and the lantern lock on the lid
// can be reached. The cutter stays in the bar.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class Rope : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Rope.csb";
    static Rope* create() { return eng::create<Rope>(); }
    using ObjectLayer::init;
    bool init() override;
    void cut();
    // Leaves for the box two seconds from now.
    using ObjectLayer::close;
    void close();
};

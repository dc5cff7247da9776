// The bowl on top of the shelf, close: the first arcade coin lies in it,
// glinting until it is taken.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class Bowl : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Bowl.csb";
    static Bowl* create() { return eng::create<Bowl>(); }
    using ObjectLayer::init;
    bool init() override;
    using ObjectLayer::close;
    void close() {}

private:
    eng::Widget* item_ = nullptr;
    // The sparkle runs for as long as the bowl is open, so it never takes
    // itself away; held all the same, since it is a node that may.
    eng::Counted<eng::Node> particle_;
};

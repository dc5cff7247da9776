// The princess's door at the end of the passage behind the panels, with
// its nine-key lock. Back from the solved lock the keypad is gone, the old
// door creaks and swings open, and from then on it leads into her room.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class KaguyaDoor : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "KaguyaDoor.csb";
    static KaguyaDoor* create() { return eng::create<KaguyaDoor>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;
    using ObjectLayer::close;
    void close() {}

private:
    // Transparent and deaf to taps until the door has opened.
    eng::Widget* open_ = nullptr;
    eng::Widget* input_ = nullptr;
};

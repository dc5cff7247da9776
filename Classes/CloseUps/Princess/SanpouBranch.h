// The offering stand in the princess's room, close. Set on it, the
// jewelled branch she asked for raises the blind on her inner room; the
// stand then closes by itself.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class SanpouBranch : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "SanpouBranch.csb";
    static SanpouBranch* create() { return eng::create<SanpouBranch>(); }
    using ObjectLayer::init;
    bool init() override;
    // Two seconds after the branch is set down, back to her room.
    using ObjectLayer::close;
    void close();

private:
    void place();

    // The branch on the stand: transparent until placed, and tappable all
    // the while over the empty stand it stands on.
    eng::Widget* obj_ = nullptr;
};

// The alcove from before it: the calligraphy over the chest, and the
// chest's drawer, which slides out once the calligraphy is solved, with a
// rabbit holding a rice paddle beside a bowl of soba.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

namespace eng {
class ImageView;
}

class ShujiView : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "ShujiView.csb";
    // From the solved calligraphy to the drawer sliding out.
    static constexpr float DRAWER_DELAY = 1.0f;

    static ShujiView* create() { return eng::create<ShujiView>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

private:
    eng::Widget* open_ = nullptr;    // the drawer pulled out
    eng::Widget* shuji_ = nullptr;   // the calligraphy's spot
    eng::Widget* soba_ = nullptr;
    eng::Widget* ink_ = nullptr;
    eng::Widget* rabbit_ = nullptr;  // the rabbit's spot, transparent while the drawer is shut
    eng::Widget* carrot_ = nullptr;
    eng::Widget* bonus_ = nullptr;   // where the little rabbit sits; the spot is in the drawer's close-ups
    eng::Widget* face_ = nullptr;
};

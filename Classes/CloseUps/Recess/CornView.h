// The recess, from a step back: the princess sits behind three traffic
// cones with a bar screwed across them. The bar's screws come out in its
// close-up; with both out the cones are gone, and the princess can be
// reached.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class CornView : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "CornView.csb";
    // How long the bar's glint shows when the cones are tapped.
    static constexpr float FLASH_SECONDS = 0.1f;

    static CornView* create() { return eng::create<CornView>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;
    using ObjectLayer::close;
    void close() {}

private:
    void flash();

    eng::Widget* kaguya_ = nullptr;  // the princess; reached once the cones are gone
    eng::Widget* corn_ = nullptr;    // the cones and their bar
    eng::Widget* obj_ = nullptr;     // the glint along the bar
    eng::Widget* left_ = nullptr;    // the bar's screws, as seen from here
    eng::Widget* right_ = nullptr;
    eng::Widget* input_ = nullptr;   // the band along the bar that opens it close
    // The glint on the second coin. It runs for as long as it is shown;
    // held, since an emitter is a node that may take itself away.
    eng::Counted<eng::Node> item_;
};

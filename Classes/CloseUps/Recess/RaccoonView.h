// The princess in the open recess, close. She is a raccoon dog in
// disguise: once her head has been fanned she vanishes, the one time, in
// a puff of leaves and smoke, and the raccoon dog she was sits there with
// the second arcade coin.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class RaccoonView : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "RaccoonView.csb";
    static constexpr float VANISH_SECONDS = 1.0f;

    static RaccoonView* create() { return eng::create<RaccoonView>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;
    using ObjectLayer::close;
    void close() {}

private:
    void burst();

    eng::Widget* kaguya_ = nullptr;  // the princess; her spot stays once she is gone
    // Emitters take themselves away when they finish; both are held, so
    // that the puff, long over by the time the head is fanned, can be put
    // back and played.
    eng::Counted<eng::Node> item_;      // the glint on the coin
    eng::Counted<eng::Node> particle_;  // the puff
    eng::Node* particleParent_ = nullptr;
};

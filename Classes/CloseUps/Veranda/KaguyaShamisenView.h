// The princess on the veranda, once she is free, playing her shamisen to
// the moon. Tapping the shamisen brings it close, to take. After the first
// escape one of the little rabbits hides beside her.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class KaguyaShamisenView : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "KaguyaShamisenView.csb";
    static KaguyaShamisenView* create() { return eng::create<KaguyaShamisenView>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

    // Whether she holds the shamisen: free, and not yet asked for it.
    static bool inHerHands();

private:
    eng::Widget* hand_ = nullptr;
    eng::Widget* bonus_ = nullptr;
};

// The princess's box beside her, close: four cells under a dog, a plain
// cushion, a rabbit and a pair of sandals, which copy the lock's cells,
// and behind it the pyramid of dumplings she was offered. Her lid lifts
// once the lock is solved, on the bow inside; a tap on her sets her free.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>
#include <vector>

namespace eng {
class ImageView;
}

class KaguyaBox : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "KaguyaBox.csb";
    static KaguyaBox* create() { return eng::create<KaguyaBox>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;
    // The lid lifts on the bow.
    void open();
    using ObjectLayer::close;
    void close() {}

private:
    void release();

    eng::Widget* open_ = nullptr;
    eng::Widget* item_ = nullptr;
    eng::Widget* kaguya_ = nullptr;
    eng::Widget* input_ = nullptr;
    std::vector<eng::ImageView*> cells_;
};

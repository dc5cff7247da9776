// The steamer, close. Each tap lifts it apart down to the next tier, from
// the bottom tier up, showing that tier open with its buns; the fifth tap
// puts it together again. How many buns each numbered tier holds is the
// small door's answer.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>
#include <vector>

class MeatBun : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "MeatBun.csb";
    static MeatBun* create() { return eng::create<MeatBun>(); }
    using ObjectLayer::init;
    bool init() override;
    using ObjectLayer::close;
    void close() {}

private:
    void lift(const std::vector<eng::Widget*>& tiers);
};

// The chest's drawer pulled out, close: the rabbit on its cushion with a
// rice paddle, and the bowl of soba beside it. A tap on the bowl, or
// anywhere no other spot takes, brings the bowl close; the rabbit opens
// the rabbit's close-up, and the cushion's front the picture on it.
// After the first escape the rabbit has gone and only the little rabbit
// hiding by the chest is left to find.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class RabbitSoba : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "RabbitSoba.csb";

    static RabbitSoba* create() { return eng::create<RabbitSoba>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

private:
    eng::Widget* front_ = nullptr;    // itself a spot: the bowl
    eng::Widget* rabbit_ = nullptr;   // the rabbit's spot; shows the carrot in its paws once given
    eng::Widget* rabbits_ = nullptr;  // the rabbit with its paddle, until the escape
    eng::Widget* soba_ = nullptr;     // the bowl eaten
    eng::Widget* bonus_ = nullptr;
    eng::Widget* face_ = nullptr;
    eng::Widget* obj_ = nullptr;      // the cushion's picture
};

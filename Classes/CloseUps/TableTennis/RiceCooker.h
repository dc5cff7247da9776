// The rice cooker on its stool, close. Its panel is the letter lock, under
// a label of the old man and a question mark; solved, the lid comes up a
// second later over steaming rice, which the rice paddle scoops out. After
// the first escape the lid is down again, and a little rabbit hides under
// it.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class RiceCooker : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "RiceCooker.csb";
    // From the paddle's tap to the rice in the bar.
    static constexpr float SCOOP_SECONDS = 3;

    static RiceCooker* create() { return eng::create<RiceCooker>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;
    // Lifts the lid: the rice before the first escape, the rabbit after it.
    void open();
    using ObjectLayer::close;
    void close() {}
    // The rice: with the paddle, scooped out into the bar as `type`.
    void setItemEvent(int type, eng::Widget* widget);

private:
    eng::Widget* open_ = nullptr;
    eng::Widget* rice_ = nullptr;
    eng::Widget* input_ = nullptr;
    eng::Widget* bonus_ = nullptr;
    // Hidden once the rice is gone; held, since it is a node that may take
    // itself away.
    eng::Counted<eng::Node> particle_;
};

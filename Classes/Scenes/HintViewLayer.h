// The panel that shows one hint's text. It opens when a hint is unlocked
// (by a watched video) or asked for again, above the menu, and closes with
// its own button.
#pragma once

#include "Common/BaseLayer.h"
#include "Manager/Records.h"

#include <string>

class HintViewLayer : public BaseLayer {
public:
    static inline const std::string EN_LAST_HINT_MESSAGE =
        "House mark on the door device.\n\nPush the upper left menu, and push the same mark!";
    // The panel sits this far above the bottom of the screen.
    static constexpr float PANEL_Y = 100;

    static HintViewLayer* create(Hint* hint) { return eng::create<HintViewLayer>(hint); }
    HintViewLayer();
    ~HintViewLayer() override;
    using BaseLayer::init;
    bool init(Hint* hint);

    void close();
    eng::Text* getText() const { return text; }

private:
    eng::ImageView* texture = nullptr;
    eng::Text* text = nullptr;
};

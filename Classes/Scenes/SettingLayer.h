// The volume panel, opened over the menu: a slider for the sound effects
// and one for the music, in steps of ten percent. The music follows its
// slider at once; both are stored when the panel closes. The memo swipe
// is off while the panel is open.
#pragma once

#include "Common/BaseLayer.h"
#include "engine/Widgets.h"

class SettingLayer : public BaseLayer {
public:
    static SettingLayer* create() { return eng::create<SettingLayer>(); }
    SettingLayer();
    ~SettingLayer() override;
    bool init() override;
    void update(float dt) override;

    void setupSlider();
    void setSliderLabel(eng::Slider* slider);
    void runAnimation() {}

    eng::Slider* getEffectsSlider() const { return seSlider; }
    eng::Slider* getMusicSlider() const { return bgmSlider; }

private:
    void closePanel();

    eng::Node* rootNode = nullptr;
    eng::Slider* seSlider = nullptr;
    eng::Slider* bgmSlider = nullptr;
    eng::Widget* black = nullptr;
    eng::Button* closeButton = nullptr;
    float defaultBgmVolume = 1;
};

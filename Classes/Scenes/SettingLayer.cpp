/*
 * Shows the two volume sliders and lets the music follow its slider while the panel is open.
 * setupSlider() loads the stored values, update() snaps the sliders and sets the music volume
 * every frame, and closePanel() is where the values are saved. The memo manager is switched off
 * from construction to destruction.
 */
#include "Scenes/SettingLayer.h"

#include "Common/Common.h"
#include "Common/Constants.h"
#include "Common/SceneParts.h"
#include "Manager/DataManager.h"
#include "Manager/MemoManager.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Log.h"

namespace C = Constants::SettingLayer;
using namespace eng;

namespace {
// Whole steps of ten, always downwards.
int snapped(int percent) { return percent / 10 * 10; }
// 47 becomes 40 and 9 becomes 0; a value on a step stays put, so snapping again every frame
// changes nothing.
void snap(Slider* slider) { slider->setPercent(snapped(slider->getPercent())); }
}  // namespace

SettingLayer::SettingLayer() {
    AdManager::getInstance()->hideNativeMovie();
    MemoManager::getInstance()->enabled = false;
}

SettingLayer::~SettingLayer() {
    AdManager::getInstance()->showPanelView();
    MemoManager::getInstance()->enabled = true;
}

bool SettingLayer::init() {
    if (!BaseLayer::init(Color4B{0, 0, 0, 0})) return false;
    SceneParts parts(C::NAME);
    rootNode = parts.root();
    addChild(rootNode);
    rootNode->setOpacity(0);
    rootNode->runAction(fadeIn(1));
    seSlider = parts.get<Slider>(C::SE);
    bgmSlider = parts.get<Slider>(C::BGM);
    black = parts.get(C::BLACK);
    closeButton = parts.get<Button>(C::CLOSE);
    setWidgetEvent(closeButton, [this] { closePanel(); });
    // Also fills defaultBgmVolume, which update() multiplies by, so it comes before
    // scheduleUpdate().
    setupSlider();
    scheduleUpdate();
    return true;
}

void SettingLayer::setupSlider() {
    seSlider->setPercent(DataManager::getInstance()->getSeVolume());
    bgmSlider->setPercent(DataManager::getInstance()->getBgmVolume());
    for (Slider* slider : {seSlider, bgmSlider}) {
        setSliderLabel(slider);
        slider->setTouchHandler([this](Widget* widget, TouchEvent event) {
            if (event != TouchEvent::Moved) return;
            auto* moved = static_cast<Slider*>(widget);
            setSliderLabel(moved);
            snap(moved);
        });
    }
    defaultBgmVolume = SoundManager::getInstance()->getDefaultBgmVolume();
}

void SettingLayer::setSliderLabel(Slider* slider) {
    if (auto* label = slider->getChildByName<Text>(C::LABEL))
        label->setString(Velk::Common::to_string(snapped(slider->getPercent())) + " %");
}

void SettingLayer::update(float) {
    log("%f default", defaultBgmVolume);
    log("%f", Audio::get().getMusicVolume());
    const int music = bgmSlider->getPercent();
    // The slider is a share of the default, not of full loudness: a default of 0.6 with the slider
    // at 50 gives 0.3.
    Audio::get().setMusicVolume(music == 100 ? defaultBgmVolume
                                             : defaultBgmVolume * (static_cast<float>(music) / 100.0f));
    // The touch handlers snap only on Moved; this catches a value that changed in any other way.
    for (Slider* slider : {seSlider, bgmSlider}) {
        setSliderLabel(slider);
        snap(slider);
    }
}

void SettingLayer::closePanel() {
    // A second tap during the one second fade would save and start the fade again.
    closeButton->setTouchEnabled(false);
    DataManager::getInstance()->saveSeVolume(seSlider->getPercent());
    DataManager::getInstance()->saveBgmVolume(bgmSlider->getPercent());
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, 0.8f);
    rootNode->runAction(sequence({fadeOut(1), call([this] {
                                      // Holds the layer through its own removal, which may drop
                                      // the last other reference while this action still runs.
                                      Counted<SettingLayer> self(this);
                                      removeFromParent();
                                  })}));
}

// The pause menu of the play screen: a hint (watched for with a video, or
// shown again once unlocked), the sound settings, a new game, the way back
// to the title, and the pages outside the game. While it is open it looks,
// every frame, for the end of a video the host is playing for a hint.
#pragma once

#include "Common/BaseLayer.h"
#include "engine/Widgets.h"

#include <functional>

class MenuLayer : public BaseLayer {
public:
    // The tag of an open menu; the back button marks it -1, which tells the
    // menu's end not to bring the ad panels back.
    static constexpr int OPEN_TAG = 100;
    static constexpr int LEFT_TAG = -1;

    static MenuLayer* create() { return eng::create<MenuLayer>(); }
    MenuLayer();
    ~MenuLayer() override;
    bool init() override;
    void update(float dt) override;

    void setupButtons();
    // Runs the action when a touch on the widget ends.
    void setWidgetEvent(eng::Widget* widget, std::function<void()> action);
    void close();
    // The question whether to watch a video for the hint.
    void showFrameLayer();
    // Closes the menu and shows the tutorial again just before it goes.
    void showTutorialLayer();
    void setupVolumeIcon() {}
    void switchingVolume() {}
    void setVolumeTexture() {}

private:
    void addPrivacyItem();
    void askForNewGame();
    void hint();

    eng::Node* rootNode = nullptr;
    eng::Button* closeButton = nullptr;
    eng::Button* backButton = nullptr;
    eng::Button* hintButton = nullptr;
    eng::Button* otherAppButton = nullptr;
    eng::Button* shareButton = nullptr;
    eng::Button* reviewButton = nullptr;
    eng::Button* retryButton = nullptr;
    eng::Button* helpButton = nullptr;
    eng::Button* aboutButton = nullptr;
    eng::Button* settingButton = nullptr;
};

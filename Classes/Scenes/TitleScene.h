// The first screen, and where every way back ends: the title artwork on the
// moon-viewing night, the title music, and one tap anywhere to go on with
// the saved game, through a fade to white.
#pragma once

#include "Common/VelkScene.h"
#include "engine/Widgets.h"

#include <functional>
#include <string>
#include <vector>

class TitleScene : public Velk::Scene {
public:
    static TitleScene* create() { return eng::create<TitleScene>(); }
    bool init() override;

    void createButtons();
    void fadeImages();
    void sceneTransition(int sceneType);
    // Runs the function when a touch on the widget ends.
    void setWidgetEvent(eng::Widget* widget, std::function<void()> fn);

    // Offered for screens that want them; the title itself does not use them.
    void showImage(const std::string& file, bool slide);
    void showFrameLayer();
    void fadeLabels();
    float getAvetage(int a, int b, int c) const { return static_cast<float>((a + b + c) / 3); }
    void showReviewLayer() {}
    void showSnow() {}
    // Scrolls the two background images upwards, when something schedules it.
    void update(float dt) override;

private:
    // How long the opening waits: a title that follows another screen lets
    // that screen's white cross-fade finish first.
    float openingDelay() const { return cameFromAnotherScene ? 2.0f : 0.0f; }

    bool cameFromAnotherScene = false;
    eng::Button* newGame = nullptr;
    eng::Button* loadGame = nullptr;
    eng::Button* credit = nullptr;
    eng::ImageView* name = nullptr;
    eng::ImageView* title = nullptr;
    eng::ImageView* titleChange = nullptr;
    eng::ImageView* fade = nullptr;
    eng::ImageView* background1 = nullptr;
    eng::ImageView* background2 = nullptr;
    eng::ImageView* challenge = nullptr;
    std::vector<eng::Counted<eng::ImageView>> labels;
};

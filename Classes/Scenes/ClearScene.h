// The ending: the escape under the moon. It marks the game won, lets the
// eight mischievous rabbits hide again for the next visit, plays the
// fanfare and shows the normal ending, or the bonus one when all eight
// rabbits were found.
#pragma once

#include "Common/VelkScene.h"
#include "engine/Widgets.h"

#include <functional>
#include <string>

class ClearScene : public Velk::Scene {
public:
    static inline const std::string EN_REVIEW_MESSAGE = "";

    static ClearScene* create() { return eng::create<ClearScene>(); }
    bool init() override;

    void createButtons();
    void runAnimation();
    void showNextLayer();
    void showFrameLayer();
    void sceneTransition();
    // Runs fn when a touch on the widget ends, then the button sound (silent
    // for the ending text itself).
    void setWidgetEvent(eng::Widget* widget, std::function<void()> fn);
    void localize();

    bool isBonusEnding() const { return allGinger; }

private:
    eng::Widget* background = nullptr;
    eng::Widget* panel = nullptr;
    eng::Widget* text = nullptr;
    eng::Widget* image = nullptr;
    eng::Button* reviewButton = nullptr;
    eng::Button* titleButton = nullptr;
    bool allGinger = false;
};

// The credits: a page that goes back to the title on a tap.
class CreditScene : public Velk::Scene {
public:
    static CreditScene* create() { return eng::create<CreditScene>(); }
    bool init() override;
    void createButtons();
    void setWidgetEvent(eng::Widget* widget, std::function<void()> fn);
};

// A picture that fades in and leads to the title.
class SplashScene : public Velk::Scene {
public:
    static SplashScene* create() { return eng::create<SplashScene>(); }
    bool init() override;
};

// The arcade machine, close: a screen that lights up for the game a coin
// paid for and starts it, the coin slot, the prize tray that hands out what
// each won game gives, and, after the escape, two cassettes to play either
// game again.
#pragma once

#include "CloseUps/ObjectLayer.h"
#include "engine/Widgets.h"

#include <string>

class GameMachineLayer : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "GameMachineLayer.csb";
    static GameMachineLayer* create() { return eng::create<GameMachineLayer>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;
    void update(float) override {}
    void localize();

private:
    // The game the screen shows: the first while its screen is lit.
    int gameOnScreen() const;

    eng::Widget* screen1 = nullptr;
    eng::Widget* screen2 = nullptr;
    eng::Widget* icon = nullptr;
    eng::Widget* prize1 = nullptr;
    eng::Widget* prize2 = nullptr;
    eng::Widget* coin = nullptr;
    eng::Widget* display = nullptr;
    eng::Text* label = nullptr;
};

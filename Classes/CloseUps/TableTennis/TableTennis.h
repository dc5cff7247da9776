// The table head-on, from the end where the player stands. With the racket
// the player serves, and the rabbit at the far end plays a rally back:
// three long returns across the table, after which the last ball flies off
// and the cut-scene shows where it lands. The racket stays on the table
// (it is what the shelf's right lock waits for), and the ball is gone.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class TableTennis : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "TableTennis.csb";
    // From the racket's tap: the serve, the rally and the cut-scene up to
    // its closing, during which no tap is taken.
    static constexpr float RALLY_START = 2.4f;
    static constexpr float RALLY_SECONDS = 7.2f;
    static constexpr float CUT_SCENE_SECONDS = 3.5f;
    static constexpr float SCENE_SECONDS = RALLY_START + RALLY_SECONDS + CUT_SCENE_SECONDS;

    static TableTennis* create() { return eng::create<TableTennis>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;
    // The serve, then the rally.
    void action();
    using ObjectLayer::close;
    void close() {}

private:
    void useRacket();
    void rally(float out, float back);
    // The rabbit swings, and the racket's knock is heard.
    void hit();
    void endRally();

    eng::Widget* btn_ = nullptr;
    eng::Widget* ball_ = nullptr;
    eng::Widget* obj_ = nullptr;
    eng::Widget* net_ = nullptr;
    eng::Widget* action_ = nullptr;
};

// The rhythm game: two rabbits pound mochi at a mortar. The player's rabbit
// swings the mallet on every tap; the partner reaches in to knead and pulls
// its hands back in a steady loop. A swing while the hands are out makes a
// dango for the ten-place stand; a swing on the hands makes both rabbits
// cry. Ten dango win (twenty half-dango after the first escape, when the
// partner works faster).
#pragma once

#include "MiniGames/MiniGame.h"

#include <string>
#include <vector>

class FirstGameLayer : public MiniGame {
public:
    static inline const std::string LAYER_NAME = "FirstGameLayer.csb";
    static FirstGameLayer* create() { return eng::create<FirstGameLayer>(); }
    using MiniGame::init;
    bool init() override;

    void touch(eng::Vec2 point) override;
    void update(float dt) override;

    // The partner's loop: how long its hands stay in, then out (seconds).
    static float kneadBase(bool clearedBefore) { return clearedBefore ? 0.5f : 0.8f; }

    void setupButtons();
    void startAnimation();
    void setup();
    void finishTutorial() override;
    void put();
    void addDango();
    void knead();
    void cryPartner();
    void clearAnimation();
    void close();
    void runPlayer() {}
    void moveField() {}
    void localize();
    void setupObejct(eng::Widget* widget, int category, int collision, int contact);
    void collision();

    bool isStarted() const { return started; }
    bool isCleared() const { return cleared; }
    bool areHandsIn() const { return handsIn; }
    int getFrameCount() const { return frameCount; }

private:
    enum class Swing { NOTHING, DANGO, CRY };
    void start();
    // What the swing beginning now will do when the mallet comes down.
    Swing judgeSwing() const;
    // The dango that this swing makes completes the stand.
    bool completesTheStand() const;
    void win();
    eng::Widget* nextPlace() const;
    float dangoStep() const { return clearedBefore ? 0.5f : 1.0f; }

    int frameCount = 0;
    bool started = false;
    bool cleared = false;
    bool clearedBefore = false;
    bool handsIn = false;

    eng::Widget *title = nullptr, *clear = nullptr, *startButton = nullptr, *frame = nullptr;
    eng::Widget *moon = nullptr, *me = nullptr, *kine = nullptr, *rabbit = nullptr;
    eng::Widget *left = nullptr, *right = nullptr, *rabbit1 = nullptr, *rabbit2 = nullptr;
    std::vector<eng::Widget*> dangoPlaces;
};

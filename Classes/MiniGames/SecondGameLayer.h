// The catch game: a rabbit carrying an offering stand walks the ground
// while dango and balls fall. A finger held on the left half walks it left,
// on the right half right. A dango landing on the stand fills the next of
// ten places; a ball there stuns the rabbit for a couple of seconds. Ten
// dango win.
#pragma once

#include "MiniGames/MiniGame.h"

#include <string>
#include <vector>

class SecondGameLayer : public MiniGame {
public:
    static inline const std::string LAYER_NAME = "SecondGameLayer.csb";
    static inline const std::vector<std::string> OBJECT_NAMES = {"game_dango.png", "game_ball1.png", "game_dango.png",
                                                                 "game_ball2.png", "game_dango.png"};
    static inline const std::string PLAYER_1 = "game2_player.png";
    static inline const std::string PLAYER_2 = "game2_player_2.png";
    static inline const std::string MESSAGE_MEMORIES_EN = "Remember the order of beat a dram!";
    static inline const std::string MESSAGE_MEMORIES_JP = "太鼓を叩く順番を覚えよう！";
    static inline const std::string MESSAGE_STRIKE_EN = "Tap the dram in the order!";
    static inline const std::string MESSAGE_STRIKE_JP = "覚えた順番に太鼓をタップしよう！";

    // Tags of the bodies' nodes, as the contacts tell them apart.
    static constexpr int DANGO_TAG = 0, BALL_TAG = -1, RABBIT_TAG = 100;
    // A catch counts only this high up, where the stand is.
    static constexpr float CATCH_HEIGHT = 400;
    static constexpr float LEFT_END = 40, RIGHT_END = 600;

    static SecondGameLayer* create() { return eng::create<SecondGameLayer>(); }
    using MiniGame::init;
    bool init() override;

    void touch(eng::Vec2 point) override;
    void touchMoved(eng::Vec2 point) override;
    void touchEnded(eng::Vec2 point) override;
    bool onContactBegin(eng::PhysicsContact& contact) override;
    void update(float dt) override;

    void setScore(int score);
    void setupButtons();
    void finishTutorial() override;
    void setup();
    void runPlayer();
    void createObject();
    void addDango();
    void showParticle(eng::Vec2 point) { MiniGame::showParticle(point); }
    void clearAnimation();
    void close();
    void startAnimation() {}
    void moveField() {}
    void collision() {}
    void localize();
    void setupObejct(eng::Widget* widget, int category, int collision, int contact);

    bool isPlaying() const { return playing; }
    bool isFrozen() const { return frozen; }
    int getMoveDir() const { return moveDir; }

private:
    void start();
    void stun();
    void steer(eng::Vec2 point);

    int moveDir = 2;
    bool playing = false;
    bool frozen = true;
    eng::Widget *title = nullptr, *clear = nullptr, *score = nullptr, *me = nullptr, *frame = nullptr;
    eng::Widget *startButton = nullptr, *message = nullptr, *btn = nullptr, *obj = nullptr, *sanpou = nullptr;
    std::vector<eng::Widget*> dangoPlaces;
};

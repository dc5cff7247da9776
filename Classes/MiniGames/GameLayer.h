// The arcade machine's screen come close: it gives the game played on it a
// place on the game screen's stack, its own music, and the touches and
// physics contacts that reach the top of the stack. The coin's number says
// which game: the second coin the catch game, any other the rhythm game.
#pragma once

#include "CloseUps/ObjectLayer.h"
#include "MiniGames/MiniGame.h"
#include "engine/Physics.h"

#include <string>

class GameLayer : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "GameLayer.csb";
    static GameLayer* createWithItemType(int itemType) { return eng::create<GameLayer>(itemType); }
    using ObjectLayer::init;
    bool init(int itemType) { return initWithItemType(itemType); }
    bool initWithItemType(int itemType);

    void close(std::function<void()> fn) override;
    void touch(eng::Vec2 point) override;
    void touchMoved(eng::Vec2 point) override;
    void touchEnded(eng::Vec2 point) override;
    bool onContactBegin(eng::PhysicsContact& contact);

    int getItemType() const { return itemType_; }
    MiniGame* getGame() const { return game_; }

private:
    int itemType_ = 0;
    MiniGame* game_ = nullptr;  // a child: lives as long as the host
};

/*
 * Picks one of the two games by the coin, keeps it as a child and hands it the touches and
 * contacts that arrive here. A game that could not be created leaves the host open and idle, which
 * is why the forwarding methods check game_.
 */
#include "MiniGames/GameLayer.h"

#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "MiniGames/FirstGameLayer.h"
#include "MiniGames/SecondGameLayer.h"
#include "engine/Action.h"

using namespace eng;
using SM = SoundManager;

bool GameLayer::initWithItemType(int itemType) {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    itemType_ = itemType;
    loadFront(LAYER_NAME);
    if (itemType == ItemManager::COIN2) {
        game_ = SecondGameLayer::create();
        SM::getInstance()->changeBackGroundMusic(SM::fileName::BGM_MINI_GAME_2, SM::BGM_MINI_GAME_2_VOLUME);
    } else {
        game_ = FirstGameLayer::create();
        SM::getInstance()->changeBackGroundMusic(SM::fileName::BGM_MINI_GAME_1, SM::BGM_MINI_GAME_1_VOLUME);
    }
    show();
    // Added after show(), so the game joins a host that is already set up.
    if (game_) addChild(game_);
    return true;
}

// The music changes back as closing starts, without waiting for the fades.
void GameLayer::close(std::function<void()> fn) {
    ObjectLayer::close(std::move(fn));
    if (game_) game_->runAction(fadeOut(animTime));
    runAction(fadeOut(animTime));
    SM::getInstance()->changeBackGroundMusic(SM::fileName::BGM_GAME, SM::BGM_GAME_VOLUME);
}

void GameLayer::touch(Vec2 point) {
    if (game_) game_->touch(point);
}

void GameLayer::touchMoved(Vec2 point) {
    if (game_) game_->touchMoved(point);
}

void GameLayer::touchEnded(Vec2 point) {
    // The host's own handling comes before the game's.
    ObjectLayer::touchEnded(point);
    if (game_) game_->touchEnded(point);
}

bool GameLayer::onContactBegin(PhysicsContact& contact) { return game_ ? game_->onContactBegin(contact) : true; }

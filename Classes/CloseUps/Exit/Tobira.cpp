/*
 * Handles the exit door and its keyhole, two close-ups linked by the state of the key item.
 * TobiraHole takes the key and leaves; once Tobira's loadLayer finds the key used, it fades the
 * door open a single time. Later taps go to the handler from setupDoor, which reads the door's
 * opacity: 0 opens it, and 255 starts the escape while the game is not yet cleared. escape covers
 * the screen in white, then changes the scene.
 */
#include "CloseUps/Exit/Tobira.h"

#include "Common/BaseLayer.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Platform/NativeLauncher.h"
#include "Scenes/BonusListLayer.h"
#include "Scenes/GameScene.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"

using namespace eng;
namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;
using IM = ItemManager;


bool Tobira::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    input_ = part(Name::INPUT);
    open_ = part(Name::OPEN);
    bonus_ = part(Name::BONUS);
    openOnTap<TobiraHole>(input_);
    setBonusGameItem(BonusListLayer::TOBIRA, bonus_);
    loadLayer();
    show();
    setupDoor();
    return true;
}

void Tobira::loadLayer() {
    bonus_->setVisible(false);
    const bool keyUsed = IM::getInstance()->isUse(IM::KEY);
    input_->setVisible(!keyUsed);
    if (keyUsed && !PM::getInstance()->isComplete(PM::TOBIRA_OPENED)) {
        // The first look after the key turned: the door opens by itself.
        GameManager::getInstance()->createTouchBlockLayer(3);
        // Set at once, so another loadLayer does not start the sound and fade again.
        PM::getInstance()->complateCondition(PM::TOBIRA_OPENED);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_OLD, 1.0f, 1.0f);
        input_->setVisible(false);
        // The delay of 1 and the fade of 2 add up to the 3 given to the touch block above.
        open_->runAction(sequence({delay(1), fadeIn(2)}));
    }
}

void Tobira::setupDoor() {
    Condition* cleared = PM::getInstance()->getCondition(PM::GAME_CLEARED);
    Counted<Condition> heldCleared(cleared);
    Counted<Item> key(IM::getInstance()->getItem(IM::KEY));
    Counted<Item> rabbit(IM::getInstance()->getItem(BonusListLayer::TOBIRA));
    setWidgetEvent(open_, [this, heldCleared, key, rabbit] {
        // During a fade the opacity is neither 0 nor 255, so a tap in between matches neither
        // branch.
        if (open_->getOpacity() == 0 && key->isUse()) {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_OLD, 1.0f);
            GameManager::getInstance()->beginIgnoringInteractionEvents(2);
            bonus_->setOpacity(0);
            // Shown only in a cleared game, while the rabbit has not been taken.
            bonus_->setVisible(!rabbit->isGet() && heldCleared->isComplate());
            bonus_->runAction(fadeIn(2));
            open_->runAction(fadeIn(2));
        } else if (open_->getOpacity() == 255 && !heldCleared->isComplate()) {
            escape();
        }
    });
}

void Tobira::escape() {
    // Has no duration, unlike the door's call with 2, so the last step of the sequence below has
    // to end it.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    // Through the door and into the moonlight.
    if (!points.empty()) points.front()->runAction(scaleTo(5, 2));
    BaseLayer* white = BaseLayer::create(Color4B{255, 255, 255, 255});
    white->setOpacity(0);
    SoundManager::getInstance()->stopMusic(5);
    // The white waits 1 second and fades in over 4, 5 in all, the same number given to stopMusic.
    white->runAction(sequence({delay(1), fadeIn(4), call([] {
                                   SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR, 2.0f);
                                   GameManager::getInstance()->endIgnoringInteractionEvents();
                               })}));
    if (Node* screen = SceneManager::getInstance()->currentLayer) screen->addChild(white);
}

bool TobiraHole::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    setWidgetEvent(part(Name::OBJ), [this] {
        // The key has to be the selected item; with anything else the tap does nothing.
        if (IM::getInstance()->getCurrentItemType() != IM::KEY) return;
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, 1.0f, 3.0f);
        IM::getInstance()->removeItem(IM::KEY);
        runActions(0.5f, false);
        // The close-up stays for 5 seconds before it leaves, and the touch block goes up just
        // ahead of close().
        runAction(sequence({delay(5), call([this] {
                                GameManager::getInstance()->createTouchBlockLayer(1.5f);
                                close();
                            })}));
    });
    loadLayer();
    show();
    return true;
}

void TobiraHole::close() { leave(); }

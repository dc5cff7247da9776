/*
 * Draws the door in one of three states: locked, just unlocked, or open. loadLayer tells them
 * apart by two conditions, and the middle state lasts one pass, as it completes KAGUYA_DOOR_OPENED
 * itself and plays the opening.
 */
#include "CloseUps/Princess/KaguyaDoor.h"

#include "CloseUps/Panels/KaguyaDoorInput.h"
#include "CloseUps/Princess/KaguyaBranch.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

using namespace eng;
namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;

bool KaguyaDoor::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    open_ = part(Name::OPEN);
    input_ = part(Name::INPUT);
    openOnTap<KaguyaDoorInput>(input_);
    openOnTap<KaguyaBranch>(open_);
    loadLayer();
    show();
    return true;
}

void KaguyaDoor::loadLayer() {
    auto* progress = PM::getInstance();
    const bool opened = progress->isComplete(PM::KAGUYA_DOOR_OPENED);
    input_->setVisible(!progress->isComplete(PM::KAGUYA_DOOR_INPUT_SOLVED));
    open_->setTouchEnabled(opened);
    open_->setOpacity(opened ? 255 : 0);
    // Locked and already open doors need no more than the settings above; what follows is for the
    // first return after solving.
    if (!progress->isComplete(PM::KAGUYA_DOOR_INPUT_SOLVED) || opened) return;
    // Back from the solved keypad: the door creaks at a second and has
    // swung open by three, when input comes back.
    GameManager::getInstance()->createTouchBlockLayer(3);
    progress->complateCondition(PM::KAGUYA_DOOR_OPENED);
    runAction(sequence({delay(1), call([] {
                            SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_OLD, 1.0f);
                        })}));
    input_->setVisible(false);
    // One second of waiting and two of fading end together with the three-second touch block.
    open_->runAction(sequence({delay(1), fadeIn(2)}));
    // Enabled at once, since the block holds taps off until the door is fully shown.
    open_->setTouchEnabled(true);
}

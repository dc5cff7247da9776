/*
 * Describes the button box to LockedContainer, whose init loads the scene and from then on handles
 * the lock, lid and carrot.
 */
#include "CloseUps/Desk/Box.h"

#include "CloseUps/Panels/BoxInput.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"

bool Box::init() {
    return init(Design{LAYER_NAME, ProgressManager::BOX_INPUT_SOLVED, ProgressManager::BOX_OPENED, ItemManager::CARROT,
                       SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f, BoxInput::LAYER_NAME,
                       [] { return BoxInput::create(); }});
}

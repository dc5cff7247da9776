/*
 * Ties a single part to ItemManager::SHAMISEN through setItemEvent, with no state of its own to
 * reload.
 */
#include "CloseUps/Veranda/KaguyaShamisen.h"

#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"

namespace Name = ObjectConstants::ObjectName;

bool KaguyaShamisen::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    setItemEvent(ItemManager::SHAMISEN, part(Name::OBJ));
    show();
    return true;
}

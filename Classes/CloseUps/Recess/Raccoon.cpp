/*
 * Loads the view and ties its item spot to the second coin before showing it.
 */
#include "CloseUps/Recess/Raccoon.h"

#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"

bool Raccoon::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    setItemEvent(ItemManager::COIN2, part(ObjectConstants::ObjectName::ITEM));
    show();
    return true;
}

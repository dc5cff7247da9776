/*
 * Shows one video panel while the television is in view and hands over to the table's panel on
 * closing, after the base close.
 */
#include "CloseUps/LowTable/Tv.h"

#include "Platform/AdManager.h"

bool Tv::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    AdManager::getInstance()->showNativeMovie(AdManager::TV_PANEL);
    loadLayer();
    show();
    return true;
}

void Tv::close(std::function<void()> fn) {
    ObjectLayer::close(std::move(fn));
    // The table beneath is on top again.
    AdManager::getInstance()->showNativeMovie(AdManager::TABLE_PANEL);
}

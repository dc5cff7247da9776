#include "CloseUps/LowTable/Table.h"

#include "CloseUps/LowTable/Sushi.h"
#include "CloseUps/LowTable/Tv.h"
#include "Common/ObjectConstants.h"
#include "Platform/AdManager.h"

namespace Name = ObjectConstants::ObjectName;

bool Table::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    obj_ = part(Name::OBJ);
    liquor_ = part(Name::LIQUOR);
    // The board's close-up has no panel: the table's goes while it is open.
    openOnTap(obj_, Sushi::LAYER_NAME, [] {
        ObjectLayer* board = Sushi::create();
        AdManager::getInstance()->hideNativeMovie();
        return board;
    });
    // The television shows a panel of its own.
    openOnTap<Tv>(liquor_);
    loadLayer();
    show();
    return true;
}

void Table::loadLayer() { AdManager::getInstance()->showNativeMovie(AdManager::TABLE_PANEL); }

void Table::close(std::function<void()> fn) {
    ObjectLayer::close(std::move(fn));
    AdManager::getInstance()->hideNativeMovie();
}

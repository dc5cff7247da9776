/*
 * Answers questions about items from records built once from the item table, and forwards slot
 * operations to the item bar. The records are made in init; the bar is looked up again for every
 * operation, because it belongs to whichever game screen is current. On any other screen the
 * operations do nothing and the queries return NONE, 0 or a default position.
 */
#include "Manager/ItemManager.h"

#include "Common/Common.h"
#include "Common/CsvConstants.h"
#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Singleton.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"

ItemManager* ItemManager::getInstance() { return lifelong<ItemManager>(); }

bool ItemManager::init() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    // Without the table the list stays empty and init still succeeds; getItem then makes a record
    // for each request.
    if (!table) return true;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) items.emplace_back(Item::createWithId(id));
    return true;
}

Item* ItemManager::getItem(int type) const {
    // By id, never by position: the records follow the table's rows.
    const std::string id = Velk::Common::to_string(type);
    for (const auto& item : items)
        if (item->getId() == id) return item;
    // Outside the table: a record of its own, which reads as never got.
    return Item::createWithId(id);
}

std::string ItemManager::getItemFileName(int type) const {
    switch (type) {
        case COIN1: return fileName::COIN1;
        case COIN2: return fileName::COIN2;
        case INK: return fileName::INK;
        case CUTTER: return fileName::CUTTER;
        case HANKO: return fileName::HANKO;
        case UCHIWA: return fileName::UCHIWA;
        // The choice is made anew on each call from the cutter's record, so a caller that keeps
        // the name must ask again after the cutter is used.
        case BOX: return isUse(CUTTER) ? fileName::BOX_OPEN : fileName::BOX;
        case RACKET: return fileName::RACKET;
        case DRIVER: return fileName::DRIVER;
        case BINOCULARS: return fileName::BINOCULARS;
        case CARROT: return fileName::CARROT;
        case RICE: return fileName::RICE;
        case RICE_PADDLE: return fileName::RICE_PADDLE;
        case MOCHI: return fileName::MOCHI;
        case HORAI_BALL_BRANCH: return fileName::HORAI_BALL_BRANCH;
        case YUMI: return fileName::YUMI;
        case SHAMISEN: return fileName::SHAMISEN;
        case STRING: return fileName::STRING;
        case ARROW: return fileName::ARROW;
        case KEY: return fileName::KEY;
        case CHOPSTICK: return fileName::CHOPSTICK;
        case YUMIYA: return fileName::YUMIYA;
        case YUMIYA_ARROW: return fileName::YUMIYA_ARROW;
        // An empty name means there is no picture to load, so callers need to allow for it.
        case NONE: return "";
        // Takes the bonus range 1101 to 1108, but also any number without a case of its own, such
        // as 1010.
        default: return fileName::BONUS;
    }
}

ItemListLayer* ItemManager::getItemListLayer() const {
    // The cast gives null both for no current layer and for a screen of another kind, so one test
    // covers the two.
    auto* screen = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentLayer);
    return screen ? screen->getItemListLayer() : nullptr;
}

void ItemManager::addItem(int type) {
    if (ItemListLayer* bar = getItemListLayer()) bar->addItem(type, true);
}

void ItemManager::removeItem(int type) {
    if (ItemListLayer* bar = getItemListLayer()) bar->removeItem(type, true);
}

void ItemManager::removeForItemListLayer(int type) {
    // Differs from removeItem only in the false handed to the bar as its second argument.
    if (ItemListLayer* bar = getItemListLayer()) bar->removeItem(type, false);
}

int ItemManager::getCurrentItemType() const {
    ItemListLayer* bar = getItemListLayer();
    return bar ? bar->getCurrentItemType() : NONE;
}

int ItemManager::getCurrentItemCount() const {
    ItemListLayer* bar = getItemListLayer();
    return bar ? bar->getCurrentItemCount() : 0;
}

eng::Vec2 ItemManager::getItemPosition(int type) const {
    ItemListLayer* bar = getItemListLayer();
    return bar ? bar->getItemPosition(type) : eng::Vec2{};
}

void ItemManager::showItemViewLayer(int type) {
    if (ItemListLayer* bar = getItemListLayer()) bar->showItemViewLayer(type);
}

void ItemManager::loadTexture() {
    if (ItemListLayer* bar = getItemListLayer()) bar->loadTexture();
}

void ItemManager::setVisible(int type, bool visible) {
    if (ItemListLayer* bar = getItemListLayer()) bar->setVisible(type, visible);
}

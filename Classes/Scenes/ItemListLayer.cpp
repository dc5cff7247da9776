/*
 * Keeps the item bar in two parallel lists, slotButtons and slotImages, where a button's tag is
 * the type of the item it holds and 0 means empty. init fills the slots from the item table
 * through setItems; later addItem and removeItem change them along with the item's record. Taps
 * pass through the handler from setupItemBtn to showButton, which selects an item, opens its
 * close-up or swaps the open one. The selected state is stored as the button's opacity and the
 * selected type in currentItemType, so the two have to change together.
 */
#include "Scenes/ItemListLayer.h"

#include "Common/Constants.h"
#include "Common/CsvConstants.h"
#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Scenes/ItemViewLayer.h"
#include "Scenes/MenuLayer.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"

namespace C = Constants::ItemListLayer;
using namespace eng;

namespace {
// Opacities that double as state: showButton compares with kSelected to tell a first tap from a
// second, so the values must stay distinct.
constexpr std::uint8_t kSelected = 255, kHolding = 64, kEmptied = 0;
}

bool ItemListLayer::init() {
    if (!BaseLayer::init(Color4B{0, 0, 0, 0})) return false;
    Node* root = SceneFile::load(C::NAME);
    Node* list = root ? root->getChildByName(C::ITEMLIST) : nullptr;
    // Without the list the layer still counts as created, but it has no slots, so the loops over
    // the slots do nothing.
    if (!list) {
        log("%s: no %s", C::NAME.c_str(), C::ITEMLIST.c_str());
        return true;
    }
    if (Node* border = root->getChildByName(C::BORDER))
        border->setVisible(!ProgressManager::getInstance()->isComplete(ProgressManager::GAME_CLEARED));
    setContentSize(list->getContentSize());
    addChild(root);
    // Scene names count from 1 while the vectors count from 0, so C::ITEM(1) ends up at index 0.
    for (int n = 1; n <= SLOT_COUNT; ++n) {
        auto* slot = list->getChildByName<Button>(C::ITEM(n));
        auto* image = slot ? slot->getChildByName<ImageView>(C::IMAGE) : nullptr;
        // An incomplete slot gets new parts that are not hung in the tree. They stay unseen, but
        // both vectors keep six entries with matching indices.
        if (!slot || !image) {
            log("%s: slot %s is incomplete", C::NAME.c_str(), C::ITEM(n).c_str());
            slot = slot ? slot : Button::create();
            image = image ? image : ImageView::create();
        }
        slot->setTag(0);
        slot->setOpacity(kHolding);
        slotButtons.emplace_back(slot);
        slotImages.emplace_back(image);
    }
    menuButton = list->getChildByName<Button>(C::MENU);
    setWidgetEvent(menuButton, [] {
        if (Node* screen = SceneManager::getInstance()->currentLayer) screen->addChild(MenuLayer::create());
    });
    // setItems walks the records made here and needs the slots from the loop above, so this order
    // matters.
    setupItemObjects();
    setItems();
    schedule([](float) {}, 1.0f, "idle");
    return true;
}

void ItemListLayer::setupItemObjects() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (!table) return;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) items.emplace_back(Item::createWithId(id));
}

// Restores the items that were obtained and not yet used. Passing false keeps their close-ups from
// opening.
void ItemListLayer::setItems() {
    // Bonus items never enter the bar.
    for (const auto& item : items)
        if (item->isGet() && !item->isUse() && ItemManager::isBarItem(item->getItemId())) addItem(item->getItemId(), false);
}

void ItemListLayer::addItem(int type, bool show) {
    // The item is recorded and saved before a slot is looked for, so it counts as obtained even
    // when the bar is full.
    ItemManager::getInstance()->getItem(type)->obtainItem();
    CsvManager::getInstance()->saveAll();
    int chosen = -1;
    for (int i = 0; i < getSlotCount(); ++i) {
        const int tag = slotButtons[static_cast<std::size_t>(i)]->getTag();
        if (tag == type) return;
        if (tag == 0) {
            chosen = i;
            break;
        }
    }
    if (chosen < 0) return;  // a full bar shows nothing new
    Button* slot = slotButtons[static_cast<std::size_t>(chosen)];
    slot->setTag(type);
    slot->setOpacity(kHolding);
    slotImages[static_cast<std::size_t>(chosen)]->loadTexture(ItemManager::getInstance()->getItemFileName(type));
    // With a close-up already open, for example when an item is made inside it, no second one is
    // put on top.
    if (show && !GameManager::getInstance()->isItemViewLayer()) {
        showItemViewLayer(type);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET, 1.0f);
    }
    setupItemBtn(chosen);
}

// The handler keeps the slot index and not the item type, so it stays right when the slot later
// holds another item. It also remains on an emptied slot, where tag 0 makes it return.
void ItemListLayer::setupItemBtn(int slot) {
    Button* button = slotButtons[static_cast<std::size_t>(slot)];
    button->setTouchHandler([this, slot](Widget* widget, TouchEvent event) {
        if (widget->getTag() == 0) return;
        if (event == TouchEvent::Ended || event == TouchEvent::Canceled) {
            showButton(slot);
            holdTime = 0;
        }
    });
}

void ItemListLayer::showButton(int slot) {
    if (holdTime > holdLimit) return;
    Button* button = slotButtons[static_cast<std::size_t>(slot)];
    // First tap: a slot at opacity 64 goes to 255, the others go back to 64, and its tag becomes
    // the selected type. The next tap finds 255 and goes on to the close-up below.
    if (button->getOpacity() != kSelected) {
        for (const auto& other : slotButtons) other->setOpacity(kHolding);
        button->setOpacity(kSelected);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 0.5f);
        currentItemType = button->getTag();
        return;
    }
    ItemViewLayer* open = ItemViewLayer::current();
    if (!open) {
        currentItemType = button->getTag();
        showItemViewLayer(currentItemType);
        return;
    }
    // If the close-up shows item 3 and the slot of item 5 is tapped, the first tap only selects 5,
    // which lets it be used on item 3. The second tap finds 3 and 5 different, closes 3 and opens
    // 5 after the 0.2 seconds the closing takes. Tapping the slot of the item on show changes
    // nothing.
    if (open->getItemType() != currentItemType || open->getItemType() != button->getTag()) {
        GameManager::getInstance()->createTouchBlockLayer(0.5f);
        open->close();
        const int type = button->getTag();
        runAction(sequence({delay(0.2f), call([this, type] {
                                currentItemType = type;
                                showItemViewLayer(type);
                            })}));
    }
}

// The close-up becomes a child of the current screen, not of the bar; without a screen nothing
// opens.
void ItemListLayer::showItemViewLayer(int type) {
    if (Node* screen = SceneManager::getInstance()->currentLayer) screen->addChild(ItemViewLayer::createWithItemType(type));
}

// The record is marked used only when a slot holds the item. With markUsed false just the slot is
// cleared, so setItems would bring the item back.
void ItemListLayer::removeItem(int type, bool markUsed) {
    for (std::size_t i = 0; i < slotButtons.size(); ++i) {
        if (slotButtons[i]->getTag() != type) continue;
        slotButtons[i]->setOpacity(kEmptied);
        slotButtons[i]->setTag(0);
        slotImages[i]->loadTexture(Constants::ImageFileName::BLACK);
        if (markUsed) {
            ItemManager::getInstance()->getItem(type)->use();
            CsvManager::getInstance()->saveAll();
        }
    }
    // Drops the selection, so an item that has left the bar cannot be used on the room.
    if (currentItemType == type) currentItemType = 0;
}

int ItemListLayer::getCurrentItemCount() const {
    int count = 0;
    for (const auto& slot : slotButtons) count += slot->getTag() != 0 ? 1 : 0;
    return count;
}

// An item that is not in the bar gives a default Vec2, which callers cannot tell from a real
// position by any flag.
Vec2 ItemListLayer::getItemPosition(int type) const {
    for (const auto& slot : slotButtons)
        if (slot->getTag() == type) return slot->getPosition();
    return {};
}

// Hides or shows the slot without emptying it: the tag stays, so the item still counts as held. A
// selected item loses its selection in both cases.
void ItemListLayer::setVisible(int type, bool visible) {
    for (const auto& slot : slotButtons)
        if (slot->getTag() == type && slot->isVisible() != visible) slot->setVisible(visible);
    if (currentItemType == type) {
        for (const auto& slot : slotButtons) slot->setOpacity(kHolding);
        currentItemType = 0;
    }
}

// Asks for each file name again, so a picture that has changed for the same item type is picked
// up.
void ItemListLayer::loadTexture() {
    for (std::size_t i = 0; i < slotButtons.size(); ++i) {
        const int tag = slotButtons[i]->getTag();
        slotImages[i]->loadTexture(tag == 0 ? Constants::ImageFileName::BLACK : ItemManager::getInstance()->getItemFileName(tag));
    }
}

// The inventory: six slots in the game screen's header. It shows what the
// player holds, remembers the selected item (the one a tap on the room will
// use), opens an item's close-up on a second tap, and holds the menu button.
#pragma once

#include "Common/BaseLayer.h"
#include "Manager/Records.h"
#include "engine/Widgets.h"

#include <vector>

class ItemListLayer : public BaseLayer {
public:
    static ItemListLayer* create() { return eng::create<ItemListLayer>(); }
    using BaseLayer::init;
    bool init() override;

    void addItem(int type, bool show);
    void removeItem(int type, bool markUsed);
    int getCurrentItemType() const { return currentItemType; }
    int getCurrentItemCount() const;
    eng::Vec2 getItemPosition(int type) const;
    void showItemViewLayer(int type);
    using BaseLayer::setVisible;
    void setVisible(int type, bool visible);
    void loadTexture();
    void output() {}

    void showButton(int slot);
    void setupItemObjects();
    void setItems();
    void setupItemBtn(int slot);

    static constexpr int SLOT_COUNT = 6;
    // Six slots, or none when the bar's scene file could not be read.
    int getSlotCount() const { return static_cast<int>(slotButtons.size()); }
    eng::Button* getSlot(int slot) const {
        return slot >= 0 && slot < getSlotCount() ? slotButtons[static_cast<std::size_t>(slot)].get() : nullptr;
    }

private:
    float holdTime = 0;

    const float holdLimit = 0.2f;
    eng::Button* menuButton = nullptr;
    std::vector<eng::Counted<eng::Button>> slotButtons;
    std::vector<eng::Counted<eng::ImageView>> slotImages;
    std::vector<eng::Counted<Item>> items;
    int currentItemType = 0;
};

// How many of the eight mischievous rabbits the player has found, shown in
// the header after the first escape. It also owns the count itself.
#pragma once

#include "Common/BaseLayer.h"
#include "Manager/ItemManager.h"
#include "engine/Widgets.h"

class BonusListLayer : public BaseLayer {
public:
    // A bonus spot's number is the number of the rabbit found there.
    enum LocationType : int {
        BOX_MEAT_BUN = ItemManager::FIRST_BONUS_ITEM,
        TOBIRA = 1102,
        KAGUYA_SHAMISEN_VIEW = 1103,
        SOBA = 1104,
        RICE_COOKER = 1105,
        CARRIER = 1106,
        WINDOW = 1107,
        SUSHI = 1108,
    };
    static_assert(SUSHI == ItemManager::LAST_BONUS_ITEM);

    static BonusListLayer* create() { return eng::create<BonusListLayer>(); }
    using BaseLayer::init;
    bool init() override;

    // Bonus rabbits found: rows of the bonus range whose item is got.
    static int getGingerCount();
    void addGinger(int location);
    // All eight found: input held, the music faded, and a second later the
    // bonus ending, its actions run on `runner`.
    static void toTheBonusEnding(eng::Node* runner);

private:
    eng::ImageView* countImage = nullptr;
};

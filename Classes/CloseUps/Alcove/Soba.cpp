/*
 * Lets the chopsticks be used up on the bowl. A tap with them selected removes them and fades in
 * the eaten bowl; on a later visit the item's used state shows that bowl at once.
 */
#include "CloseUps/Alcove/Soba.h"

#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "Scenes/BonusListLayer.h"
#include "engine/Action.h"

using IM = ItemManager;
using Sound = SoundManager::fileName;
namespace Name = ObjectConstants::ObjectName;

bool Soba::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    obj_ = part(Name::OBJ);
    setBonusGameItem(BonusListLayer::SOBA, part(Name::BONUS));
    setWidgetEvent(obj_, [this] { eat(); });
    obj_->setOpacity(IM::getInstance()->isUse(IM::CHOPSTICK) ? 255 : 0);
    scheduleUpdate();
    loadLayer();
    show();
    return true;
}

void Soba::eat() {
    auto* items = IM::getInstance();
    if (items->getCurrentItemType() != IM::CHOPSTICK) return;
    items->removeItem(IM::CHOPSTICK);
    // Longer than the picture needs: 1 second of delay and 1 of fading end at 2, so no tap lands
    // halfway.
    GameManager::getInstance()->beginIgnoringInteractionEvents(2.5f);
    SoundManager::getInstance()->soundEffect(Sound::GREATE, 1.0f, 2.0f);
    SoundManager::getInstance()->soundEffect(Sound::RAMEN, 1.0f);
    obj_->runAction(eng::sequence({eng::delay(1), eng::fadeIn(1)}));
}

/*
 * Shows the first coin with its sparkle and connects its pick-up. The sparkle starts hidden if the
 * coin was got earlier, and the pick-up's callback hides it otherwise.
 */
#include "CloseUps/BowlShelf/Bowl.h"

#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"

namespace Name = ObjectConstants::ObjectName;
using IM = ItemManager;

bool Bowl::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    item_ = part(Name::ITEM);
    particle_ = emitter(Name::PARTICLE);
    particle_->setVisible(!IM::getInstance()->isGet(IM::COIN1));
    setItemEvent(IM::COIN1, item_, IM::NONE, [this] { particle_->setVisible(false); });
    loadLayer();
    show();
    return true;
}

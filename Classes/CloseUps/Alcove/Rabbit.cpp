/*
 * Trades the carrot for the rice paddle. The face and the paddle are first shown as the item
 * manager records them; a tap with the carrot selected then starts the fades, and the items change
 * hands in the sequence's last step.
 */
#include "CloseUps/Alcove/Rabbit.h"

#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "engine/Action.h"

using IM = ItemManager;
namespace Name = ObjectConstants::ObjectName;

bool Rabbit::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    obj_ = part(Name::OBJ);
    face_ = part(Name::FACE);
    face_->setOpacity(IM::getInstance()->isUse(IM::CARROT) ? 255 : 0);
    setItemEvent(IM::RICE_PADDLE, obj_);
    loadLayer();
    show();
    return true;
}

void Rabbit::setItemEvent(int gain, eng::Widget* widget) {
    widget->setVisible(!IM::getInstance()->isGet(gain));
    setWidgetEvent(widget, [this, gain, widget] {
        if (IM::getInstance()->getCurrentItemType() != IM::CARROT) return;
        // No length is given here: the sequence below ends the block itself, after 1 second of
        // fading and 1.2 of waiting.
        GameManager::getInstance()->beginIgnoringInteractionEvents();
        face_->runAction(eng::sequence({eng::delay(1), eng::fadeIn(1)}));
        // The faded paddle is transparent but not hidden, so its spot is switched off to keep a
        // second trade from starting.
        widget->setTouchEnabled(false);
        // One step spends the carrot and gives the paddle, so the frame's
        // one save holds both.
        widget->runAction(eng::sequence({eng::fadeOut(1), eng::delay(TRADE_SECONDS - 1), eng::call([gain] {
                                             auto* items = IM::getInstance();
                                             items->removeItem(IM::CARROT);
                                             items->addItem(gain);
                                             GameManager::getInstance()->endIgnoringInteractionEvents();
                                         })}));
    });
}

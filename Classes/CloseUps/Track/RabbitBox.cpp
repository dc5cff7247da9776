/*
 * Trades one item for another. A tap runs stamp, which goes on to close only when the right item
 * is selected, and close makes the exchange after a delay and then leaves.
 */
#include "CloseUps/Track/RabbitBox.h"

#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

using namespace eng;
namespace Name = ObjectConstants::ObjectName;
using IM = ItemManager;

bool RabbitBox::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    obj_ = part(Name::OBJ);
    setWidgetEvent(obj_, [this] { stamp(); });
    show();
    return true;
}

void RabbitBox::stamp() {
    // With another item selected, or none, the tap leaves no mark and plays no sound, and the slip
    // stays open.
    if (IM::getInstance()->getCurrentItemType() != IM::HANKO) return;
    obj_->setOpacity(255);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, 0.3f);
    close();
}

void RabbitBox::close() {
    // The block lasts 2 seconds against a wait of 1, so a second tap cannot run stamp again and
    // queue another exchange while the first is pending.
    GameManager::getInstance()->createTouchBlockLayer(HAND_OVER_SECONDS);
    runAction(sequence({delay(PARCEL_DELAY), call([this] {
                            // One step spends the seal and gives the parcel, so
                            // the frame's one save holds both.
                            auto* items = IM::getInstance();
                            items->removeItem(IM::HANKO);
                            items->addItem(IM::BOX);
                            leave();
                        })}));
}

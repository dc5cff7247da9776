/*
 * Draws the carrier from two separate progress steps, lock solved and carrier opened, so that the
 * opening can still be played after the lock itself is done. loadLayer draws the state as it
 * stands, then passes both steps to LockedContainer::openAfterLock with open as the callback,
 * which adds the sound and the opened look.
 */
#include "CloseUps/Track/Carrier.h"

#include "CloseUps/LockedContainer.h"
#include "CloseUps/Panels/CarrierInput.h"
#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Scenes/BonusListLayer.h"

namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;
using IM = ItemManager;

bool Carrier::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    open_ = part(Name::OPEN);
    input_ = part(Name::INPUT);
    item_ = part(Name::ITEM);
    bonus_ = part(Name::BONUS);
    openOnTap<CarrierInput>(input_);
    setBonusGameItem(BonusListLayer::CARRIER, bonus_);
    setItemEvent(IM::CHOPSTICK, item_);
    loadLayer();
    show();
    return true;
}

void Carrier::loadLayer() {
    auto* progress = PM::getInstance();
    // Read before the carrier opens itself: back from the lock just solved,
    // the lid still looks shut until it opens a second later.
    const bool opened = progress->isComplete(PM::CARRIER_OPENED);
    open_->setVisible(opened);
    // The lock goes by its own step, so between solving and opening it is already gone while the
    // lid is still shut.
    input_->setVisible(!progress->isComplete(PM::CARRIER_INPUT_SOLVED));
    item_->setVisible(opened && !IM::getInstance()->isGet(IM::CHOPSTICK));
    LockedContainer::openAfterLock(this, PM::CARRIER_INPUT_SOLVED, PM::CARRIER_OPENED, [this] { open(); });
}

void Carrier::open() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::LOCKER, 0.3f);
    // The same condition as in loadLayer once the carrier is opened, so a later reload leaves the
    // picture as it is.
    item_->setVisible(!IM::getInstance()->isGet(IM::CHOPSTICK));
    open_->setVisible(true);
}

/*
 * Draws the track from progress and items. init binds the parts and two taps, and loadLayer works
 * out afresh what shows, so it can run again after a close-up has changed something.
 */
#include "CloseUps/Track/Track.h"

#include "CloseUps/Track/Carrier.h"
#include "CloseUps/Track/RabbitBoxView.h"
#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"

namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;
using IM = ItemManager;

bool Track::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    open_ = part(Name::OPEN);
    rabbit_ = part(Name::RABBIT);
    box_ = part(Name::BOX);
    openOnTap<RabbitBoxView>(rabbit_);
    openOnTap<Carrier>(open_);
    loadLayer();
    show();
    return true;
}

void Track::loadLayer() {
    auto* progress = PM::getInstance();
    open_->setOpacity(progress->isComplete(PM::CARRIER_OPENED) ? 255 : 0);
    const bool courier = progress->isComplete(PM::PC_BUTTON_PRESSED) && !progress->isComplete(PM::GAME_CLEARED);
    rabbit_->setVisible(courier);
    // The parcel never shows without its courier, and it goes once IM::BOX counts as got, the item
    // RabbitBox adds a second after the stamp.
    box_->setVisible(courier && !IM::getInstance()->isGet(IM::BOX));
}

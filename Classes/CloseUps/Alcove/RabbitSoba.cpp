/*
 * Shows the open drawer and passes its taps on to the close-ups of the bowl, the rabbit and the
 * cushion's picture. The parts are found and their taps connected once; loadLayer then sets what
 * is seen from the items used and from whether the game is cleared, and can be run again after
 * either changes.
 */
#include "CloseUps/Alcove/RabbitSoba.h"

#include "CloseUps/Alcove/Rabbit.h"
#include "CloseUps/Alcove/Soba.h"
#include "Common/Constants.h"
#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Scenes/BonusListLayer.h"
#include "engine/Widgets.h"

using PM = ProgressManager;
using IM = ItemManager;
namespace Name = ObjectConstants::ObjectName;

bool RabbitSoba::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    auto* front = points.empty() ? nullptr : dynamic_cast<eng::Widget*>(points.front().get());
    front_ = front ? front : part(Name::FRONT);  // without its file, a logged stand-in
    rabbit_ = part(Name::RABBIT);
    rabbits_ = part(Name::RABBITS);
    soba_ = part(Name::SOBA);
    bonus_ = part(Name::BONUS);
    face_ = part(Name::FACE);
    obj_ = part(Name::OBJ);
    openOnTap<Soba>(front_);
    openOnTap<Rabbit>(rabbit_);
    setWidgetEvent(obj_, [this] { addChild(createDummyObjectLayer(Constants::Expansions::RABBIT_ZABUTON)); });
    setBonusGameItem(BonusListLayer::SOBA, bonus_);
    loadLayer();
    show();
    return true;
}

void RabbitSoba::loadLayer() {
    const bool cleared = PM::getInstance()->isComplete(PM::GAME_CLEARED);
    auto* items = IM::getInstance();
    const bool fed = items->isUse(IM::CARROT);
    rabbits_->setVisible(!cleared);
    rabbit_->setTouchEnabled(!cleared);
    // Opacity rather than visibility: before the carrot is given the spot stands at 0 yet still
    // takes taps. Once the game is cleared it is back at 0, with its touch off.
    rabbit_->setOpacity(fed && !cleared ? 255 : 0);
    soba_->setVisible(items->isUse(IM::CHOPSTICK));
    face_->setVisible(!cleared && fed);
    front_->setTouchEnabled(!cleared);
    obj_->setVisible(!cleared);
}

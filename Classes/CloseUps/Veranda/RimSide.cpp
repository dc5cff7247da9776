/*
 * Serves as the hub of the veranda. init ties the parts to what they open and starts the small
 * rabbits' beat, and loadLayer sets what shows from progress and items. The rules for the stand
 * and the shamisen are borrowed from Sanpou and KaguyaShamisenView, so that this view and those
 * close-ups agree.
 */
#include "CloseUps/Veranda/RimSide.h"

#include "CloseUps/Veranda/KaguyaShamisenView.h"
#include "CloseUps/Veranda/Moon.h"
#include "CloseUps/Veranda/Rabbits.h"
#include "CloseUps/Veranda/Sanpou.h"
#include "Common/Constants.h"
#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"

namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;
using IM = ItemManager;

bool RimSide::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    sanpou_ = part(Name::SANPOU);
    obj_ = part(Name::OBJ);
    moon_ = part(Name::MOON);
    kaguya_ = part(Name::KAGUYA);
    hand_ = part(Name::HAND);
    rabbit_ = part(Name::RABBIT);
    openOnTap<Moon>(moon_, Moon::throughBinoculars);
    openOnTap<Rabbits>(rabbit_);
    openOnTap<KaguyaShamisenView>(kaguya_);
    openOnTap<Sanpou>(sanpou_);
    setWidgetEvent(obj_, [this] { addChild(createDummyObjectLayer(Constants::Expansions::GETA)); });
    // Started here and not in loadLayer, because each call adds another endless timer and reloads
    // would stack them.
    Moon::poundEverySecond(this, part<eng::ImageView>(Name::MOON + "/1"), part<eng::ImageView>(Name::MOON + "/2"));
    loadLayer();
    show();
    return true;
}

void RimSide::loadLayer() {
    const bool released = PM::getInstance()->isComplete(PM::KAGUYA_RELEASED);
    kaguya_->setVisible(released);
    // Narrower than the line above: once the shamisen is taken this part hides, while she stays.
    hand_->setVisible(KaguyaShamisenView::inHerHands());
    // The rabbit came down for the mochi, and goes home after the escape.
    rabbit_->setVisible(IM::getInstance()->isUse(IM::MOCHI) && !PM::getInstance()->isComplete(PM::GAME_CLEARED));
    sanpou_->setVisible(true);
    Sanpou::showOffering(sanpou_);
}

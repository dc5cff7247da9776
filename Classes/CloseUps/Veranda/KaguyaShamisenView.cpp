/*
 * Shows the princess with or without her shamisen, asking inHerHands at each loadLayer so that the
 * part goes once the item is got.
 */
#include "CloseUps/Veranda/KaguyaShamisenView.h"

#include "CloseUps/Veranda/KaguyaShamisen.h"
#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Scenes/BonusListLayer.h"

namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;
using IM = ItemManager;

bool KaguyaShamisenView::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    hand_ = part(Name::HAND);
    bonus_ = part(Name::BONUS);
    setBonusGameItem(BonusListLayer::KAGUYA_SHAMISEN_VIEW, bonus_);
    openOnTap<KaguyaShamisen>(hand_);
    loadLayer();
    show();
    return true;
}

void KaguyaShamisenView::loadLayer() { hand_->setVisible(inHerHands()); }

// Static and free of view state, so that RimSide can ask the same question for its own hand part
// and the two views agree.
bool KaguyaShamisenView::inHerHands() {
    return PM::getInstance()->isComplete(PM::KAGUYA_RELEASED) && !IM::getInstance()->isGet(IM::SHAMISEN);
}

#include "CloseUps/Recess/RaccoonView.h"

#include "CloseUps/Recess/Raccoon.h"
#include "CloseUps/Recess/RaccoonHead.h"
#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "engine/Action.h"
#include "engine/Particles.h"

namespace Name = ObjectConstants::ObjectName;
using IM = ItemManager;
using PM = ProgressManager;

bool RaccoonView::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    kaguya_ = part(Name::KAGUYA);
    item_ = emitter(Name::ITEM);
    particle_ = emitter(Name::PARTICLE);
    particleParent_ = particle_->getParent();
    particle_->setVisible(false);

    // The princess leads to her head until it is fanned; after, to the
    // raccoon dog that sat beneath, the same spot though nothing is drawn.
    const std::string& ahead = IM::getInstance()->isUse(IM::UCHIWA) ? Raccoon::LAYER_NAME : RaccoonHead::LAYER_NAME;
    openOnTap(kaguya_, ahead, []() -> ObjectLayer* {
        if (IM::getInstance()->isUse(IM::UCHIWA)) return Raccoon::create();
        return RaccoonHead::create();
    });
    loadLayer();
    show();
    return true;
}

void RaccoonView::burst() {
    if (!particle_->getParent() && particleParent_) particleParent_->addChild(particle_.get());
    if (auto* system = dynamic_cast<eng::ParticleSystem*>(particle_.get())) system->resetSystem();
    particle_->setVisible(true);
}

void RaccoonView::loadLayer() {
    auto* items = IM::getInstance();
    const bool fanned = items->isUse(IM::UCHIWA);
    auto* progress = PM::getInstance();
    if (fanned && !progress->isComplete(PM::RACCOON_REVEALED)) {
        progress->complateCondition(PM::RACCOON_REVEALED);
        burst();
        kaguya_->setOpacity(255);
        kaguya_->runAction(eng::fadeOut(VANISH_SECONDS));
    }
    // Set at once; a fade just started carries on from full, and shows
    // full in this frame's picture already.
    kaguya_->setOpacity(fanned ? 0 : 255);
    item_->setVisible(fanned && !items->isGet(IM::COIN2));
}

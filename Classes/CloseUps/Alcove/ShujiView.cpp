/*
 * Draws the alcove from stored progress and items, and opens the calligraphy or the drawer on a
 * tap. The papers come from the picture list that the calligraphy's panel shares. Solving that
 * panel does not open the drawer by itself: the next loadLayer here notices it, records the drawer
 * as opened and redraws a second later.
 */
#include "CloseUps/Alcove/ShujiView.h"

#include "CloseUps/Alcove/RabbitSoba.h"
#include "CloseUps/Panels/Shuji.h"
#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Scenes/BonusListLayer.h"
#include "engine/Action.h"
#include "engine/Widgets.h"

using PM = ProgressManager;
using IM = ItemManager;
namespace Name = ObjectConstants::ObjectName;

bool ShujiView::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    open_ = part(Name::OPEN);
    shuji_ = part(Name::SHUJI);
    soba_ = part(Name::SOBA);
    ink_ = part(Name::INK);
    rabbit_ = part(Name::RABBIT);
    carrot_ = part(Name::CARROT);
    bonus_ = part(Name::BONUS);
    face_ = part(Name::FACE);
    openOnTap<RabbitSoba>(rabbit_);
    openOnTap<Shuji>(shuji_);
    loadLayer();
    show();
    return true;
}

void ShujiView::loadLayer() {
    auto* progress = PM::getInstance();
    auto* items = IM::getInstance();
    const bool opened = progress->isComplete(PM::SHUJI_DRAWER_OPENED);
    const bool cleared = progress->isComplete(PM::GAME_CLEARED);
    const bool inked = items->isUse(IM::INK);
    const bool traded = items->isGet(IM::RICE_PADDLE);

    bonus_->setVisible(!items->isGet(BonusListLayer::SOBA) && cleared);
    open_->setVisible(opened);
    soba_->setVisible(opened && !items->isUse(IM::CHOPSTICK));
    ink_->setVisible(inked);
    rabbit_->setVisible(true);
    rabbit_->setOpacity(opened && !cleared ? 255 : 0);
    // Reads the visibility set on the drawer a few lines up, so it must stay after that. The spot
    // is transparent, and this is what keeps a shut drawer from being entered.
    rabbit_->setTouchEnabled(open_->isVisible());
    carrot_->setVisible(opened && traded && !cleared);
    face_->setVisible(!cleared && traded);
    const bool solved = progress->isComplete(PM::SHUJI_SOLVED);
    for (int k = 1; k <= static_cast<int>(Shuji::DEFAULT_FILENAMES.size()); ++k) {
        auto* paper = part<eng::ImageView>(std::to_string(k));
        // Papers are named from 1 and the lists count from 0: paper "1" takes entry 0.
        const auto at = static_cast<std::size_t>(k - 1);
        paper->setVisible(inked);
        paper->loadTexture(Shuji::getFileName(solved ? Shuji::CORRECT_FILENAMES[at] : Shuji::currentFileNames[at]));
    }

    // Back from the solved calligraphy: the drawer is drawn shut once more,
    // then slides out a second later.
    if (!opened && solved) {
        // Recorded before the wait, so the second loadLayer finds the drawer opened, shows it and
        // does not come back here. This pass still draws it shut, because its own flag was read
        // beforehand.
        progress->complateCondition(PM::SHUJI_DRAWER_OPENED);
        runAction(eng::sequence({eng::delay(DRAWER_DELAY), eng::call([this] {
                                     loadLayer();
                                     SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, 0.3f);
                                 })}));
    }
}

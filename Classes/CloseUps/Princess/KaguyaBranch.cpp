/*
 * Leads from the offering stand to the inner room and raises the blind between them once. The
 * branch being used up is the cue, and HORAI_BRANCH_PLACED records that the raising has been
 * started. Between the two, loadLayer schedules open; afterwards it draws the raised state
 * directly.
 */
#include "CloseUps/Princess/KaguyaBranch.h"

#include "CloseUps/Princess/KaguyaBox.h"
#include "CloseUps/Princess/SanpouBranch.h"
#include "Common/Constants.h"
#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

using namespace eng;
namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;
using IM = ItemManager;

bool KaguyaBranch::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    open_ = part(Name::OPEN);
    kaguya_ = part(Name::KAGUYA);
    sanpou_ = part(Name::SANPOU);
    box_ = part(Name::BOX);
    obj_ = part(Name::OBJ);
    setWidgetEvent(obj_, [this] { addChild(createDummyObjectLayer(Constants::Expansions::DOG_ZABUTON)); });
    openOnTap<SanpouBranch>(sanpou_);
    openOnTap<KaguyaBox>(open_);
    loadLayer();
    show();
    return true;
}

void KaguyaBranch::loadLayer() {
    auto* progress = PM::getInstance();
    const bool placed = IM::getInstance()->isUse(IM::HORAI_BALL_BRANCH);
    // This value is kept from before the condition changes, so the blind and the princess stay
    // hidden for the second before open.
    const bool revealed = progress->isComplete(PM::HORAI_BRANCH_PLACED);
    open_->setVisible(revealed);
    kaguya_->setVisible(revealed && !progress->isComplete(PM::KAGUYA_RELEASED));
    sanpou_->setVisible(true);
    // Opacity and not visibility carries the state, since the stand must take the tap that leads
    // to placing the branch.
    sanpou_->setOpacity(placed ? 255 : 0);
    box_->setVisible(progress->isComplete(PM::KAGUYA_BOX_OPENED));
    obj_->setVisible(placed);
    // Placed but not revealed holds for a single pass, because the next line completes the
    // condition; later redraws skip the sound and the delay.
    if (placed && !revealed) {
        // Back from the stand just given its branch: the blind rises.
        progress->complateCondition(PM::HORAI_BRANCH_PLACED);
        runAction(sequence({delay(1), call([this] { open(); })}));
    }
}

void KaguyaBranch::open() {
    open_->setVisible(true);
    kaguya_->setVisible(true);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, 0.3f);
}

/*
 * Slides five pairs of panels apart on the first tap and afterwards uses the same tap target to
 * open what lies behind. opened_ belongs to this layer and is never set back, so only a newly
 * created layer starts with shut panels. loadLayer draws the view behind them from the saved
 * progress and leaves the panels alone.
 */
#include "CloseUps/Princess/FusumaKaguya.h"

#include "CloseUps/Princess/KaguyaBranch.h"
#include "CloseUps/Princess/KaguyaDoor.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

using namespace eng;
namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;
using IM = ItemManager;

bool FusumaKaguya::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    obj_ = part(Name::OBJ);
    kaguya_ = part(Name::KAGUYA);
    sanpou_ = part(Name::SANPOU);
    door_ = part(Name::DOOR);
    open_ = part(Name::OPEN);
    setWidgetEvent(obj_, [this] {
        // Progress is read at the time of the tap, so a door opened during this visit leads
        // straight to the room on the next one.
        if (!opened_) {
            openFusuma();
        } else if (PM::getInstance()->isComplete(PM::KAGUYA_DOOR_OPENED)) {
            addChild(KaguyaBranch::create());
        } else {
            addChild(KaguyaDoor::create());
        }
    });
    loadLayer();
    show();
    return true;
}

void FusumaKaguya::loadLayer() {
    auto* progress = PM::getInstance();
    const bool branchPlaced = IM::getInstance()->isUse(IM::HORAI_BALL_BRANCH);
    sanpou_->setVisible(branchPlaced);
    open_->setOpacity(progress->isComplete(PM::KAGUYA_DOOR_OPENED) ? 255 : 0);
    door_->setVisible(branchPlaced);
    // She is seen from the raising of the blind until she is set free.
    kaguya_->setVisible(!progress->isComplete(PM::KAGUYA_RELEASED) && progress->isComplete(PM::HORAI_BRANCH_PLACED));
}

void FusumaKaguya::openFusuma() {
    const float step = PM::getInstance()->isComplete(PM::FUSUMA_SOLVED) ? QUICK_STEP_SECONDS : STEP_SECONDS;
    // Five beats cover the whole slide: at 0.5 seconds a beat the last pair starts at 2.0 and
    // stops at 2.1, within 2.5. At 0.3 it stops at 1.3, within 1.5.
    GameManager::getInstance()->beginIgnoringInteractionEvents(PAIR_COUNT * step);
    // Set before the panels move, because the slides are relative and a second run would push them
    // further out.
    opened_ = true;
    for (int i = 0; i < PAIR_COUNT; ++i) {
        const float at = static_cast<float>(i) * step;
        runAction(sequence({delay(at), call([] {
                                SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, 0.2f);
                            })}));
        // Each panel slides its own width, so the narrower pairs further in
        // still show an edge beside the wider ones in front.
        Widget* left = part(std::to_string(i + 1));
        // The left panels are found by name, \"1\" to \"5\", and the right ones by tag, 1 to 5.
        Widget* right = taggedPart(i + 1);
        left->runAction(sequence({delay(at), moveBy(SLIDE_SECONDS, {-left->getContentSize().width, 0})}));
        right->runAction(sequence({delay(at), moveBy(SLIDE_SECONDS, {right->getContentSize().width, 0})}));
    }
}

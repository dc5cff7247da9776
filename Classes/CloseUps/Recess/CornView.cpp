/*
 * Builds the recess view from the scene's parts and routes taps to two closer views, while
 * loadLayer() derives what is drawn and tappable from whether the driver and the fan have been
 * used. init() binds the parts before it calls loadLayer(), which uses them without null checks.
 */
#include "CloseUps/Recess/CornView.h"

#include "CloseUps/Recess/Corn.h"
#include "CloseUps/Recess/RaccoonView.h"
#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "engine/Action.h"

namespace Name = ObjectConstants::ObjectName;
using IM = ItemManager;

bool CornView::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    kaguya_ = part(Name::KAGUYA);
    corn_ = part(Name::CORN);
    obj_ = part(Name::OBJ);
    left_ = part(Name::LEFT);
    right_ = part(Name::RIGHT);
    input_ = part(Name::INPUT);
    item_ = emitter(Name::ITEM);

    openOnTap<Corn>(input_);
    setWidgetEvent(corn_, [this] { flash(); });
    openOnTap<RaccoonView>(kaguya_);
    loadLayer();
    show();
    return true;
}

void CornView::flash() {
    // The cones hold fast: the bar only glints.
    obj_->setOpacity(255);
    // Taps stay off until the glint ends, so a second tap cannot start an overlapping timer that
    // would cut a later glint short.
    corn_->setTouchEnabled(false);
    runAction(eng::sequence({eng::delay(FLASH_SECONDS), eng::call([this] {
                                 obj_->setOpacity(0);
                                 corn_->setTouchEnabled(true);
                             })}));
}

void CornView::loadLayer() {
    auto* items = IM::getInstance();
    const bool unbarred = items->isUse(IM::DRIVER);
    const bool fanned = items->isUse(IM::UCHIWA);
    item_->setVisible(fanned && !items->isGet(IM::COIN2));
    // Once fanned, the princess is gone and the raccoon dog drawn beneath
    // her shows; her spot stays, over it.
    kaguya_->setOpacity(fanned ? 0 : 255);
    kaguya_->setTouchEnabled(unbarred);
    for (eng::Widget* barrier : {obj_, corn_, input_}) barrier->setVisible(!unbarred);
    // Each screw needs both the bar in place and its own flag: with flags {false, true} only the
    // right one is drawn, and once the driver is used neither is.
    left_->setVisible(!unbarred && Corn::currentScrewFlgs[0]);
    right_->setVisible(!unbarred && Corn::currentScrewFlgs[1]);
}

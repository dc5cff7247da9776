/*
 * Opens the mortar and the window from their tap spots, with loadLayer() choosing which rabbit
 * shows.
 */
#include "CloseUps/SlidingDoor/SlidingDoor.h"

#include "CloseUps/SlidingDoor/Usu.h"
#include "CloseUps/SlidingDoor/Window.h"
#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Scenes/BonusListLayer.h"

namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;

bool SlidingDoor::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    usu_ = part(Name::USU);
    window_ = part(Name::WINDOW);
    rabbit_ = part(Name::RABBIT);
    bonus_ = part(Name::BONUS);
    openOnTap<Usu>(usu_);
    openOnTap<Window>(window_);
    loadLayer();
    show();
    return true;
}

void SlidingDoor::loadLayer() {
    const bool cleared = PM::getInstance()->isComplete(PM::GAME_CLEARED);
    rabbit_->setVisible(!cleared);
    // Before clearing only the waiting rabbit shows; after it only the bonus marker, until the
    // window's find is taken, and then neither.
    bonus_->setVisible(cleared && !ItemManager::getInstance()->isGet(BonusListLayer::WINDOW));
}

/*
 * Shows a corner whose look is worked out from progress and items. init binds the parts and their
 * taps once, and loadLayer can then run again to redraw them; it uses the part pointers unchecked,
 * so they must be set first.
 */
#include "CloseUps/TableTennis/TableTennisView.h"

#include "CloseUps/TableTennis/RiceCooker.h"
#include "CloseUps/TableTennis/TableTennis.h"
#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"

namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;
using IM = ItemManager;

bool TableTennisView::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    ball_ = part(Name::BALL);
    open_ = part(Name::OPEN);
    rice_ = part(Name::RICE);
    table_ = part(Name::TABLE);
    particle_ = emitter(Name::PARTICLE);
    openOnTap<TableTennis>(table_);
    openOnTap<RiceCooker>(open_);
    loadLayer();
    show();
    return true;
}

void TableTennisView::loadLayer() {
    auto* progress = PM::getInstance();
    // A cleared game outweighs the opened lock, so from then on the rice is hidden too, even if it
    // was never taken.
    const bool opened = progress->isComplete(PM::RICE_COOKER_OPENED) && !progress->isComplete(PM::GAME_CLEARED);
    // Shut, the open cooker is only transparent: it is the cooker's spot either way.
    open_->setVisible(true);
    open_->setOpacity(opened ? 255 : 0);
    const bool rice = opened && !IM::getInstance()->isGet(IM::RICE);
    rice_->setVisible(rice);
    particle_->setVisible(rice);
    // The ball hangs on the racket's step alone, whatever the cooker's state.
    ball_->setVisible(!progress->isComplete(PM::RACKET_USED));
}

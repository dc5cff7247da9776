/*
 * Gathers the desk's three ways in and redraws their state. init finds the parts and gives each
 * tap target its close-up, then loadLayer sets the laptop from the progress flags and the rabbit
 * from its item. The pyramid is copied from DrawerInput in the same pass.
 */
#include "CloseUps/Desk/PcView.h"

#include "CloseUps/Desk/Box.h"
#include "CloseUps/Desk/Drawer.h"
#include "CloseUps/Desk/Pc.h"
#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"

namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;

bool PcView::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    open_ = part(Name::OPEN);
    display_ = part(Name::DISPLAY);
    rabbit_ = part(Name::RABBIT);
    grid_ = DrawerInput::findCells([this](const std::string& row, const std::string& cell) { return part(row + "/" + cell); });
    openOnTap<Box>(part(Name::BOX));
    openOnTap<Pc>(rabbit_);
    openOnTap<Drawer>(part(Name::DRAWER));
    // Comes after the lookups, since it uses the three laptop widgets and grid_.
    loadLayer();
    show();
    return true;
}

void PcView::loadLayer() {
    auto* progress = PM::getInstance();
    // Transparent rather than hidden once the rabbit has gone: it lies over
    // the laptop, and is still the way in.
    rabbit_->setOpacity(ItemManager::getInstance()->isUse(ItemManager::MOCHI) ? 0 : 255);
    display_->setVisible(progress->isComplete(PM::PC_INPUT_SOLVED) && progress->isComplete(PM::PC_OPENED));
    open_->setVisible(progress->isComplete(PM::PC_OPENED));
    DrawerInput::mirror(grid_);
}

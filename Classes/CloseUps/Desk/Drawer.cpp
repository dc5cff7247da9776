/*
 * Describes the drawer to LockedContainer and adds a pyramid grid, found once in takeParts and
 * redrawn from DrawerInput at each loadLayer.
 */
#include "CloseUps/Desk/Drawer.h"

#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"

bool Drawer::init() {
    return init(Design{LAYER_NAME, ProgressManager::DRAWER_INPUT_SOLVED, ProgressManager::DRAWER_OPENED, ItemManager::ARROW,
                       SoundManager::fileName::DRAWER_OPEN, 0.3f, DrawerInput::LAYER_NAME,
                       [] { return DrawerInput::create(); }});
}

// The base init calls this before its first loadLayer, which needs grid_ filled.
void Drawer::takeParts() {
    grid_ = DrawerInput::findCells([this](const std::string& row, const std::string& cell) { return part(row + "/" + cell); });
}

void Drawer::loadLayer() {
    LockedContainer::loadLayer();
    DrawerInput::mirror(grid_);
}

#include "CloseUps/Panels/DrawerInput.h"

#include "Manager/ProgressManager.h"

namespace {
// A new game whitens every dumpling again.
const bool registered = (ProgressManager::addPanelReset([] { DrawerInput::currentPasswords = DrawerInput::DEFAULT_PASSWORDS; }), true);
}  // namespace

eng::Color3B DrawerInput::getDraweeColor(int type) {
    switch (type) {
        case DARK: return {61, 55, 41};
        case RED: return {211, 75, 50};
        default: return {255, 255, 255};
    }
}

#include "CloseUps/Panels/Fusuma.h"

#include "Manager/ProgressManager.h"

namespace {
// A new game puts the bottles back in their first order.
const bool registered = (ProgressManager::addPanelReset([] { Fusuma::currentColorTypes = Fusuma::DEFAULT_COLOR_TYPES; }), true);
}  // namespace

const std::string& Fusuma::getFileName(int colour) {
    switch (colour) {
        case COLOR_BLUE: return BLUE;
        case COLOR_GREEN: return GREEN;
        case COLOR_YELLOW: return YELLOW;
        case COLOR_PURPLE: return PURPLE;
        default: return RED;
    }
}

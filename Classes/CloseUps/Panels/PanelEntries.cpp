#include "CloseUps/Panels/PanelEntries.h"

#include "CloseUps/Panels/DrawerInput.h"
#include "CloseUps/Panels/Fusuma.h"

namespace PanelEntries {

void resetAll() {
    DrawerInput::currentPasswords = DrawerInput::DEFAULT_PASSWORDS;
    Fusuma::currentColorTypes = Fusuma::DEFAULT_COLOR_TYPES;
}

}  // namespace PanelEntries

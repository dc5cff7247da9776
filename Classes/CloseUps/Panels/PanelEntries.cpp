#include "CloseUps/Panels/PanelEntries.h"

#include "CloseUps/Panels/DrawerInput.h"
#include "CloseUps/Panels/Fusuma.h"
#include "CloseUps/Panels/PcInput.h"

namespace PanelEntries {

void resetAll() {
    DrawerInput::currentPasswords = DrawerInput::DEFAULT_PASSWORDS;
    Fusuma::currentColorTypes = Fusuma::DEFAULT_COLOR_TYPES;
    PcInput::currentPasswords = PcInput::DEFAULT_PASSWORDS;
}

}  // namespace PanelEntries

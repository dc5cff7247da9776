/*
 * Copies the start entry of each listed lock over its live one, leaving the start entries as they
 * were. Only the class-wide values change here: solve marks and widgets already on screen are not
 * touched.
 */
#include "CloseUps/Panels/PanelEntries.h"

#include "CloseUps/Panels/BoxMeatBunInput.h"
#include "CloseUps/Panels/DrawerInput.h"
#include "CloseUps/Panels/Fusuma.h"
#include "CloseUps/Panels/KaguyaBoxInput.h"
#include "CloseUps/Panels/LeftDrawerInput.h"
#include "CloseUps/Panels/PcInput.h"
#include "CloseUps/Panels/RiceCookerInput.h"
#include "CloseUps/Panels/RightDrawerInput.h"
#include "CloseUps/Panels/Shuji.h"
#include "CloseUps/Panels/SmallDoorInput.h"
#include "CloseUps/Recess/Corn.h"

namespace PanelEntries {

// A lock with a new class-wide entry needs its own line here, or what the player entered would
// carry over into the next game.
void resetAll() {
    DrawerInput::currentPasswords = DrawerInput::DEFAULT_PASSWORDS;
    Fusuma::currentColorTypes = Fusuma::DEFAULT_COLOR_TYPES;
    RiceCookerInput::currentPassword = RiceCookerInput::DEFAULT_PASSWORDS;
    KaguyaBoxInput::currentFileNames = KaguyaBoxInput::DEFAULT_FILENAMES;
    SmallDoorInput::currentArray = SmallDoorInput::DEFAULT_ARRAY;
    PcInput::currentPasswords = PcInput::DEFAULT_PASSWORDS;
    LeftDrawerInput::currentColor = LeftDrawerInput::DEFAULT_COLOR;
    RightDrawerInput::currentScaleX = RightDrawerInput::DEFAULT_SCALE_X;
    BoxMeatBunInput::currentScaleX = BoxMeatBunInput::DEFAULT_SCALE_X;
    Shuji::currentFileNames = Shuji::DEFAULT_FILENAMES;
    Corn::currentScrewFlgs = Corn::DEFAULT_SCREW_FLGS;
}

}  // namespace PanelEntries

/*
 * Taps step four cells through four icons, and the right row of icons opens the lock. A tap writes
 * the class-wide entry first, then the cell's picture and tag from it, so the three agree. The
 * update compares that entry with the answer and hands settle the close to run.
 */
#include "CloseUps/Panels/KaguyaBoxInput.h"

#include "CloseUps/Panels/PanelRules.h"
#include "Common/Common.h"
#include "engine/Widgets.h"

#include <array>

using PM = ProgressManager;

namespace {
// In the order of IconType: an icon's number is its index here, and the list's length is the
// number of states a tap steps through.
const std::array<std::string, 4> FILES{"kaguyaBoxInput_button_gray.png", "kaguyaBoxInput_button.png",
                                       "kaguyaBoxInput_right.png", "kaguyaBoxInput_left.png"};
}  // namespace

const std::string& KaguyaBoxInput::getFileName(int type) {
    return type >= 0 && type < static_cast<int>(FILES.size()) ? FILES[static_cast<std::size_t>(type)] : FILES[GRAY];
}

bool KaguyaBoxInput::init() {
    return build<eng::ImageView>(LAYER_NAME, static_cast<int>(DEFAULT_FILENAMES.size()),
                                 [this](eng::ImageView* cell, int) { setupButton(cell); });
}

void KaguyaBoxInput::setupButton(eng::ImageView* cell) {
    // Names count from 1, the entry from 0: cell "3" keeps element 2.
    const int index = Velk::Common::stoi(cell->getName()) - 1;
    if (index < 0 || index >= static_cast<int>(currentFileNames.size())) return;
    const auto at = static_cast<std::size_t>(index);
    cell->setTag(currentFileNames[at]);
    cell->loadTexture(getFileName(currentFileNames[at]));
    setWidgetEvent(cell, [this, cell, at] {
        if (!press(PM::KAGUYA_BOX_INPUT_SOLVED)) return;
        // LEFT (3) wraps to GRAY (0).
        currentFileNames[at] = PanelRules::nextState(cell->getTag(), static_cast<int>(FILES.size()));
        cell->loadTexture(getFileName(currentFileNames[at]));
        cell->setTag(currentFileNames[at]);
    });
}

void KaguyaBoxInput::update(float dt) {
    settle(dt, PM::KAGUYA_BOX_INPUT_SOLVED, PanelRules::opens(currentFileNames, CORRECT_FILENAMES), true,
           [this] { close(); });
}

void KaguyaBoxInput::close() { solveAndLeave(PM::KAGUYA_BOX_INPUT_SOLVED); }

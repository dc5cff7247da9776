/*
 * Taps flip tiles in a class-wide row of flags, which the update compares with the answer to close
 * the panel as solved.
 */
#include "CloseUps/Panels/LeftDrawerInput.h"

#include "CloseUps/Panels/PanelRules.h"

#include <functional>

using PM = ProgressManager;

bool LeftDrawerInput::init() {
    return build(LAYER_NAME, static_cast<int>(DEFAULT_COLOR.size()), [this](eng::Widget* tile, int k) {
        // Set before setupButton, which takes the tile's place in the entry from this tag: tag 1
        // is element 0.
        tile->setTag(k);
        setupButton(tile);
    });
}

void LeftDrawerInput::setupButton(eng::Widget* tile) {
    flipOnPress(tile, PM::LEFT_DRAWER_INPUT_SOLVED, currentColor, static_cast<std::size_t>(tile->getTag() - 1),
                std::logical_not<bool>(), [tile](bool green) { tile->setColor(green ? GREEN : WHITE); });
}

void LeftDrawerInput::update(float dt) {
    settle(dt, PM::LEFT_DRAWER_INPUT_SOLVED, PanelRules::opens(currentColor, CORRECT_COLOR), true, [this] { close(); });
}

void LeftDrawerInput::close() { solveAndLeave(PM::LEFT_DRAWER_INPUT_SOLVED); }

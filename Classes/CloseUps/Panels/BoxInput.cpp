/*
 * Records presses of the five buttons in `currentOrder` and lets the per-frame check compare them
 * with the right order.
 */
#include "CloseUps/Panels/BoxInput.h"

#include "CloseUps/Panels/PanelRules.h"

using PM = ProgressManager;

bool BoxInput::init() {
    return build(LAYER_NAME, static_cast<int>(CORRECT_ORDER_ARRAY.size()), [this](eng::Widget* button, int k) {
        // The tag is what a press adds to the history, so it must match the numbers in
        // CORRECT_ORDER_ARRAY.
        button->setTag(k);
        setupButton(button);
    });
}

void BoxInput::setupButton(eng::Widget* button) { recordPresses(button, PM::BOX_INPUT_SOLVED, currentOrder); }

void BoxInput::update(float dt) {
    settle(dt, PM::BOX_INPUT_SOLVED, PanelRules::opens(currentOrder, CORRECT_ORDER_ARRAY), true, [this] { close(); });
}

void BoxInput::close() { solveAndLeave(PM::BOX_INPUT_SOLVED); }

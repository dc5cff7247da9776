#include "CloseUps/Panels/CarrierInput.h"

#include "CloseUps/Panels/PanelRules.h"
#include "Manager/ItemManager.h"

using PM = ProgressManager;
using IM = ItemManager;

bool CarrierInput::init() {
    return build(LAYER_NAME, 2, [this](eng::Widget* button, int k) {
        button->setTag(k - 1);
        setupButton(button);
    });
}

void CarrierInput::setupButton(eng::Widget* button) { recordPresses(button, PM::CARRIER_INPUT_SOLVED, currentOrder); }

void CarrierInput::update(float dt) {
    // The binoculars once got are enough, even after they have left the bar.
    settle(dt, PM::CARRIER_INPUT_SOLVED, PanelRules::opens(currentOrder, CORRECT_ORDER_ARRAY),
           IM::getInstance()->isGet(IM::BINOCULARS), [this] { close(); });
}

void CarrierInput::close() {
    // In the same step as the condition, so that one save takes both.
    IM::getInstance()->removeItem(IM::BINOCULARS);
    solveAndLeave(PM::CARRIER_INPUT_SOLVED);
}

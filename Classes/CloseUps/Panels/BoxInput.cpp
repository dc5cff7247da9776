#include "CloseUps/Panels/BoxInput.h"

#include "CloseUps/Panels/PanelRules.h"
#include "Common/Common.h"

using PM = ProgressManager;

bool BoxInput::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    for (int k = 1; k <= static_cast<int>(CORRECT_ORDER_ARRAY.size()); ++k) {
        eng::Widget* button = part(Velk::Common::to_string(k));
        button->setTag(k);
        setupButton(button);
    }
    scheduleUpdate();
    loadLayer();
    show();
    return true;
}

void BoxInput::setupButton(eng::Widget* button) {
    setWidgetEvent(button, [this, button] {
        if (!press(PM::BOX_INPUT_SOLVED)) return;
        currentOrder = PanelRules::afterPress(currentOrder, button->getTag());
    });
}

void BoxInput::update(float dt) {
    settle(dt, PM::BOX_INPUT_SOLVED, PanelRules::opens(currentOrder, CORRECT_ORDER_ARRAY), true, [this] { close(); });
}

void BoxInput::close() { solveAndLeave(PM::BOX_INPUT_SOLVED); }

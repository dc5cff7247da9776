#include "CloseUps/Panels/BoxMeatBunInput.h"

#include "CloseUps/Panels/PanelRules.h"
#include "Manager/ItemManager.h"

#include <cstdint>

using PM = ProgressManager;

bool BoxMeatBunInput::init() {
    return build(LAYER_NAME, static_cast<int>(DEFAULT_SCALE_X.size()), [this](eng::Widget* lantern, int k) {
        lantern->setTag(k);
        setupButton(lantern);
    });
}

void BoxMeatBunInput::setupButton(eng::Widget* lantern) {
    // A lantern put out is transparent, not hidden: it still takes the tap
    // that lights it.
    flipOnPress(lantern, PM::BOX_MEAT_BUN_INPUT_SOLVED, currentScaleX, static_cast<std::size_t>(lantern->getTag() - 1),
                [](float light) { return light == OUT ? LIT : OUT; },
                [lantern](float light) { lantern->setOpacity(static_cast<std::uint8_t>(light)); });
}

void BoxMeatBunInput::update(float dt) {
    // The lock opens at once, without holding input first: the solve's own
    // touch block covers the moment.
    settle(dt, PM::BOX_MEAT_BUN_INPUT_SOLVED, PanelRules::opens(currentScaleX, CORRECT_SCALE_X),
           ItemManager::getInstance()->isUse(ItemManager::MOCHI), [this] { close(); }, 0);
}

void BoxMeatBunInput::close() { solveAndLeave(PM::BOX_MEAT_BUN_INPUT_SOLVED); }

void BoxMeatBunInput::forgetEarlyAnswer() { PanelRules::forgetEarlyAnswer(currentScaleX, DEFAULT_SCALE_X, CORRECT_SCALE_X); }

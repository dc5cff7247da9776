/*
 * Wires six doll buttons to currentScaleX, which outlives the panel. A tap flips one entry and its
 * doll; update compares the whole entry with the answer and holds it back until the racket has
 * been used.
 */
#include "CloseUps/Panels/RightDrawerInput.h"

#include "CloseUps/Panels/PanelRules.h"
#include "Common/ObjectConstants.h"

using PM = ProgressManager;
namespace Name = ObjectConstants::ObjectName;

bool RightDrawerInput::init() {
    return build(LAYER_NAME, static_cast<int>(DEFAULT_SCALE_X.size()), [this](eng::Widget* button, int k) {
        // The tag goes on before setupButton reads it: the doll tagged 2 drives currentScaleX[1].
        button->setTag(k);
        setupButton(button);
    });
}

void RightDrawerInput::setupButton(eng::Widget* button) {
    eng::Widget* doll = part(button->getName() + "/" + Name::OBJ);
    // Negation swaps 1 and -1 exactly, so the entry cannot drift.
    flipOnPress(button, PM::RIGHT_DRAWER_INPUT_SOLVED, currentScaleX, static_cast<std::size_t>(button->getTag() - 1),
                [](float scale) { return -scale; }, [doll](float scale) { doll->setScaleY(scale); });
}

void RightDrawerInput::update(float dt) {
    settle(dt, PM::RIGHT_DRAWER_INPUT_SOLVED, PanelRules::opens(currentScaleX, CORRECT_SCALE_X),
           isComplete(PM::RACKET_USED), [this] { close(); });
}

void RightDrawerInput::close() { solveAndLeave(PM::RIGHT_DRAWER_INPUT_SOLVED); }

void RightDrawerInput::forgetEarlyAnswer() { PanelRules::forgetEarlyAnswer(currentScaleX, DEFAULT_SCALE_X, CORRECT_SCALE_X); }

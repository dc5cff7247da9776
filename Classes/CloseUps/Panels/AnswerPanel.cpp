/*
 * Presses set the inherited `idleTimer` back to zero and settle, called each frame, adds to it;
 * once a right entry has stood long enough, settle runs the panel's solve, usually by way of
 * solveAndLeave.
 */
#include "CloseUps/Panels/AnswerPanel.h"

#include "CloseUps/Panels/PanelRules.h"

#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

using Sound = SoundManager::fileName;

bool AnswerPanel::isComplete(ConditionType condition) { return ProgressManager::getInstance()->isComplete(condition); }

bool AnswerPanel::pressQuietly(ConditionType own) {
    if (isComplete(own)) return false;
    idleTimer = 0;
    return true;
}

bool AnswerPanel::press(ConditionType own) {
    if (!pressQuietly(own)) return false;
    SoundManager::getInstance()->soundEffect(Sound::VANITY_BTN, 1.0f);
    return true;
}

// The handler keeps a reference to `history`, so the vector must live as long as the button can be
// tapped; a member of the panel does.
void AnswerPanel::recordPresses(eng::Widget* button, ConditionType own, std::vector<int>& history) {
    setWidgetEvent(button, [this, button, own, &history] {
        if (press(own)) history = PanelRules::afterPress(history, button->getTag());
    });
}

void AnswerPanel::settle(float dt, ConditionType own, bool opens, bool precondition,
                         const std::function<void()>& solve, float holdInput) {
    idleTimer += dt;
    const bool waiting = opens && precondition && !isComplete(own);
    auto* game = GameManager::getInstance();
    game->setGameSceneTouchEnabled(!waiting);
    if (!waiting || idleTimer <= SETTLE_SECONDS) return;
    if (holdInput == UNTIL_RELEASED) {
        game->beginIgnoringInteractionEvents();
    } else if (holdInput > 0) {
        game->beginIgnoringInteractionEvents(holdInput);
    }
    // The check stops before `solve` runs, so a lock solves once per opening, and the touch that
    // waiting switched off is given back first.
    unscheduleUpdate();
    game->setGameSceneTouchEnabled(true);
    solve();
}

void AnswerPanel::solveAndLeave(ConditionType own) {
    ProgressManager::getInstance()->complateCondition(own);
    GameManager::getInstance()->createTouchBlockLayer(2);
    SoundManager::getInstance()->soundEffect(Sound::CORRECT, 1.0f);
    runAction(eng::sequence({eng::delay(1), eng::call([this] { leave(); })}));
}

#include "CloseUps/Panels/RiceCookerInput.h"

#include "CloseUps/Panels/PanelRules.h"
#include "Common/Common.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"
#include "engine/Widgets.h"

#include <algorithm>

using PM = ProgressManager;

bool RiceCookerInput::init() {
    const bool solved = isComplete(PM::RICE_COOKER_INPUT_SOLVED);
    return build<eng::Button>(LAYER_NAME, BUTTOM_NUM, [this, solved](eng::Button* dial, int k) {
        dial->setTouchEnabled(!solved);
        dial->setTitleText((solved ? CORRECT_PASSWORDS : currentPassword)[static_cast<std::size_t>(k - 1)]);
        setupButton(dial);
        buttons.emplace_back(dial);
    });
}

void RiceCookerInput::setupButton(eng::Button* dial) {
    const int index = Velk::Common::stoi(dial->getName()) - 1;
    if (index < 0 || index >= BUTTOM_NUM) return;
    // The tag is where the live letter stands in its row, so that a
    // window reopened steps on from the letter it shows.
    const auto& row = PATTERN[static_cast<std::size_t>(index)];
    const auto at = std::find(row.begin(), row.end(), currentPassword[static_cast<std::size_t>(index)]);
    if (at != row.end()) dial->setTag(static_cast<int>(at - row.begin()));
    setWidgetEvent(dial, [this, dial, index] {
        if (!press(PM::RICE_COOKER_INPUT_SOLVED)) return;
        setNextString(dial, index);
        currentPassword[static_cast<std::size_t>(index)] = dial->getTitleText();
    });
}

void RiceCookerInput::setNextString(eng::Button* dial, int index) {
    const auto& row = PATTERN[static_cast<std::size_t>(index)];
    dial->setTag(PanelRules::nextState(dial->getTag(), static_cast<int>(row.size())));
    dial->setTitleText(row[static_cast<std::size_t>(dial->getTag())]);
}

void RiceCookerInput::update(float dt) {
    // The cooker rings right at once and holds input for its own second;
    // its lid waits on the touch block of close().
    settle(dt, PM::RICE_COOKER_INPUT_SOLVED, PanelRules::opens(currentPassword, CORRECT_PASSWORDS), true, [this] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORRECT, 1.0f);
        GameManager::getInstance()->beginIgnoringInteractionEvents(1);
        close();
    }, 0);
}

void RiceCookerInput::close() {
    GameManager::getInstance()->createTouchBlockLayer(2.5f);
    ProgressManager::getInstance()->complateCondition(PM::RICE_COOKER_INPUT_SOLVED);
    runAction(eng::sequence({eng::delay(1), eng::call([this] { leave(); })}));
}

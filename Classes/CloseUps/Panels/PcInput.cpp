/*
 * Three digit dials form a class-wide entry, which the update compares with the answer. Once
 * solved, the panel stays up and reveals two more widgets, the second of which is a button that
 * can be pressed once and is then hidden. Two progress marks, one for the lock and one for the
 * button, decide what loadLayer shows when the panel is built again.
 */
#include "CloseUps/Panels/PcInput.h"

#include "CloseUps/Panels/PanelRules.h"
#include "Common/Common.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

using PM = ProgressManager;
using Sound = SoundManager::fileName;
namespace Name = ObjectConstants::ObjectName;

bool PcInput::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    objWidget = part(Name::OBJ);
    btnWidget = part(Name::BTN);
    for (int k = 1; k <= static_cast<int>(DEFAULT_PASSWORDS.size()); ++k) {
        auto* dial = part<eng::Button>(Velk::Common::to_string(k));
        // The tag goes on before setupButton, which subtracts 1 from it to find the dial's digit
        // in the entry.
        dial->setTag(k);
        setupButton(dial);
    }
    setWidgetEvent(btnWidget, [this] { order(); });
    scheduleUpdate();
    // Comes after both widgets are found, since it sets their visibility straight away.
    loadLayer();
    show();
    return true;
}

void PcInput::setupButton(eng::Button* dial) {
    const auto index = static_cast<std::size_t>(dial->getTag() - 1);
    dial->setTitleText(Velk::Common::to_string(currentPasswords[index]));
    setWidgetEvent(dial, [this, dial, index] {
        if (!press(PM::PC_INPUT_SOLVED)) return;
        // Steps from the digit shown, which setup took from the entry: 7 becomes 8, and 9 goes
        // back to 0.
        const int next = PanelRules::nextState(Velk::Common::stoi(dial->getTitleText()), DIGITS);
        dial->setTitleText(Velk::Common::to_string(next));
        currentPasswords[index] = next;
    });
}

void PcInput::update(float dt) {
    // The code is read through the binoculars: before they are found, a
    // lucky guess does not open the lock.
    settle(dt, PM::PC_INPUT_SOLVED, PanelRules::opens(currentPasswords, CORRECT_PASSWORDS),
           ItemManager::getInstance()->isGet(ItemManager::BINOCULARS), [this] { close(); }, 2.0f);
}

void PcInput::loadLayer() {
    objWidget->setVisible(isComplete(PM::PC_INPUT_SOLVED));
    // The button shows only between the two marks: after the lock is solved and before the order
    // is placed.
    btnWidget->setVisible(isComplete(PM::PC_INPUT_SOLVED) && !isComplete(PM::PC_BUTTON_PRESSED));
}

void PcInput::close() {
    // Marked at once, ahead of the delayed reveal below: a panel built again in those two seconds
    // shows the card and button from loadLayer.
    ProgressManager::getInstance()->complateCondition(PM::PC_INPUT_SOLVED);
    SoundManager::getInstance()->soundEffect(Sound::CORRECT, 1.0f);
    // The settle's two seconds and this one share the game's one switch,
    // which the first to end turns off: input comes back after a second.
    GameManager::getInstance()->beginIgnoringInteractionEvents(1);
    runAction(eng::sequence({eng::delay(2), eng::call([this] {
                                 objWidget->setVisible(true);
                                 btnWidget->setVisible(true);
                             })}));
}

void PcInput::order() {
    // The mark is set before the button disappears, so loadLayer keeps it hidden from now on.
    ProgressManager::getInstance()->complateCondition(PM::PC_BUTTON_PRESSED);
    SoundManager::getInstance()->soundEffect(Sound::BTN_CUTE, 0.3f);
    GameManager::getInstance()->beginIgnoringInteractionEvents(0.2f);
    // The button stays in view for 0.2 seconds after the tap, and input is held for the same time
    // so that it is not pressed twice.
    runAction(eng::sequence({eng::delay(0.2f), eng::call([this] { btnWidget->setVisible(false); })}));
}

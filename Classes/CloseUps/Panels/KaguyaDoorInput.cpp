/*
 * Each key adds its name to the text in the window, and PanelRules::afterKey judges the result at
 * once: the panel closes as solved, buzzes and empties the window, or waits for more keys. The
 * window's text is the only record of the entry, so a panel built anew does not recall it from
 * here.
 */
#include "CloseUps/Panels/KaguyaDoorInput.h"

#include "CloseUps/Panels/PanelRules.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"
#include "engine/Widgets.h"

using PM = ProgressManager;
using IM = ItemManager;
using Sound = SoundManager::fileName;

bool KaguyaDoorInput::init() {
    // The code is checked as it is typed: no per-frame check, no settle time.
    if (!build(LAYER_NAME, BTN_NUM, [this](eng::Widget* key, int k) {
            key->setTag(k);
            setupButton(key);
        }, NO_PER_FRAME_CHECK))
        return false;
    label = part<eng::Text>(ObjectConstants::ObjectName::LABEL);
    return true;
}

void KaguyaDoorInput::setupButton(eng::Widget* key) {
    setWidgetEvent(key, [this, key] {
        // A keypad clicks whatever it is told; only the door decides.
        SoundManager::getInstance()->soundEffect(Sound::VANITY_BTN, 1.0f);
        // Until the chopsticks are used, even 6158 comes back as Wrong: "615" and key "8" fill the
        // code, but it may not open.
        const bool listens = IM::getInstance()->isUse(IM::CHOPSTICK);
        const PanelRules::KeypadEntry typed = PanelRules::afterKey(label->getString(), key->getName(), PASSWORD, listens);
        label->setString(typed.label);
        if (typed.result == PanelRules::Keyed::Opens) close();
        else if (typed.result == PanelRules::Keyed::Wrong) refuse();
    });
}

void KaguyaDoorInput::refuse() {
    SoundManager::getInstance()->soundEffect(Sound::INCORRECT, 1.0f, WRONG_SECONDS);
    GameManager::getInstance()->beginIgnoringInteractionEvents(WRONG_SECONDS);
    // The window empties only after the delay; a key let in before then would be added to the full
    // wrong code.
    runAction(eng::sequence({eng::delay(WRONG_SECONDS), eng::call([this] { label->setString(""); })}));
}

void KaguyaDoorInput::close() { solveAndLeave(PM::KAGUYA_DOOR_INPUT_SOLVED); }

/*
 * Loads the keypad, gives its keys one shared touch handler and edits the typed string from it. A
 * finished touch goes through press(), which adds a digit, removes one or closes the pad. show()
 * and close() slide the panel and also work without one, so a missing scene file leaves an empty
 * layer that still opens and closes.
 */
#include "Common/KeyBoardLayer.h"

#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"

using namespace eng;
namespace O = ObjectConstants::ObjectName;

namespace {
constexpr float SLIDE = 0.2f;
constexpr float PANEL_X = 320;

// Digit keys are known by their tag, but press() appends their name, so a key's name must be the
// digit it types.
bool isDigitKey(const Node* key) { return key->getTag() >= 0 && key->getTag() <= 9; }

Node* overlayOf(Widget* key) { return key->getChildByName(O::BLACK); }
}  // namespace

bool KeyBoardLayer::init() {
    // Only the colour: the keypad has no listener of its own, so nothing
    // outside its buttons is held.
    if (!ColorLayer::init(Color4B{0, 0, 0, 0})) return false;
    setVisible(false);  // until a screen shows it
    rootNode = SceneFile::load(LAYER_NAME);
    if (!rootNode) return true;
    addChild(rootNode);
    keyPanel = rootNode->getChildByName<Widget>(O::KEY);
    auto* closeButton = rootNode->getChildByName<Widget>(O::CLOSE);
    if (!keyPanel || !closeButton) log("%s: \"key\" or \"close\" is missing", LAYER_NAME.c_str());
    setWidgetEvent(closeButton, [this] { close(); });
    if (!keyPanel) return true;
    for (const std::string& name : {O::BACK, O::OK}) {
        if (auto* key = keyPanel->getChildByName<Widget>(name)) {
            setupButton(key);
        } else {
            log("%s: key/%s is missing", LAYER_NAME.c_str(), name.c_str());
        }
    }
    for (Node* child : keyPanel->getChildren())
        if (auto* key = dynamic_cast<Widget*>(child); key && isDigitKey(key)) setupButton(key);
    return true;
}

void KeyBoardLayer::setupButton(Widget* button) {
    if (!button) return;
    button->setTouchHandler([this](Widget* key, TouchEvent event) {
        Node* overlay = overlayOf(key);
        const auto lift = [overlay] {
            if (!overlay) return;
            // A short tap can end before the 0.1 second fade does; left running, the fade would
            // darken the key again.
            overlay->stopAllActions();
            overlay->setOpacity(0);
        };
        switch (event) {
            case TouchEvent::Began:
                SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 0.5f);
                if (overlay) overlay->runAction(fadeTo(0.1f, 51));
                break;
            case TouchEvent::Canceled: lift(); break;
            case TouchEvent::Ended:
                lift();
                press(key);
                break;
            default: break;
        }
    });
}

void KeyBoardLayer::press(Widget* key) {
    const std::string& name = key->getName();
    if (name == O::BACK) {
        // pop_back() on an empty string is undefined.
        if (!input.empty()) input.pop_back();
    } else if (name == O::OK) {
        close();
    } else if (isDigitKey(key) && static_cast<int>(input.size()) < maxLength) {
        input += name;
    }
}

void KeyBoardLayer::show() {
    // Input is held for just as long as the slide takes.
    GameManager::getInstance()->beginIgnoringInteractionEvents(SLIDE);
    if (keyPanel) keyPanel->runAction(moveTo(SLIDE, {PANEL_X, keyPanel->getContentSize().height}));
    shown = true;
    setVisible(true);
}

void KeyBoardLayer::close() {
    // A shorter entry or one equal to PASSCODE stays: after "12" and a close, the next show() goes
    // on from "12". A full entry that differs can still be read through getInput() for that
    // second.
    if (input != PASSCODE && static_cast<int>(input.size()) == maxLength)
        runAction(sequence({delay(1), call([this] { input.clear(); })}));
    if (keyPanel) {
        // Hidden at the end, so that the slide is seen; isShown() turns false at once, before the
        // panel is gone.
        keyPanel->runAction(sequence({moveTo(SLIDE, {PANEL_X, 0}), call([this] { setVisible(false); })}));
    } else {
        setVisible(false);
    }
    shown = false;
}

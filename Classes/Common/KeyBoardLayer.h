// A number keypad that slides up from the bottom and collects up to six
// digits. It claims no touches of its own: only its keys and its close
// button take taps. A screen that uses it reads the typed digits itself.
#pragma once

#include "Common/BaseLayer.h"
#include "Platform/BuildSettings.h"
#include "engine/Widgets.h"

#include <string>

class KeyBoardLayer : public BaseLayer {
public:
    static inline const std::string LAYER_NAME = "KeyBoardLayer.csb";
    // The code that a full entry is held against; a build setting.
    static inline const std::string PASSCODE = BuildSettings::KEYPAD_PASSCODE;

    static KeyBoardLayer* create() { return eng::create<KeyBoardLayer>(); }
    bool init() override;

    void show();
    // Slides the keys away; a wrong full entry is cleared a second later.
    void close();
    void setupButton(eng::Widget* button);
    void update(float) override {}

    const std::string& getInput() const { return input; }
    bool isShown() const { return shown; }

private:
    void press(eng::Widget* key);

    eng::Node* rootNode = nullptr;
    eng::Widget* keyPanel = nullptr;
    std::string input;
    int maxLength = 6;
    bool shown = false;
};

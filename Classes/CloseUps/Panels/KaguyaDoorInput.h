// The keypad on the princess's door, behind the right wall's sliding
// panels: nine keys typing into a little window. The digits it wants are
// the ones the noodles spell in the soba bowl, and the door listens only
// once the chopsticks have been used on that bowl.
#pragma once

#include "CloseUps/Panels/AnswerPanel.h"

#include <string>

namespace eng {
class Text;
}

class KaguyaDoorInput : public AnswerPanel {
public:
    static inline const std::string LAYER_NAME = "KaguyaDoorInput.csb";
    static inline const std::string PASSWORD = "6158";
    static constexpr int BTN_NUM = 9;
    // How long a wrong code stays in the window, and how long after it the
    // door buzzes; the keys take no taps meanwhile.
    static constexpr float WRONG_SECONDS = 0.3f;

    static KaguyaDoorInput* create() { return eng::create<KaguyaDoorInput>(); }
    using AnswerPanel::init;
    bool init() override;
    void setupButton(eng::Widget* key);
    // The code was right: the door reloads beneath and opens.
    using ObjectLayer::close;
    void close();

private:
    // A full code that is wrong: a buzz, and the window empties.
    void refuse();

    eng::Text* label = nullptr;  // the entry: the keys typed so far
};

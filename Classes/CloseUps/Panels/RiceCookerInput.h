// The rice cooker on the left wall: five letter windows under a label
// with the old man of the window's paper cuts and a question mark. Each
// window steps through its own five letters; the old man's name opens
// the lid. Solved, the cooker shows his name and its windows turn no more.
#pragma once

#include "CloseUps/Panels/AnswerPanel.h"

#include <string>
#include <vector>

namespace eng {
class Button;
}

class RiceCookerInput : public AnswerPanel {
public:
    static inline const std::string LAYER_NAME = "RiceCookerInput.csb";
    static constexpr int BUTTOM_NUM = 5;
    // Each window's letters, in the order a tap steps through them.
    static inline const std::vector<std::vector<std::string>> PATTERN{{"U", "O", "C", "D", "L"},
                                                                      {"S", "A", "K", "Y", "X"},
                                                                      {"A", "M", "E", "I", "N"},
                                                                      {"G", "M", "Z", "N", "E"},
                                                                      {"I", "S", "H", "R", "A"}};
    // The first letter of each row, which happens to spell the rabbit.
    static inline const std::vector<std::string> DEFAULT_PASSWORDS{"U", "S", "A", "G", "I"};
    // The old man: OKINA.
    static inline const std::vector<std::string> CORRECT_PASSWORDS{"O", "K", "I", "N", "A"};
    static inline std::vector<std::string> currentPassword = DEFAULT_PASSWORDS;

    static RiceCookerInput* create() { return eng::create<RiceCookerInput>(); }
    using AnswerPanel::init;
    bool init() override;
    void update(float dt) override;
    void setupButton(eng::Button* dial);
    // Turns a window to the next letter of its row.
    void setNextString(eng::Button* dial, int index);
    // The lid is free: the cooker reloads beneath and opens.
    using ObjectLayer::close;
    void close();

private:
    std::vector<eng::Counted<eng::Button>> buttons;
};

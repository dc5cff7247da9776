// The right lock of the bowl shelf: six little rain dolls on pins, and a
// tap turns one upside down or back. Upside down are the dolls that hang
// head down under the veranda's eaves. The lock waits for the rally: its
// clue cannot be seen before the racket has been played. The entry is
// class-wide and lasts while the process runs.
#pragma once

#include "CloseUps/Panels/AnswerPanel.h"

#include <string>
#include <vector>

class RightDrawerInput : public AnswerPanel {
public:
    static inline const std::string LAYER_NAME = "RightDrawerInput.csb";
    // Each doll's vertical scale: 1 upright, -1 upside down.
    static constexpr float UPRIGHT = 1, UPSIDE_DOWN = -1;
    static inline const std::vector<float> DEFAULT_SCALE_X = std::vector<float>(6, UPRIGHT);
    static inline const std::vector<float> CORRECT_SCALE_X{UPRIGHT, UPSIDE_DOWN, UPRIGHT, UPSIDE_DOWN, UPSIDE_DOWN, UPSIDE_DOWN};
    static inline std::vector<float> currentScaleX = DEFAULT_SCALE_X;

    static RightDrawerInput* create() { return eng::create<RightDrawerInput>(); }
    using AnswerPanel::init;
    bool init() override;
    void update(float dt) override;
    // A doll's button; the doll it turns is its "obj".
    void setupButton(eng::Widget* button);
    // The lock opens: the shelf reloads beneath and slides its panel open.
    using ObjectLayer::close;
    void close();

    // The dolls turned to the answer before the rally are set upright
    // again when the rally is played, so they must be turned once more.
    static void forgetEarlyAnswer();
};

// The button box on the desk: five ivory buttons, each with a gold shape.
// The box opens to the right five presses in a row; the shapes' order is
// hidden in the arcade cabinet's two drawers.
#pragma once

#include "CloseUps/Panels/AnswerPanel.h"

#include <string>
#include <vector>

class BoxInput : public AnswerPanel {
public:
    static inline const std::string LAYER_NAME = "BoxInput.csb";
    // Star, triangle, star, square, diamond: buttons 5, 2, 5, 3, 4.
    static inline const std::vector<int> CORRECT_ORDER_ARRAY{5, 2, 5, 3, 4};

    static BoxInput* create() { return eng::create<BoxInput>(); }
    using AnswerPanel::init;
    bool init() override;
    void update(float dt) override;
    void setupButton(eng::Widget* button);
    // The lock opens: the box reloads beneath and lifts its lid.
    using ObjectLayer::close;
    void close();

private:
    // The last presses, oldest first; every opening starts afresh.
    std::vector<int> currentOrder = std::vector<int>(CORRECT_ORDER_ARRAY.size(), -1);
};

// The cargo box of the toy delivery truck on the left wall: two ivory
// buttons, "1" stamped with the crescent moon and "2" with the maple
// leaf, the marks the two rabbits on the moon wear. It opens to the
// rabbits' marks pressed in a row, once the binoculars have shown them.
#pragma once

#include "CloseUps/Panels/AnswerPanel.h"

#include <string>
#include <vector>

class CarrierInput : public AnswerPanel {
public:
    static inline const std::string LAYER_NAME = "CarrierInput.csb";
    // Leaf, moon, moon, moon, leaf, moon: the buttons 2, 1, 1, 1, 2, 1,
    // which carry the tags 1 and 0.
    static inline const std::vector<int> CORRECT_ORDER_ARRAY{1, 0, 0, 0, 1, 0};

    static CarrierInput* create() { return eng::create<CarrierInput>(); }
    using AnswerPanel::init;
    bool init() override;
    void update(float dt) override;
    void setupButton(eng::Widget* button);
    // The lock opens and the binoculars, their work done, leave the bar.
    using ObjectLayer::close;
    void close();

private:
    // The last presses, oldest first; every opening starts afresh.
    std::vector<int> currentOrder = std::vector<int>(CORRECT_ORDER_ARRAY.size(), -1);
};

// The left lock of the bowl shelf: six glazed tiles in a row under a
// little piece of sushi, each white or green, and a tap turns one over.
// The green ones are the pieces of sushi that hide wasabi under their
// fish. The entry is class-wide and lasts while the process runs.
#pragma once

#include "CloseUps/Panels/AnswerPanel.h"

#include <string>
#include <vector>

class LeftDrawerInput : public AnswerPanel {
public:
    static inline const std::string LAYER_NAME = "LeftDrawerInput.csb";
    // True is a green tile.
    static inline const std::vector<bool> DEFAULT_COLOR = std::vector<bool>(6, false);
    // Wasabi under the second, fourth, fifth and sixth piece.
    static inline const std::vector<bool> CORRECT_COLOR{false, true, false, true, true, true};
    static inline std::vector<bool> currentColor = DEFAULT_COLOR;
    static constexpr eng::Color3B WHITE{255, 255, 255};
    static constexpr eng::Color3B GREEN{0, 255, 0};

    static LeftDrawerInput* create() { return eng::create<LeftDrawerInput>(); }
    using AnswerPanel::init;
    bool init() override;
    void update(float dt) override;
    void setupButton(eng::Widget* tile);
    // The lock opens: the shelf reloads beneath and slides its panel open.
    using ObjectLayer::close;
    void close();
};

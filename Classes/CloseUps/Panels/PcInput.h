// The lock on the laptop's screen: three digit dials, each under one of the
// fletchings of the arrows stuck in the far-off target, so the rings those
// arrows hit are the code. Once open it stays on the screen, showing the
// shop's card and its order button, which calls the courier with a parcel.
#pragma once

#include "CloseUps/Panels/AnswerPanel.h"

#include <string>
#include <vector>

class PcInput : public AnswerPanel {
public:
    static inline const std::string LAYER_NAME = "PcInput.csb";
    static constexpr int DIGITS = 10;
    static inline const std::vector<int> DEFAULT_PASSWORDS{0, 0, 0};
    static inline const std::vector<int> CORRECT_PASSWORDS{8, 2, 6};
    static inline std::vector<int> currentPasswords = DEFAULT_PASSWORDS;

    static PcInput* create() { return eng::create<PcInput>(); }
    using AnswerPanel::init;
    bool init() override;
    void update(float dt) override;
    void loadLayer() override;
    void setupButton(eng::Button* dial);
    // The lock opens and the panel stays: the shop lights up on the screen.
    using ObjectLayer::close;
    void close();

private:
    void order();

    eng::Widget* objWidget = nullptr;
    eng::Widget* btnWidget = nullptr;
};

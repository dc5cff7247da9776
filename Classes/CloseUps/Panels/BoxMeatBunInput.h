// The lock on the lid of the meat-bun box: six little paper lanterns in a
// row, and a tap lights one or puts it out. Lit are the lanterns that the
// moon-gazing rabbits hold up; the lock waits until the mochi has been
// offered to them, since only then do they come out with their lanterns.
// A lantern put out is still where it was, and a tap there lights it
// again. The entry is class-wide and lasts while the process runs.
#pragma once

#include "CloseUps/Panels/AnswerPanel.h"

#include <string>
#include <vector>

class BoxMeatBunInput : public AnswerPanel {
public:
    static inline const std::string LAYER_NAME = "BoxMeatBunInput.csb";
    // Each lantern's light as the opacity of its lit picture.
    static constexpr float OUT = 0, LIT = 255;
    static inline const std::vector<float> DEFAULT_SCALE_X = std::vector<float>(6, OUT);
    static inline const std::vector<float> CORRECT_SCALE_X{OUT, LIT, OUT, OUT, LIT, OUT};
    static inline std::vector<float> currentScaleX = DEFAULT_SCALE_X;

    static BoxMeatBunInput* create() { return eng::create<BoxMeatBunInput>(); }
    using AnswerPanel::init;
    bool init() override;
    void update(float dt) override;
    void setupButton(eng::Widget* lantern);
    // The lock opens: the box reloads beneath and lifts its lid.
    using ObjectLayer::close;
    void close();

    // Lanterns lit to the answer before the mochi is offered go out as it
    // is offered, so they must be lit once more.
    static void forgetEarlyAnswer();
};

// The small door of the cupboard under the steamer: four counters,
// numbered one to four like the steamer's tiers, each a channel that a
// tap fills with one more bun, up to four and then empty again. The door
// opens to as many buns as each tier of the steamer holds; solved, it
// shows them.
#pragma once

#include "CloseUps/Panels/AnswerPanel.h"

#include <string>
#include <vector>

class SmallDoorInput : public AnswerPanel {
public:
    static inline const std::string LAYER_NAME = "SmallDoorInput.csb";
    // Buns a counter holds at the most; it shows them as its marks "1" to "4".
    static constexpr int MARK_NUM = 4;
    static inline const std::vector<int> DEFAULT_ARRAY{0, 0, 0, 0};
    static inline const std::vector<int> CORRECT_ARRAY{2, 1, 4, 3};
    static inline std::vector<int> currentArray = DEFAULT_ARRAY;

    static SmallDoorInput* create() { return eng::create<SmallDoorInput>(); }
    using AnswerPanel::init;
    bool init() override;
    void update(float dt) override;
    void setupButton(eng::Widget* counter);
    // The lock opens: the corner reloads beneath and opens the small door.
    using ObjectLayer::close;
    void close();
};

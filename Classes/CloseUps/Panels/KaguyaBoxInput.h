// The princess's box, in her room behind the right wall's panels: four
// cells in a row, each under an inlaid picture (a dog, a plain cushion, a
// rabbit, a pair of sandals). A tap steps a cell through the gray button,
// the button, right and left; the pictures of the dog and the rest,
// found about the room, each show their cell's icon. Her box shows these
// cells too, so the entry is class-wide and lasts while the process runs.
#pragma once

#include "CloseUps/Panels/AnswerPanel.h"

#include <string>
#include <vector>

namespace eng {
class ImageView;
}

class KaguyaBoxInput : public AnswerPanel {
public:
    enum IconType : int { GRAY = 0, BUTTON = 1, RIGHT = 2, LEFT = 3 };

    static inline const std::string LAYER_NAME = "KaguyaBoxInput.csb";
    static inline const std::vector<int> DEFAULT_FILENAMES{GRAY, GRAY, GRAY, GRAY};
    // Under the dog, the cushion, the rabbit and the sandals.
    static inline const std::vector<int> CORRECT_FILENAMES{LEFT, RIGHT, BUTTON, GRAY};
    static inline std::vector<int> currentFileNames = DEFAULT_FILENAMES;

    // The picture of an icon; anything out of range is the gray button.
    static const std::string& getFileName(int type);

    static KaguyaBoxInput* create() { return eng::create<KaguyaBoxInput>(); }
    using AnswerPanel::init;
    bool init() override;
    void update(float dt) override;
    void setupButton(eng::ImageView* cell);
    // The lock opens: the box reloads beneath and lifts its lid.
    using ObjectLayer::close;
    void close();
};

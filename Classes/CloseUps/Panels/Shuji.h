// The calligraphy in the alcove: four papers on the wall over the chest,
// the inkstone and a brush on the chest's top. Tapping a paper sweeps the
// brush over it; once there is ink in the stone, the sweep writes the next
// of four characters there. The right four open the chest's drawer, but
// only once the rope round the meat-bun box is cut, since the order they
// go in is told by what the rope lets down.
#pragma once

#include "CloseUps/Panels/AnswerPanel.h"

#include <string>
#include <vector>

namespace eng {
class ImageView;
}

class Shuji : public AnswerPanel {
public:
    enum class IconType : int { NO = 0, HIME = 1, OKINA = 2, TSUKI = 3, USAGI = 4 };

    static inline const std::string LAYER_NAME = "Shuji.csb";
    static inline const std::vector<int> DEFAULT_FILENAMES{0, 0, 0, 0};
    // The old man, the rabbit, the princess and the moon.
    static inline const std::vector<int> CORRECT_FILENAMES{2, 4, 1, 3};
    static inline std::vector<int> currentFileNames = DEFAULT_FILENAMES;

    // How long each sweep of the brush holds off the next tap.
    static constexpr float STROKE_SECONDS = 0.7f;

    // The picture of a character; anything out of range is the blank paper.
    static const std::string& getFileName(int type);
    // For the rope: an entry that already reads right before its order can
    // be known goes back to blank papers, so that it must be written again.
    static void forgetEarlyAnswer();

    static Shuji* create() { return eng::create<Shuji>(); }
    using AnswerPanel::init;
    bool init() override;
    void update(float dt) override;
    // The ink shows, and the brush opens the inkstone only while it is dry.
    void loadLayer() override;
    void setupButton(eng::ImageView* paper);
    // Solved: the lock's condition, the chime, and the drawer's view beneath.
    using ObjectLayer::close;
    void close();

private:
    void write(eng::ImageView* paper, std::size_t index);

    eng::Widget* inkImage = nullptr;     // the ink in the stone
    eng::Widget* brushImage = nullptr;   // the brush on its rest, with its wet tip "ink"
    eng::Widget* strokeImage = nullptr;  // the brush writing, drawn over paper 1
    eng::Vec2 strokeHome_;               // where the scene file puts the stroke
    eng::Vec2 firstPaper_;               // and paper 1, which it is drawn over
};

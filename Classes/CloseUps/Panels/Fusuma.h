// The bottle lock before the paper screens on the back wall: five sake
// bottles, each a colour with its own pattern on the label. Lift one and
// tap another, and the two change places. In the order of the princess's
// sliding panels the screens slide apart on the racket hung behind them.
// Pressing and holding the screens parts them a crack, enough to see the
// racket, not to take it. The room shows the same bottles, so the order is
// class-wide and lasts while the process runs.
#pragma once

#include "CloseUps/Panels/AnswerPanel.h"

#include <string>
#include <vector>

class Fusuma : public AnswerPanel {
public:
    enum ColorType : int { COLOR_BLUE = 0, COLOR_GREEN = 1, COLOR_YELLOW = 2, COLOR_PURPLE = 3, COLOR_RED = 4 };

    static inline const std::string LAYER_NAME = "Fusuma.csb";
    static inline const std::string BLUE = "fusuma_bottle1.png";
    static inline const std::string GREEN = "fusuma_bottle4.png";
    static inline const std::string YELLOW = "fusuma_bottle5.png";
    static inline const std::string PURPLE = "fusuma_bottle3.png";
    static inline const std::string RED = "fusuma_bottle2.png";
    static inline const std::string CLEAR = "fusuma_clear.png";

    static inline const std::vector<int> DEFAULT_COLOR_TYPES{COLOR_PURPLE, COLOR_GREEN, COLOR_BLUE, COLOR_YELLOW, COLOR_RED};
    static inline const std::vector<int> CORRECT_COLOR_TYPES{COLOR_PURPLE, COLOR_BLUE, COLOR_YELLOW, COLOR_RED, COLOR_GREEN};
    static inline std::vector<int> currentColorTypes = DEFAULT_COLOR_TYPES;

    static Fusuma* create() { return eng::create<Fusuma>(); }
    using AnswerPanel::init;
    bool init() override;
    void update(float dt) override;
    void loadLayer() override;
    void setupBottle(eng::ImageView* bottle);
    // The order as the bottles stand now becomes the class-wide order.
    void save();
    // The lock opens: the screens slide apart on the racket, and the panel stays.
    void open();
    void closeFusuma() {}

    static const std::string& getFileName(int colour);

private:
    // The screens part a crack while a finger holds them.
    void setupPeek();
    // Whether the racket hangs there to be taken: the lock open and the racket not taken yet.
    bool racketWaits() const;

    const int bottleCount = 5;
    // Where a bottle stands; a lifted one stands higher.
    const int baseY = 218;
    static constexpr float LIFT = 100;
    // How far the screens part while held, and how much of its width each
    // slides away when the lock opens.
    static constexpr float PEEK = 10;
    static constexpr float OPENED = 0.88f;

    eng::Widget* objWidget = nullptr;
    eng::Widget* itemWidget = nullptr;
    eng::Widget* leftScreen = nullptr;
    eng::Widget* rightScreen = nullptr;
    std::vector<eng::ImageView*> bottles;
    eng::ImageView* selectedBottle = nullptr;
    // The screens' places shut, as the scene file has them.
    float leftShutX_ = 0;
    float rightShutX_ = 0;
};

// The game's modal message box: a framed panel with an icon, a text and no
// button, one "OK" button or Yes and No. It fades in over a second on top
// of whatever screen runs, blocks everything beneath it, and fades out and
// goes when a button is pressed.
#pragma once

#include "Common/BaseLayer.h"
#include "engine/Widgets.h"

#include <functional>
#include <string>

class FrameLayer : public BaseLayer {
public:
    enum FrameType : int { NONE = 0, OK = 1, YES_NO = 2 };

    struct fileName {
        static inline const std::string ESCAPE = "iconmonstr-handshake-6-240.png";
        static inline const std::string HINT = "iconmonstr-light-bulb-18-240-2.png";
        static inline const std::string WARNING = "iconmonstr-warning-3-240.png";
        static inline const std::string CLEAR = "clear.png";
    };
    static inline const std::string EN_YES = "Yes";
    static inline const std::string EN_NO = "No";
    static inline const std::string EN_OK = "OK";
    static inline const std::string BORING = "Boring";

    // Made, and already on the current screen at z 100.
    static FrameLayer* createWithText(FrameType type, const std::string& text, const std::string& icon);
    bool initWithText(FrameType type, const std::string& text, const std::string& icon);
    using BaseLayer::init;
    bool init(FrameType type, const std::string& text, const std::string& icon) { return initWithText(type, text, icon); }
    ~FrameLayer() override;

    void show();
    // What the Yes button does, before the frame fades out.
    void setTouchEvent(std::function<void()> action);
    // Runs the action when a touch on the button ends, then makes the
    // button untouchable: a second tap cannot run it again.
    void setWidgetEvent(eng::Widget* button, std::function<void()> action);
    void setMessage(const std::string& text);
    void runAnimation(bool show);

    FrameType getFrameType() const { return frameType; }
    eng::Node* getFrame() const { return frame; }

private:
    void createButtons();
    void setup();
    void hiddenButtons();
    void hiddenNoButton();

    FrameType frameType = NONE;
    eng::Node* root = nullptr;
    eng::Node* frame = nullptr;
    eng::Text* text = nullptr;
    eng::Button* yes = nullptr;
    eng::Button* no = nullptr;
};

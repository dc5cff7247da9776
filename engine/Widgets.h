// The widgets that screens are built from: what the player taps, drags and
// reads. A widget takes a touch when it is touch-enabled and shown (visible
// with all its ancestors), whatever its opacity: a fully transparent button
// is still a way in. It tests the touch in its own space, so scaled and
// rotated parents are honoured, and keeps the touch from everything beneath.
//
// Its handler hears BEGAN, then MOVED for each move, then ENDED when the
// finger comes up inside or CANCELED when it comes up outside (or the touch
// is cancelled). Widgets pass their opacity and colour down to their
// children unless told otherwise.
#pragma once

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Touch.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {

class Texture;

enum class TouchEvent { Began, Moved, Ended, Canceled };

// The plain widget: a panel that draws nothing itself, used for groups,
// rows and hotspots.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget*, TouchEvent)>;

    static Widget* create() { return eng::create<Widget>(); }
    bool init() override;
    ~Widget() override;

    // Off by default, as for any panel; buttons, sliders and edit boxes
    // switch it on.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // On by default: what a widget takes, nothing beneath it sees.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    // A disabled widget takes no touch and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // The one handler for this widget's touch events; setting replaces it.
    void setTouchHandler(TouchHandler handler) { handler_ = std::move(handler); }
    bool hasTouchHandler() const { return static_cast<bool>(handler_); }

    // Whether a point of the scene falls on the widget's touch area.
    bool hitTest(Vec2 scenePoint) const;
    // Pressed: a finger went down on it and is over it now.
    bool isHighlighted() const { return highlighted_; }
    Vec2 getTouchBeganPosition() const { return began_; }
    Vec2 getTouchMovePosition() const { return moved_; }
    Vec2 getTouchEndPosition() const { return ended_; }

    // Whether this widget's colour tints its children (on by default).
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColour_; }
    // The colour it is drawn with: its own, tinted by every ancestor widget
    // that passes its colour down.
    Color3B getDisplayedColor() const;

    void onEnter() override;
    void onExit() override;

protected:
    // The press look; widgets with one redraw themselves.
    virtual void setHighlighted(bool on);
    // Where a touch counts, in the widget's own space: its content.
    virtual Rect touchArea() const;
    // What the widget itself does with its touches, before the handler hears
    // of them (a slider moves its ball here).
    virtual void touchBegan(Vec2 /*local*/) {}
    virtual void touchMoved(Vec2 /*local*/) {}
    virtual void touchEnded(Vec2 /*local*/, bool /*inside*/) {}

private:
    bool began(Touch& touch);
    void moved(Touch& touch);
    void ended(Touch& touch, bool cancelled);
    void fire(TouchEvent event);

    Counted<TouchListener> listener_;
    TouchHandler handler_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool cascadeColour_ = true;
    Vec2 began_, moved_, ended_;
    // The one finger the widget follows, or -1. A second finger on it is
    // taken and ignored until the first lifts, so two fingers on a button
    // press it once.
    int finger_ = -1;
};

// A picture as a widget. It remembers the file it shows, which the game
// asks ("does this view show the second picture yet?"). Its content size is
// the picture's, unless a size has been set, when the picture stretches.
class ImageView : public Widget {
public:
    static ImageView* create() { return eng::create<ImageView>(); }
    static ImageView* create(const std::string& file) { return eng::create<ImageView>(file); }
    bool init() override;
    virtual bool init(const std::string& file);

    // By bare name through the search paths. A missing picture is logged and
    // leaves the view empty; it still reports the file it was asked for.
    bool loadTexture(const std::string& file);
    // The same, but while the view is hidden the picture is only named:
    // it is decoded when the view is first shown. For a picture that may
    // never be seen; give the view its size, since until then it has none.
    void loadTextureWhenShown(const std::string& file);
    const std::string& getFile() const { return file_; }
    bool hasTexture() const { return texture_ != nullptr; }

    // A size set here holds against later pictures.
    void setContentSize(Size size) override;
    // Back to following the picture's size.
    void useTextureSize();

    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;
    bool coversScreen(const Affine& toWorld, float alpha) const override;
    void visibilityChanged() override;

private:
    std::shared_ptr<Texture> texture_;
    std::string file_;
    bool sizeSet_ = false;
    bool pending_ = false;  // named, to be decoded when shown
};

// A tappable picture with an optional title. The pressed picture shows while
// it is held; without one, the normal picture darkens a little.
class Button : public Widget {
public:
    static Button* create() { return eng::create<Button>(); }
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "") {
        return eng::create<Button>(normal, pressed, disabled);
    }
    bool init() override;
    virtual bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

    // Each by bare name; false (and logged) when the picture is missing.
    bool loadTextureNormal(const std::string& file);
    bool loadTexturePressed(const std::string& file);
    bool loadTextureDisabled(const std::string& file);
    const std::string& getNormalFile() const { return normal_.file; }
    const std::string& getPressedFile() const { return pressed_.file; }
    const std::string& getDisabledFile() const { return disabled_.file; }

    // Stored exactly as given: the game keeps values in titles and reads
    // them back.
    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return title_.text(); }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return title_.fontSize(); }
    void setTitleFontName(const std::string& name);
    const std::string& getTitleFontName() const { return title_.fontName(); }
    void setTitleColor(Color3B colour);
    Color3B getTitleColor() const { return titleColour_; }

    void setContentSize(Size size) override;
    void setEnabled(bool enabled) override;
    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;

private:
    struct Picture {
        std::shared_ptr<Texture> texture;
        std::string file;
    };
    bool load(Picture& picture, const std::string& file);

    Picture normal_, pressed_, disabled_;
    TextImage title_;
    Color3B titleColour_;
    bool sizeSet_ = false;
};

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// A text widget. Its content size is the text's, unless a text area is set:
// then the text wraps within the area's width and sits in the area by its
// alignment (an area height of 0 follows the text).
class Text : public Widget {
public:
    static Text* create() { return eng::create<Text>(); }
    static Text* create(const std::string& text, float fontSize) { return eng::create<Text>(text, fontSize); }
    bool init() override;
    virtual bool init(const std::string& text, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return image_.text(); }
    void setFontSize(float size);
    float getFontSize() const { return image_.fontSize(); }
    // Empty: the system's CJK font.
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return image_.fontName(); }
    void setTextColor(Color4B colour);
    Color4B getTextColor() const { return textColour_; }
    void setTextAreaSize(Size area);
    Size getTextAreaSize() const { return area_; }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return hAlign_; }
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const { return vAlign_; }

    const TextImage& image() const { return image_; }
    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;

private:
    void relayout();

    TextImage image_;
    Color4B textColour_{255, 255, 255, 255};
    Size area_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
};

// A horizontal bar with a ball that the finger drags: the percent (0–100)
// follows the finger, and the handler hears MOVED as it does.
class Slider : public Widget {
public:
    static Slider* create() { return eng::create<Slider>(); }
    static Slider* create(const std::string& bar, const std::string& ball, const std::string& progress = "") {
        return eng::create<Slider>(bar, ball, progress);
    }
    bool init() override;
    virtual bool init(const std::string& bar, const std::string& ball, const std::string& progress);

    bool loadBarTexture(const std::string& file);
    bool loadProgressBarTexture(const std::string& file);
    bool loadBallTexture(const std::string& file);
    const std::string& getBarFile() const { return bar_.file; }
    const std::string& getProgressBarFile() const { return progress_.file; }
    const std::string& getBallFile() const { return ball_.file; }

    // Clamped to 0–100.
    void setPercent(int percent);
    int getPercent() const { return percent_; }

    void setContentSize(Size size) override;
    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;

protected:
    Rect touchArea() const override;
    void touchBegan(Vec2 local) override;
    void touchMoved(Vec2 local) override;

private:
    struct Picture {
        std::shared_ptr<Texture> texture;
        std::string file;
    };
    bool load(Picture& picture, const std::string& file);
    void follow(Vec2 local);

    Picture bar_, progress_, ball_;
    int percent_ = 0;
    bool sizeSet_ = false;
};

}  // namespace eng

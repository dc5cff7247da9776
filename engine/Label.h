// Text on screen. `TextImage` is the picture of one run of text, made again
// only when the text or its style changes; every node that shows text (the
// label, the text widget, a button's title, the edit box) keeps one. `Label`
// is the plain node that shows text in the system font: made in code, its
// anchor at its centre, its content size that of the text.
#pragma once

#include "engine/Node.h"
#include "engine/Renderer.h"

#include <memory>
#include <string>

namespace eng {

class TextImage {
public:
    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    void setFontSize(float size);
    float fontSize() const { return style_.fontSize; }
    // A font by bare name through the search paths; empty for the system's
    // CJK font.
    void setFontName(const std::string& name);
    const std::string& fontName() const { return fontName_; }
    // 0 keeps each line as long as it is; "\n" always breaks.
    void setWrapWidth(float width);
    float wrapWidth() const { return style_.wrapWidth; }
    // 0 left, 1 centre, 2 right, between the lines of a wrapped text.
    void setAlignment(int alignment);

    // The picture, made now if the text or style changed since the last one
    // (or the renderer did). Null for empty text or without a renderer.
    const Texture* texture() const;
    // The picture's size in points; zero when there is none.
    Size size() const;
    // How many pictures have been made: text is costly to lay out, so
    // changes that leave it alone must not make another.
    int renders() const { return renders_; }

    // Draws the picture with its bottom-left corner at `origin` of the
    // node's space.
    void draw(Renderer& renderer, const Affine& toWorld, Vec2 origin, Color4B colour) const;

private:
    void touch() { stale_ = true; }

    std::string text_;
    std::string fontName_;
    TextStyle style_;
    // The picture is a cache of the text and style, made when first asked.
    mutable std::shared_ptr<Texture> texture_;
    mutable const Renderer* madeBy_ = nullptr;
    mutable bool stale_ = true;
    mutable int renders_ = 0;
};

// Multiplies two colours channel by channel, as tints combine.
Color3B multiply(Color3B a, Color3B b);
// A colour with its alpha scaled by an opacity in [0, 1].
Color4B withAlpha(Color3B colour, float alpha);

class Label : public Node {
public:
    static Label* create() { return eng::create<Label>(); }
    // The system font at `fontSize`; a `wrapWidth` above 0 wraps the text
    // within that width and makes it the label's width.
    static Label* create(const std::string& text, float fontSize, float wrapWidth = 0) {
        return eng::create<Label>(text, fontSize, wrapWidth);
    }
    bool init() override;
    virtual bool init(const std::string& text, float fontSize, float wrapWidth);

    void setString(const std::string& text);
    const std::string& getString() const { return image_.text(); }
    void setFontSize(float size);
    float getFontSize() const { return image_.fontSize(); }
    void setWidth(float wrapWidth);
    float getWidth() const { return image_.wrapWidth(); }
    // 0 left, 1 centre (the default), 2 right.
    void setAlignment(int alignment);
    int getAlignment() const { return alignment_; }
    // The text's colour (the node's colour tints it as well).
    void setTextColor(Color3B colour);
    Color3B getTextColor() const { return textColour_; }

    const TextImage& image() const { return image_; }

    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;

private:
    void relayout();

    TextImage image_;
    Color3B textColour_;
    int alignment_ = 1;
};

}  // namespace eng

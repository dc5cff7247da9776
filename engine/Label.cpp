/*
 * Turns text and its style into a cached picture, and lays that picture out inside a node. The
 * setters of the picture only mark it stale when a value really changes; asking for the texture,
 * directly or through its size or drawing, is what renders it. The label passes its own setters on
 * to the picture and then lays itself out again, so its content size follows the text. Drawing
 * combines the label's colours and opacity into one tint for the quad.
 */
#include "engine/Label.h"

#include "engine/Director.h"
#include "engine/Files.h"

#include <algorithm>

namespace eng {

// ---- TextImage ---------------------------------------------------------------

void TextImage::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    touch();
}

void TextImage::setFontSize(float size) {
    if (size == style_.fontSize) return;
    style_.fontSize = size;
    touch();
}

void TextImage::setFontName(const std::string& name) {
    if (name == fontName_) return;
    fontName_ = name;
    // A font that cannot be found falls back to the system's, which at
    // least has every glyph the game writes.
    style_.fontFile = name.empty() ? std::string() : Files::get().fullPath(name);
    // The comparison above is by name, so the path is looked up again only when the name changes.
    touch();
}

void TextImage::setWrapWidth(float width) {
    if (width < 0) width = 0;
    if (width == style_.wrapWidth) return;
    style_.wrapWidth = width;
    touch();
}

void TextImage::setAlignment(int alignment) {
    if (alignment == style_.alignment) return;
    style_.alignment = alignment;
    touch();
}

const Texture* TextImage::texture() const {
    Renderer* renderer = Director::get().getRenderer();
    if (!renderer) return nullptr;
    // A picture belongs to the renderer that made it.
    if (stale_ || madeBy_ != renderer) {
        // The flags are settled before rendering, so a text for which no picture could be made is
        // not tried again at every drawing; it waits for the next change or another renderer.
        stale_ = false;
        madeBy_ = renderer;
        texture_.reset();
        if (!text_.empty()) {
            texture_ = renderer->makeText(text_, style_);
            ++renders_;
        }
    }
    return texture_.get();
}

Size TextImage::size() const {
    const Texture* t = texture();
    if (!t) return {};
    return {static_cast<float>(t->width()), static_cast<float>(t->height())};
}

void TextImage::draw(Renderer& renderer, const Affine& toWorld, Vec2 origin, Color4B colour) const {
    const Texture* t = texture();
    if (!t || colour.a == 0) return;
    const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    // Corners run anticlockwise from the bottom left. The v coordinate falls from 1 to 0 as y
    // rises, since the picture's first row is its top.
    const Vertex quad[4] = {{toWorld.apply(origin), colour, 0, 1},
                            {toWorld.apply({origin.x + w, origin.y}), colour, 1, 1},
                            {toWorld.apply({origin.x + w, origin.y + h}), colour, 1, 0},
                            {toWorld.apply({origin.x, origin.y + h}), colour, 0, 0}};
    renderer.drawQuad(t, quad);
}

Color3B multiply(Color3B a, Color3B b) {
    // Adding 127 rounds to the nearest step, and white leaves a channel as it was: 255 * 128 gives
    // 32767 / 255 = 128.
    auto ch = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b)};
}

Color4B withAlpha(Color3B colour, float alpha) {
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    // The half rounds instead of cutting off: an alpha of 0.5 gives 127.5 + 0.5 = 128.
    return {colour.r, colour.g, colour.b, static_cast<std::uint8_t>(a * 255.0f + 0.5f)};
}

// ---- Label -------------------------------------------------------------------

bool Label::init() { return init("", 24, 0); }

bool Label::init(const std::string& text, float fontSize, float wrapWidth) {
    setAnchorPoint({0.5f, 0.5f});
    image_.setFontSize(fontSize);
    image_.setWrapWidth(wrapWidth);
    image_.setAlignment(alignment_);
    image_.setText(text);
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    image_.setText(text);
    relayout();
}

void Label::setFontSize(float size) {
    image_.setFontSize(size);
    relayout();
}

void Label::setWidth(float wrapWidth) {
    image_.setWrapWidth(wrapWidth);
    relayout();
}

void Label::setAlignment(int alignment) {
    alignment_ = std::clamp(alignment, 0, 2);
    image_.setAlignment(alignment_);
    relayout();
}

void Label::setTextColor(Color3B colour) {
    textColour_ = colour;
    markDirty();
}

void Label::relayout() {
    // The size is read by the game right after the text is set (the memo
    // measures its lines), so it is worked out now rather than at drawing.
    const Size text = image_.size();
    // A wrapped label keeps the full wrap width even when its lines are shorter, which leaves room
    // for the alignment to act at drawing.
    const Size size{image_.wrapWidth() > 0 ? image_.wrapWidth() : text.width, text.height};
    if (size != getContentSize()) setContentSize(size);
}

void Label::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    // Made without a renderer, the label learns its size at its first drawing.
    relayout();
    const Size box = getContentSize();
    const Size text = image_.size();
    // Alignment 0, 1 or 2 takes none, half or all of the spare width: a box of 200 with a text of
    // 120 starts at 0, 40 or 80.
    const float x = (box.width - text.width) * static_cast<float>(alignment_) / 2.0f;
    image_.draw(renderer, toWorld, {x, 0},
                withAlpha(multiply(textColour_, getColor()), alpha * getOpacity() / 255.0f));
}

}  // namespace eng

/*
 * Typed text goes through insertText and deleteBackward into text_, refreshShown passes on what
 * should be seen, and the delegate hears of it last. One pointer, openBox, names the box that has
 * the keyboard: openKeyboard sets it, and close clears it on finishing, leaving the screen or
 * destruction. Lengths count UTF-8 characters, not bytes.
 */
#include "engine/EditBox.h"

#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Textures.h"

#include <algorithm>

namespace eng {
namespace {

// Room between the box's edge and its text.
constexpr float kPadding = 8;

// Not owned, so a box must clear it before it dies, or current() would return a dangling pointer.
EditBox* openBox = nullptr;

EditBox::Keyboard& keyboard() {
    static EditBox::Keyboard k;
    return k;
}

void tellKeyboard(bool open) {
    if (keyboard()) keyboard()(open);
}

// Bytes after the first in a UTF-8 character have the form 10xxxxxx: in "é", C3 A9, only C3
// counts.
bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

std::size_t characters(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), startsCharacter));
}

// The first `n` characters of a UTF-8 string, never cutting one in half.
std::string firstCharacters(const std::string& s, std::size_t n) {
    // With "aéb" and n = 2, the third character starts at byte 3, so the result is the first three
    // bytes, "aé".
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (startsCharacter(s[i]) && seen++ == n) return s.substr(0, i);
    }
    return s;
}

}  // namespace

bool EditBox::init(Size size, const std::string& backgroundFile) {
    if (!Widget::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(true);
    backgroundFile_ = backgroundFile;
    background_ = Textures::get().load(backgroundFile);
    shown_.setFontSize(24);
    setContentSize(size);
    return true;
}

EditBox::~EditBox() {
    if (openBox == this) close();
}

void EditBox::setKeyboard(Keyboard k) { keyboard() = std::move(k); }

EditBox* EditBox::current() { return openBox; }

void EditBox::insertText(const std::string& text) {
    if (text.empty()) return;
    std::string next = text_ + text;
    // Cut after joining, so the part that fits is kept: with a limit of 5, "abc" plus "defg" gives
    // "abcde". In a full box nothing changes, and the delegate is not called.
    if (maxLength_ > 0) next = firstCharacters(next, static_cast<std::size_t>(maxLength_));
    if (next == text_) return;
    text_ = std::move(next);
    refreshShown();
    if (delegate_) delegate_->textChanged(this, text_);
}

void EditBox::deleteBackward() {
    if (text_.empty()) return;
    // Steps back to the first byte of the last character: "aé" is three bytes, end goes from 2 to
    // 1, and "a" remains.
    std::size_t end = text_.size() - 1;
    while (end > 0 && !startsCharacter(text_[end])) --end;
    text_.erase(end);
    refreshShown();
    if (delegate_) delegate_->textChanged(this, text_);
}

void EditBox::openKeyboard() {
    if (openBox == this) return;
    // One box at a time: the one open before ends as if finished.
    if (openBox) openBox->finishEditing();
    Counted<Node> hold(this);
    openBox = this;
    tellKeyboard(true);
    if (delegate_) delegate_->editingDidBegin(this);
}

void EditBox::finishEditing() {
    if (openBox != this) return;
    // A handler may drop the last other reference to the box; this one keeps it alive until both
    // calls are made. delegate_ is tested twice because the first call may unset it.
    Counted<Node> hold(this);
    close();
    if (delegate_) delegate_->editingDidEnd(this);
    if (delegate_) delegate_->editingReturn(this);
}

void EditBox::close() {
    // Cleared before the host is told, so a callback that asks current() already gets null.
    openBox = nullptr;
    tellKeyboard(false);
}

void EditBox::onExit() {
    // A box that leaves the screen takes the keyboard with it; its screen is
    // going too, so the delegate is not called.
    if (openBox == this) close();
    Widget::onExit();
}

void EditBox::setText(const std::string& text) {
    text_ = maxLength_ > 0 ? firstCharacters(text, static_cast<std::size_t>(maxLength_)) : text;
    refreshShown();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshShown();
}

void EditBox::setMaxLength(int length) {
    maxLength_ = length;
    // setText does the trimming, so lowering the limit does not call the delegate.
    if (maxLength_ > 0 && characters(text_) > static_cast<std::size_t>(maxLength_)) setText(text_);
}

void EditBox::setFontSize(float size) {
    shown_.setFontSize(size);
    markDirty();
}

void EditBox::setFontColor(Color4B colour) {
    fontColour_ = colour;
    markDirty();
}

void EditBox::setPlaceholderFontColor(Color4B colour) {
    placeholderColour_ = colour;
    markDirty();
}

void EditBox::setContentSize(Size size) {
    Widget::setContentSize(size);
    // A box narrower than 16 would otherwise give a negative width.
    shown_.setWrapWidth(std::max(0.0f, size.width - 2 * kPadding));
}

void EditBox::refreshShown() {
    shown_.setText(text_.empty() ? placeholder_ : text_);
    markDirty();
}

void EditBox::touchEnded(Vec2, bool inside) {
    if (inside) openKeyboard();
}

void EditBox::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    const float a = alpha * getOpacity() / 255.0f;
    if (a <= 0) return;
    const Color3B tint = getDisplayedColor();
    const Size s = getContentSize();
    Sprite::drawTexture(renderer, background_.get(), toWorld, {0, 0, s.width, s.height}, tint, a);
    const Color4B c = text_.empty() ? placeholderColour_ : fontColour_;
    const Size t = shown_.size();
    // y points up, so the text hangs from the top edge: in a box 100 high, text 30 high sits at
    // 62.
    shown_.draw(renderer, toWorld, {kPadding, s.height - kPadding - t.height},
                withAlpha(multiply({c.r, c.g, c.b}, tint), a * c.a / 255.0f));
}

}  // namespace eng

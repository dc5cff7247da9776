// A box the player types text into. The engine side only: the box keeps
// the text, draws it over its background, and tells its delegate what
// happens. The keyboard belongs to the host, which learns through
// `setKeyboard` when one should show, and hands what is typed to the open
// box through `current()`:
//
//   EditBox::setKeyboard([](bool open) { open ? startTextInput() : stopTextInput(); });
//   if (EditBox* box = EditBox::current()) box->insertText(typed);
//
// At most one box is open at a time. A tap released on the box opens it;
// code can open it too, as if it had been tapped, even while it is hidden.
#pragma once

#include "engine/Label.h"
#include "engine/Widgets.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {

class EditBox;

// What a screen hears from its edit box. Ending calls `editingDidEnd` and
// then `editingReturn`.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editingDidBegin(EditBox*) {}
    virtual void editingDidEnd(EditBox*) {}
    virtual void textChanged(EditBox*, const std::string& /*text*/) {}
    virtual void editingReturn(EditBox*) {}
};

class EditBox : public Widget {
public:
    using Keyboard = std::function<void(bool open)>;

    // The background picture stretches over the whole size.
    static EditBox* create(Size size, const std::string& backgroundFile) {
        return eng::create<EditBox>(size, backgroundFile);
    }
    using Widget::init;
    virtual bool init(Size size, const std::string& backgroundFile);
    ~EditBox() override;

    // ---- the host's side -----------------------------------------------------
    // Called with true when a box opens and false when it closes.
    static void setKeyboard(Keyboard keyboard);
    // The box being typed into, or null.
    static EditBox* current();
    // Typed text, UTF-8, kept within the maximum length (in characters).
    void insertText(const std::string& text);
    // Removes the last character.
    void deleteBackward();

    // ---- the screen's side ---------------------------------------------------
    void openKeyboard();
    // Closes the box: the delegate hears the end, then the return.
    void finishEditing();
    bool isEditing() const { return current() == this; }

    // Set from code: the delegate is not told.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    // In characters; 0 or less for no limit.
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }
    void setFontSize(float size);
    float getFontSize() const { return shown_.fontSize(); }
    void setFontColor(Color4B colour);
    Color4B getFontColor() const { return fontColour_; }
    void setPlaceholderFontColor(Color4B colour);
    Color4B getPlaceholderFontColor() const { return placeholderColour_; }
    // Not owned: the delegate must outlive the box or be unset first.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }
    const std::string& getBackgroundFile() const { return backgroundFile_; }

    void setContentSize(Size size) override;
    void onExit() override;
    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;

protected:
    void touchEnded(Vec2 local, bool inside) override;

private:
    void refreshShown();
    void close();

    std::shared_ptr<Texture> background_;
    std::string backgroundFile_;
    std::string text_;
    std::string placeholder_;
    TextImage shown_;  // the text, or the placeholder while there is none
    int maxLength_ = 0;
    Color4B fontColour_{0, 0, 0, 255};
    Color4B placeholderColour_{160, 160, 160, 255};
    EditBoxDelegate* delegate_ = nullptr;
};

}  // namespace eng

// The memo pad: a sheet of paper that slides in from the right over the
// play screen. The player draws on it with a pen or an eraser, undoes
// strokes, clears it, and types a note. It stays on the play screen, hidden
// between uses, so what is on it lasts as long as the screen; nothing of it
// is saved.
//
// Every piece of ink is a draw node of its own on the canvas, tagged with
// the number of the stroke it belongs to: undo takes away one number's
// nodes.
#pragma once

#include "Common/BaseLayer.h"
#include "Manager/MemoManager.h"
#include "engine/DrawNode.h"
#include "engine/EditBox.h"
#include "engine/Widgets.h"

#include <string>
#include <vector>

class MemoLayer : public BaseLayer, public eng::EditBoxDelegate {
public:
    static inline const std::string LAYER_NAME = "MemoLayer.csb";
    static inline const std::string NAME = "MemoLayer";
    // Ink is drawn above the paper; the edit box carries a tag no stroke has.
    static constexpr int STROKE_Z = 20;
    static constexpr int EDIT_BOX_TAG = -2;
    // A typed memo is never taller than this; a longer one is shown smaller.
    static constexpr float MEMO_HEIGHT = 936;

    // What a host's keyboard tells the pad; the pad has nothing to do with it.
    struct KeyboardNotification {
        eng::Rect frame;
        float duration = 0;
    };

    static MemoLayer* create() { return eng::create<MemoLayer>(); }
    // How the memo swipe makes the pad and slides it in again, for the app
    // to hand to the memo manager at launch.
    static MemoManager::Pad pad();
    using BaseLayer::init;
    bool init() override;

    // Slides in when hidden.
    void show();
    // Slides out and hides; what is on the pad stays.
    void close();
    // Takes away the last stroke.
    void remove();
    // Clears the drawing and the text.
    void removeAll();
    void createEditBox();
    void lightupButton(eng::Widget* button);
    void insertLine() {}

    virtual void keyboardWillShow(const KeyboardNotification&) {}
    virtual void keyboardDidShow(const KeyboardNotification&) {}
    virtual void keyboardWillHide(const KeyboardNotification&) {}
    virtual void keyboardDidHide(const KeyboardNotification&) {}

    void editingDidBegin(eng::EditBox* box) override;
    void editingDidEnd(eng::EditBox* box) override;

    int getStrokeCount() const { return strokeCount; }
    bool getIsEditing() const { return isEditing; }
    float getPenWidth() const { return penWidth; }
    eng::Color4F getPenColour() const { return penColour; }
    eng::EditBox* getEditBox() const { return editBox; }
    eng::Widget* getCanvas() const { return canvas; }
    eng::Text* getMemoLabel() const { return memoLabel; }

protected:
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

private:
    void choose(eng::Color4F colour, float width, eng::Widget* tool);
    eng::DrawNode* ink();
    // Takes the canvas's nodes of the strokes the test picks, at most
    // MAX_REMOVED of any one stroke.
    void removeStrokes(const std::function<bool(int stroke)>& which);

    eng::Node* rootNode = nullptr;
    eng::Widget* panel = nullptr;
    eng::Widget* closeButton = nullptr;
    eng::Widget* penButton = nullptr;
    eng::Widget* eraserButton = nullptr;
    eng::Widget* trashButton = nullptr;
    eng::Widget* undoButton = nullptr;
    eng::Widget* canvas = nullptr;
    eng::Widget* keyboardButton = nullptr;
    eng::Text* memoLabel = nullptr;
    eng::Widget* editingCover = nullptr;
    eng::Node* toolMarker = nullptr;
    eng::Text* animalLabel = nullptr;
    std::vector<eng::Counted<eng::Widget>> toolButtons;
    eng::EditBox* editBox = nullptr;
    eng::Color4F penColour{0, 0, 0, 1};
    float penWidth = 3;
    bool isEditing = false;
    eng::Vec2 touchBeganPoint;
    eng::Vec2 lastPoint;
    int drawnLength = 0;
    int strokeCount = 0;
};

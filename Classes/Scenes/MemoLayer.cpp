/*
 * Builds the pad from its layout, slides the whole layer in and out, and turns finger moves into
 * ink on the canvas. Ink made during a touch is tagged with the current strokeCount, and
 * onTouchEnded() raises the count afterwards, so between touches the newest stroke is number
 * strokeCount - 1. remove() and removeAll() pick their nodes by these tags. Typing comes in
 * through the edit box's two delegate calls: isEditing holds back the ink meanwhile, and the
 * finished text is copied into the memo label.
 */
#include "Scenes/MemoLayer.h"

#include "Common/SceneParts.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"
#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

using namespace eng;

namespace {
constexpr float SLIDE = 0.3f;
constexpr float EASE = 2;
constexpr Vec2 OFF_SCREEN{Renderer::kDesignWidth, 0};
constexpr Color4F PEN{0, 0, 0, 1};
// White ink laid over the page, not a removal: an eraser stroke is numbered like a pen stroke, so
// undo takes it off and the lines under it show again.
constexpr Color4F ERASER{1, 1, 1, 1};
constexpr float PEN_WIDTH = 3;
constexpr float ERASER_WIDTH = 15;
constexpr std::uint8_t SEGMENT_OPACITY = 216;
// The ink is what the finger left between two moves; a node's line width
// is twice its radius of 1.
constexpr int SEGMENT_LENGTH = 2;
// However long one stroke, an undo or a clear takes at most this many of
// its nodes, which bounds the work of one tap.
constexpr std::size_t MAX_REMOVED = 10000;
constexpr std::uint8_t DIMMED_BUTTON = 51;

// The memo's text area, and where the edit box and the text sit on the page.
constexpr Size MEMO_AREA{630, 2272};
constexpr Size EDIT_BOX_SIZE{640, 250};
constexpr Vec2 EDIT_BOX_TOP_LEFT{0, 1026};
constexpr float MEMO_TOP = 1016;
constexpr int EDIT_BOX_MAX_LENGTH = 1000;
constexpr float MEMO_FONT_SIZE = 30;
constexpr int COVER_Z = 110;
const std::string EDIT_BOX_PICTURE = "white.jpg";
}  // namespace

// init() ends in show(), so a pad from the first function slides in by itself; the second is for a
// pad that exists already, and a node that is no MemoLayer is left alone.
MemoManager::Pad MemoLayer::pad() {
    return {[] { return static_cast<Node*>(create()); },
            [](Node* pad) {
                if (auto* memo = dynamic_cast<MemoLayer*>(pad)) memo->show();
            }};
}

bool MemoLayer::init() {
    if (!BaseLayer::init(Color4B{0, 0, 0, 0})) return false;
    setContentSize({Renderer::kDesignWidth, Renderer::kDesignHeight});

    SceneParts parts(LAYER_NAME);
    // A pad without its keys could not be closed again.
    if (!parts.loaded()) return false;
    rootNode = parts.root();
    canvas = parts.get("back");
    panel = parts.get("obj");
    editingCover = parts.get("close");
    memoLabel = parts.get<Text>("label");
    animalLabel = parts.get<Text>("animal");
    closeButton = parts.get("obj/close");
    eraserButton = parts.get("obj/white");
    penButton = parts.get("obj/black");
    trashButton = parts.get("obj/trash");
    undoButton = parts.get("obj/back");
    keyboardButton = parts.get("obj/label");
    toolMarker = parts.get<Node>("obj/image");
    for (Widget* button : {keyboardButton, trashButton, penButton, eraserButton, undoButton}) toolButtons.emplace_back(button);

    animalLabel->setVisible(true);
    panel->setPositionY(0);
    memoLabel->setTextAreaSize(MEMO_AREA);
    setName(NAME);
    // Works on canvas, memoLabel and editingCover, so it has to follow their lookup above.
    createEditBox();

    setWidgetEvent(closeButton, [this] { close(); });
    setWidgetEvent(penButton, [this] { choose(PEN, PEN_WIDTH, penButton); });
    setWidgetEvent(eraserButton, [this] { choose(ERASER, ERASER_WIDTH, eraserButton); });
    setWidgetEvent(undoButton, [this] { remove(); });
    setWidgetEvent(trashButton, [this] { removeAll(); });
    setWidgetEvent(keyboardButton, [this] { editBox->openKeyboard(); });

    // Parked off to the right and hidden first, because show() returns at once on a visible pad
    // and slides from wherever the layer stands.
    setPosition(OFF_SCREEN);
    setVisible(false);
    addChild(rootNode);
    show();
    return true;
}

void MemoLayer::createEditBox() {
    editBox = EditBox::create(EDIT_BOX_SIZE, EDIT_BOX_PICTURE);
    editBox->setAnchorPoint({0, 1});
    editBox->setMaxLength(EDIT_BOX_MAX_LENGTH);
    editBox->setPosition(EDIT_BOX_TOP_LEFT);
    editBox->setFontSize(MEMO_FONT_SIZE);
    editBox->setFontColor({0, 0, 0, 255});
    editBox->setPlaceholderFontColor({0, 0, 0, 255});
    editBox->setDelegate(this);
    editBox->setTag(EDIT_BOX_TAG);
    editBox->setVisible(false);
    canvas->addChild(editBox);
    memoLabel->setPositionY(MEMO_TOP);
    editingCover->setGlobalZOrder(COVER_Z);
    editingCover->setLocalZOrder(COVER_Z);
}

// ---- sliding in and out ------------------------------------------------------

void MemoLayer::show() {
    if (isVisible()) return;
    GameManager::getInstance()->createTouchBlockLayer(SLIDE);
    AdManager::getInstance()->hideNativeMovie();
    GameManager::isTouch = true;
    rootNode->setOpacity(0);
    rootNode->runAction(easeInOut(fadeIn(SLIDE), EASE));
    setVisible(true);
    runAction(sequence({easeInOut(moveTo(SLIDE, {0, 0}), EASE), call([] { GameManager::isTouch = false; })}));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, 0.7f);
}

void MemoLayer::close() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, 0.7f);
    GameManager::getInstance()->createTouchBlockLayer(SLIDE);
    rootNode->runAction(easeInOut(fadeOut(SLIDE), EASE));
    runAction(sequence({easeInOut(moveTo(SLIDE, OFF_SCREEN), EASE), call([this] {
                            // The pad counts as visible until this point, so a show() during the
                            // slide out does nothing; afterwards onTouchBegan() answers false and
                            // no ink is made.
                            setVisible(false);
                            AdManager::getInstance()->showPanelView();
                        })}));
}

// ---- tools -----------------------------------------------------------------------

void MemoLayer::choose(Color4F colour, float width, Widget* tool) {
    penColour = colour;
    penWidth = width;
    // Marker and tools are all looked up under obj, so the tool's position can be used
    // unconverted.
    toolMarker->setPosition(tool->getPosition());
}

void MemoLayer::lightupButton(Widget* button) {
    for (const auto& tool : toolButtons) tool->setOpacity(DIMMED_BUTTON);
    if (button) button->setOpacity(255);
}

void MemoLayer::removeStrokes(const std::function<bool(int stroke)>& which) {
    // Grows to the highest number met: if the first node picked is tagged 3, there are four
    // counters, 0 to 3.
    std::vector<std::size_t> taken;  // by stroke number
    canvas->removeChildren([&](const Node& node) {
        const int stroke = node.getTag();
        // Has to come before the casts below: the edit box's tag of -2 would turn into a huge
        // index. It also keeps the edit box from being cleared with the ink.
        if (stroke < 0 || !which(stroke)) return false;
        if (taken.size() <= static_cast<std::size_t>(stroke)) taken.resize(static_cast<std::size_t>(stroke) + 1);
        // The count is compared before it rises, so 0 to 9999 pass and the 10001st node of a
        // stroke stays.
        return taken[static_cast<std::size_t>(stroke)]++ < MAX_REMOVED;
    });
}

void MemoLayer::remove() {
    log("%d", strokeCount);
    // With no strokes this is -1, which removeStrokes() never matches, so nothing goes and the
    // count stays at 0.
    const int last = strokeCount - 1;
    removeStrokes([last](int stroke) { return stroke == last; });
    if (strokeCount > 0) --strokeCount;
}

void MemoLayer::removeAll() {
    memoLabel->setString("");
    editBox->setText("");
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::TRASH, 1.0f);
    // A second tap within the second would only play the sound again.
    trashButton->setTouchEnabled(false);
    trashButton->runAction(sequence({delay(1.0f), call([this] { trashButton->setTouchEnabled(true); })}));
    log("%d", strokeCount);
    const int count = strokeCount;
    removeStrokes([count](int stroke) { return stroke < count; });
    strokeCount = 0;
}

// ---- drawing -------------------------------------------------------------------

DrawNode* MemoLayer::ink() {
    DrawNode* node = DrawNode::create();
    node->setTag(strokeCount);
    canvas->addChild(node, STROKE_Z);
    return node;
}

bool MemoLayer::onTouchBegan(Touch& touch) {
    touchBeganPoint = touch.location;
    return isVisible();
}

void MemoLayer::onTouchMoved(Touch& touch) {
    const Vec2 p = touch.location;
    // The first move of a touch only marks where the line starts.
    if (lastPoint != Vec2{} && p != touchBeganPoint && !isEditing) {
        DrawNode* segment = ink();
        segment->setOpacity(SEGMENT_OPACITY);
        segment->drawSegment(lastPoint, p, penWidth, penColour);
        // onTouchEnded() asks only whether this is still 0. Moves to A, B and C draw A-B and B-C
        // and leave 4; a touch with a single move leaves 0 and ends as a dot.
        drawnLength += SEGMENT_LENGTH;
    }
    lastPoint = p;
}

void MemoLayer::onTouchEnded(Touch& touch) {
    // A touch that drew no line leaves a dot where it lifted.
    if (drawnLength == 0 && !isEditing) ink()->drawDot(touch.location, penWidth, penColour);
    // Raised after the dot is made, since ink() tags with the present count; raised earlier, the
    // dot would carry a number that undo does not look for.
    ++strokeCount;
    log("count %d", drawnLength);
    log("draw count %d", strokeCount);
    drawnLength = 0;
    // The zero point stands for no move yet; without the reset the next touch would be joined to
    // this one by a line.
    lastPoint = {};
}

// ---- typing ----------------------------------------------------------------------

void MemoLayer::editingDidBegin(EditBox*) {
    editingCover->setVisible(true);
    editingCover->setOpacity(0);
    editingCover->runAction(fadeIn(0.2f));
    editBox->setVisible(true);
    memoLabel->setVisible(false);
    isEditing = true;
}

void MemoLayer::editingDidEnd(EditBox*) {
    // Measured as the page shows it: wrapped at the width of the text area.
    Label* measure = Label::create(editBox->getText(), MEMO_FONT_SIZE, MEMO_AREA.width);
    const float height = measure->getContentSize().height;

    editBox->setVisible(false);
    memoLabel->setVisible(true);
    memoLabel->setString(editBox->getText());
    editingCover->setVisible(false);
    // The finger that left the keyboard must not draw on the page.
    runAction(sequence({delay(0.1f), call([this] { isEditing = false; })}));
    // The label is scaled as a whole: a height of 1872 gives 936 / 1872 = 0.5, and 900 gives 1,
    // which also undoes the shrinking of an earlier, longer text.
    memoLabel->setScale(height > MEMO_HEIGHT ? MEMO_HEIGHT / height : 1.0f);
}

/*
 * Builds the message box from its scene file, puts it on the current screen and drives both fades.
 * Setup finds the nodes, wires the buttons, fits them to the frame type and starts the fade-in; a
 * press starts the fade-out, whose last step takes the layer off the screen. Label and buttons may
 * be null throughout, but a missing frame node is replaced by an empty one, so the methods use it
 * unchecked.
 */
#include "Common/FrameLayer.h"

#include "Common/Constants.h"
#include "Common/MessageConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SceneFile.h"

namespace C = Constants::FrameLayer;

FrameLayer* FrameLayer::createWithText(FrameType type, const std::string& message, const std::string& icon) {
    return eng::create<FrameLayer>(type, message, icon);
}

bool FrameLayer::initWithText(FrameType type, const std::string& message, const std::string& icon) {
    if (!BaseLayer::init(eng::Color4B{0, 0, 0, 0})) return false;
    // The video panels stay hidden while a frame is up.
    AdManager::getInstance()->hideNativeMovie();

    // The file's root stays around the frame, so that the frame is still
    // known by its file; the root sits at the origin and draws nothing.
    root = eng::SceneFile::load(C::NAME);
    if (!root) root = eng::Node::create();
    frame = root->getChildByName(C::FRAME);
    if (!frame) {
        eng::log("%s: no node %s; the message is shown without its frame", C::NAME.c_str(), C::FRAME.c_str());
        frame = eng::Node::create();
        root->addChild(frame);
    }
    frame->setOpacity(0);
    frameType = type;

    text = frame->getChildByName<eng::Text>(C::TEXT);
    if (text) {
        text->setString(message);
    } else {
        eng::log("%s: no text label %s", C::NAME.c_str(), C::TEXT.c_str());
    }
    if (auto* image = frame->getChildByName<eng::ImageView>(C::IMAGE)) image->loadTexture(icon);

    // The buttons must be looked up first: setup() hides or moves them, and runAnimation()
    // switches their touches on.
    createButtons();
    setup();
    setOpacity(0);
    runAnimation(true);
    addChild(root, 0);
    show();
    if (text && (message == MessageConstants::FrameLayer::GINGER || message == MessageConstants::FrameLayer::EN_GINGER))
        text->setScale(1.2f);
    return true;
}

// Covers a frame destroyed without its fade-out, for example along with its screen: the panels
// hidden in initWithText() still come back.
FrameLayer::~FrameLayer() { AdManager::getInstance()->showPanelView(); }

void FrameLayer::show() {
    // An attached frame is left alone; with no current screen it stays unattached, and a later
    // call can try again.
    if (getParent()) return;
    if (eng::Node* screen = SceneManager::getInstance()->currentLayer) screen->addChild(this, 100);
}

void FrameLayer::createButtons() {
    yes = frame->getChildByName<eng::Button>(C::YES);
    no = frame->getChildByName<eng::Button>(C::NO);
    if (yes) {
        setWidgetEvent(yes, [this] {
            runAnimation(false);
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 0.5f);
        });
    }
    if (no) {
        setWidgetEvent(no, [this] {
            runAnimation(false);
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, 0.8f);
        });
    }
}

void FrameLayer::setup() {
    // YES_NO matches neither case and keeps the scene file's layout.
    if (frameType == NONE) hiddenButtons();
    if (frameType == OK) hiddenNoButton();
}

void FrameLayer::hiddenButtons() {
    if (no) no->setVisible(false);
    if (yes) yes->setVisible(false);
    if (text) text->setPositionY(frame->getContentSize().height / 2);
}

void FrameLayer::hiddenNoButton() {
    if (no) no->setVisible(false);
    if (yes) {
        yes->setPositionX(frame->getContentSize().width / 2);
        yes->setTitleText(EN_OK);
    }
}

// Takes the place of the Yes handler from createButtons(), so the sound and the fade-out are
// repeated here. An OK frame uses the same button, so its action is set here too.
void FrameLayer::setTouchEvent(std::function<void()> action) {
    if (!yes) return;
    setWidgetEvent(yes, [this, action = std::move(action)] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 0.5f);
        if (action) action();
        runAnimation(false);
    });
}

void FrameLayer::setWidgetEvent(eng::Widget* button, std::function<void()> action) {
    if (!button) return;
    button->setTouchHandler([action = std::move(action)](eng::Widget* widget, eng::TouchEvent event) {
        if (event != eng::TouchEvent::Ended) return;
        // The action may drop the last other reference to the button, which is still used after
        // it.
        eng::Counted<eng::Widget> hold(widget);
        action();
        widget->setTouchEnabled(false);
    });
}

void FrameLayer::setMessage(const std::string& message) {
    if (!text) return;
    text->setString(message);
    const double width = text->getContentSize().width;
    const double window = eng::Renderer::kDesignWidth;
    // The wider the text, the smaller the scale: a label 1.2 times the window's width gets 2.0 -
    // 1.2 * 1.05 = 0.74. A text that fits keeps the scale it had.
    if (width > window) text->setScale(static_cast<float>(2.0 - (width / window) * 1.05));
}

void FrameLayer::runAnimation(bool showing) {
    GameManager::getInstance()->createTouchBlockLayer(1.0f);
    // Both go off for the fade-out, so No cannot be pressed after Yes while the frame is still
    // visible.
    if (yes) yes->setTouchEnabled(showing);
    if (no) no->setTouchEnabled(showing);
    // The callback's copy keeps the layer alive until the fade ends; without it,
    // removeFromParent() could destroy the layer in the middle of the call.
    eng::Counted<FrameLayer> self(this);
    frame->runAction(eng::sequence({eng::fadeTo(1.0f, showing ? 255 : 0), eng::call([self, showing] {
                                        if (showing) return;
                                        AdManager::getInstance()->showPanelView();
                                        self->removeFromParent();
                                    })}));
}

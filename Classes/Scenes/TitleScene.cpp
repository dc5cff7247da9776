/*
 * Builds the title from its scene file, plays the opening as a chain of timed actions and leaves
 * for the play screen on a tap. init() calls createButtons(), which looks up the nodes and starts
 * fadeImages(); that fades the cover image out, brings the pictures in and at last turns on
 * touches for the cover, whose handler calls sceneTransition(). During a transition or a picture's
 * move, input is blocked through GameManager and released in an action's callback, so that action
 * has to run to its end.
 */
#include "Scenes/TitleScene.h"

#include "Common/BaseLayer.h"
#include "Common/Constants.h"
#include "Common/FrameLayer.h"
#include "Common/MessageConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"
#include "Platform/NativeLauncher.h"
#include "Scenes/GameScene.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SceneFile.h"

#include <utility>

namespace C = Constants::TitleScene;
using namespace eng;

namespace {
template <class T>
T* child(Node* root, const std::string& name) {
    // A null root is treated like a missing node: both are logged and answer null, so callers test
    // the result before they use it.
    T* found = root ? root->getChildByName<T>(name) : nullptr;
    if (!found) log("%s: no node %s", C::NAME.c_str(), name.c_str());
    return found;
}
}  // namespace

bool TitleScene::init() {
    if (!Velk::Scene::init()) return false;
    // The title is built before the scene manager records it, so a current
    // layer here is the screen being left.
    cameFromAnotherScene = SceneManager::getInstance()->currentLayer != nullptr;
    SoundManager::getInstance();
    AdManager::getInstance();
    // Actions started during init() wait until the scene is running, since the action manager
    // skips nodes that are not. The delays of the opening count from then.
    createButtons();
    // Once the title is up, the play screen is decoded while the player
    // looks at it: the tap that starts the game then opens it at once.
    runAction(sequence({delay(0.5f), call([] { GameScene::decodeAhead(); })}));
    showSnow();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    return true;
}

void TitleScene::createButtons() {
    Node* root = SceneFile::load(C::NAME);
    if (!root) return;
    addChild(root, 0);
    newGame = child<Button>(root, C::NEW_GAME);
    loadGame = child<Button>(root, C::LOAD_GAME);
    credit = child<Button>(root, C::CREDIT);
    name = child<ImageView>(root, C::TITLE_NAME);
    title = child<ImageView>(root, C::TITLE);
    titleChange = child<ImageView>(root, C::TITLE_CHANGE);
    fade = child<ImageView>(root, C::FADE);
    challenge = child<ImageView>(root, C::CHALLENGE);

    auto* progress = ProgressManager::getInstance();
    const bool cleared = progress->isComplete(ProgressManager::GAME_CLEARED);
    progress->getCondition(ProgressManager::TUTORIAL_SHOWN);
    // One of the two is visible: the challenge picture once the game is cleared, the name before
    // that.
    if (challenge) challenge->setVisible(cleared);
    if (name) name->setVisible(!cleared);
    fadeImages();
}

// Needs all three nodes; without one of them the title gets no music and no tap. With d as the
// opening delay, the cover fades from d to d + 2, the pictures wait 1 second and fade in for 2,
// and taps count 0.4 seconds later: at 5.4 seconds when d is 0, at 7.4 when d is 2.
void TitleScene::fadeImages() {
    if (!fade || !name || !challenge) return;
    const float d = openingDelay();
    setWidgetEvent(fade, [this] {
        sceneTransition(SceneManager::GAME);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::TITLE_BTN, 1.0f);
    });
    runAction(sequence({delay(d), call([] {
                            SoundManager::getInstance()->play(SoundManager::fileName::BGM_TITLE,
                                                              SoundManager::BGM_TITLE_VOLUME);
                        })}));
    // fadeOut() starts from the opacity found when its turn comes, so the cover is made opaque now
    // and hides the artwork during the delay.
    fade->setOpacity(255);
    fade->runAction(sequence({delay(d), fadeOut(2), call([this] {
                                  challenge->runAction(sequence({delay(1), fadeIn(2)}));
                                  // The hidden image's timeline runs too: it is the one that
                                  // opens the title for taps, cleared or not.
                                  name->runAction(sequence({delay(1), easeInOut(fadeIn(2), 2), delay(0.2f), call([] {}),
                                                            delay(0.2f), call([this] { fade->setTouchEnabled(true); })}));
                              })}));
}

void TitleScene::sceneTransition(int sceneType) {
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    BaseLayer* white = BaseLayer::create(Color4B{255, 255, 255, 255});
    // fadeIn() also starts from the current opacity: left at 255, the white would be there at once
    // instead of growing over 2 seconds.
    white->setOpacity(0);
    if (sceneType == SceneManager::GAME) SoundManager::getInstance()->stopMusic(2.5f);
    // Falls one second after the scene change below is asked for, inside its 2-second fade. The
    // action belongs to this scene, so it needs the title to be still running at that moment.
    runAction(sequence({delay(3), call([] {
                            SoundManager::getInstance()->changeBackGroundMusic(SoundManager::fileName::BGM_GAME,
                                                                               SoundManager::BGM_GAME_VOLUME);
                        })}));
    white->runAction(sequence({fadeIn(2), call([sceneType] {
                                   SceneManager::getInstance()->sceneWithFade(sceneType, 2.0f);
                                   GameManager::getInstance()->endIgnoringInteractionEvents();
                               })}));
    // Above the artwork, which was added at 0.
    addChild(white, 1);
}

void TitleScene::setWidgetEvent(Widget* widget, std::function<void()> fn) {
    if (!widget) return;
    // The function moves into the handler and lives as long as the handler does. Touch events
    // other than Ended are ignored.
    widget->setTouchHandler([fn = std::move(fn)](Widget*, TouchEvent event) {
        if (event == TouchEvent::Ended) fn();
    });
}

// With slide, the picture starts one screen height below its place and moves up in half a second.
// Without it, start and goal are the same point, so the move is just a half-second wait before
// input returns.
void TitleScene::showImage(const std::string& file, bool slide) {
    const float w = Renderer::kDesignWidth, h = Renderer::kDesignHeight;
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::TITLE_BTN, 0.8f);
    ImageView* picture = ImageView::create(file);
    picture->setPosition(w / 2, slide ? -h / 2 : h / 2);
    picture->setTouchEnabled(true);
    picture->runAction(sequence({moveTo(0.5f, {w / 2, h / 2}),
                                 call([] { GameManager::getInstance()->endIgnoringInteractionEvents(); })}));
    // The handler belongs to the picture, so a plain pointer to it is enough; a counted one would
    // make the picture keep itself alive.
    setWidgetEvent(picture, [picture, slide, w, h] {
        GameManager::getInstance()->beginIgnoringInteractionEvents();
        // Closing slides down in half a second or, with a length of 0, jumps away at once. Input
        // stays blocked meanwhile, so a second tap cannot start a second closing.
        picture->runAction(sequence({moveTo(slide ? 0.5f : 0.0f, {w / 2, -h / 2}), call([picture] {
                                         GameManager::getInstance()->endIgnoringInteractionEvents();
                                         picture->removeFromParent();
                                     })}));
    });
    addChild(picture);
}

void TitleScene::showFrameLayer() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    FrameLayer* frame = FrameLayer::createWithText(FrameLayer::YES_NO, MessageConstants::FrameLayer::NEW_GAME,
                                                   FrameLayer::fileName::WARNING);
    frame->setTouchEvent([this] {
        // The old progress is cleared before the play screen is asked for, so that the new game
        // does not start from it.
        ProgressManager::getInstance()->resetAllData();
        sceneTransition(SceneManager::GAME);
        NativeLauncher::hidePanelView1();
        NativeLauncher::hidePanelView2();
        AdManager::getInstance()->hideNativeMovie();
    });
}

void TitleScene::fadeLabels() {
    const float d = openingDelay();
    if (name) name->runAction(sequence({delay(d), fadeIn(3)}));
    // The labels handed over are a list of their own, empty in this game.
    std::vector<Counted<ImageView>> handed;
    // Starts at 3 seconds for a first title and at 7 when the opening delay is 2; the notification
    // setup follows 3 seconds later. The list is captured by value because the action outlives
    // this call.
    runAction(sequence({delay(2 * d + 3), call([this, handed] {
                            for (const auto& label : handed) {
                                ImageView* l = label.get();
                                l->runAction(sequence({fadeIn(3), delay(0.5f), call([l] { l->setTouchEnabled(true); })}));
                            }
                            runAction(sequence({delay(3), call([] { NativeLauncher::setupNotification(); })}));
                        })}));
}

void TitleScene::update(float) {
    if (!background1 || !background2) return;
    // Moves 5 units per call whatever the frame time, so the speed follows the call rate.
    background1->setPositionY(background1->getPositionY() + 5);
    background2->setPositionY(background2->getPositionY() + 5);
    if (background1->getPositionY() > Renderer::kDesignHeight) {
        // background1 is the upper image. Once past the top it goes one image height below the
        // other, and the swap makes the other one the upper again: with background2 at 6 and a
        // height of 1200, it lands at -1194.
        background1->setPositionY(background2->getPositionY() - background2->getContentSize().height);
        std::swap(background1, background2);
    }
}

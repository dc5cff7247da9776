/*
 * Plays the ending, the credits and the splash, each of which leads to the title scene. The ending
 * first decides between two forms, kept in allGinger, and then runs as a chain: the background
 * animation makes the text tappable, and a tap on the text goes to the title in the bonus form or
 * to the panel and a notice in the normal one. Nodes come from scene files by name, and a node not
 * found is logged and left null, so later steps test for it.
 */
#include "Scenes/ClearScene.h"

#include "Common/Constants.h"
#include "Common/FrameLayer.h"
#include "Common/MessageConstants.h"
#include "Common/ObjectConstants.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Platform/NativeLauncher.h"
#include "Scenes/BonusListLayer.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"

using namespace eng;

namespace {
// Accepts a null parent, so a lookup inside a panel that wasn't found gives null and a log line
// instead of a crash.
template <class T>
T* child(Node* parent, const std::string& name, const std::string& file) {
    T* found = parent ? parent->getChildByName<T>(name) : nullptr;
    if (!found) log("%s: no node %s", file.c_str(), name.c_str());
    return found;
}
void hideBanners() {
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
}
void toTitle() { SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE, 2.0f); }
}  // namespace

// ---- the ending ---------------------------------------------------------------

bool ClearScene::init() {
    if (!Velk::Scene::init()) return false;
    // Counted before the rabbits hide again for the next visit.
    allGinger = BonusListLayer::getGingerCount() == ItemManager::BONUS_ITEM_COUNT;
    // Has to follow the count, because allGinger chooses which panel and text are used.
    createButtons();
    hideBanners();
    SoundManager::getInstance()->stopMusic();
    auto* progress = ProgressManager::getInstance();
    progress->complateCondition(ProgressManager::GAME_CLEARED);
    progress->resetGingerBread();
    // Saved last, so that both the cleared mark and the reset rabbits are in the saved data.
    CsvManager::getInstance()->saveAll();
    runAction(sequence({delay(2), call([] {
                            SoundManager::getInstance()->play(SoundManager::fileName::BGM_STAGE_CLEAR,
                                                              SoundManager::BGM_CLEAR_VOLUME);
                        })}));
    return true;
}

void ClearScene::createButtons() {
    namespace C = Constants::ClearScene;
    Node* root = SceneFile::load(C::NAME);
    if (!root) return;
    addChild(root);
    background = child<Widget>(root, C::BACKGROUND, C::NAME);
    // Each form has its own pair of nodes: REVIEW with GINGER when all rabbits were found, FRAME
    // with SENTENCE otherwise. The buttons are looked up inside the chosen panel.
    panel = child<Widget>(root, allGinger ? C::REVIEW : C::FRAME, C::NAME);
    text = child<Widget>(root, allGinger ? C::GINGER : C::SENTENCE, C::NAME);
    image = child<Widget>(root, ObjectConstants::ObjectName::IMAGE, C::NAME);
    reviewButton = child<Button>(panel, C::REVIEW, C::NAME);
    titleButton = child<Button>(panel, C::TITLE, C::NAME);
    // In the normal ending the review button is not seen, yet it answers.
    if (!allGinger && reviewButton) reviewButton->setOpacity(0);
    setWidgetEvent(reviewButton, [this] {
        NativeLauncher::jumpUrl(NativeLauncher::Url::REVIEW);
        // The title follows one second after the page is asked for.
        runAction(sequence({delay(1), call(toTitle)}));
    });
    setWidgetEvent(text, [this] { showNextLayer(); });
    setWidgetEvent(titleButton, [this] { sceneTransition(); });
    setWidgetEvent(panel, [this] { sceneTransition(); });
    runAnimation();
}

void ClearScene::setWidgetEvent(Widget* widget, std::function<void()> fn) {
    if (!widget) return;
    // Decided when the handler is set, so text has to be assigned before this is called. A tap on
    // the text sounds at volume 0, other widgets at 0.7.
    const float volume = widget == text ? 0.0f : 0.7f;
    widget->setTouchHandler([fn = std::move(fn), volume](Widget*, TouchEvent event) {
        if (event != TouchEvent::Ended) return;
        // The action runs before the sound, so the stopMusic in sceneTransition comes ahead of the
        // button's effect.
        fn();
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, volume);
    });
}

// Counted from the start, the background shrinks from 2 s to 10 s, the text begins to fade in at
// 12 s and is fully there at 13 s, and it takes taps from 14 s.
void ClearScene::runAnimation() {
    if (!background || !text) return;
    background->runAction(sequence({delay(2), scaleTo(8, 0.5f), call([this] {
                                        // In the normal form the target is the background's own
                                        // position, so it only grows to 1.3 where it stands.
                                        const Vec2 to = allGinger ? Vec2{370, 2077} : background->getPosition();
                                        background->runAction(spawn({moveTo(0.2f, to), scaleTo(0.2f, allGinger ? 2.0f : 1.3f)}));
                                        text->runAction(sequence({delay(2), fadeIn(1)}));
                                        runAction(sequence({delay(4), call([this] { text->setTouchEnabled(true); })}));
                                    })}));
}

void ClearScene::showNextLayer() {
    // Switched off first, so a second tap during the fade can't start the chain again.
    text->setTouchEnabled(false);
    if (allGinger) {
        sceneTransition();
        return;
    }
    if (!panel) return;
    panel->runAction(sequence({fadeTo(1, 255), delay(1), call([this] {
                                   // The bonus form has already returned above, so allGinger is
                                   // false here and both buttons are switched off. showFrameLayer
                                   // switches them on again along with the notice.
                                   if (reviewButton) reviewButton->setTouchEnabled(allGinger);
                                   if (titleButton) titleButton->setTouchEnabled(allGinger);
                                   panel->setTouchEnabled(false);
                                   if (!allGinger) showFrameLayer();
                               })}));
}

void ClearScene::showFrameLayer() {
    // Input is ignored for the same 2 s that the notice waits. Measured from the tap on the text,
    // the notice comes after 1 + 1 + 2 = 4 s.
    GameManager::getInstance()->beginIgnoringInteractionEvents(2.0f);
    runAction(sequence({delay(2), call([this] {
                            FrameLayer::createWithText(FrameLayer::OK, MessageConstants::FrameLayer::GINGER,
                                                       FrameLayer::fileName::WARNING);
                            // The panel and its buttons take taps only from now on, so the player
                            // can't leave for the title before the notice is up.
                            if (reviewButton) reviewButton->setTouchEnabled(true);
                            if (titleButton) titleButton->setTouchEnabled(true);
                            if (panel) panel->setTouchEnabled(true);
                        })}));
}

void ClearScene::sceneTransition() {
    SoundManager::getInstance()->stopMusic();
    toTitle();
    runAction(sequence({delay(1.5f), call([] {})}));
}

// Changes the texts only if the chosen panel holds LABEL; without it the button titles stay as
// they are too.
void ClearScene::localize() {
    auto* label = panel ? panel->getChildByName<Text>(Constants::ClearScene::LABEL) : nullptr;
    if (!label) return;
    label->setString(MessageConstants::FrameLayer::EN_REVIEW);
    if (titleButton) titleButton->setTitleText(FrameLayer::BORING);
    if (reviewButton) reviewButton->setTitleText(FrameLayer::EN_YES);
}

// ---- credits and splash ------------------------------------------------------------

bool CreditScene::init() {
    if (!Velk::Scene::init()) return false;
    createButtons();
    hideBanners();
    return true;
}

void CreditScene::createButtons() {
    namespace C = Constants::CreditScene;
    Node* root = SceneFile::load(C::NAME);
    if (!root) return;
    addChild(root);
    auto* sentence = child<Widget>(root, C::SENTENCE, C::NAME);
    if (!sentence) return;
    // The credits can't be tapped away during the first 3 s. The wait runs on the sentence itself,
    // so it ends with the node whose pointer it holds.
    sentence->runAction(sequence({delay(3), call([sentence] { sentence->setTouchEnabled(true); })}));
    setWidgetEvent(sentence, toTitle);
}

// Unlike the ending's handler, this one plays no sound; it too acts only when the touch ends.
void CreditScene::setWidgetEvent(Widget* widget, std::function<void()> fn) {
    if (!widget) return;
    widget->setTouchHandler([fn = std::move(fn)](Widget*, TouchEvent event) {
        if (event == TouchEvent::Ended) fn();
    });
}

bool SplashScene::init() {
    if (!Velk::Scene::init()) return false;
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    namespace C = Constants::SplashScene;
    Node* root = SceneFile::load(C::NAME);
    if (!root) return true;
    addChild(root);
    // Fades in for 2 s and holds for 1 s, so the change to the title begins at 3 s.
    if (Node* splash = child<Node>(root, C::SPLASH, C::NAME))
        splash->runAction(sequence({fadeIn(2), delay(1), call(toTitle)}));
    return true;
}

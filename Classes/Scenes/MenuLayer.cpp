/*
 * Sets up the pause menu and ties shared state to its lifetime: the constructor raises the menu
 * flag and hides the ad panels, and the destructor lowers the flag and, unless the tag is
 * LEFT_TAG, shows the panels again. setupButtons() gives the keys their work; a new game and the
 * hint video first go through a yes/no frame, whose handler does the actual step. Closing is a
 * fade that ends with the layer removing itself, while the way to the title leaves the menu to go
 * with its screen.
 */
#include "Scenes/MenuLayer.h"

#include "Common/Constants.h"
#include "Common/FrameLayer.h"
#include "Common/MessageConstants.h"
#include "Common/SceneParts.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/Records.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"
#include "Platform/NativeLauncher.h"
#include "Scenes/SettingLayer.h"
#include "engine/Action.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace C = Constants::MenuLayer;
using namespace eng;
using Sounds = SoundManager::fileName;

namespace {
constexpr float FADE = 0.5f;
constexpr std::uint8_t DIMMED = 204;
// The privacy note hangs under the new-game key, a contact mark inside it.
const std::string PRIVACY_PICTURE = "res/yszc.png";
const std::string CONTACT_PICTURE = "res/kfqq.png";
constexpr Vec2 PRIVACY_AT{60, -120};
constexpr Vec2 CONTACT_AT{64, -80};
constexpr int PRIVACY_Z = 3;

void yes() { SoundManager::getInstance()->soundEffect(Sounds::YES_BTN, 0.5f); }
}  // namespace

MenuLayer::MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(true);
    AdManager::getInstance()->hideAllPanelView();
}

MenuLayer::~MenuLayer() {
    // The flag goes down first, because showPanelView() goes by it: with the flag still set, the
    // menu's own panel would come up.
    GameManager::getInstance()->setMenuLayerFlg(false);
    if (getTag() != LEFT_TAG) AdManager::getInstance()->showPanelView();
}

bool MenuLayer::init() {
    if (!BaseLayer::init(Color4B{0, 0, 0, 0})) return false;
    SceneParts parts(C::NAME);
    rootNode = parts.root();
    addChild(rootNode);
    setTag(OPEN_TAG);
    yes();

    closeButton = parts.get<Button>(C::CLOSE);
    backButton = parts.get<Button>(C::BACK);
    hintButton = parts.get<Button>(C::HINT);
    otherAppButton = parts.get<Button>(C::OTHER_APP);
    shareButton = parts.get<Button>(C::SHARE);
    reviewButton = parts.get<Button>(C::REVIEW);
    retryButton = parts.get<Button>(C::RETRY);
    helpButton = parts.get<Button>(C::HELP);
    aboutButton = parts.get<Button>(C::ABOUT_AS);
    settingButton = parts.get<Button>(C::SETTING);
    // Unseen, yet they still take taps.
    otherAppButton->setOpacity(0);
    aboutButton->setOpacity(0);
    addPrivacyItem();

    rootNode->setOpacity(0);
    rootNode->runAction(fadeTo(FADE, 255));
    GameManager::getInstance()->beginIgnoringInteractionEvents(FADE);
    // With the menu flag set, the menu's own panel.
    runAction(sequence({delay(0.2f), call([] { AdManager::getInstance()->showPanelView(); })}));
    runAction(fadeTo(FADE, DIMMED));
    setupButtons();
    setupVolumeIcon();
    scheduleUpdate();
    return true;
}

void MenuLayer::addPrivacyItem() {
    auto* item = MenuItemImage::create(PRIVACY_PICTURE, PRIVACY_PICTURE, [](MenuItem*) {
        NativeLauncher::showYSZC();
        yes();
    });
    item->setPosition(PRIVACY_AT);
    item->setAnchorPoint({0.5f, 0.5f});
    item->setScale(2.0f);
    Menu* menu = Menu::create({item});
    menu->setAnchorPoint({0.5f, 0.5f});
    menu->setPosition({0, 0});
    retryButton->addChild(menu, PRIVACY_Z);
    Sprite* contact = Sprite::create(CONTACT_PICTURE);
    contact->setAnchorPoint({0.5f, 0.5f});
    contact->setPosition(CONTACT_AT);
    // A child of the scaled item, so its offset and size are doubled too: {64, -80} lies 128 right
    // and 160 down in the menu's measure, counted from the item's origin.
    item->addChild(contact, PRIVACY_Z);
}

void MenuLayer::setWidgetEvent(Widget* widget, std::function<void()> action) {
    if (!widget) return;
    widget->setTouchHandler([action = std::move(action)](Widget*, TouchEvent event) {
        if (event == TouchEvent::Ended) action();
    });
}

void MenuLayer::setupButtons() {
    setWidgetEvent(closeButton, [this] {
        SoundManager::getInstance()->soundEffect(Sounds::NO_BTN, 0.8f);
        close();
        AdManager::getInstance()->showIntersAd(100, true);
        // The 0.2 seconds end within the 0.5 second fade of close(); a delay longer than the fade
        // would be lost with the layer.
        runAction(sequence({delay(0.2f), call([] { AdManager::getInstance()->hideNativeMovie(); })}));
    });
    setWidgetEvent(backButton, [this] {
        SoundManager::getInstance()->stopMusic();
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        yes();
        AdManager::getInstance()->hideAllPanelView();
        // Read by the destructor, which then leaves hidden the panels put away just above.
        setTag(LEFT_TAG);
    });
    setWidgetEvent(hintButton, [this] { hint(); });
    const auto jumpTo = [](const std::string& address) {
        // Copied into the inner lambda, since the parameter is a reference and the handler runs
        // long after jumpTo has returned.
        return [address] {
            NativeLauncher::jumpUrl(address);
            yes();
        };
    };
    setWidgetEvent(otherAppButton, jumpTo(NativeLauncher::Url::ABOUT_AS));
    setWidgetEvent(aboutButton, jumpTo(NativeLauncher::Url::ABOUT_AS));
    setWidgetEvent(shareButton, jumpTo(NativeLauncher::Url::TWITTER));
    setWidgetEvent(reviewButton, jumpTo(NativeLauncher::Url::REVIEW));
    setWidgetEvent(retryButton, [this] {
        yes();
        // Keeps a quick second tap from opening another question over the first.
        GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
        askForNewGame();
    });
    setWidgetEvent(settingButton, [] {
        AdManager::getInstance()->hideNativeMovie();
        // Hung on the screen, not on the menu, so it does not fade or go with the menu; without a
        // current screen no settings open.
        if (Node* screen = SceneManager::getInstance()->currentLayer) screen->addChild(SettingLayer::create());
        yes();
    });
}

void MenuLayer::hint() {
    // A hint view already open is answered by itself: a second one would
    // stack on it.
    if (GameManager::getInstance()->isHintViewLayer()) return;
    Hint* current = ProgressManager::getInstance()->getHint();
    // A hint that is open already is given again without a video; one that is not, or no hint at
    // all, leads to the question.
    if (current && current->isOpen()) {
        ProgressManager::getInstance()->provideIncentive();
    } else {
        showFrameLayer();
    }
    yes();
}

void MenuLayer::askForNewGame() {
    FrameLayer* frame = FrameLayer::createWithText(FrameLayer::YES_NO, MessageConstants::FrameLayer::NEW_GAME,
                                                   FrameLayer::fileName::WARNING);
    frame->setTouchEvent([] {
        // Cleared before the title is asked for, so the new scene starts from the reset data.
        ProgressManager::getInstance()->resetAllData();
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        SoundManager::getInstance()->stopMusic();
    });
}

void MenuLayer::showFrameLayer() {
    FrameLayer* frame = FrameLayer::createWithText(FrameLayer::YES_NO, MessageConstants::FrameLayer::HINT_MOVIE,
                                                   FrameLayer::fileName::HINT);
    frame->setTouchEvent([] { AdManager::getInstance()->showMovie(); });
}

void MenuLayer::update(float dt) {
    if (AdManager::RewardADState == 1) AdManager::getInstance()->menuupdate(dt);
}

void MenuLayer::close() {
    // Has no time limit, unlike the call in init(), so the callback below must end it or the game
    // would go on ignoring touches.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    rootNode->runAction(fadeOut(FADE));
    runAction(sequence({fadeOut(FADE), call([this] {
                            // removeFromParent() may drop the last reference to the menu and, with
                            // it, the running action and this lambda; the extra count holds them
                            // until the body is done.
                            Counted<MenuLayer> self(this);
                            removeFromParent();
                            GameManager::getInstance()->endIgnoringInteractionEvents();
                        })}));
}

void MenuLayer::showTutorialLayer() {
    // Has to be started before close(): both sequences take 0.5 seconds, and the removal at the
    // end of the other one stops this layer's actions.
    runAction(sequence({delay(0.5f), call([] { GameManager::getInstance()->showTutorialLayer(); })}));
    close();
}

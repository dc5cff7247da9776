/*
 * Builds the play screen from its scene file and then drives objectLayers, a stack whose first
 * entry is the room and whose last entry gets the touches and the left and right taps. init looks
 * up the widgets first, because the room, the buttons and the visibility helpers use those
 * pointers; the helpers skip a null one. Layers enter through addObjectLayer and leave through
 * removeObjectLayer, which starts the closing in closeTop; an entry leaves the stack only when
 * that close reports back. After each change setBtnVisble decides from the new top layer which
 * footer buttons show.
 */
#include "Scenes/GameScene.h"

#include "CloseUps/ObjectLayer.h"
#include "CloseUps/Princess/KaguyaDoor.h"
#include "CloseUps/Room/HomeLayer.h"
#include "Common/Constants.h"
#include "Common/FrameLayer.h"
#include "Common/Interface.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Platform/NativeLauncher.h"
#include "Scenes/BonusListLayer.h"
#include "Scenes/ItemListLayer.h"
#include "Scenes/TutorialLayer.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"

namespace C = Constants::GameScene;
using namespace eng;

namespace {
// A null layer gives false as well, since dynamic_cast of a null pointer is null.
bool isKaguyaDoor(const ObjectLayer* layer) { return dynamic_cast<const KaguyaDoor*>(layer) != nullptr; }
}  // namespace

bool GameScene::init() {
    if (!Velk::Scene::init()) return false;
    runAction(sequence({delay(1.5f), call([] {
                            NativeLauncher::showFooterBanner();
                            NativeLauncher::showHeaderBanner();
                        })}));
    runAction(sequence({delay(2), call([] {
                            SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME,
                                                              SoundManager::BGM_GAME_VOLUME);
                        })}));

    Node* root = SceneFile::load(C::NAME);
    if (root) {
        addChild(root);
        footer = root->getChildByName<Widget>(C::FOOTER);
        header = root->getChildByName<Widget>(C::HEADER);
        roomHolder = root->getChildByName<Widget>(C::LAYER);
        // Found by tag instead of by name; the cast leaves null when the node with tag 0 is no
        // Widget.
        touchBlockWidget = dynamic_cast<Widget*>(root->getChildByTag(0));
        if (footer) {
            leftButton = footer->getChildByName<Button>(C::LEFT);
            rightButton = footer->getChildByName<Button>(C::RIGHT);
            backButton = footer->getChildByName<Button>(C::BACK);
        }
    }
    // Only logged: the screen still opens, and the code that uses these pointers checks them for
    // null.
    if (!header || !footer || !roomHolder || !touchBlockWidget || !leftButton || !rightButton || !backButton)
        log("%s: a node of the play screen is missing", C::NAME.c_str());

    itemListLayer = ItemListLayer::create();
    bonusListLayer = BonusListLayer::create();
    if (header) {
        header->addChild(itemListLayer);
        header->addChild(bonusListLayer);
    }
    // Runs after the footer lookup, because stacking the room already sets the visibility of the
    // buttons.
    setupDefaultRoom();
    setupButtons();
    setTouchEvent();
    scheduleUpdate();

    if (!ProgressManager::getInstance()->isComplete(ProgressManager::TUTORIAL_SHOWN)) {
        // The tutorial opens the memo once it has been read; until then the
        // swipe stays off, even after an earlier game in this run turned it on.
        MemoManager::getInstance()->enabled = false;
        // The two seconds outlast the one-second wait before the tutorial is added, so the player
        // cannot act on the room in between.
        GameManager::getInstance()->createTouchBlockLayer(2.0f);
        runAction(sequence({delay(1), call([this] { addChild(TutorialLayer::create()); })}));
    } else {
        MemoManager::getInstance()->enabled = true;
    }
    // A game that ended between the eighth rabbit and its ending, which
    // would have hidden them all again: the ending it earned comes now.
    if (BonusListLayer::getGingerCount() == ItemManager::BONUS_ITEM_COUNT) BonusListLayer::toTheBonusEnding(this);
    return true;
}

// HomeLayer is in this list because getFirstRoom creates it; another first room would need its own
// file here.
void GameScene::decodeAhead() {
    for (const std::string& file : {C::NAME, Constants::ItemListLayer::NAME, Constants::BonusListLayer::NAME, HomeLayer::LAYER_NAME})
        SceneFile::prefetch(file);
}

ObjectLayer* GameScene::getFirstRoom() { return HomeLayer::create(); }

void GameScene::setupDefaultRoom() {
    // addObjectLayer only stacks the layer and updates the buttons. Putting it into the node tree
    // is a separate step, done here through roomHolder.
    ObjectLayer* room = getFirstRoom();
    addObjectLayer(room);
    if (roomHolder) roomHolder->addChild(room);
}

// Acts only when the touch ends on the button, so a cancelled touch does nothing. A button missing
// from the scene file is skipped.
void GameScene::setWidgetEvent(Widget* button, std::function<void()> action) {
    if (!button) return;
    button->setTouchHandler([action = std::move(action)](Widget*, TouchEvent event) {
        if (event == TouchEvent::Ended) action();
    });
}

void GameScene::setupButtons() {
    auto switching = [] { SoundManager::getInstance()->soundEffect(SoundManager::fileName::SWITCHNG, 0.5f); };
    setWidgetEvent(backButton, [this, switching] {
        // Past the opened princess-room door in one tap.
        const bool doorOpen = ProgressManager::getInstance()->isComplete(ProgressManager::KAGUYA_DOOR_OPENED);
        // With four layers, index 2 is the door and index 3 the layer opened beyond it; removing
        // two leaves index 1 on top. The size is tested first, so objectLayers[2] exists when it
        // is read.
        if (objectLayers.size() == 4 && isKaguyaDoor(objectLayers[2]) && doorOpen) {
            removeObjectLayer(2);
        } else {
            removeObjectLayer();
        }
        switching();
    });
    setWidgetEvent(leftButton, [this, switching] {
        if (!objectLayers.empty()) objectLayers.back()->switchThePoint(ObjectLayer::LEFT);
        switching();
    });
    setWidgetEvent(rightButton, [this, switching] {
        if (!objectLayers.empty()) objectLayers.back()->switchThePoint(ObjectLayer::RIGHT);
        switching();
    });
}

void GameScene::setTouchEvent() {
    Interface* catcher = Interface::create();
    catcher->setScene(this);
    catcher->setGlobalZOrder(255);
    addChild(catcher);
}

// The layer is stacked before the buttons are updated: setBtnVisble compares it with the front
// entry, and the first layer would otherwise meet an empty stack and get the back button instead
// of left and right.
void GameScene::addObjectLayer(ObjectLayer* layer) {
    if (!layer) return;
    objectLayers.emplace_back(layer);
    setBtnVisble(layer);
}

// The callback holds its own reference, so the layer outlives removeFromParent. It pops the last
// entry and does not use index, which relies on the closing layers being the last ones in the
// stack. The size check keeps the room in place, so back() is valid afterwards.
void GameScene::closeTop(std::size_t index) {
    Counted<ObjectLayer> layer = objectLayers[index];
    layer->close([this, layer] {
        layer->removeFromParent();
        if (objectLayers.size() > 1) objectLayers.pop_back();
        setBtnVisble(objectLayers.back());
    });
}

void GameScene::removeObjectLayer() { removeObjectLayer(1); }

// Closes count layers or none at all: with two layers stacked and count 2, the test 2 < 3 returns
// before anything closes.
void GameScene::removeObjectLayer(int count) {
    // The room at the bottom is never closed.
    const std::size_t size = objectLayers.size();
    if (count < 1 || size < static_cast<std::size_t>(count) + 1) return;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        // Indices come from the size taken before the loop, as entries normally stay stacked until
        // their close ends. With size 4 and count 2, layers 3 and 2 close while layers 2 and 1
        // reload.
        closeTop(size - 1 - i);
        // The layer beneath refreshes while the top one fades.
        objectLayers[size - 2 - i]->loadLayer();
    }
}

// The room shows left and right, and a layer above it shows back, never both. A null top or an
// empty stack counts as not being the room.
void GameScene::setBtnVisble(ObjectLayer* top) {
    const bool room = top && !objectLayers.empty() && top == objectLayers.front().get();
    setBtnVisble(room, room, !room);
}

void GameScene::setBtnVisble(bool left, bool right, bool back) {
    if (leftButton) leftButton->setVisible(left);
    if (rightButton) rightButton->setVisible(right);
    if (backButton) backButton->setVisible(back);
}

// True lets the player act: the back button hears taps and the blocking widget is off. False
// reverses both.
void GameScene::setTouchBlockEnabled(bool enabled) {
    if (backButton) backButton->setTouchEnabled(enabled);
    if (touchBlockWidget) touchBlockWidget->setTouchEnabled(!enabled);
}

void GameScene::loadObjectLayers() {
    for (const auto& layer : objectLayers) layer->loadLayer();
}

// Text and action are copied into the closure, because it runs a second later, when the caller's
// references may be gone.
void GameScene::showFrameLayer(const std::string& text, std::function<void()> action) {
    runAction(sequence({delay(1), call([text, action] {
                            FrameLayer::createWithText(FrameLayer::OK, text, FrameLayer::fileName::HINT)
                                ->setTouchEvent(action);
                        })}));
}

void GameScene::touch(Vec2 point) {
    if (!objectLayers.empty()) objectLayers.back()->touch(point);
    touchStart = point;
}

// A touch that starts at x 620 and reaches 570 has moved 50, more than 40, from beyond 600, so the
// memo is asked to show; one starting at 590 never does. touchStart is kept during the move, so
// show can be called more than once in a swipe.
void GameScene::touchMoved(Vec2 point) {
    if (!objectLayers.empty()) objectLayers.back()->touchMoved(point);
    // A swipe to the left that began at the right edge opens the memo.
    if (touchStart.x - point.x > 40 && touchStart.x > 600) MemoManager::getInstance()->show();
}

void GameScene::touchEnded(Vec2 point) {
    if (!objectLayers.empty()) objectLayers.back()->touchEnded(point);
    // Forgets the start, so a later move is not measured from this touch.
    touchStart = {};
}

// The top layer is not told of a cancelled touch; only the start of the swipe is dropped.
void GameScene::touchCancelled(Vec2) { touchStart = {}; }

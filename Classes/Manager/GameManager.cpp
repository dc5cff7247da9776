/*
 * Blocks touches by laying a transparent layer over the current screen, and passes a few requests
 * on to the game screen. The shared blocker is held in ignoreLayer and can be lifted by a call or
 * a timer, while createTouchBlockLayer makes independent ones. Each call looks up the current
 * layer afresh and does nothing without one.
 */
#include "Manager/GameManager.h"
#include "Manager/Singleton.h"

#include "Manager/SceneManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/TutorialLayer.h"
#include "engine/Action.h"

namespace {

// A transparent layer over the whole screen and beyond, drawn above
// everything, that swallows every touch while it is there.
BaseLayer* makeBlocker(eng::Color4B colour) {
    BaseLayer* layer = BaseLayer::create(colour);
    layer->setContentSize({2000, 2000});
    layer->setPositionX(-500);
    layer->setGlobalZOrder(1000);
    return layer;
}

eng::Node* currentLayer() { return SceneManager::getInstance()->currentLayer; }

}  // namespace

GameManager* GameManager::getInstance() { return lifelong<GameManager>(); }

bool GameManager::isIgnoringInteractionEvents() const { return ignoreLayer && ignoreLayer->getParent(); }

void GameManager::beginIgnoringInteractionEvents() {
    // Begins do not nest: however many came before, a single end lifts the blocker.
    if (isIgnoringInteractionEvents()) return;
    eng::Node* layer = currentLayer();
    if (!layer) return;
    ignoreLayer = makeBlocker({0, 100, 0, 0});
    layer->addChild(ignoreLayer, 1000);
}

void GameManager::beginIgnoringInteractionEvents(float seconds) {
    beginIgnoringInteractionEvents();
    // The timer starts even if the blocker was already up, so a call for 5 seconds followed at
    // once by one for 2 ends after 2.
    if (eng::Node* layer = currentLayer())
        layer->runAction(eng::sequence({eng::delay(seconds), eng::call([this] { endIgnoringInteractionEvents(); })}));
}

void GameManager::endIgnoringInteractionEvents() {
    if (ignoreLayer) ignoreLayer->removeFromParent();
    ignoreLayer.reset();
}

void GameManager::createTouchBlockLayer(float seconds) {
    eng::Node* layer = currentLayer();
    if (!layer) return;
    BaseLayer* block = makeBlocker({100, 0, 0, 0});
    layer->addChild(block, 1000);
    // The callback owns a reference, so the block still exists when the timer removes it, even if
    // it has left its parent by then.
    eng::Counted<BaseLayer> held(block);
    layer->runAction(eng::sequence({eng::delay(seconds), eng::call([held] { held->removeFromParent(); })}));
}

void GameManager::setGameSceneTouchEnabled(bool enabled) {
    if (auto* screen = dynamic_cast<GameScene*>(currentLayer())) screen->setTouchBlockEnabled(enabled);
}

void GameManager::showParticle() {
    if (auto* screen = dynamic_cast<GameScene*>(currentLayer())) screen->showParticle();
}

void GameManager::hiddenParticle() {
    if (auto* screen = dynamic_cast<GameScene*>(currentLayer())) screen->hiddenParticle();
}

void GameManager::showTutorialLayer() {
    if (eng::Node* layer = currentLayer()) layer->addChild(TutorialLayer::create());
}

/*
 * Makes a new engine scene for each request, hangs the chosen screen's layer in it and hands it to
 * the director for a white or coloured fade. The sceneWithFade overloads all end up in scene(),
 * which records the type and layer for later callers. Physics contacts flow back from the new
 * world through onContactBegin to the top object layer of the game screen.
 */
#include "Manager/SceneManager.h"
#include "Manager/Singleton.h"

#include "MiniGames/GameLayer.h"
#include "Scenes/ClearScene.h"
#include "Scenes/GameScene.h"
#include "Scenes/TitleScene.h"
#include "engine/Director.h"
#include "engine/Log.h"

SceneManager* SceneManager::getInstance() { return lifelong<SceneManager>(); }

eng::Scene* SceneManager::scene(int type) {
    physicsScene = eng::Scene::create();
    // The layer is made while the previous screen is still the current one.
    Velk::Scene* layer = nullptr;
    switch (type) {
        case TITLE: layer = TitleScene::create(); break;
        case GAME: layer = GameScene::create(); break;
        case CLEAR: layer = ClearScene::create(); break;
        case CREDIT: layer = CreditScene::create(); break;
        case SPLASH: layer = SplashScene::create(); break;
        default:
            ENG_ASSERT(false, "error::未定義のシーンです。");
            return physicsScene;
    }
    // Without a layer the engine scene goes out empty, and sceneType and currentLayer stay as they
    // were.
    if (!layer) return physicsScene;
    physicsScene->addChild(layer);
    sceneType = type;
    currentLayer = layer;
    // The handler belongs to this scene's world, so it is set again for each new scene. Capturing
    // this works because the manager lives as long as the process.
    physicsScene->getPhysicsWorld()->onContactBegin = [this](eng::PhysicsContact& contact) {
        return onContactBegin(contact);
    };
    return physicsScene;
}

void SceneManager::sceneWithFade(int type) { sceneWithFade(type, 2.0f); }

void SceneManager::sceneWithFade(int type, float seconds) {
    eng::Director::get().replaceSceneWithFade(scene(type), seconds, {255, 255, 255});
}

void SceneManager::sceneWithFade(int type, eng::Color3B colour) {
    eng::Director::get().replaceSceneWithFade(scene(type), 2.0f, colour);
}

void SceneManager::setGravity(eng::Vec2 gravity, float speed) {
    if (!physicsScene || !physicsScene->getPhysicsWorld()) return;
    physicsScene->getPhysicsWorld()->setGravity(gravity);
    physicsScene->getPhysicsWorld()->setSpeed(speed);
}

bool SceneManager::onContactBegin(eng::PhysicsContact& contact) {
    // Contacts go to the mini-game on top of the game screen; every contact
    // is accepted, whatever the game makes of it.
    if (auto* screen = dynamic_cast<GameScene*>(currentLayer)) {
        // The last layer counts as the top one; when it is not a GameLayer the cast gives null and
        // the contact goes no further.
        const auto layers = screen->getObjectLayers();
        if (!layers.empty())
            if (auto* host = dynamic_cast<GameLayer*>(layers.back().get())) host->onContactBegin(contact);
    }
    return true;
}

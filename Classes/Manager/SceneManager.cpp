#include "Manager/SceneManager.h"

SceneManager* SceneManager::getInstance() {
    static SceneManager* instance = [] {
        // Plain construction: the manager has no initialisation of its own
        // and is never handed to the release pool.
        SceneManager* manager = eng::create<SceneManager>();
        manager->retain();
        return manager;
    }();
    return instance;
}

void SceneManager::setGravity(eng::Vec2 gravity, float speed) {
    if (!physicsScene || !physicsScene->getPhysicsWorld()) return;
    physicsScene->getPhysicsWorld()->setGravity(gravity);
    physicsScene->getPhysicsWorld()->setSpeed(speed);
}

bool SceneManager::onContactBegin(eng::PhysicsContact&) {
    // Contacts go to the mini-game on top of the game screen; until one is
    // there every contact is simply accepted.
    return true;
}

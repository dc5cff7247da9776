#include "Manager/GameManager.h"

GameManager* GameManager::getInstance() {
    static GameManager* instance = [] {
        GameManager* manager = eng::create<GameManager>();
        manager->retain();  // lives for the process
        return manager;
    }();
    return instance;
}

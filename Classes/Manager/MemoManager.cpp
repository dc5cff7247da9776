#include "Manager/MemoManager.h"

#include "Manager/SceneManager.h"

namespace {
MemoManager::Pad& pad() {
    static MemoManager::Pad p;
    return p;
}
}  // namespace

MemoManager* MemoManager::getInstance() {
    static MemoManager* instance = [] {
        MemoManager* manager = eng::create<MemoManager>(eng::Color4B{0, 0, 0, 0});
        manager->retain();  // lives for the process, never on screen
        return manager;
    }();
    return instance;
}

void MemoManager::setPad(Pad p) { pad() = std::move(p); }

void MemoManager::show() {
    eng::Node* screen = SceneManager::getInstance()->currentLayer;
    memoLayer = screen ? screen->getChildByName("MemoLayer") : nullptr;
    if (!enabled) return;
    if (memoLayer) {
        if (pad().show) pad().show(memoLayer);
        return;
    }
    if (!screen || !pad().create) return;
    memoLayer = pad().create();
    if (memoLayer) screen->addChild(memoLayer, 200);
}

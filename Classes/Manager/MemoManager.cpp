/*
 * Slides in the current screen's memo pad, or creates one, through functions registered with
 * setPad.
 */
#include "Manager/MemoManager.h"
#include "Manager/Singleton.h"

#include "Manager/SceneManager.h"

namespace {
MemoManager::Pad& pad() {
    static MemoManager::Pad p;
    return p;
}
}  // namespace

MemoManager* MemoManager::getInstance() { return lifelong<MemoManager>(eng::Color4B{0, 0, 0, 0}); }

void MemoManager::setPad(Pad p) { pad() = std::move(p); }

void MemoManager::show() {
    eng::Node* screen = SceneManager::getInstance()->currentLayer;
    // Looked up before the enabled test, so memoLayer is refreshed even while the memo is off and
    // keeps no pointer from an earlier screen.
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

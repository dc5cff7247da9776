#include "Platform/AdManager.h"
#include "Manager/Singleton.h"

#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Platform/NativeLauncher.h"
#include "Scenes/GameScene.h"
#include "engine/Log.h"

AdManager* AdManager::getInstance() { return lifelong<AdManager>(); }

namespace {
void showPanel(int panel) {
    switch (panel) {
        case 0: NativeLauncher::showPanelView1(); break;
        case 1: NativeLauncher::showPanelView2(); break;
        case 2: NativeLauncher::showPanelView3(); break;
        default: break;
    }
}
void hidePanel(int panel) {
    switch (panel) {
        case 0: NativeLauncher::hidePanelView1(); break;
        case 1: NativeLauncher::hidePanelView2(); break;
        case 2: NativeLauncher::hidePanelView3(); break;
        default: break;
    }
}
}  // namespace

void AdManager::showNativeMovie(int panel) {
    hidePanel(currentPanel);
    currentPanel = panel;
    showPanel(panel);
}

void AdManager::hideNativeMovie() {
    eng::log("%d", currentPanel);
    hidePanel(currentPanel);
    currentPanel = -1;
}

void AdManager::hideAllPanelView() {
    NativeLauncher::hidePanelView1();
    NativeLauncher::hidePanelView2();
    hideNativeMovie();
}

void AdManager::showPanelView() {
    auto* screen = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentLayer);
    auto* game = GameManager::getInstance();
    if (!screen || game->isItemViewLayer()) return;
    const auto layers = screen->getObjectLayers();
    ObjectLayer* top = layers.empty() ? nullptr : layers.back().get();
    screen->setBtnVisble(top);
    if (game->isHintViewLayer()) {
        hideAllPanelView();
    } else if (game->isMenuLayer()) {
        showNativeMovie(0);
    } else {
        // The television and low-table close-ups have panels of their own;
        // every other layer has none.
        hideAllPanelView();
    }
}

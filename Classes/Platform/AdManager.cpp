#include "Platform/AdManager.h"
#include "Manager/Singleton.h"

#include "Platform/NativeLauncher.h"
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
    // Panels are chosen only over the game screen, which is not built yet:
    // on every other screen there is nothing to choose.
}

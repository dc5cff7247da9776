#include "AppDelegate.h"

#include "CloseUps/Panels/PanelEntries.h"
#include "Common/Constants.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Platform/AdManager.h"
#include "Platform/NativeLauncher.h"
#include "Scenes/HintViewLayer.h"
#include "Scenes/MemoLayer.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"

std::unique_ptr<eng::Application> makeGame() { return std::make_unique<AppDelegate>(); }

eng::SurfaceAttributes AppDelegate::surfaceAttributes() {
    // RGBA 8-8-8-8 with a 24-bit depth and an 8-bit stencil buffer.
    return {8, 8, 8, 8, 24, 8};
}

void AppDelegate::addSearchPaths() {
    if (searchPathsAdded_) return;
    searchPathsAdded_ = true;
    for (const std::string& path : Constants::SearchPath::LIST) {
        eng::log("%s", path.c_str());
        eng::Files::get().addSearchPath(path);
    }
}

void AppDelegate::willCreateView() {
    addSearchPaths();
    // The window takes longer to appear than the title's pictures take to
    // decode on another thread: the first frame then waits for neither.
    eng::SceneFile::prefetch(Constants::TitleScene::NAME);
}

void AppDelegate::connectServices() {
    ProgressManager::setPanelReset(PanelEntries::resetAll);
    MemoManager::setPad(MemoLayer::pad());
    // An unlocked hint opens in its view, above the menu.
    ProgressManager::setHintPresenter([](Hint* hint) {
        if (eng::Node* screen = SceneManager::getInstance()->currentLayer) screen->addChild(HintViewLayer::create(hint), 120);
    });
}

bool AppDelegate::didFinishLaunching() {
    auto& view = eng::View::get();
    if (!view.created) {
        view.title = "Tovrin";
        view.width = 640;
        view.height = 1136;
        view.zoom = 1.0f;
        view.created = true;
    }
    // Show all: the whole design area at its aspect, bars where needed.
    view.designWidth = 640;
    view.designHeight = 1136;
    eng::Director::get().setAnimationInterval(1.0f / 60.0f);
    addSearchPaths();
    connectServices();
    // The first scene starts without a fade.
    eng::Director::get().runWithScene(SceneManager::getInstance()->scene(SceneManager::TITLE));
    return true;
}

void AppDelegate::didEnterBackground() {
    eng::Director::get().stopAnimation();
    NativeLauncher::cancel();
    CsvManager::getInstance()->saveNow();
    // A reminder of the hint that would help now, until the game is won.
    auto* progress = ProgressManager::getInstance();
    if (!progress->isComplete(ProgressManager::GAME_CLEARED)) {
        if (Hint* hint = progress->getHint()) NativeLauncher::push(10, hint->getHintText(), 0);
    }
}

void AppDelegate::willEnterForeground() {
    eng::Director::get().startAnimation();
    eng::log("App delegate");
    NativeLauncher::cancel();
    auto* ads = AdManager::getInstance();
    if (SceneManager::getInstance()->getSceneType() == SceneManager::GAME && !GameManager::getInstance()->isMenuLayer() &&
        !ads->getFlg()) {
        ads->setFlg(true);
        if (eng::Node* screen = SceneManager::getInstance()->currentLayer)
            screen->runAction(eng::sequence({eng::delay(10), eng::call([] { AdManager::getInstance()->setFlg(false); })}));
    }
}

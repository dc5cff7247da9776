/*
 * Runs the rewarded hint video, the host's panels and the interstitial call through one shared
 * manager. A hint request goes first to the host's video, whose reward comes either from polling
 * in menuupdate or from hostRewarded; both routes meet in grantHostReward, with RewardADState as
 * the gate. When the host has no video ready, the video module plays one, and its callbacks pause
 * and resume the engine around it. The panels work apart from this: showPanelView picks one by
 * what is open, and currentPanel remembers which one to take down.
 */
#include "Platform/AdManager.h"
#include "Manager/Singleton.h"

#include "CloseUps/LowTable/Table.h"
#include "CloseUps/LowTable/Tv.h"
#include "Common/FrameLayer.h"
#include "Common/MessageConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Platform/NativeLauncher.h"
#include "Scenes/GameScene.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"

AdManager* AdManager::getInstance() { return lifelong<AdManager>(); }

namespace {
// Panel numbers count from 0 and the host's views from 1, so TV_PANEL (1) opens view 2.
void showPanel(int panel) {
    switch (panel) {
        case 0: NativeLauncher::showPanelView1(); break;
        case 1: NativeLauncher::showPanelView2(); break;
        case 2: NativeLauncher::showPanelView3(); break;
        default: break;
    }
}
// Numbers outside 0 to 2 do nothing, which lets callers pass currentPanel while it is -1, with no
// panel up.
void hidePanel(int panel) {
    switch (panel) {
        case 0: NativeLauncher::hidePanelView1(); break;
        case 1: NativeLauncher::hidePanelView2(); break;
        case 2: NativeLauncher::hidePanelView3(); break;
        default: break;
    }
}
eng::Node* currentLayer() { return SceneManager::getInstance()->currentLayer; }
}  // namespace

bool AdManager::init() {
    if (!eng::Node::init()) return false;
    Adfurikun::ADFMovieReward::initializeWithAppID(MOVIE_ANDROID_APPID);
    // The module's callbacks reach this object through the delegate, so it has to stay alive as
    // long as they can come.
    Adfurikun::ADFMovieReward::setDelegate(MOVIE_ANDROID_APPID, this);
    loadAdmobMovieRewardAd();
    RewardADState = 0;
    return true;
}

// ---- the hint video ------------------------------------------------------------

void AdManager::showMovie() {
    if (NativeLauncher::isLoadedRewardedVideoAd()) {
        NativeLauncher::showRewardedVideoAd();
        RewardADState = 1;
        hostVideoUnderway = false;
        return;
    }
    if (Adfurikun::ADFMovieReward::isPrepared(MOVIE_ANDROID_APPID)) {
        SoundManager::getInstance()->pauseMusic();
        loadAdmobMovieRewardAd();
        Adfurikun::ADFMovieReward::play(MOVIE_ANDROID_APPID);
        // The module pauses the engine while its video plays, so this delay
        // stands still meanwhile: the hint comes half a second after the
        // video, whether it ended or failed.
        if (eng::Node* layer = currentLayer())
            layer->runAction(eng::sequence({eng::delay(0.5f), eng::call([] { ProgressManager::getInstance()->provideIncentive(); })}));
        return;
    }
    showErrorMessage();
    loadAdmobMovieRewardAd();
}

// Answers of true, false, true pay only at the third look: the first finds hostVideoUnderway still
// false, the second sets it, the third grants. After that the state is 0 and later looks return at
// once.
void AdManager::menuupdate(float) {
    if (RewardADState != 1) return;
    if (!NativeLauncher::isFinishRewardedVideoAd()) {
        hostVideoUnderway = true;
        return;
    }
    if (hostVideoUnderway) grantHostReward();
}

void AdManager::hostRewarded() {
    if (RewardADState != 1) {
        eng::log("a reward came with no video asked for; ignored");
        return;
    }
    grantHostReward();
}

void AdManager::grantHostReward() {
    // The gate closes before the hint is given, so whichever route comes second finds state 0 and
    // pays nothing.
    RewardADState = 0;
    hostVideoUnderway = false;
    ProgressManager::getInstance()->provideIncentive();
}

void AdManager::showErrorMessage() {
    // The block is asked for 1.5 s and the notice comes after 1.2 s, so touches stay held for
    // about 0.3 s after it appears.
    GameManager::getInstance()->createTouchBlockLayer(1.5f);
    eng::Node* layer = currentLayer();
    if (!layer) return;
    layer->runAction(eng::sequence({eng::delay(1.2f), eng::call([this] {
                                        FrameLayer::createWithText(FrameLayer::OK, MessageConstants::FrameLayer::NOT_HINT_MOVIE,
                                                                   FrameLayer::fileName::WARNING);
                                        hideNativeMovie();
                                    })}));
}

// ---- what the video module says --------------------------------------------------

void AdManager::resumeEngine() {
    // Undoes both halves of startPlaying, the pause and the stopped animation; undoing only one
    // would leave the engine partly halted.
    eng::Director::get().resume();
    eng::Director::get().startAnimation();
}

void AdManager::prepareSuccess(const char* appId) {
    eng::log("prepareSuccess %s", appId);
    eng::log("Reward 準備完了");
}

void AdManager::startPlaying(const char* appId, const char* networkKey) {
    eng::log("startPlaying %s %s", appId, networkKey);
    eng::Director::get().pause();
    eng::Director::get().stopAnimation();
    eng::logLine(std::string("Reward 再生開始(") + networkKey + ")");
}

void AdManager::finishedPlaying(const char* appId) {
    eng::log("finishedPlaying %s", appId);
    resumeEngine();
    eng::log("Reward 再生完了");
}

void AdManager::failedPlaying(const char* appId) {
    eng::log("failedPlaying %s", appId);
    resumeEngine();
    eng::log("Reward 再生失敗");
    // showMovie paused the music before the module tried to play, so a failure has to bring it
    // back.
    SoundManager::getInstance()->resumptionMusci();
}

void AdManager::adClose(const char* appId) {
    eng::log("adClose %s", appId);
    // A video closed before it said it ended or failed must not leave the
    // game standing still; resuming twice does no harm.
    resumeEngine();
    eng::log("Reward 動画を閉じた");
}

void AdManager::onNativeMovieAdViewLoadFinish(const char* appId) {
    eng::log("loadSuccess %s", appId);
    eng::log("取得成功");
    nativeLoaded = true;
}

void AdManager::onNativeMovieAdViewLoadError(const char* appId) {
    eng::log("loadError %s", appId);
    eng::log("取得失敗");
    nativeLoaded = false;
}

// ---- the native panels -------------------------------------------------------------

void AdManager::showNativeMovie(int panel) {
    // The old panel goes before currentPanel is overwritten, since that number is the only record
    // of what to hide. Going from the television to the low table hides view 2, then shows view 3.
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
    // View 3 is reached through currentPanel, which this call also resets to -1.
    hideNativeMovie();
}

void AdManager::showPanelView() {
    auto* screen = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentLayer);
    auto* game = GameManager::getInstance();
    // While an item is viewed the panels stay as they are, neither hidden nor chosen again.
    if (!screen || game->isItemViewLayer()) return;
    const auto layers = screen->getObjectLayers();
    ObjectLayer* top = layers.empty() ? nullptr : layers.back().get();
    screen->setBtnVisble(top);
    // The order sets the priority: a hint view hides the panels even with the menu open, and the
    // menu wins over the layer beneath it. With no object layer open, top is null, both casts give
    // null and the last branch hides everything.
    if (game->isHintViewLayer()) {
        hideAllPanelView();
    } else if (game->isMenuLayer()) {
        showNativeMovie(MENU_PANEL);
    } else if (dynamic_cast<Tv*>(top)) {
        showNativeMovie(TV_PANEL);
    } else if (dynamic_cast<Table*>(top)) {
        showNativeMovie(TABLE_PANEL);
    } else {
        // Every other layer has no panel.
        hideAllPanelView();
    }
}

// Both arguments are ignored, and so is the 100, which NativeLauncher drops in turn.
void AdManager::showIntersAd(int, bool) { NativeLauncher::showIntersAd(100); }

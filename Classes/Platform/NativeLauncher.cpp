/*
 * Turns each game request into a call of a host method by its name, and takes the host's calls
 * back into the game. It keeps no state of its own. Calls back that touch the screen are queued
 * for the engine's thread, while the others answer where they are called.
 */
#include "Platform/NativeLauncher.h"

#include "Common/FrameLayer.h"
#include "Common/MessageConstants.h"
#include "Platform/AdManager.h"
#include "engine/Director.h"
#include "engine/Host.h"
#include "engine/Log.h"

namespace NativeLauncher {
namespace {
// The text is the only link to the host's method, so a renamed host method needs the same change
// here.
void call(const char* method) { eng::Host::get().call(method); }
}  // namespace

void showFooterBanner() { call("showFooterBanner"); }
void showHeaderBanner() { call("showHeaderBanner"); }
void hideFooterBanner() { call("hideFooterBanner"); }
void hideHeaderBanner() { call("hideHeaderBanner"); }
void showPanelView1() { call("showPanelView1"); }
void showPanelView2() { call("showPanelView2"); }
void showPanelView3() { call("showPanelView3"); }
void showPanelView4() { call("showPanelView4"); }
void showPanelView5() { call("showPanelView5"); }
void hidePanelView1() { call("hidePanelView1"); }
void hidePanelView2() { call("hidePanelView2"); }
void hidePanelView3() { call("hidePanelView3"); }
void hidePanelView4() { call("hidePanelView4"); }
void hidePanelView5() { call("hidePanelView5"); }
void showRewardedVideoAd() { call("showRewardedVideoAd"); }
bool isLoadedRewardedVideoAd() { return eng::Host::get().callBool("isLoadedRewardedVideoAd"); }
bool isFinishRewardedVideoAd() { return eng::Host::get().callBool("isFinishRewardedVideoAd"); }
void showIntersAd(int) { call("showIntersAd"); }
// Both numbers from the caller are dropped: the host receives the text, 8 and 1 whatever was
// passed.
void push(int, const std::string& text, int) { eng::Host::get().call("push", {text, 8, 1}); }
void cancel() { eng::Host::get().call("deletePush", {1}); }
void jumpUrl(const std::string& address) { eng::Host::get().call("jumpUrl", {address}); }
void showYSZC() { call("showYSZC"); }
void openTweetDialog() {
    // The language is asked for at each call, so nothing about it is cached here.
    eng::Host::get().call("openTweetDialog", {eng::Host::get().isJapanese() ? TWEET_MESSAGE : EN_TWEET_MESSAGE});
}
void setupMovie() { call("setupMovie"); }
void showMovie() { call("showMovie"); }
void showcxx() { call("showcxx"); }
void otherApp() { call("otherApp"); }
void createBanner() { call("createBanner"); }
void showAdfurikunPopup() { call("showAdfurikunPopup"); }
void setupNotification() {}
// Answers a width and height of 0, so a caller must not divide by them.
Size getScreenSize() { return {}; }
void getCGRectArray(float, float, float, float) {}

}  // namespace NativeLauncher

extern "C" {

// A null text is logged as an empty line, because printing null with %s is undefined.
void executeCpp(const char* text) { eng::log("%s", text ? text : ""); }

void provideIncentive() {
    // The work captures nothing, so it can run after this call has returned. hostRewarded then
    // checks on the engine's thread whether a reward is still due.
    eng::Director::get().runOnEngineThread([] { AdManager::getInstance()->hostRewarded(); });
}

void showFrameLayer() {
    eng::Director::get().runOnEngineThread([] {
        FrameLayer::createWithText(FrameLayer::OK, MessageConstants::FrameLayer::NOT_HINT_MOVIE,
                                   FrameLayer::fileName::WARNING);
    });
}

// Answers directly on the caller's thread, as the host needs the value at once.
bool isJapan() { return eng::Host::get().isJapanese(); }

}  // extern "C"

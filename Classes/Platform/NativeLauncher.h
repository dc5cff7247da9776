// The game's side of the bridge to the host that runs it: each operation
// calls one static method of the host, which does nothing when the host
// lacks it (and the two questions then answer false).
#pragma once

#include "Platform/BuildSettings.h"

#include <string>

namespace NativeLauncher {

// Where reviews and the maker's pages are: settings of the build.
namespace Url {
inline const std::string REVIEW = BuildSettings::URL_REVIEW;
inline const std::string ABOUT_AS = BuildSettings::URL_ABOUT_AS;
inline const std::string TWITTER = BuildSettings::URL_TWITTER;
}  // namespace Url
// The share texts begin with the two store links.
inline const std::string TWEET_MESSAGE = std::string(BuildSettings::URL_STORE_ANDROID) + "\n" +
                                         BuildSettings::URL_STORE_IOS + "\n\n月見の部屋からの脱出\n美しい和室から脱出しよう！\n#tovrin";
inline const std::string EN_TWEET_MESSAGE = std::string(BuildSettings::URL_STORE_ANDROID) + "\n" +
                                            BuildSettings::URL_STORE_IOS + "\n\nEscape form Japanese beautiful 3D room.";

void showFooterBanner();
void showHeaderBanner();
void hideFooterBanner();
void hideHeaderBanner();
void showPanelView1();
void showPanelView2();
void showPanelView3();
void showPanelView4();
void showPanelView5();
void hidePanelView1();
void hidePanelView2();
void hidePanelView3();
void hidePanelView4();
void hidePanelView5();
void showRewardedVideoAd();
bool isLoadedRewardedVideoAd();
bool isFinishRewardedVideoAd();
void showIntersAd(int ignored);
// Schedules a notification with the text; the host gets the text with 8 and 1.
void push(int ignored, const std::string& text, int alsoIgnored);
void cancel();
void jumpUrl(const std::string& address);
void showYSZC();
void openTweetDialog();
void setupMovie();
void showMovie();
void showcxx();
void otherApp();
void createBanner();
void showAdfurikunPopup();
void setupNotification();
struct Size {
    float width = 0, height = 0;
};
Size getScreenSize();
void getCGRectArray(float, float, float, float);

}  // namespace NativeLauncher

// What the host calls back. They may arrive on the host's own thread; the
// two that change the screen hand their work to the engine's thread.
extern "C" {
void executeCpp(const char* text);
void provideIncentive();
void showFrameLayer();
bool isJapan();
}

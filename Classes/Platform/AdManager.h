// Decides which ad the player sees and when: the rewarded video that pays
// for a hint (the host's own first, then the video module's, else a notice
// that none can be watched), the host's native video panels over the game
// screen, chosen by what is open, and an interstitial when the menu closes.
#pragma once

#include "Platform/BuildSettings.h"
#include "ads/MovieReward.h"
#include "engine/Node.h"

class AdManager : public eng::Node, public Adfurikun::ADFMovieRewardDelegate, public Adfurikun::ADFMovieNativeDelegate {
public:
    static AdManager* getInstance();
    bool init() override;

    // 1 while a video of the host runs for a hint.
    static inline int RewardADState = 0;
    static inline const char* const MOVIE_ANDROID_APPID = BuildSettings::MOVIE_ANDROID_APPID;
    static inline const char* const MOVIE_IOS_APPID = BuildSettings::MOVIE_IOS_APPID;
    static inline const char* const MOVIE_NATIVE_ANDROID_APPID = "";
    static inline const char* const MOVIE_NATIVE_IOS_APPID = BuildSettings::MOVIE_NATIVE_IOS_APPID;

    // The hint video, asked for from the menu's question.
    void showMovie();
    // One look at the host's video while the menu is open.
    void menuupdate(float dt);
    // The host's own word that its video was watched; it counts only while
    // one was asked for, and only once.
    void hostRewarded();
    void showErrorMessage();
    void loadAdmobMovieRewardAd() {}

    // The native panels: one over the menu, one over the television, one
    // over the low table.
    enum Panel : int { MENU_PANEL = 0, TV_PANEL = 1, TABLE_PANEL = 2 };
    void showNativeMovie(int panel);
    void hideNativeMovie();
    void hideAllPanelView();
    // Chooses the panel again for what is open now.
    void showPanelView();
    void showIntersAd(int, bool);

    // Set for 10 s when the player comes back to the game screen.
    void setFlg(bool flag) { flg = flag; }
    bool getFlg() const { return flg; }
    bool isNativeLoaded() const { return nativeLoaded; }

    void prepareSuccess(const char* appId) override;
    void startPlaying(const char* appId, const char* networkKey) override;
    void finishedPlaying(const char* appId) override;
    void failedPlaying(const char* appId) override;
    void adClose(const char* appId) override;
    void onNativeMovieAdViewLoadFinish(const char* appId) override;
    void onNativeMovieAdViewLoadError(const char* appId) override;

private:
    // The reward of the host's video, by whichever of its two routes is first.
    void grantHostReward();
    static void resumeEngine();

    bool flg = false;
    int currentPanel = -1;
    bool nativeLoaded = false;
    // Whether the host has said "not finished" since its video started: a
    // "finished" left over from an earlier video must not pay for this one.
    bool hostVideoUnderway = false;
};

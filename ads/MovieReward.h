// The rewarded-video module as the game sees it: initialised with an
// application id, it reports whether a video is ready, plays one, and tells
// its delegate what happened. This build has no ad network behind it: the
// stand-in reports a video ready, and playing it reports the start at once
// and the end a frame later, with nothing shown.
#pragma once

#include <string>

namespace Adfurikun {

class ADFMovieRewardDelegate {
public:
    virtual ~ADFMovieRewardDelegate() = default;
    virtual void prepareSuccess(const char* appId) = 0;
    virtual void startPlaying(const char* appId, const char* networkKey) = 0;
    virtual void finishedPlaying(const char* appId) = 0;
    virtual void failedPlaying(const char* appId) = 0;
    virtual void adClose(const char* appId) = 0;
};

class ADFMovieNativeDelegate {
public:
    virtual ~ADFMovieNativeDelegate() = default;
    virtual void onNativeMovieAdViewLoadFinish(const char* appId) = 0;
    virtual void onNativeMovieAdViewLoadError(const char* appId) = 0;
};

class ADFMovieReward {
public:
    static void initializeWithAppID(const char* appId);
    // Not owned: the delegate must outlive the module's use of it.
    static void setDelegate(const char* appId, ADFMovieRewardDelegate* delegate);
    static bool isPrepared(const char* appId);
    static void play(const char* appId);

    // ---- the stand-in's own switch ---------------------------------------------
    // Whether a video is ready to play (true unless told otherwise).
    static void setPrepared(bool prepared);
};

}  // namespace Adfurikun

// The native-ad module as the game sees it: a client made with a key and a
// spot loads one ad, and a binder says which named labels and sprite of a
// container show the ad's parts. This build has no ad network behind it:
// every load completes, a frame later, with "no ad" — unless a test has
// set another answer.
#pragma once

#include "engine/Node.h"

#include <functional>
#include <string>

class NendNativeAdBinder {
public:
    void setPrText(std::string nodeName) { prText = std::move(nodeName); }
    void setShortText(std::string nodeName) { shortText = std::move(nodeName); }
    void setImage(std::string nodeName) { image = std::move(nodeName); }

    std::string prText, shortText, image;  // empty: not bound
};

class NendNativeAdClient {
public:
    // What a load answers: 200 and an ad, or another code and why not.
    using Completion = std::function<void(int resultCode, const std::string& message)>;
    static constexpr int OK = 200;
    static constexpr int NO_AD = 204;

    NendNativeAdClient(std::string apiKey, std::string spotId);
    void loadAd(Completion done);
    // Writes the loaded ad into the container's bound labels.
    void renderAdViews(eng::Node* container, const NendNativeAdBinder& binder);

    // ---- the stand-in's own switch ---------------------------------------------
    // What the next loads answer; with OK they render a plain text ad.
    static void setAnswer(int resultCode, std::string message);

private:
    std::string apiKey_, spotId_;
};

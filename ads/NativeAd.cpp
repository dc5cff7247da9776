#include "ads/NativeAd.h"

#include "engine/Director.h"

NendNativeAdClient::NendNativeAdClient(std::string apiKey, std::string spotId)
    : apiKey_(std::move(apiKey)), spotId_(std::move(spotId)) {}

void NendNativeAdClient::loadAd(Completion done) {
    // An answer comes later, as from a network: the asker may be gone.
    eng::Director::get().runOnEngineThread([done = std::move(done)] {
        if (done) done(NO_AD, "this build shows no ads");
    });
}

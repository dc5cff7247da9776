/*
 * Answers ad loads from one result shared by all clients. setAnswer() replaces it, while loadAd()
 * copies it at the time of asking, so a later change does not touch a load already under way.
 */
#include "ads/NativeAd.h"

#include "engine/Director.h"
#include "engine/Label.h"

namespace {
struct Answer {
    int code = NendNativeAdClient::NO_AD;
    std::string message = "this build shows no ads";
};
Answer& answer() {
    static Answer a;
    return a;
}
void write(eng::Node* container, const std::string& name, const std::string& text) {
    // An empty name means the part is not bound. A missing container or label is skipped too, so a
    // layout may show fewer parts.
    if (name.empty() || !container) return;
    if (auto* label = container->getChildByName<eng::Label>(name)) label->setString(text);
}
}  // namespace

NendNativeAdClient::NendNativeAdClient(std::string apiKey, std::string spotId)
    : apiKey_(std::move(apiKey)), spotId_(std::move(spotId)) {}

void NendNativeAdClient::loadAd(Completion done) {
    // An answer comes later, as from a network: the asker may be gone.
    eng::Director::get().runOnEngineThread([done = std::move(done), a = answer()] {
        if (done) done(a.code, a.message);
    });
}

void NendNativeAdClient::renderAdViews(eng::Node* container, const NendNativeAdBinder& binder) {
    write(container, binder.prText, "PR");
    write(container, binder.shortText, "Tovrin");
}

void NendNativeAdClient::setAnswer(int resultCode, std::string message) { answer() = {resultCode, std::move(message)}; }

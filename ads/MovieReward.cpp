#include "ads/MovieReward.h"

#include "engine/Director.h"

#include <map>

namespace Adfurikun {
namespace {
struct Module {
    std::map<std::string, ADFMovieRewardDelegate*> delegates;
    bool prepared = true;
};
Module& module() {
    static Module m;
    return m;
}
// The network key the stand-in reports for the videos it "plays".
constexpr const char* NETWORK = "none";
}  // namespace

void ADFMovieReward::initializeWithAppID(const char* appId) { module().delegates.try_emplace(appId, nullptr); }

void ADFMovieReward::setDelegate(const char* appId, ADFMovieRewardDelegate* delegate) {
    module().delegates[appId] = delegate;
    if (delegate && module().prepared) delegate->prepareSuccess(appId);
}

bool ADFMovieReward::isPrepared(const char*) { return module().prepared; }

void ADFMovieReward::play(const char* appId) {
    const auto found = module().delegates.find(appId);
    if (found == module().delegates.end() || !found->second) return;
    ADFMovieRewardDelegate* delegate = found->second;
    const std::string id = appId;
    delegate->startPlaying(id.c_str(), NETWORK);
    // The video "ends" at the next frame, as a real one ends later; the
    // delegate may be gone by then.
    eng::Director::get().runOnEngineThread([id] {
        const auto still = module().delegates.find(id);
        if (still == module().delegates.end() || !still->second) return;
        still->second->finishedPlaying(id.c_str());
        still->second->adClose(id.c_str());
    });
}

void ADFMovieReward::setPrepared(bool prepared) { module().prepared = prepared; }

}  // namespace Adfurikun

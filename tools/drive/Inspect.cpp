#include "tools/drive/Inspect.h"

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Host.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace drive {
namespace {

using json = nlohmann::json;

std::string className(const eng::Node& node) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string text = status == 0 && name ? name.get() : typeid(node).name();
    const auto colons = text.rfind("::");
    return colons == std::string::npos ? text : text.substr(colons + 2);
}

// The screen's own layer: the running scene's first child.
eng::Node* sceneLayer() {
    eng::Scene* scene = eng::Director::get().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return scene->getChildren().front();
}

}  // namespace

json describeState() {
    json state;
    eng::Node* layer = sceneLayer();
    state["scene"] = layer ? className(*layer) : "";
    state["stack"] = json::array();
    state["side"] = 0;
    state["bar"] = json::array();
    state["selected"] = 0;
    state["frozen"] = eng::Director::get().isTransitioning();
    state["sounds"] = eng::Audio::get().takeEffectsPlayed();
    state["music"] = eng::Audio::get().currentMusic();
    state["host"] = eng::Host::get().takeCalls();
    return state;
}

json describeNodes() {
    json list = json::array();
    return json{{"nodes", list}};
}

}  // namespace drive

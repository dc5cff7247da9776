/*
 * Describes the running game as JSON for the state and nodes commands. describeState sums up the
 * current screen, its close-ups and item bar, whether input is held off, and what was played or
 * called since the last look. describeNodes walks the scene in drawing order and lists each node
 * with its place, look and text. Both start from the Director's running scene and cope with there
 * being none. The helpers read nodes without changing them, but describeState empties the sound
 * and host call records.
 */
#include "tools/drive/Inspect.h"

#include "CloseUps/ObjectLayer.h"
#include "Manager/GameManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Host.h"
#include "engine/Node.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneFile.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/Widgets.h"

#include <algorithm>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace drive {
namespace {

using json = nlohmann::json;

std::string className(const eng::Node& node) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. typeid on a
    // reference gives the object's real class, so an eng::Sprite seen as a Node still reads
    // "Sprite".
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status),
                                                std::free);
    // If demangling fails, the raw type name is used instead.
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

// The nearest loaded root at or above the node, and the names below it.
std::pair<std::string, std::string> fileAndPath(const eng::Node* node) {
    std::vector<std::string> names;
    for (const eng::Node* n = node; n; n = n->getParent()) {
        // Tested before the name is stored, so a root's own name stays out of the path and the
        // root itself has an empty path.
        if (eng::SceneFile::isRoot(n)) {
            std::string path;
            // Names were gathered from the node upwards, so they are joined in reverse: {"b", "a"}
            // gives "a/b". Only the first name goes without a slash, so an unnamed first step
            // still shows, as in "/b".
            for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() && it == names.rbegin() ? "" : "/") + *it;
            return {eng::SceneFile::sourceOf(n), path};
        }
        names.push_back(n->getName());
    }
    // No loaded root above the node: both parts are empty.
    return {"", ""};
}

std::string textOf(const eng::Node* node) {
    if (auto* t = dynamic_cast<const eng::Text*>(node)) return t->getString();
    if (auto* b = dynamic_cast<const eng::Button*>(node)) return b->getTitleText();
    if (auto* l = dynamic_cast<const eng::Label*>(node)) return l->getString();
    return "";
}

std::string pictureOf(const eng::Node* node) {
    // Without a slash, find_last_of returns npos and adding 1 wraps to 0, so the whole name is
    // kept.
    auto base = [](const std::string& path) { return path.substr(path.find_last_of('/') + 1); };
    if (auto* i = dynamic_cast<const eng::ImageView*>(node)) return base(i->getFile());
    if (auto* b = dynamic_cast<const eng::Button*>(node)) return base(b->getNormalFile());
    if (auto* s = dynamic_cast<const eng::Sprite*>(node)) return base(s->getFile());
    return "";
}

json screenRect(const eng::Node* node) {
    const eng::Affine t = node->nodeToWorld();
    const eng::Size s = node->getContentSize();
    // All four corners are transformed because rotation can make any of them the outermost. A 100
    // by 40 node turned a quarter comes out as 40 by 100.
    const eng::Vec2 c[4] = {t.apply({0, 0}), t.apply({s.width, 0}), t.apply({s.width, s.height}), t.apply({0, s.height})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Rounds to tenths, so 12.34 is reported as 12.3 and tiny float errors don't show.
    auto r = [](float v) { return std::round(v * 10) / 10; };
    return json::array({r(x0), r(y0), r(x1 - x0), r(y1 - y0)});
}

// Input is held off while a scene fades, while the game manager ignores
// input, or while a swallowing layer drawn above everything covers the
// whole screen (a close-up's own touch block).
bool frozen() {
    auto& director = eng::Director::get();
    if (director.isTransitioning()) return true;
    if (GameManager::getInstance()->isIgnoringInteractionEvents()) return true;
    eng::Scene* scene = director.getRunningScene();
    if (!scene) return false;
    const eng::Rect screen{0, 0, 640, 1136};
    for (eng::Node* node : eng::Director::drawingOrder(scene)) {
        // Nodes below global z order 1000 are passed over, which keeps ordinary full-screen
        // pictures from counting as a block.
        if (node->getGlobalZOrder() < 1000 || !node->isRunning()) continue;
        const json r = screenRect(node);
        const float x = r[0], y = r[1], w = r[2], h = r[3];
        // Compares the rounded rectangle, so an edge at 0.04 counts as 0 and still covers the
        // screen.
        if (x <= screen.minX() && y <= screen.minY() && x + w >= screen.maxX() && y + h >= screen.maxY()) return true;
    }
    return false;
}

}  // namespace

json describeState() {
    json state;
    eng::Node* layer = sceneLayer();
    // The keys up to "selected" get defaults first, so the answer has the same shape on every
    // screen, even with no layer at all.
    state["scene"] = layer ? className(*layer) : "";
    state["stack"] = json::array();
    state["side"] = 0;
    state["bar"] = json::array();
    state["selected"] = 0;
    // A null layer casts to null, so this also skips the case of no running scene.
    if (auto* game = dynamic_cast<GameScene*>(layer)) {
        const auto layers = game->getObjectLayers();
        for (const auto& l : layers) state["stack"].push_back(className(*l));
        // Side is the current point of the first layer in the list; it stays 0 when no close-up is
        // open.
        if (!layers.empty()) state["side"] = layers.front()->getCurrentPoint();
        if (ItemListLayer* bar = game->getItemListLayer()) {
            // A bar whose scene file is missing has no slots to show.
            for (int i = 0; i < bar->getSlotCount(); ++i) state["bar"].push_back(bar->getSlot(i)->getTag());
            state["selected"] = bar->getCurrentItemType();
        }
    }
    state["frozen"] = frozen();
    // Taking clears the record, so a sound is reported by one state answer only. The host calls
    // below work the same way.
    state["sounds"] = eng::Audio::get().takeEffectsPlayed();
    state["music"] = eng::Audio::get().currentMusic();
    state["host"] = eng::Host::get().takeCalls();
    return state;
}

json describeNodes() {
    json list = json::array();
    eng::Scene* scene = eng::Director::get().getRunningScene();
    // Same shape as the normal answer, with an empty list.
    if (!scene) return json{{"nodes", list}};
    for (eng::Node* node : eng::Director::drawingOrder(scene)) {
        if (node == scene) continue;
        // Both are empty for nodes that have no loaded scene file above them.
        const auto [file, path] = fileAndPath(node);
        // Null for nodes that are no widget, which makes "touchable" false for them.
        const auto* widget = dynamic_cast<const eng::Widget*>(node);
        const eng::Vec2 p = node->getPosition();
        const eng::Color3B c = node->getColor();
        // Each pair begins with a string, so the json library builds an object here, not an array.
        // "rect" is in world coordinates, while "position" is the node's own value, so the two can
        // differ for nested nodes.
        list.push_back({{"file", file},
                        {"path", path},
                        {"rect", screenRect(node)},
                        {"position", json::array({p.x, p.y})},
                        {"shown", node->isShown()},
                        {"opacity", node->getOpacity()},
                        {"tag", node->getTag()},
                        {"touchable", widget && widget->isTouchEnabled()},
                        {"text", textOf(node)},
                        {"picture", pictureOf(node)},
                        {"color", json::array({c.r, c.g, c.b})},
                        {"scale", json::array({node->getScaleX(), node->getScaleY()})},
                        {"rotation", node->getRotation()}});
    }
    return json{{"nodes", list}};
}

}  // namespace drive

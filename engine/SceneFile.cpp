/*
 * Builds a node tree from a JSON scene file and lists the pictures such a file names. load finds
 * and reads the file, then parse checks the top level and gives the root object to a Builder. The
 * builder works from the top down: make creates a node with its pictures, fill applies the other
 * properties and builds the children in the same way. A missing file, invalid JSON or an absent
 * root gives null, while a mistake inside a node is logged with the node's path and the rest still
 * loads. pictures walks the same JSON without making nodes, so that decoding can start before
 * load.
 */
#include "engine/SceneFile.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Textures.h"
#include "engine/Widgets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

namespace eng {
namespace {

using nlohmann::json;

// Deeper than any view needs; a file nested deeper is broken, and building
// it would only spend the stack.
constexpr int kMaxDepth = 64;
constexpr int kFormatVersion = 1;

// The root of a loaded file: a plain node that remembers where it came from.
class FileRoot : public Node {
public:
    // The name given to load or parse, not the resolved path; sourceOf returns it.
    std::string source;
};

enum class Kind { Node, Sprite, Image, Button, Text, Panel, Slider, Particle, ColorLayer };

// One entry of the table that ties a kind's name in the file to its Kind and its own properties.
struct KindInfo {
    const char* name;
    Kind kind;
    // Properties beyond those every node has.
    std::set<std::string> extra;
};

// Listing a property here lets it through without a warning, but make or fill must still read it.
// A kind that lists touchEnabled must be built as a Widget, because fill casts on the strength of
// this table. The plain node stays first with no extras, since extraKeys falls back to the front
// entry.
const std::vector<KindInfo>& kinds() {
    static const std::vector<KindInfo> table = {
        {"node", Kind::Node, {}},
        {"sprite", Kind::Sprite, {"file"}},
        {"image", Kind::Image, {"file", "touchEnabled"}},
        {"button", Kind::Button, {"file", "pressedFile", "disabledFile", "title", "fontSize", "textColor", "touchEnabled"}},
        {"text", Kind::Text, {"text", "fontSize", "textColor", "alignment", "verticalAlignment", "touchEnabled"}},
        {"panel", Kind::Panel, {"touchEnabled"}},
        {"slider", Kind::Slider, {"file", "progressFile", "ballFile", "percent", "touchEnabled"}},
        {"particle", Kind::Particle, {"file"}},
        {"colorLayer", Kind::ColorLayer, {}},
    };
    return table;
}

// Accepted on every kind without a warning. build reads kind; fill reads the others.
const std::set<std::string>& commonKeys() {
    static const std::set<std::string> keys = {
        "kind",  "name",     "tag",   "visible", "opacity", "cascadeOpacity", "color",   "anchor",
        "position", "size", "scale", "rotation", "z",       "globalZ",        "children",
    };
    return keys;
}

// ---- reading values -------------------------------------------------------------
// Each answers nothing when the value has the wrong shape; the caller logs.

std::optional<float> number(const json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // Checked before the cast, because a double outside float's range has no defined float value:
    // 1e39 is refused here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<int> integer(const json& v) {
    if (v.is_number_integer()) {
        // The JSON library stores a parsed integer without a minus sign as unsigned. It is
        // compared at 64 bits before narrowing, so 3000000000 is refused instead of turning
        // negative.
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(u);
        }
        const auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    // Tools that write every number as a float write whole ones as "3.0".
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // 3.0 gives 3, 2.5 fails the floor test and 3e9 fails the range test. The range is tested
        // before the cast, which is undefined for values an int cannot hold.
        if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
            d <= std::numeric_limits<int>::max())
            return static_cast<int>(d);
    }
    return std::nullopt;
}

std::optional<bool> boolean(const json& v) {
    // Strict: a 0 or 1 in the file is not taken for false or true.
    if (!v.is_boolean()) return std::nullopt;
    return v.get<bool>();
}

std::optional<std::string> text(const json& v) {
    if (!v.is_string()) return std::nullopt;
    return v.get<std::string>();
}

std::optional<Vec2> pair(const json& v) {
    // Exactly two numbers. One bad half refuses the whole pair, so a position or size is never
    // half applied.
    if (!v.is_array() || v.size() != 2) return std::nullopt;
    auto x = number(v[0]), y = number(v[1]);
    if (!x || !y) return std::nullopt;
    return Vec2{*x, *y};
}

std::optional<std::uint8_t> channel(const json& v) {
    // Goes through integer, so 128.0 passes as 128, while 127.5 and 256 are refused, neither
    // rounded nor clamped.
    auto i = integer(v);
    if (!i || *i < 0 || *i > 255) return std::nullopt;
    return static_cast<std::uint8_t>(*i);
}

// [r, g, b] or, where alpha is allowed, [r, g, b, a].
std::optional<Color4B> colour(const json& v, bool alphaAllowed) {
    if (!v.is_array() || v.size() < 3 || v.size() > (alphaAllowed ? 4u : 3u)) return std::nullopt;
    auto r = channel(v[0]), g = channel(v[1]), b = channel(v[2]);
    // Three entries mean full alpha. A fourth entry that is no valid channel refuses the whole
    // colour instead of falling back to 255.
    auto a = v.size() == 4 ? channel(v[3]) : std::optional<std::uint8_t>(255);
    if (!r || !g || !b || !a) return std::nullopt;
    return Color4B{*r, *g, *b, *a};
}

// ---- building -------------------------------------------------------------------

class Builder {
public:
    explicit Builder(std::string file) : file_(std::move(file)) {}

    // Builds the whole tree. The root's first reference is already in the release pool, so the
    // caller must retain the node or add it to a tree before the next drain.
    Node* root(const json& object) {
        auto* node = eng::create<FileRoot>();
        node->source = file_;
        if (object.contains("kind") && object["kind"] != "node")
            warn("", "the root is always a plain node; kind " + object["kind"].dump() + " ignored");
        fill(node, Kind::Node, object, "", 0);
        return node;
    }

private:
    void warn(const std::string& path, const std::string& what) const {
        log("scene file %s: node '%s': %s", file_.c_str(), path.empty() ? "(root)" : path.c_str(), what.c_str());
    }

    // A child is named by its path below the root; one without a name by
    // its place among its siblings.
    static std::string childPath(const std::string& parent, const json& object, std::size_t index) {
        // The object may be anything here, since fill asks for the path before it checks the
        // child's shape. The third child below "menu", if unnamed, becomes "menu/[2]". Paths serve
        // the log alone, so siblings with the same name may share one.
        std::string name;
        if (object.is_object() && object.contains("name") && object["name"].is_string())
            name = object["name"].get<std::string>();
        if (name.empty()) name = "[" + std::to_string(index) + "]";
        return parent.empty() ? name : parent + "/" + name;
    }

    // Makes one node below the root and, through fill, its whole subtree. depth is this node's own
    // level, the root being 0.
    Node* build(const json& object, const std::string& path, int depth) {
        Kind kind = Kind::Node;
        if (object.contains("kind")) {
            const json& k = object["kind"];
            bool known = false;
            if (k.is_string()) {
                for (const KindInfo& info : kinds())
                    if (k == info.name) {
                        kind = info.kind;
                        known = true;
                    }
            }
            // The children are still built. Properties such as file are then reported by fill as
            // well, because a plain node does not take them.
            if (!known) warn(path, "unknown kind " + k.dump() + ", built as a plain node");
        }
        Node* node = make(kind, object, path);
        fill(node, kind, object, path, depth);
        return node;
    }

    // The node itself, with its pictures: a picture's size is the node's
    // size, which later properties may override.
    Node* make(Kind kind, const json& object, const std::string& path) {
        // A missing key gives an empty name without a log line, and the cases below then skip that
        // picture. A value of the wrong type is logged and treated the same way.
        auto file = [&](const char* key) -> std::string {
            if (!object.contains(key)) return {};
            auto s = text(object[key]);
            if (!s) {
                warn(path, std::string(key) + " is not a string");
                return {};
            }
            return *s;
        };
        auto picture = [&](const std::string& name, bool loaded) {
            if (!name.empty() && !loaded) warn(path, "picture not found: " + name);
        };
        switch (kind) {
            case Kind::Node: return Node::create();
            case Kind::Sprite: {
                Sprite* s = Sprite::create();
                const std::string f = file("file");
                if (!f.empty()) picture(f, s->setTexture(f));
                return s;
            }
            case Kind::Image: {
                ImageView* v = ImageView::create();
                const std::string f = file("file");
                if (f.empty()) return v;
                // A picture that starts hidden, at a size of its own, may
                // never be seen: it is decoded when it is first shown.
                const json* visible = object.contains("visible") ? &object["visible"] : nullptr;
                // Waiting needs both conditions: hidden, and a well-formed size. Without a size
                // the node takes the picture's, which is known only once it is loaded. With
                // visible false, [200, 80] waits, while [200] is refused by pair and the picture
                // loads at once.
                if (visible && visible->is_boolean() && !visible->get<bool>() && object.contains("size") &&
                    pair(object["size"])) {
                    // fill applies visible only after make has returned, so the node is hidden
                    // here, before the deferred load is asked for.
                    v->setVisible(false);
                    v->loadTextureWhenShown(f);
                    // Nothing is decoded yet, so this can report a picture that is not found but
                    // not one that is damaged.
                    picture(f, !Files::get().fullPath(f).empty());
                } else {
                    picture(f, v->loadTexture(f));
                }
                return v;
            }
            case Kind::Button: {
                Button* b = Button::create();
                const std::string normal = file("file"), pressed = file("pressedFile"), disabled = file("disabledFile");
                // Each picture is optional, and one that fails is logged without holding back the
                // others.
                if (!normal.empty()) picture(normal, b->loadTextureNormal(normal));
                if (!pressed.empty()) picture(pressed, b->loadTexturePressed(pressed));
                if (!disabled.empty()) picture(disabled, b->loadTextureDisabled(disabled));
                return b;
            }
            case Kind::Text: return Text::create();
            case Kind::Panel: return Widget::create();
            case Kind::Slider: {
                Slider* s = Slider::create();
                const std::string bar = file("file"), progress = file("progressFile"), ball = file("ballFile");
                if (!bar.empty()) picture(bar, s->loadBarTexture(bar));
                if (!progress.empty()) picture(progress, s->loadProgressBarTexture(progress));
                if (!ball.empty()) picture(ball, s->loadBallTexture(ball));
                return s;
            }
            case Kind::Particle: {
                const std::string f = file("file");
                if (f.empty()) warn(path, "an emitter without a file");
                // A broken description still gives an emitter, silent, for
                // the screen to show, hide and restart.
                ParticleSystem* p = ParticleSystem::create(f);
                if (!p) {
                    warn(path, "no emitter could be made from " + f);
                    // Keeps a place in the tree for the position and children. fill still receives
                    // Kind::Particle for this plain node, so code there must not cast a particle
                    // to ParticleSystem.
                    return Node::create();
                }
                if (!f.empty() && !p->isLoaded()) warn(path, "emitter file missing or unreadable: " + f);
                return p;
            }
            // Starts as an opaque white fill; fill then applies the file's color and opacity, so a
            // layer without them stays white.
            case Kind::ColorLayer: return ColorLayer::create({255, 255, 255, 255});
        }
        // Reached only by a Kind that has no case above.
        return Node::create();
    }

    static std::string kindName(Kind kind) {
        for (const KindInfo& info : kinds())
            if (info.kind == kind) return info.name;
        return "node";
    }

    // The reference points into the static table, so it stays valid after the call.
    const std::set<std::string>& extraKeys(Kind kind) const {
        for (const KindInfo& info : kinds())
            if (info.kind == kind) return info.extra;
        return kinds().front().extra;
    }

    // Applies the properties to a node that make or root created, then builds its children. A
    // value of the wrong shape is logged and skipped, which leaves the node as it was; the other
    // properties still apply.
    void fill(Node* node, Kind kind, const json& object, const std::string& path, int depth) {
        // Properties are applied in a fixed order, whatever the file's order:
        // a size overrides a picture's, a text is laid out once in its style.
        for (const auto& item : object.items()) {
            const std::string& key = item.key();
            if (commonKeys().count(key) || extraKeys(kind).count(key)) continue;
            // Tells a misplaced property from a misspelt one: "percent" on a button does not apply
            // to it, while "percnt" is unknown.
            const bool elsewhere = std::any_of(kinds().begin(), kinds().end(),
                                               [&](const KindInfo& info) { return info.extra.count(key) > 0; });
            warn(path, elsewhere ? "\"" + key + "\" does not apply to a " + kindName(kind) + "; ignored"
                                 : "unknown property \"" + key + "\"");
        }
        // Call it only for a key that is present: object is const, and indexing a const JSON
        // object with a missing key is undefined.
        auto bad = [&](const char* key, const char* expected) {
            warn(path, std::string(key) + " should be " + expected + ", found " + object[key].dump());
        };
        auto has = [&](const char* key) { return object.contains(key); };

        if (has("name")) {
            if (auto v = text(object["name"])) node->setName(*v);
            else bad("name", "a string");
        }
        if (has("tag")) {
            if (auto v = integer(object["tag"])) node->setTag(*v);
            else bad("tag", "an integer");
        }
        if (has("visible")) {
            if (auto v = boolean(object["visible"])) node->setVisible(*v);
            else bad("visible", "true or false");
        }
        // A file's opacity passes down unless the file says otherwise; a
        // colour layer's is its fill's alone.
        node->setCascadeOpacityEnabled(kind != Kind::ColorLayer);
        if (has("cascadeOpacity")) {
            if (auto v = boolean(object["cascadeOpacity"])) node->setCascadeOpacityEnabled(*v);
            else bad("cascadeOpacity", "true or false");
        }
        if (has("opacity")) {
            if (auto v = channel(object["opacity"])) node->setOpacity(*v);
            else bad("opacity", "an integer from 0 to 255");
        }
        if (has("color")) {
            // Alpha is not allowed here, so a list of four is refused; a node's transparency comes
            // from opacity.
            if (auto v = colour(object["color"], false)) node->setColor({v->r, v->g, v->b});
            else bad("color", "[r, g, b] from 0 to 255");
        }
        if (has("anchor")) {
            if (auto v = pair(object["anchor"])) node->setAnchorPoint(*v);
            else bad("anchor", "[x, y]");
        }
        if (has("position")) {
            if (auto v = pair(object["position"])) node->setPosition(*v);
            else bad("position", "[x, y]");
        }
        if (has("scale")) {
            // One number or a pair is accepted, and the value is logged only when both readings
            // fail.
            if (auto s = number(object["scale"])) node->setScale(*s);
            else if (auto v = pair(object["scale"])) node->setScale(v->x, v->y);
            else bad("scale", "a number or [x, y]");
        }
        if (has("rotation")) {
            if (auto v = number(object["rotation"])) node->setRotation(*v);
            else bad("rotation", "a number of degrees");
        }
        if (has("z")) {
            if (auto v = integer(object["z"])) node->setLocalZOrder(*v);
            else bad("z", "an integer");
        }
        if (has("globalZ")) {
            if (auto v = number(object["globalZ"])) node->setGlobalZOrder(*v);
            else bad("globalZ", "a number");
        }
        // The table is asked before the cast: on a sprite the key is present too, but the node is
        // no Widget. The loop above has already logged that case.
        if (has("touchEnabled") && extraKeys(kind).count("touchEnabled")) {
            if (auto v = boolean(object["touchEnabled"])) static_cast<Widget*>(node)->setTouchEnabled(*v);
            else bad("touchEnabled", "true or false");
        }

        // Read here but applied per kind below, because a text takes its size as a text area and
        // the others as content size.
        std::optional<Size> size;
        if (has("size")) {
            auto v = pair(object["size"]);
            // Zero is allowed. [-1, 50] is logged, and the node keeps the size it got from its
            // picture or its own init.
            if (v && v->x >= 0 && v->y >= 0) size = Size{v->x, v->y};
            else bad("size", "[width, height], neither below 0");
        }
        std::optional<float> fontSize;
        if (has("fontSize") && extraKeys(kind).count("fontSize")) {
            auto v = number(object["fontSize"]);
            // 1000 still passes; a larger size is refused like one of 0 or below.
            if (v && *v > 0 && *v <= 1000) fontSize = *v;
            else bad("fontSize", "a number above 0");
        }
        std::optional<Color4B> textColour;
        if (has("textColor") && extraKeys(kind).count("textColor")) {
            // Only a text may carry alpha. On a button a fourth entry refuses the colour, since
            // its title is given just red, green and blue.
            textColour = colour(object["textColor"], kind == Kind::Text);
            if (!textColour) bad("textColor", kind == Kind::Text ? "[r, g, b] or [r, g, b, a]" : "[r, g, b]");
        }

        switch (kind) {
            case Kind::Text: fillText(static_cast<Text*>(node), object, path, size, fontSize, textColour); break;
            case Kind::Button: {
                auto* b = static_cast<Button*>(node);
                if (size) b->setContentSize(*size);
                if (fontSize) b->setTitleFontSize(*fontSize);
                if (textColour) b->setTitleColor({textColour->r, textColour->g, textColour->b});
                if (has("title")) {
                    if (auto v = text(object["title"])) b->setTitleText(*v);
                    else bad("title", "a string");
                }
                break;
            }
            case Kind::Slider: {
                auto* s = static_cast<Slider*>(node);
                if (size) s->setContentSize(*size);
                if (has("percent")) {
                    auto v = integer(object["percent"]);
                    // Out of range is refused, not clamped: 100 and 50.0 pass, while 101 and 50.5
                    // are logged and the slider keeps its percent.
                    if (v && *v >= 0 && *v <= 100) s->setPercent(*v);
                    else bad("percent", "an integer from 0 to 100");
                }
                break;
            }
            default:
                if (size) node->setContentSize(*size);
                break;
        }

        if (has("children")) {
            const json& children = object["children"];
            if (!children.is_array()) {
                bad("children", "a list of nodes");
            } else if (depth >= kMaxDepth) {
                // Stops the recursion between fill and build. With the root at 0, a node at depth
                // 64 is still built, but its children are not.
                warn(path, "nested deeper than " + std::to_string(kMaxDepth) + " levels; its children are left out");
            } else {
                for (std::size_t i = 0; i < children.size(); ++i) {
                    // The index counts entries that are skipped too, so "[2]" is the place in the
                    // file's list, not among the nodes built.
                    const std::string childAt = childPath(path, children[i], i);
                    if (!children[i].is_object()) {
                        warn(childAt, "a child should be an object, found " + children[i].dump());
                        continue;
                    }
                    // build returns the child with its properties set and its own children
                    // attached, so its z values are in place before the parent receives it.
                    node->addChild(build(children[i], childAt, depth + 1));
                }
            }
        }
    }

    // Applies style, then area, then the string. area, fontSize and textColour are empty when the
    // file leaves them out or fill refused them, and the text then keeps its own defaults.
    void fillText(Text* t, const json& object, const std::string& path, std::optional<Size> area,
                  std::optional<float> fontSize, std::optional<Color4B> textColour) {
        if (fontSize) t->setFontSize(*fontSize);
        if (textColour) t->setTextColor(*textColour);
        if (object.contains("alignment")) {
            const json& v = object["alignment"];
            // A value that is not a string equals none of the three names, so 1 ends in the
            // warning just as "middle" does.
            if (v == "left") t->setTextHorizontalAlignment(TextHAlignment::Left);
            else if (v == "center") t->setTextHorizontalAlignment(TextHAlignment::Center);
            else if (v == "right") t->setTextHorizontalAlignment(TextHAlignment::Right);
            else warn(path, "alignment should be \"left\", \"center\" or \"right\", found " + v.dump());
        }
        if (object.contains("verticalAlignment")) {
            const json& v = object["verticalAlignment"];
            if (v == "top") t->setTextVerticalAlignment(TextVAlignment::Top);
            else if (v == "center") t->setTextVerticalAlignment(TextVAlignment::Center);
            else if (v == "bottom") t->setTextVerticalAlignment(TextVAlignment::Bottom);
            else warn(path, "verticalAlignment should be \"top\", \"center\" or \"bottom\", found " + v.dump());
        }
        if (area) t->setTextAreaSize(*area);
        // Last, so that the text is laid out once, in its final style.
        if (object.contains("text")) {
            if (auto v = text(object["text"])) t->setString(*v);
            else warn(path, "text should be a string, found " + object["text"].dump());
        }
    }

    std::string file_;
};

}  // namespace

// Answers null, with a log line, when the file is not found or cannot be read, and otherwise
// whatever parse makes of it.
Node* SceneFile::load(const std::string& name) {
    const std::string path = Files::get().fullPath(name);
    if (path.empty()) {
        log("scene file not found: %s", name.c_str());
        return nullptr;
    }
    auto bytes = Files::tryRead(path);
    if (!bytes) {
        log("scene file could not be read: %s", name.c_str());
        return nullptr;
    }
    // The caller's name is passed on, not the resolved path, so log lines and sourceOf use the
    // name the caller knows.
    return parse(*bytes, name);
}

// Needs no file, just the text and a name for the log. Invalid JSON, a top level that is no
// object, or a missing root gives null; other faults are logged and loading goes on.
Node* SceneFile::parse(const std::string& bytes, const std::string& name) {
    json document;
    try {
        // The parser throws on malformed text, and the catch turns that into a log line and null,
        // so callers check the pointer alone.
        document = json::parse(bytes);
    } catch (const json::exception& e) {
        log("scene file %s is not valid JSON: %s", name.c_str(), e.what());
        return nullptr;
    }
    if (!document.is_object()) {
        log("scene file %s: the file should be an object with a \"root\"", name.c_str());
        return nullptr;
    }
    for (const auto& [key, value] : document.items()) {
        (void)value;
        if (key != "version" && key != "root") log("scene file %s: unknown top-level property \"%s\"", name.c_str(), key.c_str());
    }
    // A version never stops loading. With kFormatVersion at 1, a file of version 2 is logged and
    // loaded, one of the wrong type likewise, and one without a version loads silently.
    if (document.contains("version")) {
        auto v = integer(document["version"]);
        if (!v) log("scene file %s: version should be an integer", name.c_str());
        else if (*v > kFormatVersion)
            log("scene file %s: version %d is newer than this game reads (%d); loading what it knows", name.c_str(), *v,
                kFormatVersion);
    }
    // contains must come first: document is not const, so indexing a missing "root" would insert a
    // null member.
    if (!document.contains("root") || !document["root"].is_object()) {
        log("scene file %s: no \"root\" node", name.c_str());
        return nullptr;
    }
    return Builder(name).root(document["root"]);
}

// The walk starts at the node itself and stops at the nearest file root. Where one loaded tree
// hangs below another, nodes of the inner tree therefore answer with the inner file. A null node,
// or one with no file root above it, gives an empty string.
std::string SceneFile::sourceOf(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (const auto* root = dynamic_cast<const FileRoot*>(n)) return root->source;
    return {};
}

// Null answers false, since dynamic_cast of a null pointer is null.
bool SceneFile::isRoot(const Node* node) { return dynamic_cast<const FileRoot*>(node) != nullptr; }

// Lists picture names, each once, from the JSON alone. A file that is not found or holds invalid
// JSON gives an empty list with no log line from here.
std::vector<std::string> SceneFile::pictures(const std::string& name) {
    std::vector<std::string> found;
    const std::string path = Files::get().fullPath(name);
    if (path.empty()) return found;
    // The false turns exceptions off. Malformed text becomes a discarded value, which is not an
    // object, so the next line returns the empty list.
    const json document = json::parse(Files::readAll(path), nullptr, false);
    if (!document.is_object() || !document.contains("root")) return found;
    std::set<std::string> seen;
    // Depth first, in file order: the order in which loading meets them.
    std::vector<const json*> stack{&document["root"]};
    while (!stack.empty()) {
        const json* node = stack.back();
        stack.pop_back();
        if (!node->is_object()) continue;
        // A particle's file names an emitter description, not a picture.
        const bool emitter = node->contains("kind") && (*node)["kind"] == "particle";
        // An image that waits to be shown is not decoded by loading either.
        const bool waits = node->contains("kind") && (*node)["kind"] == "image" && node->contains("visible") &&
                           (*node)["visible"] == false && node->contains("size");
        // These are the picture properties that make reads; a new one there must be added here
        // too, or it is never prefetched.
        for (const char* key : {"file", "pressedFile", "disabledFile", "progressFile", "ballFile"}) {
            if (emitter || waits || !node->contains(key) || !(*node)[key].is_string()) continue;
            const std::string file = (*node)[key].get<std::string>();
            // insert reports true only the first time a name is met, so a picture shared by ten
            // nodes is listed once. seen answers that question, and found keeps the order.
            if (!file.empty() && seen.insert(file).second) found.push_back(file);
        }
        if (node->contains("children") && (*node)["children"].is_array()) {
            const json& children = (*node)["children"];
            // Pushed in reverse because the stack gives back the last entry first: for children A
            // and B, B goes in before A, so A and its whole subtree are visited before B.
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&*it);
        }
    }
    return found;
}

// Reads and parses the file on the calling thread. The parsed document is not kept, so a later
// load reads it again.
void SceneFile::prefetch(const std::string& name) { Textures::get().prefetch(pictures(name)); }

}  // namespace eng

// Reads the room's committed art back: the scene file through the game's
// search paths, and pictures as plain RGBA arrays to compare pixel by pixel.
#pragma once

#include "support/EngineFixture.h"
#include "support/NodePath.h"

#include "Common/Constants.h"
#include "engine/Files.h"
#include "engine/SceneFile.h"
#include "engine/Widgets.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct Picture {
    int width = 0, height = 0;
    std::vector<float> rgba;  // rows from the top, 0 to 1

    float at(int x, int y, int c) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c]; }
    float& at(int x, int y, int c) { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c]; }
};

inline Picture readPicture(const std::string& path) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    p.width = s->w;
    p.height = s->h;
    p.rgba.resize(static_cast<std::size_t>(p.width) * p.height * 4);
    SDL_LockSurface(s);
    for (int y = 0; y < p.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int i = 0; i < p.width * 4; ++i) p.rgba[static_cast<std::size_t>(y) * p.width * 4 + i] = row[i] / 255.0f;
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return p;
}

// The smallest patch a finger hits, in points.
constexpr int kFinger = 64;

using NodeList = std::vector<std::pair<std::string, eng::Node*>>;

inline bool touchable(const eng::Node* node) {
    const auto* widget = dynamic_cast<const eng::Widget*>(node);
    return widget && widget->isTouchEnabled();
}

// Nodes below `node` with their paths, in drawing order.
inline void walk(eng::Node* node, const std::string& path, NodeList& out) {
    for (eng::Node* child : node->getChildren()) {
        const std::string p = path.empty() ? child->getName() : path + "/" + child->getName();
        out.emplace_back(p, child);
        walk(child, p, out);
    }
}

// The paths of the nodes that take touches, sorted, and a list sorted to
// compare them with: a view's hotspots are a set, not an order.
inline std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}
inline std::vector<std::string> touchablePaths(const NodeList& nodes) {
    std::vector<std::string> paths;
    for (const auto& [path, node] : nodes)
        if (touchable(node)) paths.push_back(path);
    return sorted(paths);
}

// Whether a hotspot keeps a finger-sized square that none of the touchable
// rectangles drawn above it covers.
inline bool hasFreeFingerPatch(const eng::Rect& r, const std::vector<eng::Rect>& above) {
    const int w = static_cast<int>(r.size.width), h = static_cast<int>(r.size.height);
    std::vector<int> free(static_cast<std::size_t>(w) * h, 1);
    for (const eng::Rect& o : above)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float px = r.origin.x + x + 0.5f, py = r.origin.y + y + 0.5f;
                if (px >= o.minX() && px < o.origin.x + o.size.width && py >= o.origin.y && py < o.origin.y + o.size.height)
                    free[static_cast<std::size_t>(y) * w + x] = 0;
            }
    // A summed-area table finds any free square of a finger's size.
    std::vector<int> sum(static_cast<std::size_t>(w + 1) * (h + 1), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sum[(y + 1) * (w + 1) + x + 1] =
                free[y * w + x] + sum[y * (w + 1) + x + 1] + sum[(y + 1) * (w + 1) + x] - sum[y * (w + 1) + x];
    for (int y = 0; y + kFinger <= h; ++y)
        for (int x = 0; x + kFinger <= w; ++x) {
            const int inside = sum[(y + kFinger) * (w + 1) + x + kFinger] - sum[y * (w + 1) + x + kFinger] -
                               sum[(y + kFinger) * (w + 1) + x] + sum[y * (w + 1) + x];
            if (inside == kFinger * kFinger) return true;
        }
    return false;
}

// Whether node `i` of `nodes` (in drawing order, siblings) keeps a square
// of a finger's size that no touchable node drawn after it covers.
inline bool hasFreePatch(const NodeList& nodes, std::size_t i) {
    std::vector<eng::Rect> above;
    for (std::size_t j = i + 1; j < nodes.size(); ++j)
        if (touchable(nodes[j].second)) above.push_back(nodes[j].second->getBoundingBox());
    return hasFreeFingerPatch(nodes[i].second->getBoundingBox(), above);
}

// The same, where the pairs that `apart` names are never offered at once
// (a lock gone before the thing it covers can be taken), so the one does
// not shadow the other.
template <class Apart>
bool hasFreePatchApart(const NodeList& nodes, std::size_t i, Apart apart) {
    std::vector<eng::Rect> above;
    for (std::size_t j = i + 1; j < nodes.size(); ++j)
        if (touchable(nodes[j].second) && !apart(nodes[i].first, nodes[j].first))
            above.push_back(nodes[j].second->getBoundingBox());
    return hasFreeFingerPatch(nodes[i].second->getBoundingBox(), above);
}

// A close-up's scene file, held for the test, with its one side.
struct CloseUp {
    explicit CloseUp(const std::string& file) : root(eng::SceneFile::load(file)) {
        if (root) root->retain();
    }
    ~CloseUp() {
        if (root) root->release();
    }
    eng::Node* front() const { return root ? root->getChildByName("front") : nullptr; }
    eng::Widget* widget(const std::string& name) const {
        return front() ? front()->getChildByName<eng::Widget>(name) : nullptr;
    }
    eng::Node* root;
};

// A node a close-up's code looks up, as its scene file starts it.
struct ExpectedNode {
    std::string path;
    bool picture;  // an image view, whose picture file is found
    bool visible;
    int opacity;
    bool touch;    // one of the side's tap spots
    int tag = -1;  // checked when not -1: the one child of the side so tagged
};

// Whether two tap spots are never offered at once, so that the one may
// cover the other.
using Apart = std::function<bool(const std::string&, const std::string&)>;

// The pairs named, either way round.
inline Apart apartPairs(std::set<std::pair<std::string, std::string>> pairs) {
    return [pairs = std::move(pairs)](const std::string& a, const std::string& b) {
        return pairs.count({a, b}) > 0 || pairs.count({b, a}) > 0;
    };
}

// One scene file of a close-up and the nodes its code looks up; nothing
// else takes touches.
struct CloseUpView {
    const char* file;
    std::vector<ExpectedNode> nodes;
    Apart apart = [](const std::string&, const std::string&) { return false; };
};

inline void PrintTo(const CloseUpView& v, std::ostream* out) { *out << v.file; }

// Names a parameterised case after its scene file, without the ending.
struct ByFile {
    template <class Info>
    std::string operator()(const Info& info) const {
        const std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    }
};

// The side of `view`'s scene file fills a close-up; each expected node is
// a widget of the kind, state and tag the table says, its picture found;
// the tap spots are the table's and no others, each keeping a finger's
// patch that no spot drawn over it (and offered with it) covers. `nodes`
// is left with the side's nodes in drawing order, for a test's own checks.
inline void expectCloseUp(const CloseUpView& view, const CloseUp& scene, NodeList& nodes) {
    ASSERT_NE(scene.front(), nullptr) << view.file;
    EXPECT_EQ(scene.front()->getContentSize().width, 640) << view.file;
    EXPECT_EQ(scene.front()->getContentSize().height, 736) << view.file;
    nodes.clear();
    walk(scene.front(), "", nodes);
    std::vector<std::string> expected;
    for (const ExpectedNode& e : view.nodes) {
        auto* node = dynamic_cast<eng::Widget*>(nodeAt(scene.front(), e.path));
        ASSERT_NE(node, nullptr) << view.file << ": " << e.path;
        auto* image = dynamic_cast<eng::ImageView*>(node);
        EXPECT_EQ(image != nullptr, e.picture) << view.file << ": " << e.path;
        if (image) {
            EXPECT_FALSE(eng::Files::get().fullPath(image->getFile()).empty()) << view.file << ": " << e.path;
        }
        EXPECT_EQ(node->isVisible(), e.visible) << view.file << ": " << e.path;
        EXPECT_EQ(node->getOpacity(), e.opacity) << view.file << ": " << e.path;
        if (e.tag != -1) {
            EXPECT_EQ(node->getTag(), e.tag) << view.file << ": " << e.path;
            EXPECT_EQ(scene.front()->getChildByTag(e.tag), node)
                << view.file << ": " << e.path << " is the one child tagged " << e.tag;
        }
        if (e.touch) expected.push_back(e.path);
    }
    EXPECT_EQ(touchablePaths(nodes), sorted(expected)) << view.file;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!touchable(nodes[i].second)) continue;
        EXPECT_TRUE(hasFreePatchApart(nodes, i, view.apart))
            << view.file << ": " << nodes[i].first << " has no free finger patch";
    }
}
inline void expectCloseUp(const CloseUpView& view) {
    CloseUp scene(view.file);
    NodeList nodes;
    expectCloseUp(view, scene, nodes);
}

class ArtFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Files::get().setResourceRoot(TOVRIN_RESOURCE_ROOT);
        for (const std::string& path : Constants::SearchPath::LIST) eng::Files::get().addSearchPath(path);
        room = eng::SceneFile::load("HomeLayer.csb");
        ASSERT_NE(room, nullptr);
        room->retain();
    }
    void TearDown() override {
        if (room) room->release();
        EngineFixture::TearDown();
    }

    static std::string renders() { return std::string(TOVRIN_RESOURCE_ROOT) + "/art/room/renders/HomeLayer/"; }

    eng::Node* find(const std::string& path) const { return nodeAt(room, path); }

    eng::Node* room = nullptr;
};

// The desk's scene files as their code finds them: every node it looks up,
// of the kind it expects, nothing but the tap spots taking touches, and
// every tap spot reachable by a finger.
#include "ArtFixture.h"

#include "engine/Widgets.h"

#include <algorithm>
#include <set>

namespace {

std::vector<std::string> withFront(std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* name : names) out.push_back(std::string("front/") + name);
    return out;
}

// The drawer lock's pyramid: rows "1" to "4" of cells "1" to "r".
std::vector<std::string> pyramid() {
    std::vector<std::string> out;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= r; ++c) out.push_back("front/" + std::to_string(r) + "/" + std::to_string(c));
    return out;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct View {
    const char* file;
    std::vector<std::string> nodes;       // every node the code looks up
    std::vector<std::string> hotspots;    // all that take touches
    std::vector<std::string> titled;      // buttons whose title the code writes
    // Tap spots that are never shown at once: the drawer's lock, gone
    // before the drawer can be pulled out and its arrow taken.
    std::set<std::pair<std::string, std::string>> apart;
};

const std::vector<View> kViews = {
    {"PcView.csb", withFront({"open", "display", "rabbit", "drawer", "box"}) + pyramid(),
     withFront({"rabbit", "drawer", "box"}), {}, {}},
    {"Pc.csb", withFront({"open", "display", "rabbit", "1", "2", "3"}), withFront({"open"}), withFront({"1", "2", "3"}), {}},
    {"PcInput.csb", withFront({"1", "2", "3", "obj", "btn"}), withFront({"1", "2", "3", "obj", "btn"}),
     withFront({"1", "2", "3"}), {}},
    {"Box.csb", withFront({"input", "item", "open"}), withFront({"input", "item", "open"}), {}, {}},
    {"Drawer.csb", withFront({"input", "item", "open"}) + pyramid(), withFront({"input", "item", "open"}), {},
     {{"front/input", "front/open"}, {"front/input", "front/item"}}},
    {"DrawerInput.csb", pyramid(), pyramid(), {}, {}},
};

class DeskArtTest : public ArtFixture, public ::testing::WithParamInterface<View> {};

TEST_P(DeskArtTest, NodesTouchesAndFingerPatches) {
    const View& view = GetParam();
    eng::Node* root = eng::SceneFile::load(view.file);
    ASSERT_NE(root, nullptr) << view.file;
    eng::Counted<eng::Node> held(root);
    std::vector<std::pair<std::string, eng::Node*>> nodes;
    walk(root, "", nodes);
    auto at = [&](const std::string& path) -> eng::Node* {
        for (const auto& [p, n] : nodes)
            if (p == path) return n;
        return nullptr;
    };
    for (const std::string& path : view.nodes) EXPECT_NE(at(path), nullptr) << view.file << ": " << path;
    for (const std::string& path : view.titled) EXPECT_NE(dynamic_cast<eng::Button*>(at(path)), nullptr) << path;
    // The pyramid's cells are widgets the code tints, each holding the picture.
    for (const std::string& path : pyramid()) {
        eng::Node* cell = at(path);
        if (cell) {
            EXPECT_EQ(cell->getChildrenCount(), 1u) << view.file << ": " << path;
        }
    }

    EXPECT_EQ(touchablePaths(nodes), sorted(view.hotspots)) << view.file;

    const Apart apart = apartPairs(view.apart);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!touchable(nodes[i].second)) continue;
        EXPECT_TRUE(hasFreePatchApart(nodes, i, apart))
            << view.file << ": " << nodes[i].first << " has no free " << kFinger << " x " << kFinger << " patch";
    }
}

void PrintTo(const View& view, std::ostream* out) { *out << view.file; }

INSTANTIATE_TEST_SUITE_P(Desk, DeskArtTest, ::testing::ValuesIn(kViews), ByFile());

}  // namespace

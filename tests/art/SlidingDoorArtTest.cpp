// The sliding door's scene files as their code finds them: every node it
// looks up, in its starting state; only the tap spots taking touches, each
// with a patch a finger can hit that no spot drawn over it covers.
#include "ArtFixture.h"

#include "engine/Widgets.h"

#include <algorithm>

namespace {

struct Expected {
    const char* path;
    bool picture;  // an image view
    bool visible;
    int opacity;
    bool touch;
};

struct SlidingView {
    const char* file;
    std::vector<Expected> nodes;  // every widget the code looks up; nothing else takes touches
};

void PrintTo(const SlidingView& v, std::ostream* out) { *out << v.file; }

const std::vector<SlidingView> kViews = {
    {"SlidingDoor.csb",
     {{"rabbit", true, true, 255, false},
      // A marker of where the window's little rabbit hides, not a spot.
      {"bonus", true, false, 255, false},
      {"usu", false, true, 255, true},
      {"window", false, true, 255, true}}},
    {"Usu.csb",
     {{"rabbit", true, true, 255, false},
      // Tappable while transparent: the empty mortar is where the rice goes.
      {"rice", true, true, 0, true},
      {"obj", true, false, 255, true}}},
    {"Window.csb", {{"bonus", true, false, 255, true}}},
};

class SlidingDoorArtTest : public ArtFixture, public ::testing::WithParamInterface<SlidingView> {};

TEST_P(SlidingDoorArtTest, NodesTouchesAndFingerPatches) {
    const SlidingView& view = GetParam();
    CloseUp scene(view.file);
    ASSERT_NE(scene.front(), nullptr) << view.file;
    EXPECT_EQ(scene.front()->getContentSize().width, 640);
    EXPECT_EQ(scene.front()->getContentSize().height, 736);
    NodeList nodes;
    walk(scene.front(), "", nodes);
    std::vector<std::string> touched, expected;
    for (const auto& [path, node] : nodes)
        if (touchable(node)) touched.push_back(path);
    for (const Expected& e : view.nodes) {
        auto* node = dynamic_cast<eng::Widget*>(nodeAt(scene.front(), e.path));
        ASSERT_NE(node, nullptr) << view.file << ": " << e.path;
        auto* image = dynamic_cast<eng::ImageView*>(node);
        EXPECT_EQ(image != nullptr, e.picture) << e.path;
        if (image) {
            EXPECT_FALSE(eng::Files::get().fullPath(image->getFile()).empty()) << e.path;
        }
        EXPECT_EQ(node->isVisible(), e.visible) << e.path;
        EXPECT_EQ(node->getOpacity(), e.opacity) << e.path;
        if (e.touch) expected.push_back(e.path);
    }
    std::sort(touched.begin(), touched.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(touched, expected) << view.file;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!touchable(nodes[i].second)) continue;
        EXPECT_TRUE(hasFreePatch(nodes, i)) << view.file << ": " << nodes[i].first << " has no free finger patch";
    }
}

INSTANTIATE_TEST_SUITE_P(SlidingDoor, SlidingDoorArtTest, ::testing::ValuesIn(kViews), [](const auto& info) {
    std::string name = info.param.file;
    return name.substr(0, name.find('.'));
});

// The pounding's dark veil covers the whole mortar's view and starts clear.
TEST_F(ArtFixture, TheMortarsDarkStartsClearOverTheWholeView) {
    CloseUp scene("Usu.csb");
    ASSERT_NE(scene.front(), nullptr);
    eng::Node* black = scene.front()->getChildByName("black");
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->getOpacity(), 0);
    EXPECT_TRUE(black->isVisible());
    EXPECT_GE(black->getContentSize().width, 640);
    EXPECT_GE(black->getContentSize().height, 736);
    EXPECT_FALSE(touchable(black));
}

}  // namespace

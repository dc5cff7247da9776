// The veranda's scene files as their code finds them: every node it looks
// up, the pounding rabbits as pictures, only the tap spots taking touches,
// each with a patch a finger can hit; the rabbits' two poses one size, so
// that switching them does not make a rabbit jump; and the sandals'
// zoomed picture filling a close-up.
#include "ArtFixture.h"

#include "CloseUps/Veranda/Moon.h"

#include "engine/Widgets.h"

#include <algorithm>

namespace {

struct Expected {
    const char* path;
    bool picture;  // an image view the code loads pictures into
    bool visible;
    int opacity;
    bool touch;
};

struct VerandaView {
    const char* file;
    std::vector<Expected> nodes;  // every node the code looks up; nothing else takes touches
};

void PrintTo(const VerandaView& v, std::ostream* out) { *out << v.file; }

const std::vector<VerandaView> kViews = {
    {"RimSide.csb",
     {{"rabbit", true, false, 255, true},
      {"kaguya", true, false, 255, true},
      {"hand", true, false, 255, false},
      // Tappable while transparent: the empty stand is the place to offer.
      {"sanpou", true, true, 0, true},
      {"obj", false, true, 255, true},
      {"moon", false, true, 255, true},
      {"moon/1", true, true, 255, false},
      {"moon/2", true, true, 255, false}}},
    {"Moon.csb", {{"1", true, true, 255, false}, {"2", true, true, 255, false}}},
    {"Rabbits.csb", {{"obj", false, true, 255, true}, {"obj/1", true, true, 255, false}, {"obj/2", true, true, 255, false}}},
    {"KaguyaShamisenView.csb", {{"hand", true, true, 255, true}, {"bonus", true, false, 255, true}}},
    {"KaguyaShamisen.csb", {{"obj", true, true, 255, true}}},
    {"Sanpou.csb", {{"obj", true, true, 0, true}}},
};

class VerandaArtTest : public ArtFixture, public ::testing::WithParamInterface<VerandaView> {};

TEST_P(VerandaArtTest, NodesTouchesAndFingerPatches) {
    const VerandaView& view = GetParam();
    CloseUp scene(view.file);
    ASSERT_NE(scene.front(), nullptr) << view.file;
    EXPECT_EQ(scene.front()->getContentSize().width, 640);
    EXPECT_EQ(scene.front()->getContentSize().height, 736);
    NodeList nodes;
    walk(scene.front(), "", nodes);
    std::vector<std::string> expected;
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
    EXPECT_EQ(touchablePaths(nodes), sorted(expected)) << view.file;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!touchable(nodes[i].second)) continue;
        EXPECT_TRUE(hasFreePatch(nodes, i)) << view.file << ": " << nodes[i].first << " has no free finger patch";
    }
}

INSTANTIATE_TEST_SUITE_P(Veranda, VerandaArtTest, ::testing::ValuesIn(kViews), [](const auto& info) {
    std::string name = info.param.file;
    return name.substr(0, name.find('.'));
});

TEST_F(ArtFixture, ARabbitsTwoPosesAreOnePictureSize) {
    for (const auto& [down, up] : {std::pair{Moon::RABBIT1, Moon::RABBIT2}, std::pair{Moon::SMALL_RABBIT1, Moon::SMALL_RABBIT2}}) {
        const Picture a = readPicture(eng::Files::get().fullPath(down));
        const Picture b = readPicture(eng::Files::get().fullPath(up));
        ASSERT_GT(a.width, 0) << down;
        EXPECT_EQ(a.width, b.width) << down << " and " << up;
        EXPECT_EQ(a.height, b.height) << down << " and " << up;
    }
}

TEST_F(ArtFixture, TheSandalsPictureFillsAClose_up) {
    const Picture sandals = readPicture(eng::Files::get().fullPath("geta_ex.JPG"));
    EXPECT_EQ(sandals.width, 640);
    EXPECT_EQ(sandals.height, 736);
}

}  // namespace

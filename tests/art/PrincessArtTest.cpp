// The princess's scene files as their code finds them: every node it looks
// up in its starting state, only the tap spots taking touches, each with a
// patch a finger can hit; the dog's zoomed picture filling a close-up; and
// the dumplings beside her box, read back from the picture, stacked as the
// drawer lock's answer in three lightnesses that tell them apart without
// their colours.
#include "ArtFixture.h"

#include "CloseUps/Panels/DrawerInput.h"

#include "engine/Widgets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>

namespace {

struct Expected {
    std::string path;
    bool picture;  // an image view the code loads pictures into or moves
    bool visible;
    int opacity;
    bool touch;
};

struct PrincessView {
    const char* file;
    std::vector<Expected> nodes;  // every node the code looks up; nothing else takes touches
    // Pairs of spots never offered at once, so the one does not shadow the other.
    std::function<bool(const std::string&, const std::string&)> apart;
};

void PrintTo(const PrincessView& v, std::ostream* out) { *out << v.file; }

std::vector<Expected> panels() {
    std::vector<Expected> out;
    for (int k = 1; k <= 5; ++k) out.push_back({std::to_string(k), true, true, 255, false});
    return out;
}

std::vector<Expected> cells(bool touch) {
    std::vector<Expected> out;
    for (int k = 1; k <= 4; ++k) out.push_back({std::to_string(k), true, true, 255, touch});
    return out;
}

template <class... Lists>
std::vector<Expected> join(std::vector<Expected> first, const Lists&... rest) {
    (first.insert(first.end(), rest.begin(), rest.end()), ...);
    return first;
}

const auto never = [](const std::string&, const std::string&) { return false; };

const std::vector<PrincessView> kViews = {
    {"FusumaKaguya.csb",
     join(panels(), std::vector<Expected>{{"obj", false, true, 255, true},
                                          {"kaguya", true, false, 255, false},
                                          {"sanpou", true, false, 255, false},
                                          {"door", true, false, 255, false},
                                          // Transparent until the door has opened.
                                          {"open", true, true, 0, false}}),
     never},
    {"KaguyaDoor.csb", {{"open", true, true, 0, true}, {"input", false, true, 255, true}}, never},
    {"KaguyaBranch.csb",
     {{"open", true, false, 255, true},
      {"kaguya", true, false, 255, false},
      // Tappable while transparent: the empty stand is the place for the branch.
      {"sanpou", true, true, 0, true},
      {"box", true, false, 255, false},
      {"obj", false, false, 255, true}},
     never},
    {"SanpouBranch.csb", {{"obj", true, true, 0, true}}, never},
    {"KaguyaBox.csb",
     join(cells(false), std::vector<Expected>{{"open", true, false, 255, false},
                                              {"item", true, false, 255, true},
                                              {"kaguya", true, true, 255, true},
                                              {"input", false, true, 255, true}}),
     // The lock is gone before the lid lifts on the bow.
     [](const std::string& a, const std::string& b) { return (a == "item") != (b == "item") && (a == "input" || b == "input"); }},
};

class PrincessArtTest : public ArtFixture, public ::testing::WithParamInterface<PrincessView> {};

TEST_P(PrincessArtTest, NodesTouchesAndFingerPatches) {
    const PrincessView& view = GetParam();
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
        EXPECT_TRUE(hasFreePatchApart(nodes, i, view.apart)) << view.file << ": " << nodes[i].first << " has no free finger patch";
    }
}

INSTANTIATE_TEST_SUITE_P(Princess, PrincessArtTest, ::testing::ValuesIn(kViews), [](const auto& info) {
    std::string name = info.param.file;
    return name.substr(0, name.find('.'));
});

// The right-hand panels are found by their tags, each a picture of its own
// beside its left-hand partner, the pair narrowing inwards.
TEST_F(ArtFixture, ThePrincesssPanelsPairByNameAndTag) {
    CloseUp scene("FusumaKaguya.csb");
    ASSERT_NE(scene.front(), nullptr);
    float width = 1e9f;
    for (int k = 1; k <= 5; ++k) {
        eng::Node* left = scene.front()->getChildByName(std::to_string(k));
        eng::Node* right = scene.front()->getChildByTag(k);
        ASSERT_NE(left, nullptr) << k;
        ASSERT_NE(right, nullptr) << k;
        ASSERT_NE(left, right) << k;
        EXPECT_NE(dynamic_cast<eng::ImageView*>(right), nullptr) << k;
        EXPECT_LT(left->getBoundingBox().maxX(), right->getBoundingBox().center().x) << k;
        EXPECT_LT(left->getContentSize().width, width) << k;
        width = left->getContentSize().width;
    }
}

TEST_F(ArtFixture, TheDogsPictureFillsAClose_up) {
    const Picture dog = readPicture(eng::Files::get().fullPath("dog_zabuton.JPG"));
    EXPECT_EQ(dog.width, 640);
    EXPECT_EQ(dog.height, 736);
}

// The pyramid of dumplings in the box's backdrop is the drawer lock's
// answer: the kit's grid, which the export writes beside the centre of each
// dumpling, is the code's, and each dumpling as the player sees it is as
// light as its kind, with clear gaps between white, red and dark.
TEST_F(ArtFixture, TheDumplingPyramidIsTheDrawersAnswer) {
    std::ifstream in(std::string(TOVRIN_RESOURCE_ROOT) + "/art/room/renders/KaguyaBox/checks.json");
    ASSERT_TRUE(in.good());
    const nlohmann::json checks = nlohmann::json::parse(in);
    ASSERT_TRUE(checks.contains("clues"));
    const nlohmann::json& clue = checks["clues"][0];
    ASSERT_EQ(clue["name"], "drawer");
    const auto grid = clue["value"].get<DrawerInput::Grid>();
    EXPECT_EQ(grid, DrawerInput::CORRECT_PASSWORDS);

    const Picture backdrop = readPicture(eng::Files::get().fullPath(clue["backdrop"].get<std::string>()));
    ASSERT_EQ(backdrop.width, 640);
    std::vector<std::pair<int, float>> seen;  // kind, lightness
    std::size_t piece = 0;
    for (const auto& row : grid)
        for (int kind : row) {
            ASSERT_LT(piece, clue["pieces"].size());
            const int cx = static_cast<int>(clue["pieces"][piece][0].get<float>());
            const int cy = static_cast<int>(clue["pieces"][piece][1].get<float>());
            ++piece;
            float sum = 0;
            int n = 0;
            for (int y = cy - 3; y <= cy + 3; ++y)
                for (int x = cx - 3; x <= cx + 3; ++x) {
                    sum += 0.2126f * backdrop.at(x, y, 0) + 0.7152f * backdrop.at(x, y, 1) + 0.0722f * backdrop.at(x, y, 2);
                    ++n;
                }
            seen.emplace_back(kind, sum / n);
        }
    EXPECT_EQ(piece, clue["pieces"].size());
    auto range = [&](int kind) {
        float lo = 1, hi = 0;
        for (const auto& [k, l] : seen)
            if (k == kind) lo = std::min(lo, l), hi = std::max(hi, l);
        return std::pair{lo, hi};
    };
    const auto white = range(DrawerInput::WHITE), red = range(DrawerInput::RED), dark = range(DrawerInput::DARK);
    constexpr float kGap = 0.1f;
    EXPECT_GT(white.first, red.second + kGap) << "white " << white.first << " red " << red.second;
    EXPECT_GT(red.first, dark.second + kGap) << "red " << red.first << " dark " << dark.second;

    // Nothing the box's code shows is drawn over them: they stay when she goes.
    CloseUp scene("KaguyaBox.csb");
    ASSERT_NE(scene.front(), nullptr);
    NodeList nodes;
    walk(scene.front(), "", nodes);
    for (const auto& centre : clue["pieces"]) {
        const eng::Vec2 at{centre[0].get<float>(), 736 - centre[1].get<float>()};
        for (const auto& [path, node] : nodes) {
            if (path == "back" || !dynamic_cast<eng::ImageView*>(node)) continue;
            EXPECT_FALSE(node->getBoundingBox().contains(at)) << path << " covers a dumpling";
        }
    }
}

}  // namespace

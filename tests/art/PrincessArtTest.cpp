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

namespace {

std::vector<ExpectedNode> panels() {
    std::vector<ExpectedNode> out;
    for (int k = 1; k <= 5; ++k) out.push_back({std::to_string(k), true, true, 255, false});
    return out;
}

std::vector<ExpectedNode> cells(bool touch) {
    std::vector<ExpectedNode> out;
    for (int k = 1; k <= 4; ++k) out.push_back({std::to_string(k), true, true, 255, touch});
    return out;
}

template <class... Lists>
std::vector<ExpectedNode> join(std::vector<ExpectedNode> first, const Lists&... rest) {
    (first.insert(first.end(), rest.begin(), rest.end()), ...);
    return first;
}

// Every node the code looks up; nothing else takes touches.
const std::vector<CloseUpView> kViews = {
    {"FusumaKaguya.csb",
     join(panels(), std::vector<ExpectedNode>{{"obj", false, true, 255, true},
                                              {"kaguya", true, false, 255, false},
                                              {"sanpou", true, false, 255, false},
                                              {"door", true, false, 255, false},
                                              // Transparent until the door has opened.
                                              {"open", true, true, 0, false}})},
    {"KaguyaDoor.csb", {{"open", true, true, 0, true}, {"input", false, true, 255, true}}},
    {"KaguyaBranch.csb",
     {{"open", true, false, 255, true},
      {"kaguya", true, false, 255, false},
      // Tappable while transparent: the empty stand is the place for the branch.
      {"sanpou", true, true, 0, true},
      {"box", true, false, 255, false},
      {"obj", false, false, 255, true}}},
    {"SanpouBranch.csb", {{"obj", true, true, 0, true}}},
    {"KaguyaBox.csb",
     join(cells(false), std::vector<ExpectedNode>{{"open", true, false, 255, false},
                                                  {"item", true, false, 255, true},
                                                  {"kaguya", true, true, 255, true},
                                                  {"input", false, true, 255, true}}),
     // The lock is gone before the lid lifts on the bow.
     [](const std::string& a, const std::string& b) { return (a == "item") != (b == "item") && (a == "input" || b == "input"); }},
};

class PrincessArtTest : public ArtFixture, public ::testing::WithParamInterface<CloseUpView> {};

TEST_P(PrincessArtTest, NodesTouchesAndFingerPatches) { expectCloseUp(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Princess, PrincessArtTest, ::testing::ValuesIn(kViews), ByFile());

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

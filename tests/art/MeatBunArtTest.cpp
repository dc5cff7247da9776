// The meat-bun corner's scene files as their code finds them: every node
// it looks up, in its starting state; only the tap spots taking touches,
// each with a patch a finger can hit wherever it is offered; and the
// steamer's buns, which the model builds from one table, the small door's
// answer.
#include "ArtFixture.h"

#include "CloseUps/Panels/SmallDoorInput.h"

#include "engine/Files.h"
#include "engine/Widgets.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

struct Expected {
    std::string path;
    bool picture;  // an image view
    bool visible;
    int opacity;
    bool touch;
    int tag = -1;  // checked when not -1
};

struct CornerView {
    const char* file;
    std::vector<Expected> nodes;  // every node the code looks up; nothing else takes touches
    // Tap spots never offered at once, so that the one may cover the other.
    std::set<std::pair<std::string, std::string>> apart;
};

void PrintTo(const CornerView& v, std::ostream* out) { *out << v.file; }

std::vector<Expected> meatBunViewNodes() {
    std::vector<Expected> nodes = {
        {"obj", false, true, 255, true},  {"box", true, true, 0, true},     {"boxopen", true, false, 255, false},
        {"input", false, true, 255, true}, {"open", true, true, 0, true},   {"item", true, false, 255, true},
    };
    for (int k = 1; k <= 4; ++k) {
        nodes.push_back({std::to_string(k), false, true, 255, false});
        for (int j = 1; j <= 4; ++j) nodes.push_back({std::to_string(k) + "/" + std::to_string(j), true, false, 255, false});
    }
    return nodes;
}

std::vector<Expected> boxNodes() {
    std::vector<Expected> nodes = {
        {"obj", true, true, 0, true},     {"open", true, false, 0, true}, {"item", true, false, 255, true},
        {"bonus", true, false, 255, true}, {"input", false, false, 255, true},
    };
    for (int i = 1; i <= 4; ++i) {
        nodes.push_back({"cushion" + std::to_string(i), false, true, 255, true, i});
        nodes.push_back({std::to_string(i), true, false, 255, true});
    }
    return nodes;
}

std::set<std::pair<std::string, std::string>> boxApart() {
    // The rope goes before the lock and the lid; the screwdriver is taken
    // before the escape, which alone lets the lid be tapped and shows the
    // rabbit; a lifted cushion's picture takes the taps over its cushion.
    std::set<std::pair<std::string, std::string>> apart = {
        {"obj", "input"}, {"obj", "open"}, {"obj", "item"}, {"obj", "bonus"}, {"open", "item"},
        {"item", "bonus"}, {"item", "input"}, {"bonus", "input"}, {"open", "input"},
    };
    for (int i = 1; i <= 4; ++i) apart.insert({"cushion" + std::to_string(i), std::to_string(i)});
    return apart;
}

const std::vector<CornerView> kViews = {
    // The lock goes before the door opens on the cutter.
    {"MeatBunView.csb", meatBunViewNodes(), {{"input", "open"}, {"input", "item"}}},
    {"MeatBun.csb", {{"1", true, false, 255, false}, {"2", true, false, 255, false}, {"3", true, false, 255, false},
                     {"4", true, false, 255, false}}, {}},
    {"BoxMeatBun.csb", boxNodes(), boxApart()},
    {"Rope.csb", {{"obj", true, true, 0, false}}, {}},
};

class MeatBunArtTest : public ArtFixture, public ::testing::WithParamInterface<CornerView> {};

TEST_P(MeatBunArtTest, NodesTouchesAndFingerPatches) {
    const CornerView& view = GetParam();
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
        if (e.tag != -1) {
            EXPECT_EQ(node->getTag(), e.tag) << e.path;
            EXPECT_EQ(scene.front()->getChildByTag(e.tag), node) << "the only node tagged " << e.tag;
        }
        if (e.touch) expected.push_back(e.path);
    }
    std::sort(touched.begin(), touched.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(touched, expected) << view.file;
    auto apart = [&](const std::string& a, const std::string& b) {
        return view.apart.count({a, b}) > 0 || view.apart.count({b, a}) > 0;
    };
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!touchable(nodes[i].second)) continue;
        EXPECT_TRUE(hasFreePatchApart(nodes, i, apart)) << view.file << ": " << nodes[i].first << " has no free finger patch";
    }
}

INSTANTIATE_TEST_SUITE_P(MeatBun, MeatBunArtTest, ::testing::ValuesIn(kViews), [](const auto& info) {
    std::string name = info.param.file;
    return name.substr(0, name.find('.'));
});

// The model builds the steamer's buns, tier by tier, from its table of
// them; the small door opens to the same counts.
TEST_F(ArtFixture, TheSteamersTiersHoldTheSmallDoorsAnswer) {
    std::ifstream model(std::string(TOVRIN_RESOURCE_ROOT) + "/art/room/corners/meat_bun.py");
    ASSERT_TRUE(model.good());
    std::stringstream text;
    text << model.rdbuf();
    const std::string source = text.str();
    std::smatch m;
    ASSERT_TRUE(std::regex_search(source, m, std::regex(R"(\nTIERS = \((\d), (\d), (\d), (\d)\))")));
    std::vector<int> tiers;
    for (int k = 1; k <= 4; ++k) tiers.push_back(std::stoi(m[k]));
    EXPECT_EQ(tiers, SmallDoorInput::CORRECT_ARRAY);
}

}  // namespace

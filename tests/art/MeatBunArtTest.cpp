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

std::vector<ExpectedNode> meatBunViewNodes() {
    std::vector<ExpectedNode> nodes = {
        {"obj", false, true, 255, true},  {"box", true, true, 0, true},     {"boxopen", true, false, 255, false},
        {"input", false, true, 255, true}, {"open", true, true, 0, true},   {"item", true, false, 255, true},
    };
    for (int k = 1; k <= 4; ++k) {
        nodes.push_back({std::to_string(k), false, true, 255, false});
        for (int j = 1; j <= 4; ++j) nodes.push_back({std::to_string(k) + "/" + std::to_string(j), true, false, 255, false});
    }
    return nodes;
}

std::vector<ExpectedNode> boxNodes() {
    std::vector<ExpectedNode> nodes = {
        {"obj", true, true, 0, true},     {"open", true, false, 0, true}, {"item", true, false, 255, true},
        {"bonus", true, false, 255, true}, {"input", false, false, 255, true},
    };
    for (int i = 1; i <= 4; ++i) {
        nodes.push_back({"cushion" + std::to_string(i), false, true, 255, true, i});
        nodes.push_back({std::to_string(i), true, false, 255, true});
    }
    return nodes;
}

Apart boxApart() {
    // The rope goes before the lock and the lid; the screwdriver is taken
    // before the escape, which alone lets the lid be tapped and shows the
    // rabbit; a lifted cushion's picture takes the taps over its cushion.
    std::set<std::pair<std::string, std::string>> apart = {
        {"obj", "input"}, {"obj", "open"}, {"obj", "item"}, {"obj", "bonus"}, {"open", "item"},
        {"item", "bonus"}, {"item", "input"}, {"bonus", "input"}, {"open", "input"},
    };
    for (int i = 1; i <= 4; ++i) apart.insert({"cushion" + std::to_string(i), std::to_string(i)});
    return apartPairs(apart);
}

// Every node the code looks up; nothing else takes touches.
const std::vector<CloseUpView> kViews = {
    // The lock goes before the door opens on the cutter.
    {"MeatBunView.csb", meatBunViewNodes(), apartPairs({{"input", "open"}, {"input", "item"}})},
    {"MeatBun.csb", {{"1", true, false, 255, false}, {"2", true, false, 255, false}, {"3", true, false, 255, false},
                     {"4", true, false, 255, false}}},
    {"BoxMeatBun.csb", boxNodes(), boxApart()},
    {"Rope.csb", {{"obj", true, true, 0, false}}},
};

class MeatBunArtTest : public ArtFixture, public ::testing::WithParamInterface<CloseUpView> {};

TEST_P(MeatBunArtTest, NodesTouchesAndFingerPatches) { expectCloseUp(GetParam()); }

INSTANTIATE_TEST_SUITE_P(MeatBun, MeatBunArtTest, ::testing::ValuesIn(kViews), ByFile());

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

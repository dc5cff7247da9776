// The arcade cabinet's scene files as their code finds them: every node it
// looks up, in its starting state; only the tap spots taking touches, each
// with a patch a finger can hit; the doors side by side, so that each
// slides its own width onto the other; the machine's message written from
// the start, since the slots take coins only while it says something; and
// the shapes the doors hide, as the model drew them, being the button
// box's answer.
#include "ArtFixture.h"

#include "CloseUps/Panels/BoxInput.h"

#include "engine/Widgets.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <set>

namespace {

// Every node the code looks up; nothing else takes touches.
const std::vector<CloseUpView> kViews = {
    {"GameMachineView.csb",
     {{"obj", false, true, 255, true},
      {"door1", true, true, 255, true, 1},
      {"door2", true, true, 255, true, 2},
      {"game", false, true, 255, true},
      {"game1", true, false, 255, false},
      {"game2", true, false, 255, false},
      {"1", true, false, 255, false},
      {"2", true, false, 255, false}}},
    {"GameMachineLayer.csb",
     {{"icon", false, false, 255, false},
      {"icon/label1", true, true, 255, false},
      {"icon/label2", true, true, 255, false},
      {"screen2", false, false, 255, false, 2},
      {"screen2/title", true, true, 255, false},
      {"screen1", false, false, 255, false, 1},
      {"screen1/title", true, true, 255, false},
      {"display", false, true, 255, true},
      {"coin", false, true, 255, true},
      {"label", false, true, 255, false},
      {"1", true, false, 255, true},
      {"2", true, false, 255, true},
      {"cassette1", true, false, 255, true},
      {"cassette2", true, false, 255, true}},
     // The display goes once the cassettes come.
     apartPairs({{"display", "cassette1"}, {"display", "cassette2"}})},
    {"CoinInsertLayer.csb", {{"light1", true, true, 0, false, 1}, {"light2", true, true, 0, false, 2}}},
};

class ArcadeArtTest : public ArtFixture, public ::testing::WithParamInterface<CloseUpView> {};

TEST_P(ArcadeArtTest, NodesTouchesAndFingerPatches) { expectCloseUp(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Arcade, ArcadeArtTest, ::testing::ValuesIn(kViews), ByFile());

// The cabinet's doors: door 1 anchored at its right edge (it slides right,
// behind door 2), door 2 not (it slides left, over door 1), shut side by
// side and each as wide as the other, so that a door slid by its own width
// lies over the other's place and leaves its own compartment open.
TEST_F(ArtFixture, TheCabinetsDoorsSlideTheirOwnWidthOntoEachOther) {
    CloseUp view("GameMachineView.csb");
    ASSERT_NE(view.front(), nullptr);
    eng::Node* one = view.front()->getChildByTag(1);
    eng::Node* two = view.front()->getChildByTag(2);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->getAnchorPoint().x, 1.0f);
    EXPECT_NE(two->getAnchorPoint().x, 1.0f);
    const eng::Rect a = one->getBoundingBox(), b = two->getBoundingBox();
    EXPECT_LT(a.minX(), b.minX()) << "door 1 covers the left compartment";
    // Door 2 runs nearer the eye and overlaps door 1 a little; each, slid
    // its own width, clears its compartment and stays over the other one.
    EXPECT_GE(a.maxX(), b.minX() - 2) << "no gap between the shut doors";
    EXPECT_LE(a.maxX() - b.minX(), 0.1f * a.size.width) << "the doors meet in the middle";
    EXPECT_NEAR(a.size.width, b.size.width, 0.1f * a.size.width);
    EXPECT_GE(a.size.height, kFinger);
    const auto& children = view.front()->getChildren();
    auto indexOf = [&](const eng::Node* n) { return std::find(children.begin(), children.end(), n) - children.begin(); };
    EXPECT_GT(indexOf(two), indexOf(one)) << "door 2 runs on the front track, over door 1";
}

// The message under the slots is written from the start: the slots take a
// coin only while it says something.
TEST_F(ArtFixture, TheMachinesMessageStartsWritten) {
    CloseUp machine("GameMachineLayer.csb");
    auto* label = dynamic_cast<eng::Text*>(machine.widget("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->getString().empty());
    EXPECT_FALSE(label->isTouchEnabled());
}

// The whole coin-slot close-up is the tap target that drops the coin in.
TEST_F(ArtFixture, TheCoinSlotsCloseUpIsOneTapTarget) {
    CloseUp slots("CoinInsertLayer.csb");
    ASSERT_NE(slots.front(), nullptr);
    EXPECT_TRUE(touchable(slots.front()));
}

// The shapes painted behind the doors, as the model that drew them numbers
// them after the box's buttons: three behind door 1, two behind door 2,
// and read left to right the box's own answer.
TEST_F(ArtFixture, TheShapesBehindTheDoorsAreTheBoxsAnswer) {
    std::ifstream in(std::string(TOVRIN_RESOURCE_ROOT) + "/art/room/renders/GameMachineView/checks.json");
    ASSERT_TRUE(in.good()) << "no record beside the cabinet's renders";
    const nlohmann::json behind = nlohmann::json::parse(in)["facts"]["BoxInput"];
    ASSERT_EQ(behind.size(), 2u);
    EXPECT_EQ(behind[0].size(), 3u);
    EXPECT_EQ(behind[1].size(), 2u);
    std::vector<int> shapes;
    for (const auto& door : behind)
        for (const auto& shape : door) shapes.push_back(shape.get<int>());
    EXPECT_EQ(shapes, BoxInput::CORRECT_ORDER_ARRAY);
}

TEST_F(ArtFixture, TheCushionsPictureFillsAClose_up) {
    const Picture cushion = readPicture(eng::Files::get().fullPath("zabuton_ex.JPG"));
    EXPECT_EQ(cushion.width, 640);
    EXPECT_EQ(cushion.height, 736);
}

}  // namespace

// The alcove's scene files as their code finds them: every node it looks
// up in its starting state, only the tap spots taking touches, each with a
// patch a finger can hit; the calligraphy's five sheets one size, so that
// a paper keeps its place as its character changes; the noodles spelling
// the princess's keypad's code; the cushion's zoomed picture a close-up.
#include "ArtFixture.h"

#include "CloseUps/Panels/KaguyaDoorInput.h"
#include "CloseUps/Panels/Shuji.h"
#include "Common/Constants.h"

#include "engine/Widgets.h"

#include <algorithm>

namespace {

// Every node the code looks up; nothing else takes touches.
const std::vector<CloseUpView> kViews = {
    {"ShujiView.csb",
     {{"open", true, false, 255, false},
      {"soba", true, false, 255, false},
      {"ink", true, false, 255, false},
      // Tappable while transparent, once the drawer is out.
      {"rabbit", true, true, 0, true},
      {"carrot", true, false, 255, false},
      {"face", true, false, 255, false},
      {"bonus", true, false, 255, false},
      {"1", true, true, 255, false},
      {"2", true, true, 255, false},
      {"3", true, true, 255, false},
      {"4", true, true, 255, false},
      {"shuji", false, true, 255, true}}},
    {"Shuji.csb",
     {{"ink", true, false, 255, false},
      {"1", true, true, 255, true},
      {"2", true, true, 255, true},
      {"3", true, true, 255, true},
      {"4", true, true, 255, true},
      {"brush", false, true, 255, true},
      {"brush/ink", true, false, 255, false},
      {"action_", false, true, 0, false},
      {"action_/ink", true, false, 255, false}}},
    {"Brush.csb", {{"ink", true, true, 0, true}, {"obj", true, true, 0, false}}},
    {"RabbitSoba.csb",
     {{"rabbits", true, true, 255, false},
      {"soba", true, false, 255, false},
      {"rabbit", true, true, 0, true},
      {"face", true, false, 255, false},
      {"obj", false, true, 255, true},
      {"bonus", true, false, 255, true}}},
    {"Rabbit.csb", {{"obj", true, true, 255, true}, {"face", true, true, 0, false}}},
    {"Soba.csb", {{"obj", true, true, 0, true}, {"bonus", true, false, 255, true}}},
};

class AlcoveArtTest : public ArtFixture, public ::testing::WithParamInterface<CloseUpView> {};

TEST_P(AlcoveArtTest, NodesTouchesAndFingerPatches) {
    const CloseUpView& view = GetParam();
    CloseUp scene(view.file);
    NodeList nodes;
    ASSERT_NO_FATAL_FAILURE(expectCloseUp(view, scene, nodes));
    // Every tap spot is at least a finger wide and high.
    for (const auto& [path, node] : nodes) {
        if (!touchable(node)) continue;
        const eng::Rect r = node->getBoundingBox();
        EXPECT_GE(std::min(r.size.width, r.size.height), kFinger) << view.file << ": " << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Alcove, AlcoveArtTest, ::testing::ValuesIn(kViews), ByFile());

// Every character and the blank start are one sheet size, and the papers
// of both views start on the blank sheet.
TEST_F(ArtFixture, TheCalligraphySheetsAreOneSize) {
    const Picture blank = readPicture(eng::Files::get().fullPath(Shuji::getFileName(0)));
    ASSERT_GT(blank.width, 0);
    for (int type = 1; type <= 4; ++type) {
        const Picture sheet = readPicture(eng::Files::get().fullPath(Shuji::getFileName(type)));
        EXPECT_EQ(sheet.width, blank.width) << Shuji::getFileName(type);
        EXPECT_EQ(sheet.height, blank.height) << Shuji::getFileName(type);
    }
    for (const char* file : {"Shuji.csb", "ShujiView.csb"}) {
        CloseUp scene(file);
        ASSERT_NE(scene.front(), nullptr) << file;
        for (int k = 1; k <= 4; ++k) {
            auto* paper = dynamic_cast<eng::ImageView*>(scene.widget(std::to_string(k)));
            ASSERT_NE(paper, nullptr) << file << " " << k;
            EXPECT_EQ(paper->getFile(), Shuji::getFileName(0)) << file << " " << k;
            if (k > 1) {
                EXPECT_GT(paper->getPositionX(), scene.widget(std::to_string(k - 1))->getPositionX()) << "left to right";
            }
        }
    }
}

// The noodles left in the bowl are drawn from the keypad's own code, and
// the eaten bowl carries the number it spells: a render made before the
// code changed fails here.
TEST_F(ArtFixture, TheNoodlesSpellTheDoorsCode) {
    CloseUp soba("Soba.csb");
    ASSERT_NE(soba.front(), nullptr);
    auto* eaten = dynamic_cast<eng::ImageView*>(soba.widget("obj"));
    ASSERT_NE(eaten, nullptr);
    EXPECT_EQ(std::to_string(eaten->getTag()), KaguyaDoorInput::PASSWORD);
}

TEST_F(ArtFixture, TheRabbitsCushionPictureFillsAClose_up) {
    const Picture cushion = readPicture(eng::Files::get().fullPath(Constants::Expansions::RABBIT_ZABUTON));
    EXPECT_EQ(cushion.width, 640);
    EXPECT_EQ(cushion.height, 736);
}

}  // namespace

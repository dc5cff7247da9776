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

// Every node the code looks up; nothing else takes touches.
const std::vector<CloseUpView> kViews = {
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

class VerandaArtTest : public ArtFixture, public ::testing::WithParamInterface<CloseUpView> {};

TEST_P(VerandaArtTest, NodesTouchesAndFingerPatches) {
    expectCloseUp(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Veranda, VerandaArtTest, ::testing::ValuesIn(kViews), ByFile());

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

// The sliding door's scene files as their code finds them: every node it
// looks up, in its starting state; only the tap spots taking touches, each
// with a patch a finger can hit that no spot drawn over it covers.
#include "ArtFixture.h"

#include "engine/Widgets.h"

#include <algorithm>

namespace {

// Every node the code looks up; nothing else takes touches.
const std::vector<CloseUpView> kViews = {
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

class SlidingDoorArtTest : public ArtFixture, public ::testing::WithParamInterface<CloseUpView> {};

TEST_P(SlidingDoorArtTest, NodesTouchesAndFingerPatches) { expectCloseUp(GetParam()); }

INSTANTIATE_TEST_SUITE_P(SlidingDoor, SlidingDoorArtTest, ::testing::ValuesIn(kViews), ByFile());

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

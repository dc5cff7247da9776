// The track's scene files as their code finds them: every node it looks
// up in its starting state, only the tap spots taking touches, each with a
// patch a finger can hit that no spot offered with it covers.
#include "ArtFixture.h"

namespace {

const std::vector<CloseUpView> kViews = {
    {"Track.csb",
     {// Tappable while transparent: the shut carrier is the place to tap.
      {"open", true, true, 0, true},
      {"rabbit", true, false, 255, true},
      // Drawn over the courier, taking no taps, so that the parcel is the courier's spot too.
      {"box", true, false, 255, false}}},
    {"RabbitBoxView.csb", {{"obj", true, true, 255, true}}},
    // The seal's mark, transparent until stamped, and the place to stamp.
    {"RabbitBox.csb", {{"obj", true, true, 0, true}}},
    {"Carrier.csb",
     {{"open", true, false, 255, false},
      {"input", false, true, 255, true},
      {"item", true, false, 255, true},
      {"bonus", true, false, 255, true}},
     // The chopsticks lie in the opened carrier, whose lock is gone by then.
     [](const std::string& a, const std::string& b) {
         return (a == "item" && b == "input") || (a == "input" && b == "item");
     }},
};

class TrackArtTest : public ArtFixture, public ::testing::WithParamInterface<CloseUpView> {};

TEST_P(TrackArtTest, NodesTouchesAndFingerPatches) {
    expectCloseUp(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Track, TrackArtTest, ::testing::ValuesIn(kViews), ByFile());

}  // namespace

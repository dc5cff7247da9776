// The recess's scene files as their code finds them: every node it looks
// up, only the tap spots taking touches, each with a patch a finger can
// hit (the princess is offered only once the cones are gone); the screws
// found by their tags; the head's whole view a tap target; and the glints
// and the puff emitters, the glints on the coin beneath the princess.
#include "ArtFixture.h"

#include "engine/Particles.h"
#include "engine/Widgets.h"

namespace {

const std::vector<CloseUpView> kViews = {
    {"CornView.csb",
     {{"kaguya", true, true, 255, true},
      {"corn", true, true, 255, true},
      {"obj", true, true, 0, false},
      {"left", true, true, 255, false},
      {"right", true, true, 255, false},
      {"input", false, true, 255, true}},
     apartPairs({{"kaguya", "corn"}, {"kaguya", "input"}})},
    {"Corn.csb", {{"screw1", true, true, 255, true, 1}, {"screw2", true, true, 255, true, 2}}},
    {"RaccoonView.csb", {{"kaguya", true, true, 255, true}}},
    {"RaccoonHead.csb", {{"action_", true, true, 0, false}, {"obj", true, true, 0, false}}},
    {"Raccoon.csb", {{"item", true, true, 255, true}}},
};

class RecessArtTest : public ArtFixture, public ::testing::WithParamInterface<CloseUpView> {};

TEST_P(RecessArtTest, NodesTouchesAndFingerPatches) {
    expectCloseUp(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Recess, RecessArtTest, ::testing::ValuesIn(kViews), ByFile());

TEST_F(ArtFixture, TheHeadIsOneTapTarget) {
    CloseUp head("RaccoonHead.csb");
    auto* front = dynamic_cast<eng::Widget*>(head.front());
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->isTouchEnabled());
}

// Each emitter loaded from its file; the coin's glints lie where the
// princess's spot is, over the raccoon dog that holds the coin.
TEST_F(ArtFixture, TheGlintsAndThePuff) {
    struct Emitter {
        const char* file;
        const char* name;
        bool endless;
    };
    for (const Emitter& e : {Emitter{"CornView.csb", "item", true}, Emitter{"RaccoonView.csb", "item", true},
                             Emitter{"RaccoonView.csb", "particle", false}}) {
        SCOPED_TRACE(std::string(e.file) + " " + e.name);
        CloseUp view(e.file);
        ASSERT_NE(view.front(), nullptr);
        auto* emitter = dynamic_cast<eng::ParticleSystem*>(view.front()->getChildByName(e.name));
        ASSERT_NE(emitter, nullptr);
        EXPECT_TRUE(emitter->isLoaded());
        eng::Widget* figure = view.widget("kaguya");
        ASSERT_NE(figure, nullptr);
        EXPECT_TRUE(figure->getBoundingBox().contains(emitter->getPosition()));
        // An endless glint is still going after a minute; the puff is over.
        for (int step = 0; step < 600; ++step) emitter->update(0.1f);
        EXPECT_EQ(emitter->isActive(), e.endless);
    }
}

}  // namespace

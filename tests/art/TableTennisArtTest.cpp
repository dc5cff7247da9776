// The table-tennis corner's scene files as their code finds them: each
// node it looks up in its starting state, the rally's rabbit and hit
// transparent until the serve, nothing but the tap spots taking touches,
// each a finger wide and keeping a finger's patch from whatever can be
// offered over it at once; the steam over the rice an emitter.
#include "ArtFixture.h"

#include "engine/Particles.h"
#include "engine/Widgets.h"

#include <algorithm>

namespace {

const std::vector<CloseUpView> kViews = {
    {"TableTennisView.csb",
     {{"table", false, true, 255, true},
      {"ball", true, true, 255, false},
      // The cooker's spot, transparent while its lid is down.
      {"open", true, true, 255, true},
      {"rice", true, true, 255, false}}},
    {"TableTennis.csb",
     {{"btn", false, true, 255, true},
      {"obj", true, true, 0, false},
      {"action_", true, true, 0, false},
      {"ball", true, true, 255, false},
      {"net", true, true, 255, false}}},
    {"TableTennisInput.csb", {{"obj", true, false, 255, false}, {"ball", true, true, 255, false}}},
    {"RiceCooker.csb",
     {{"open", true, true, 255, true},
      {"rice", true, true, 255, true},
      {"input", false, true, 255, true},
      {"bonus", true, true, 255, true},
      {"action_1", true, true, 0, false},
      {"action_2", true, true, 0, false}},
     // The lock is gone before the lid lifts; the rice is gone for good
     // before the rabbit hides in the pot; either lies over the lid only
     // once it is up, when a tap on the lid does nothing.
     apartPairs({{"input", "open"}, {"input", "rice"}, {"input", "bonus"}, {"rice", "bonus"}, {"open", "rice"},
                 {"open", "bonus"}})},
};

class TableTennisArtTest : public ArtFixture, public ::testing::WithParamInterface<CloseUpView> {};

TEST_P(TableTennisArtTest, NodesTouchesAndFingerPatches) {
    const CloseUpView& view = GetParam();
    CloseUp scene(view.file);
    NodeList nodes;
    ASSERT_NO_FATAL_FAILURE(expectCloseUp(view, scene, nodes));
    for (const auto& [path, node] : nodes) {
        if (!touchable(node)) continue;
        const eng::Rect r = node->getBoundingBox();
        EXPECT_GE(std::min(r.size.width, r.size.height), kFinger) << view.file << ": " << path;
    }
    for (const char* file : {"TableTennisView.csb", "RiceCooker.csb"}) {
        if (view.file != std::string(file)) continue;
        EXPECT_NE(dynamic_cast<eng::ParticleSystem*>(scene.front()->getChildByName("particle")), nullptr)
            << file << ": the steam is an emitter";
    }
}

INSTANTIATE_TEST_SUITE_P(TableTennis, TableTennisArtTest, ::testing::ValuesIn(kViews), ByFile());

// The rally throws the ball about by fixed offsets from where it lies: the
// serve's toss stays in the picture, and wherever across the table the
// rally takes it, the ball comes down on the table's top: at the far end
// (160 points up), mid-table (100) and back at the near end.
TEST_F(ArtFixture, TheRallysBouncesLandOnTheTable) {
    CloseUp scene("TableTennis.csb");
    ASSERT_NE(scene.front(), nullptr);
    eng::Widget* ball = scene.widget("ball");
    eng::Widget* table = scene.widget("btn");
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(table, nullptr);
    const eng::Rect start = ball->getBoundingBox();
    const eng::Rect top = table->getBoundingBox();
    const eng::Vec2 centre = start.center();
    EXPECT_LT(centre.y + 300 + start.size.height / 2, 736) << "the serve's toss stays in the picture";
    for (float across : {-200.0f, 0.0f, 90.0f, -80.0f})
        for (float up : {0.0f, 100.0f, 160.0f}) {
            const eng::Vec2 at{centre.x + across, centre.y + up};
            EXPECT_TRUE(top.contains(at)) << across << ", " << up;
        }
}

}  // namespace

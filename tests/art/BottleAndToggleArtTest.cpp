// The scene files of the bottle lock and the three toggle locks as their
// code finds them: every node it looks up, of the kind it takes, nothing
// but the inputs taking touches, each with a finger-sized patch; the
// bottles standing where the code stands them, the dolls turning about
// their own middles, and the screens sliding into the wall beside them.
#include "ArtFixture.h"

#include "engine/Widgets.h"

#include <algorithm>
#include <set>

namespace {

std::vector<std::string> numbered(const std::string& suffix = "") {
    std::vector<std::string> out;
    for (int k = 1; k <= 6; ++k) out.push_back(std::to_string(k) + suffix);
    return out;
}

struct View {
    const char* file;
    std::vector<std::string> hotspots;  // all that take touches, below "front"
    // Tap spots never offered at once: the racket is taken only once the
    // screens, and "obj" over them, are gone.
    std::set<std::pair<std::string, std::string>> apart;
};

const std::vector<View> kViews = {
    {"Fusuma.csb", {"1", "2", "3", "4", "5", "obj", "item"}, {{"item", "obj"}}},
    {"LeftDrawerInput.csb", numbered(), {}},
    {"RightDrawerInput.csb", numbered(), {}},
    {"BoxMeatBunInput.csb", numbered(), {}},
};

class LockArtTest : public ArtFixture, public ::testing::WithParamInterface<View> {};

TEST_P(LockArtTest, OnlyTheInputsTakeTouchesEachWithAFingerPatch) {
    const View& view = GetParam();
    CloseUp lock(view.file);
    ASSERT_NE(lock.front(), nullptr) << view.file;
    EXPECT_EQ(lock.front()->getContentSize().width, 640);
    EXPECT_EQ(lock.front()->getContentSize().height, 736);
    NodeList nodes;
    walk(lock.front(), "", nodes);
    EXPECT_EQ(touchablePaths(nodes), sorted(view.hotspots)) << view.file;

    const Apart apart = apartPairs(view.apart);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!touchable(nodes[i].second)) continue;
        EXPECT_TRUE(hasFreePatchApart(nodes, i, apart)) << nodes[i].first;
    }
    for (const auto& [path, node] : nodes) {
        if (auto* picture = dynamic_cast<eng::ImageView*>(node)) {
            EXPECT_FALSE(eng::Files::get().fullPath(picture->getFile()).empty()) << path << " " << picture->getFile();
        }
    }
}

void PrintTo(const View& view, std::ostream* out) { *out << view.file; }

INSTANTIATE_TEST_SUITE_P(Locks, LockArtTest, ::testing::ValuesIn(kViews), ByFile());

TEST_F(ArtFixture, TheBottlesStandWhereTheCodeStandsThemInTheirStartingOrder) {
    CloseUp lock("Fusuma.csb");
    ASSERT_NE(lock.front(), nullptr);
    const int start[] = {3, 1, 0, 2, 4};
    float left = -1;
    for (int k = 1; k <= 5; ++k) {
        auto* bottle = dynamic_cast<eng::ImageView*>(lock.widget(std::to_string(k)));
        ASSERT_NE(bottle, nullptr) << k;
        EXPECT_EQ(bottle->getTag(), start[k - 1]) << k;
        EXPECT_FLOAT_EQ(bottle->getPositionY(), 218) << k;
        EXPECT_FLOAT_EQ(bottle->getAnchorPoint().y, 0) << k;
        // Lifted a hundred points, a bottle still stands inside the frame.
        const eng::Rect r = bottle->getBoundingBox();
        EXPECT_LE(r.origin.y + r.size.height + 100, 736) << k;
        EXPECT_GT(r.origin.x, left) << "bottles " << k - 1 << " and " << k << " in order left to right";
        left = r.origin.x + r.size.width / 2;
    }
    for (const char* name : {"item", "left", "right", "obj"}) EXPECT_NE(lock.widget(name), nullptr) << name;
    EXPECT_FALSE(lock.widget("item")->isVisible());
}

// Slid open by most of its width, each screen leaves an edge in sight in
// the opening, and the rest of it goes under the wall beside the opening.
TEST_F(ArtFixture, TheScreensSlideOpenIntoTheWallBesideThem) {
    CloseUp lock("Fusuma.csb");
    ASSERT_NE(lock.front(), nullptr);
    const eng::Rect left = lock.widget("left")->getBoundingBox(), right = lock.widget("right")->getBoundingBox();
    const eng::Rect leftWall = lock.widget("pocket_left")->getBoundingBox();
    const eng::Rect rightWall = lock.widget("pocket_right")->getBoundingBox();
    const float leftEdge = left.maxX() - 0.88f * left.size.width;
    const float rightEdge = right.minX() + 0.88f * right.size.width;
    EXPECT_GT(leftEdge, leftWall.maxX() + 10) << "an edge of the left screen stays in sight";
    EXPECT_LT(leftEdge, leftWall.maxX() + 60);
    EXPECT_LT(rightEdge, rightWall.minX() - 10) << "an edge of the right screen stays in sight";
    EXPECT_GT(rightEdge, rightWall.minX() - 60);
    // The walls cover the screens' whole height, and nothing takes a tap on them.
    for (const eng::Rect* wall : {&leftWall, &rightWall}) {
        EXPECT_LE(wall->minY(), std::min(left.minY(), right.minY()));
        EXPECT_GE(wall->maxY(), std::max(left.maxY(), right.maxY()));
    }
    // Parted the crack of a held finger, the screens open on the racket.
    const eng::Rect racket = lock.widget("item")->getBoundingBox();
    EXPECT_LT(left.maxX() - 10, racket.center().x);
    EXPECT_GT(right.minX() + 10, racket.center().x);
}

TEST_F(ArtFixture, EachDollTurnsAboutItsOwnMiddleInsideItsButton) {
    CloseUp lock("RightDrawerInput.csb");
    ASSERT_NE(lock.front(), nullptr);
    for (int k = 1; k <= 6; ++k) {
        eng::Widget* button = lock.widget(std::to_string(k));
        ASSERT_NE(button, nullptr) << k;
        auto* doll = button->getChildByName<eng::ImageView>("obj");
        ASSERT_NE(doll, nullptr) << k;
        EXPECT_FLOAT_EQ(doll->getAnchorPoint().x, 0.5f) << k;
        EXPECT_FLOAT_EQ(doll->getAnchorPoint().y, 0.5f) << k;
        const eng::Rect inside{0, 0, button->getContentSize().width, button->getContentSize().height};
        const eng::Rect r = doll->getBoundingBox();
        EXPECT_TRUE(inside.contains({r.minX(), r.minY()}) && inside.contains({r.maxX(), r.maxY()})) << k;
    }
}

TEST_F(ArtFixture, TilesAreCellsToTintAndLanternsStartOutButThere) {
    CloseUp tiles("LeftDrawerInput.csb");
    ASSERT_NE(tiles.front(), nullptr);
    for (int k = 1; k <= 6; ++k) {
        eng::Widget* tile = tiles.widget(std::to_string(k));
        ASSERT_NE(tile, nullptr) << k;
        EXPECT_EQ(tile->getChildrenCount(), 1u) << k << ": the tile's picture, which takes the cell's tint";
        EXPECT_EQ(tile->getColor(), (eng::Color3B{255, 255, 255})) << k;
    }
    CloseUp lanterns("BoxMeatBunInput.csb");
    ASSERT_NE(lanterns.front(), nullptr);
    for (int k = 1; k <= 6; ++k) {
        eng::Widget* lantern = lanterns.widget(std::to_string(k));
        ASSERT_NE(lantern, nullptr) << k;
        EXPECT_TRUE(lantern->isVisible()) << k;
        EXPECT_EQ(lantern->getOpacity(), 0) << k;
    }
}

}  // namespace

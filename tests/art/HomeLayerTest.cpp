// The room's scene file as the room's code finds it: every node it looks
// up, in the state of a new game, and every hotspot reachable by a finger.
#include "ArtFixture.h"

#include "engine/Widgets.h"

#include <algorithm>
#include <set>

namespace {

// Every path the room's code looks up; the start column is what a new game
// shows before the room's rules first run (the rules then agree with it).
struct Expected {
    const char* path;
    bool visible;
};

const std::vector<Expected> kNodes = {
    {"front", true}, {"right", false}, {"back", false}, {"left", false},
    {"front/pc", false}, {"front/obj", false}, {"front/kaguya", false}, {"front/rabbit", true},
    {"front/rabbits", false}, {"front/balloon", true}, {"front/tv", true}, {"front/box", true},
    {"front/moon", false}, {"front/1", true}, {"front/1/1", true}, {"front/2", true}, {"front/2/1", true},
    {"front/2/2", true}, {"front/3", true}, {"front/3/1", true}, {"front/3/2", true}, {"front/3/3", true},
    {"front/4", true}, {"front/4/1", true}, {"front/4/2", true}, {"front/4/3", true}, {"front/4/4", true},
    {"right/open", true}, {"right/carrot", false}, {"right/rabbit", true}, {"right/rabbits", false},
    {"right/fusuma", true}, {"right/window", true}, {"right/obj", false}, {"right/bonus", false},
    {"back/door", true}, {"back/towel", false}, {"back/open", false}, {"back/item", false}, {"back/game", true},
    {"back/game1", false}, {"back/game2", false}, {"back/box", true}, {"back/fusuma", true},
    {"back/boxopen", false}, {"back/1", true}, {"back/2", true}, {"back/3", true}, {"back/4", true},
    {"back/5", true}, {"left/open", false}, {"left/box", false}, {"left/rice", false}, {"left/kaguya", false},
    {"left/track", false}, {"left/trackopen", false}, {"left/obj", false}, {"left/corn", false},
    {"left/left", true}, {"left/right", true}, {"left/ball", true}, {"left/fusuma", true},
    {"left/table", true}, {"left/bowl", true},
};

// The tap spots that open close-ups; nothing else in the room takes a touch.
const std::set<std::string> kHotspots = {
    "front/balloon", "front/obj", "front/tv", "front/box", "right/fusuma", "right/open", "right/window",
    "back/door", "back/game", "back/fusuma", "back/box", "left/table", "left/bowl", "left/track", "left/open",
};

}  // namespace

TEST_F(ArtFixture, EveryNodeOfTheRoomIsThereInItsStartingState) {
    for (const Expected& e : kNodes) {
        eng::Node* node = find(e.path);
        ASSERT_NE(node, nullptr) << e.path;
        EXPECT_EQ(node->isVisible(), e.visible) << e.path;
    }
    const std::vector<std::pair<const char*, int>> sides = {{"front", 0}, {"right", 640}, {"back", 1280}, {"left", 1920}};
    for (const auto& [name, x] : sides) {
        eng::Node* side = find(name);
        EXPECT_EQ(side->getPosition().x, x) << name;
        EXPECT_EQ(side->getContentSize().width, 640) << name;
        EXPECT_EQ(side->getContentSize().height, 736) << name;
    }
    // Transparent, yet there to be tapped, until the alcove's drawer opens.
    EXPECT_EQ(find("right/open")->getOpacity(), 0);
}

TEST_F(ArtFixture, PicturesTheCodeSwitchesAreReadyOnTheSearchPath) {
    // The bottles show the puzzle's starting order, each tagged with its colour.
    const std::vector<std::pair<std::string, int>> bottles = {
        {"fusuma_bottle3.png", 3}, {"fusuma_bottle4.png", 1}, {"fusuma_bottle1.png", 0},
        {"fusuma_bottle5.png", 2}, {"fusuma_bottle2.png", 4}};
    for (int i = 0; i < 5; ++i) {
        auto* bottle = dynamic_cast<eng::ImageView*>(find("back/" + std::to_string(i + 1)));
        ASSERT_NE(bottle, nullptr) << i + 1;
        EXPECT_EQ(bottle->getFile(), bottles[i].first);
        EXPECT_EQ(bottle->getTag(), bottles[i].second);
    }
    auto* cabinet = dynamic_cast<eng::ImageView*>(find("back/game"));
    auto* shelf = dynamic_cast<eng::ImageView*>(find("left/fusuma"));
    ASSERT_NE(cabinet, nullptr);
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(cabinet->getFile(), "fusuma200.png");
    EXPECT_EQ(shelf->getFile(), "fusuma100.png");
    // Every state's picture of one node has the node's size, so switching
    // pictures never moves or resizes the hotspot.
    for (int mask = 0; mask < 4; ++mask) {
        for (auto [node, set] : {std::pair{cabinet, 200}, std::pair{shelf, 100}}) {
            const std::string file = "fusuma" + std::to_string(set + mask) + ".png";
            const Picture p = readPicture(eng::Files::get().fullPath(file));
            ASSERT_GT(p.width, 0) << file;
            EXPECT_EQ(p.width, node->getContentSize().width) << file;
            EXPECT_EQ(p.height, node->getContentSize().height) << file;
        }
    }
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(eng::Files::get().fullPath("fusuma_bottle" + std::to_string(n) + ".png").empty()) << n;
    // A grid cell is a plain widget the code tints; its picture is white.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= r; ++c) {
            eng::Node* cell = find("front/" + std::to_string(r) + "/" + std::to_string(c));
            ASSERT_EQ(cell->getChildrenCount(), 1u);
            EXPECT_TRUE(dynamic_cast<eng::ImageView*>(cell->getChildren()[0]));
        }
}

TEST_F(ArtFixture, EveryHotspotHasAFingerSizedPatchThatNothingAboveCovers) {
    for (const char* sideName : {"front", "right", "back", "left"}) {
        std::vector<std::pair<std::string, eng::Node*>> nodes;
        walk(find(sideName), sideName, nodes);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (!touchable(nodes[i].second)) continue;
            EXPECT_TRUE(hasFreePatch(nodes, i)) << nodes[i].first << " has no free " << kFinger << " x " << kFinger << " patch";
        }
    }
}

TEST_F(ArtFixture, OnlyTheTapSpotsTakeTouches) {
    std::vector<std::pair<std::string, eng::Node*>> nodes;
    walk(room, "", nodes);
    std::set<std::string> found;
    for (const auto& [path, node] : nodes) {
        if (touchable(node)) {
            EXPECT_TRUE(kHotspots.count(path)) << path << " is a decoration but takes touches";
            found.insert(path);
        }
    }
    EXPECT_EQ(found, kHotspots);
}

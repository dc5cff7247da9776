// The exit door's two close-ups as their code finds them: the nodes it
// looks up in their starting states, tap spots a finger can hit on the
// things they stand for, and just the two pictures of the key turning.
#include "ArtFixture.h"

#include "engine/Widgets.h"

#include <string>
#include <vector>

namespace {

struct Expected {
    const char* file;
    const char* name;
    bool picture;  // an image view (a rendered state), else a panel
    bool visible;
    int opacity;
    bool touch;
};

const std::vector<Expected> kNodes = {
    // Tappable though transparent: the first tap after the key turned opens the door.
    {"Tobira.csb", "open", true, true, 0, true},
    {"Tobira.csb", "input", false, true, 255, true},
    // Shown by the code only after the first escape.
    {"Tobira.csb", "bonus", true, false, 255, true},
    {"TobiraHole.csb", "obj", false, true, 255, true},
    {"TobiraHole.csb", "action_1", true, false, 255, false},
    {"TobiraHole.csb", "action_2", true, false, 255, false},
};

bool contains(const eng::Rect& outer, const eng::Rect& inner) {
    return inner.minX() >= outer.minX() && inner.minY() >= outer.minY() && inner.maxX() <= outer.maxX() &&
           inner.maxY() <= outer.maxY();
}

int indexOf(eng::Node* parent, eng::Node* child) {
    const auto& children = parent->getChildren();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i] == child) return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST_F(ArtFixture, TheExitDoorsCloseUpsStartAsTheirCodeExpects) {
    for (const Expected& e : kNodes) {
        CloseUp view(e.file);
        ASSERT_NE(view.front(), nullptr) << e.file;
        EXPECT_EQ(view.front()->getContentSize().width, 640) << e.file;
        EXPECT_EQ(view.front()->getContentSize().height, 736) << e.file;
        eng::Widget* node = view.widget(e.name);
        ASSERT_NE(node, nullptr) << e.file << " " << e.name;
        auto* picture = dynamic_cast<eng::ImageView*>(node);
        EXPECT_EQ(picture != nullptr, e.picture) << e.name;
        if (picture) {
            EXPECT_FALSE(eng::Files::get().fullPath(picture->getFile()).empty()) << e.name;
        }
        EXPECT_EQ(node->isVisible(), e.visible) << e.name;
        EXPECT_EQ(node->getOpacity(), e.opacity) << e.name;
        EXPECT_EQ(node->isTouchEnabled(), e.touch) << e.name;
        if (e.touch) {
            EXPECT_GE(node->getContentSize().width, 64) << e.name;
            EXPECT_GE(node->getContentSize().height, 64) << e.name;
        }
    }
}

TEST_F(ArtFixture, TheLockStaysTappableOnTheDoorItOpens) {
    CloseUp door("Tobira.csb");
    ASSERT_NE(door.front(), nullptr);
    eng::Widget* open = door.widget("open");
    eng::Widget* input = door.widget("input");
    ASSERT_TRUE(open && input);
    // The open door's picture covers the shut door, lock and all, and the
    // lock is drawn above it so that taps on the lock reach the lock.
    EXPECT_TRUE(contains(open->getBoundingBox(), input->getBoundingBox()));
    EXPECT_GT(indexOf(door.front(), input), indexOf(door.front(), open));
    // The lock's close-up taps where its own key goes in.
    CloseUp hole("TobiraHole.csb");
    ASSERT_NE(hole.front(), nullptr);
    eng::Widget* obj = hole.widget("obj");
    eng::Widget* key = hole.widget("action_1");
    ASSERT_TRUE(obj && key);
    const eng::Rect k = key->getBoundingBox();
    EXPECT_TRUE(obj->getBoundingBox().contains({k.origin.x + k.size.width / 2, k.origin.y + k.size.height / 2}));
}

TEST_F(ArtFixture, TheLockPlaysExactlyTwoPictures) {
    // Input waits two seconds for each numbered picture: two last until the
    // close-up closes itself, and each more would only freeze input longer.
    CloseUp hole("TobiraHole.csb");
    ASSERT_NE(hole.front(), nullptr);
    int numbered = 0;
    while (hole.front()->getChildByName("action_" + std::to_string(numbered + 1))) ++numbered;
    EXPECT_EQ(numbered, 2);
    CloseUp door("Tobira.csb");
    ASSERT_NE(door.front(), nullptr);
    EXPECT_EQ(door.front()->getChildByName("action_1"), nullptr);
}

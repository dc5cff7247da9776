// The scene files of the cargo box, the princess's door and box, the rice
// cooker and the small door as their code finds them: every input in its
// starting state and of the kind the code takes it as, each a finger can
// hit, nothing else taking touches, and pictures where the code expects
// them (the box's four icons one size, each counter's buns inside it).
#include "ArtFixture.h"

#include "engine/Widgets.h"

#include <map>
#include <set>

namespace {

enum class Kind { Button, Image, Text, Panel };

Kind kindOf(const eng::Node* node) {
    if (dynamic_cast<const eng::Button*>(node)) return Kind::Button;
    if (dynamic_cast<const eng::ImageView*>(node)) return Kind::Image;
    if (dynamic_cast<const eng::Text*>(node)) return Kind::Text;
    return Kind::Panel;
}

struct Expected {
    const char* path;
    Kind kind;
    bool visible;
    bool touch;
};

std::vector<Expected> numbered(int count, Kind kind) {
    static const char* names[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    std::vector<Expected> out;
    for (int k = 0; k < count; ++k) out.push_back({names[k], kind, true, true});
    return out;
}

std::vector<Expected> counters() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> p;
        for (int k = 1; k <= 4; ++k)
            for (int j = 1; j <= 4; ++j) p.push_back(std::to_string(k) + "/" + std::to_string(j));
        return p;
    }();
    std::vector<Expected> out = numbered(4, Kind::Panel);
    for (const std::string& p : paths) out.push_back({p.c_str(), Kind::Image, false, false});  // no buns at the start
    return out;
}

const std::map<std::string, std::vector<Expected>>& locks() {
    static const std::map<std::string, std::vector<Expected>> all = [] {
        std::map<std::string, std::vector<Expected>> m;
        m["CarrierInput.csb"] = numbered(2, Kind::Button);
        m["KaguyaDoorInput.csb"] = numbered(9, Kind::Image);
        m["KaguyaDoorInput.csb"].push_back({"label", Kind::Text, true, false});
        m["RiceCookerInput.csb"] = numbered(5, Kind::Button);
        m["KaguyaBoxInput.csb"] = numbered(4, Kind::Image);
        m["SmallDoorInput.csb"] = counters();
        return m;
    }();
    return all;
}

}  // namespace

TEST_F(ArtFixture, EachLockHoldsItsInputsInTheirStartingState) {
    for (const auto& [file, expected] : locks()) {
        CloseUp view(file);
        ASSERT_NE(view.front(), nullptr) << file;
        EXPECT_EQ(view.front()->getContentSize().width, 640) << file;
        EXPECT_EQ(view.front()->getContentSize().height, 736) << file;
        std::set<std::string> inputs;
        for (const Expected& e : expected) {
            eng::Node* node = nodeAt(view.front(), e.path);
            ASSERT_NE(node, nullptr) << file << " " << e.path;
            EXPECT_EQ(kindOf(node), e.kind) << file << " " << e.path;
            EXPECT_EQ(node->isVisible(), e.visible) << file << " " << e.path;
            EXPECT_EQ(touchable(node), e.touch) << file << " " << e.path;
            if (e.touch) inputs.insert(e.path);
        }
        NodeList nodes;
        walk(view.front(), "", nodes);
        std::map<std::string, std::string> pictureOwner;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const auto& [path, node] = nodes[i];
            if (touchable(node)) {
                EXPECT_TRUE(inputs.count(path)) << file << " " << path << " is a decoration but takes touches";
                EXPECT_TRUE(hasFreePatch(nodes, i)) << file << " " << path << " has no free finger-sized patch";
            }
            const auto* picture = dynamic_cast<const eng::ImageView*>(node);
            if (!picture) continue;
            EXPECT_FALSE(eng::Files::get().fullPath(picture->getFile()).empty()) << file << " " << path;
            // A picture of a state belongs to one node; only the princess's
            // box shares its icons between its cells.
            const bool shared = file == "KaguyaBoxInput.csb";
            const auto [owner, fresh] = pictureOwner.emplace(picture->getFile(), path);
            EXPECT_TRUE(fresh || shared) << file << ": " << path << " and " << owner->second << " share "
                                         << picture->getFile();
        }
    }
}

TEST_F(ArtFixture, TheCellsAndCountersKeepTheirPicturesInPlace) {
    // Each icon fills the cell the same way, so stepping a cell through
    // them never moves or resizes it.
    const Picture gray = readPicture(eng::Files::get().fullPath("kaguyaBoxInput_button_gray.png"));
    ASSERT_GT(gray.width, 0);
    for (const char* icon : {"kaguyaBoxInput_button.png", "kaguyaBoxInput_right.png", "kaguyaBoxInput_left.png"}) {
        const Picture p = readPicture(eng::Files::get().fullPath(icon));
        EXPECT_EQ(p.width, gray.width) << icon;
        EXPECT_EQ(p.height, gray.height) << icon;
    }
    CloseUp box("KaguyaBoxInput.csb");
    ASSERT_NE(box.front(), nullptr);
    for (const char* cell : {"1", "2", "3", "4"}) {
        auto* picture = dynamic_cast<eng::ImageView*>(box.front()->getChildByName(cell));
        ASSERT_NE(picture, nullptr) << cell;
        EXPECT_EQ(picture->getFile(), "kaguyaBoxInput_button_gray.png") << cell;
        EXPECT_EQ(picture->getTag(), 0) << cell;
    }
    // A counter's buns lie inside it, bottom up: its marks are placed from
    // its own corner.
    CloseUp door("SmallDoorInput.csb");
    ASSERT_NE(door.front(), nullptr);
    for (int k = 1; k <= 4; ++k) {
        eng::Node* counter = door.front()->getChildByName(std::to_string(k));
        ASSERT_NE(counter, nullptr) << k;
        const eng::Rect inside{0, 0, counter->getContentSize().width, counter->getContentSize().height};
        float below = -1;
        for (int j = 1; j <= 4; ++j) {
            eng::Node* bun = counter->getChildByName(std::to_string(j));
            ASSERT_NE(bun, nullptr) << k << "/" << j;
            const eng::Vec2 centre = bun->getBoundingBox().center();
            EXPECT_TRUE(inside.contains(centre)) << k << "/" << j;
            EXPECT_GT(centre.y, below) << k << "/" << j;
            below = centre.y;
        }
    }
}

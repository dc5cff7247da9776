// The low table's and the balloon's scene files as their code finds them:
// the nodes it looks up in their starting states, the sushi's pictures by
// their tags, nothing but the tap spots taking touches, and every tap spot
// keeping a finger's patch from whatever can be shown above it at once.
#include "ArtFixture.h"

#include "engine/Scene.h"
#include "engine/Widgets.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct View {
    const char* file;
    std::vector<std::string> hotspots;  // every node that takes touches, shown at the start
    std::vector<std::string> hidden;    // hidden at the start, touchable once shown
};

std::vector<std::string> numbered(const std::string& prefix) {
    std::vector<std::string> out;
    for (int i = 1; i <= 6; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

const std::vector<View> kViews = {
    {"Table.csb", {"obj", "liquor"}, {}},
    {"Tv.csb", {}, {}},
    {"Sushi.csb", numbered(""), [] {
         auto pictures = numbered("lifted");
         pictures.push_back("bonus");
         return pictures;
     }()},
    {"Balloon.csb", {"obj"}, {}},
};

// The moments of play that show hidden spots: one lifted fish at a time,
// or, once the fish no longer lift, the rabbit.
std::vector<std::vector<std::string>> moments(const View& view) {
    std::vector<std::vector<std::string>> out{{}};
    for (const std::string& name : view.hidden) out.push_back({name});
    return out;
}

// A lifted fish lies over its own fish and takes its taps, to the same end.
bool standsFor(const std::string& above, const std::string& below) { return above == "lifted" + below; }

class LowTableArtTest : public ArtFixture, public ::testing::WithParamInterface<View> {};

TEST_P(LowTableArtTest, NodesTouchesAndFingerPatches) {
    const View& view = GetParam();
    CloseUp scene(view.file);
    ASSERT_NE(scene.front(), nullptr) << view.file;
    EXPECT_EQ(scene.front()->getContentSize().width, 640);
    EXPECT_EQ(scene.front()->getContentSize().height, 736);

    std::vector<std::string> touched, expected = view.hotspots;
    expected.insert(expected.end(), view.hidden.begin(), view.hidden.end());
    std::vector<std::pair<std::string, eng::Widget*>> spots;
    for (eng::Node* child : scene.front()->getChildren()) {
        if (!touchable(child)) continue;
        touched.push_back(child->getName());
        spots.emplace_back(child->getName(), static_cast<eng::Widget*>(child));
    }
    std::sort(touched.begin(), touched.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(touched, expected) << view.file;
    for (const std::string& name : view.hotspots) EXPECT_TRUE(scene.widget(name)->isVisible()) << name;
    for (const std::string& name : view.hidden) EXPECT_FALSE(scene.widget(name)->isVisible()) << name;

    for (const auto& moment : moments(view)) {
        auto shown = [&](const std::string& name) {
            return std::find(view.hotspots.begin(), view.hotspots.end(), name) != view.hotspots.end() ||
                   std::find(moment.begin(), moment.end(), name) != moment.end();
        };
        for (std::size_t i = 0; i < spots.size(); ++i) {
            if (!shown(spots[i].first)) continue;
            std::vector<eng::Rect> above;
            for (std::size_t j = i + 1; j < spots.size(); ++j)
                if (shown(spots[j].first) && !standsFor(spots[j].first, spots[i].first))
                    above.push_back(spots[j].second->getBoundingBox());
            EXPECT_TRUE(hasFreeFingerPatch(spots[i].second->getBoundingBox(), above))
                << view.file << ": " << spots[i].first << " has no free " << kFinger << " x " << kFinger << " patch"
                << (moment.empty() ? "" : " while " + moment.front() + " shows");
        }
    }
}

void PrintTo(const View& view, std::ostream* out) { *out << view.file; }

INSTANTIATE_TEST_SUITE_P(LowTable, LowTableArtTest, ::testing::ValuesIn(kViews), ByFile());

}  // namespace

// Each fish has its lifted picture by tag, over the fish: the picture is
// what a tap on the lifted fish reaches, and it shows where the fish lies.
TEST_F(ArtFixture, EachFishHasItsLiftedPictureAboveIt) {
    CloseUp sushi("Sushi.csb");
    ASSERT_NE(sushi.front(), nullptr);
    const auto& children = sushi.front()->getChildren();
    auto indexOf = [&](const eng::Node* n) { return std::find(children.begin(), children.end(), n) - children.begin(); };
    for (int i = 1; i <= 6; ++i) {
        eng::Widget* fish = sushi.widget(std::to_string(i));
        auto* picture = dynamic_cast<eng::ImageView*>(sushi.front()->getChildByTag(i));
        ASSERT_TRUE(fish && picture) << i;
        EXPECT_EQ(fish->getTag(), -1) << "only the pictures carry tags";
        EXPECT_FALSE(eng::Files::get().fullPath(picture->getFile()).empty()) << i;
        EXPECT_GT(indexOf(picture), indexOf(fish)) << i;
        const eng::Rect f = fish->getBoundingBox();
        EXPECT_TRUE(picture->getBoundingBox().contains(f.center())) << i;
        if (i > 1) {
            EXPECT_GT(f.minX(), sushi.widget(std::to_string(i - 1))->getBoundingBox().minX()) << "left to right";
        }
    }
}

// The shot's dark veil: a colour layer over the whole close-up, unseen at
// first, taking no touches, so that the balloon stays the one thing to tap.
TEST_F(ArtFixture, TheBalloonsVeilStartsTransparentOverTheWholeView) {
    CloseUp balloon("Balloon.csb");
    ASSERT_NE(balloon.front(), nullptr);
    auto* black = dynamic_cast<eng::ColorLayer*>(balloon.front()->getChildByName("black"));
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->getOpacity(), 0);
    EXPECT_TRUE(black->isVisible());
    EXPECT_EQ(black->getContentSize().width, 640);
    EXPECT_EQ(black->getContentSize().height, 736);
    auto* obj = dynamic_cast<eng::ImageView*>(balloon.widget("obj"));
    ASSERT_NE(obj, nullptr) << "the balloon is a picture of its own, so that it can vanish";
    EXPECT_EQ(obj->getOpacity(), 255);
}

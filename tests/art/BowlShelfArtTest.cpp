// The bowl shelf's scene files as their code finds them: every spot it
// looks up, each with a finger's patch where it can be tapped; the panels
// standing where the code moves them, the one tagged 2 over the one tagged
// 1, covering the seal and the fan shut and rattled, and uncovering each
// when only its own panel is open; the bowl's sparkle an emitter; and the
// target's picture showing the arrows in the rings of the laptop's code.
#include "ArtFixture.h"

#include "CloseUps/BowlShelf/BowlView.h"
#include "CloseUps/Panels/PcInput.h"

#include "engine/Particles.h"
#include "engine/Widgets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace {

bool inside(const eng::Rect& inner, const eng::Rect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

eng::Widget* tagged(eng::Node* front, int tag) { return dynamic_cast<eng::Widget*>(front->getChildByTag(tag)); }

TEST_F(ArtFixture, TheShelfsSpotsAndPanels) {
    CloseUp shelf(BowlView::LAYER_NAME);
    ASSERT_NE(shelf.front(), nullptr);
    eng::Node* front = shelf.front();
    EXPECT_EQ(front->getContentSize().width, 640);
    EXPECT_EQ(front->getContentSize().height, 736);
    NodeList nodes;
    walk(front, "", nodes);
    EXPECT_EQ(touchablePaths(nodes), (std::vector<std::string>{"1", "2", "bowl", "input1", "input2", "obj", "panel1", "panel2"}));
    for (const char* spot : {"1", "2", "bowl", "input1", "input2", "obj"}) {
        eng::Widget* w = shelf.widget(spot);
        ASSERT_NE(w, nullptr) << spot;
        EXPECT_TRUE(w->isVisible()) << spot;
        EXPECT_GE(w->getContentSize().width, kFinger) << spot;
        EXPECT_GE(w->getContentSize().height, kFinger) << spot;
    }

    // The panels, found by their tags, where the code moves them.
    eng::Widget* first = tagged(front, 1);
    eng::Widget* second = tagged(front, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getAnchorPoint().x, 0) << "the first slides left";
    EXPECT_EQ(second->getAnchorPoint().x, 1) << "the second slides right";
    for (eng::Widget* p : {first, second}) {
        EXPECT_EQ(p->getPositionX(), BowlView::SHUT_X);
        EXPECT_EQ(p->getPositionY(), 0);
        EXPECT_EQ(p->getContentSize().width, BowlView::SHUT_X - BowlView::FIRST_OPEN_X);
        EXPECT_EQ(p->getContentSize().width, BowlView::SECOND_OPEN_X - BowlView::SHUT_X);
    }
    const auto order = [&](const eng::Node* n) {
        return std::find_if(nodes.begin(), nodes.end(), [n](const auto& e) { return e.second == n; }) - nodes.begin();
    };
    EXPECT_GT(order(second), order(first)) << "the panel tagged 2 is drawn over the one tagged 1";

    // Shut, and while they rattle, the panels cover the seal and the fan.
    eng::Widget* seal = shelf.widget("1");
    eng::Widget* fan = shelf.widget("2");
    for (float give : {0.0f, BowlView::RATTLE}) {
        second->setPositionX(BowlView::SHUT_X + give);
        first->setPositionX(BowlView::SHUT_X - give);
        EXPECT_TRUE(inside(seal->getBoundingBox(), second->getBoundingBox())) << give;
        EXPECT_TRUE(inside(fan->getBoundingBox(), first->getBoundingBox())) << give;
    }
    // Each open alone, as its solved lock leaves it, uncovers its own.
    const std::pair<float, float> alone[] = {{BowlView::FIRST_OPEN_X, BowlView::SHUT_X},
                                             {BowlView::SHUT_X, BowlView::SECOND_OPEN_X}};
    for (const auto& [x1, x2] : alone) {
        first->setPositionX(x1);
        second->setPositionX(x2);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const bool reachable = nodes[i].second == (x1 == BowlView::SHUT_X ? seal : fan) ||
                                   (touchable(nodes[i].second) && nodes[i].first.rfind("panel", 0) != 0 &&
                                    nodes[i].second != seal && nodes[i].second != fan);
            if (reachable) {
                EXPECT_TRUE(hasFreePatch(nodes, i)) << nodes[i].first << " with the panels at " << x1 << ", " << x2;
            }
        }
    }
}

TEST_F(ArtFixture, TheBowlsCoinAndItsSparkle) {
    CloseUp bowl("Bowl.csb");
    ASSERT_NE(bowl.front(), nullptr);
    eng::Widget* coin = bowl.widget("item");
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->isTouchEnabled());
    EXPECT_GE(coin->getContentSize().width, kFinger);
    EXPECT_GE(coin->getContentSize().height, kFinger);
    auto* sparkle = dynamic_cast<eng::ParticleSystem*>(bowl.front()->getChildByName("particle"));
    ASSERT_NE(sparkle, nullptr);
    EXPECT_TRUE(sparkle->isLoaded());
    EXPECT_TRUE(coin->getBoundingBox().contains(sparkle->getPosition())) << "it glints on the coin";
}

TEST_F(ArtFixture, TheTargetShowsTheLaptopsCode) {
    const Picture target = readPicture(eng::Files::get().fullPath("target_ex.JPG"));
    EXPECT_EQ(target.width, 640);
    EXPECT_EQ(target.height, 736);
    // The rings the model's arrows struck, dial by dial, as the exporter
    // read them when it drew the picture.
    std::ifstream in(std::string(TOVRIN_RESOURCE_ROOT) + "/art/room/renders/TargetEx/checks.json");
    ASSERT_TRUE(in.good());
    const nlohmann::json checks = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(checks.contains("facts"));
    EXPECT_EQ(checks["facts"]["rings"].get<std::vector<int>>(), PcInput::CORRECT_PASSWORDS);
}

}  // namespace

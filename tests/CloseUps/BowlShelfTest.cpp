// The bowl shelf on the real play screen: a locked panel only rattles and
// keeps what it covers; a solved lock leaves its own panel open whatever
// the panels showed; the right lock is reached only while both panels are
// shut; the target comes close only through the binoculars; and the bowl's
// coin glints until it is taken.
#include "CloseUps/BowlShelf/Bowl.h"
#include "CloseUps/BowlShelf/BowlView.h"
#include "CloseUps/Panels/LeftDrawerInput.h"
#include "CloseUps/Panels/PanelEntries.h"
#include "CloseUps/Panels/RightDrawerInput.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "Scenes/ItemViewLayer.h"
#include "support/GameFixture.h"

#include "engine/Particles.h"
#include "engine/Widgets.h"

#include <algorithm>

namespace {

using PM = ProgressManager;
using IM = ItemManager;

// Shared steps for the shelf tests. Each test opens the view through start, acts on named nodes,
// lets time pass with seconds, and then compares panel positions, the saved mask and the items
// taken.
class BowlShelfTest : public GameFixture {
protected:
    // Opens the shelf with the given progress, held items and panel mask. The 0.3 seconds spent
    // here count towards any delay the view starts on opening, and the closing sounds() call
    // discards what was played so far, so a later heard reports just what the test caused.
    BowlView* start(const std::vector<PM::ConditionType>& done = {}, const std::vector<int>& held = {}, int mask = 0) {
        game = startPlay(held, done);
        // The mask has to be in place before the view is created, because a test that passes one
        // expects the shelf to start from it.
        PM::getInstance()->setFusumaValue(PM::BOWL_VIEW, mask);
        auto* view = openOnTop<BowlView>(game);
        seconds(0.3);
        sounds();
        return view;
    }
    // Panel 1 is the right one and panel 2 the left. The result is null if the node is not a
    // widget.
    static eng::Widget* panel(ObjectLayer* view, int k) {
        return dynamic_cast<eng::Widget*>(node(view, "panel" + std::to_string(k)));
    }
    // The saved state of both panels as bits: 1 when panel 1 stands open, 2 when panel 2 does. So
    // 0 is both shut and 3 both open.
    static int mask() { return PM::getInstance()->getFusumaVlaue(PM::BOWL_VIEW); }
    // Converts two opposite corners to world space and takes their difference, so scaling by
    // parent nodes is counted. It holds for nodes that are neither rotated nor mirrored.
    static eng::Rect onScreen(const eng::Node* n) {
        const eng::Size s = n->getContentSize();
        const eng::Vec2 a = n->convertToWorldSpace({0, 0}), b = n->convertToWorldSpace({s.width, s.height});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    // Edges that coincide still count as inside.
    static bool inside(const eng::Rect& inner, const eng::Rect& outer) {
        return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
               inner.maxY() <= outer.maxY();
    }
    // Waits for the item view to appear, closes it and waits again, so none is left over the shelf
    // for the next step. If no view came up it just passes the time, and the caller's isGet check
    // reports the miss.
    void takeItemView() {
        seconds(0.5);
        if (ItemViewLayer::current()) ItemViewLayer::current()->close();
        seconds(0.5);
    }
    // Reading the sounds also empties the record, so a second call sees only what was played since
    // the first. As a member, it hides the two-argument heard inside this class.
    bool heard(const std::string& sound) {
        const auto played = sounds();
        return std::find(played.begin(), played.end(), sound) != played.end();
    }
};

// Each panel with what it covers: the seal behind the left panel (tag 2),
// which gives towards the right, the fan behind the right one (tag 1),
// which gives towards the left.
struct Covered {
    int panel;
    // The numbers cross over: panel 1 covers spot "2", and panel 2 covers spot "1".
    const char* spot;
    int item;
    // The panel's x while the finger is down, 10 to one side of the shut position at 320: 310 for
    // panel 1, 330 for panel 2.
    float rattled;
};

TEST_F(BowlShelfTest, ALockedPanelRattlesBackAndKeepsWhatItCovers) {
    BowlView* view = start();
    for (const Covered& c : {Covered{1, "2", IM::UCHIWA, 310}, Covered{2, "1", IM::HANKO, 330}}) {
        SCOPED_TRACE(c.spot);
        eng::Widget* p = panel(view, c.panel);
        eng::Node* thing = node(view, c.spot);
        // The finger goes down where the covered thing lies, not at the panel's centre, so a panel
        // that let touches through would give the item away.
        const eng::Vec2 at = centreOf(thing);
        EXPECT_TRUE(inside(onScreen(thing), onScreen(p))) << "shut, it hides the thing";
        down(at);
        // The shifted position has to be read before the finger lifts, since letting go puts the
        // panel back at SHUT_X.
        frames(1);
        EXPECT_EQ(p->getPositionX(), c.rattled);
        EXPECT_TRUE(inside(onScreen(thing), onScreen(p))) << "it hides the thing while it rattles too";
        up(at);
        frames(1);
        EXPECT_EQ(p->getPositionX(), BowlView::SHUT_X);
        EXPECT_EQ(p->getTag(), BowlView::SHUT);
        seconds(0.5);
        EXPECT_FALSE(IM::getInstance()->isGet(c.item)) << "the tap was the panel's";
        EXPECT_EQ(mask(), 0);
        EXPECT_FALSE(heard(SoundManager::fileName::DRAWER_OPEN));
    }
}

TEST_F(BowlShelfTest, TheLeftLockSolvedSlidesItsPanelOpenOnTheSeal) {
    BowlView* view = start();
    tapNode(view, "input1");
    seconds(0.3);
    ObjectLayer* lock = top();
    ASSERT_NE(dynamic_cast<LeftDrawerInput*>(lock), nullptr);
    for (int k : {2, 4, 5, 6}) tapNode(lock, std::to_string(k));
    seconds(3);
    ASSERT_EQ(top(), view) << "the open lock leaves";
    EXPECT_TRUE(PM::getInstance()->isComplete(PM::LEFT_DRAWER_OPENED));
    EXPECT_FALSE(node(view, "input1")->isVisible());
    // Extra time for the slide, which has to be over before the exact positions are compared.
    seconds(0.5);
    EXPECT_EQ(panel(view, 2)->getPositionX(), BowlView::SECOND_OPEN_X);
    EXPECT_EQ(panel(view, 1)->getPositionX(), BowlView::SHUT_X);
    EXPECT_EQ(mask(), 2);
    EXPECT_TRUE(heard(SoundManager::fileName::DRAWER_OPEN));
    // Spot "1" lies behind panel 2, so this tap reaches the seal only now that the panel has slid
    // away.
    tapNode(view, "1");
    takeItemView();
    EXPECT_TRUE(IM::getInstance()->isGet(IM::HANKO));
}

// Whatever the panels showed, the lock just solved leaves its own panel
// open and the other shut, once.
struct Solve {
    const char* name;
    // Holds the solved flag of the lock under test without its matching opened flag. That is the
    // state in which the view still has the opening to carry out.
    std::vector<PM::ConditionType> done;
    int maskBefore;
    float first, second;  // where the panels end
    int maskAfter;
    const char* spot;     // what can then be taken
    int item;
    const char* lock;     // the lock solved, now gone
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Solve.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Solve& s, std::ostream* out) { *out << s.name; }

// WithParamInterface adds just the parameter. TestWithParam would bring in a second Test base
// beside the one the fixture already has.
class SolvingALock : public BowlShelfTest, public ::testing::WithParamInterface<Solve> {};

TEST_P(SolvingALock, LeavesOnlyItsOwnPanelOpen) {
    const Solve& s = GetParam();
    BowlView* view = start(s.done, {}, s.maskBefore);
    // With the 0.3 seconds from start this makes 0.8, still short of the one-second delay. The
    // next 0.4 lead to 1.2, past it, and the last 0.5 let the slide finish.
    seconds(0.5);
    EXPECT_EQ(mask(), s.maskBefore) << "a second passes before it opens";
    seconds(0.4);
    seconds(0.5);
    EXPECT_EQ(panel(view, 1)->getPositionX(), s.first);
    EXPECT_EQ(panel(view, 2)->getPositionX(), s.second);
    EXPECT_EQ(mask(), s.maskAfter);
    EXPECT_TRUE(heard(SoundManager::fileName::DRAWER_OPEN));
    EXPECT_FALSE(node(view, s.lock)->isVisible());
    tapNode(view, s.spot);
    takeItemView();
    EXPECT_TRUE(IM::getInstance()->isGet(s.item));

    // Back and in again: the follow-up has run, the panels stay.
    back();
    view = openOnTop<BowlView>(game);
    // Longer than the one-second delay, so an opening that ran a second time would have changed
    // the mask or the positions by now.
    seconds(1.5);
    EXPECT_EQ(mask(), s.maskAfter);
    EXPECT_EQ(panel(view, 1)->getPositionX(), s.first);
    EXPECT_EQ(panel(view, 2)->getPositionX(), s.second);
}

// In the second case the left panel starts open with mask 2. Solving the right lock brings panel 2
// back to 320 and sends panel 1 to 43, so the mask becomes 1, not 3. The third case mirrors this,
// from 1 to 2. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    BowlShelf, SolvingALock,
    ::testing::Values(
        Solve{"RightFromBothShut", {PM::RIGHT_DRAWER_INPUT_SOLVED}, 0, 43, 320, 1, "2", IM::UCHIWA, "input2"},
        Solve{"RightWithTheLeftOpen",
              {PM::LEFT_DRAWER_INPUT_SOLVED, PM::LEFT_DRAWER_OPENED, PM::RIGHT_DRAWER_INPUT_SOLVED}, 2, 43, 320, 1, "2",
              IM::UCHIWA, "input2"},
        Solve{"LeftWithTheRightOpen",
              {PM::RIGHT_DRAWER_INPUT_SOLVED, PM::RIGHT_DRAWER_OPENED, PM::LEFT_DRAWER_INPUT_SOLVED}, 1, 320, 597, 2, "1",
              IM::HANKO, "input1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both left-lock flags are set, so no delayed opening is pending and the shelf starts with mask 0,
// both panels shut.
TEST_F(BowlShelfTest, TheRightLockTakesTapsOnlyWhileBothPanelsAreShut) {
    // The left lock is open; the right one is not.
    BowlView* view = start({PM::LEFT_DRAWER_INPUT_SOLVED, PM::LEFT_DRAWER_OPENED, PM::RACKET_USED});
    eng::Node* rightLock = node(view, "input2");
    ASSERT_TRUE(rightLock->isVisible());
    tapNode(view, "input2");
    seconds(0.3);
    EXPECT_NE(dynamic_cast<RightDrawerInput*>(top()), nullptr) << "both shut";
    back();
    ASSERT_EQ(top(), view);

    // The unlocked panel slides open and shut at each tap.
    const eng::Vec2 leftPanel = centreOf(panel(view, 2));
    tap(leftPanel);
    seconds(0.4);
    EXPECT_NEAR(panel(view, 2)->getPositionX(), BowlView::SECOND_OPEN_X, 0.01);
    EXPECT_EQ(mask(), 2);
    EXPECT_TRUE(heard(SoundManager::fileName::DRAWER_OPEN));
    tapNode(view, "input2");
    seconds(0.3);
    EXPECT_EQ(top(), view) << "the left panel is open";
    // Two layers are the room and the shelf. A tap that fell through to the room could have opened
    // another one.
    EXPECT_EQ(game->getObjectLayers().size(), 2u) << "nor did the tap reach the room";

    // The centre is worked out afresh because the panel has moved; leftPanel still holds the point
    // where it stood when shut.
    tap(centreOf(panel(view, 2)));
    seconds(0.4);
    EXPECT_NEAR(panel(view, 2)->getPositionX(), BowlView::SHUT_X, 0.01);
    EXPECT_EQ(mask(), 0);
    tapNode(view, "input2");
    seconds(0.3);
    EXPECT_NE(dynamic_cast<RightDrawerInput*>(top()), nullptr) << "shut again";
}

TEST_F(BowlShelfTest, BothUnlockedEachTapTogglesOnePanel) {
    const std::vector<PM::ConditionType> all = {PM::LEFT_DRAWER_INPUT_SOLVED, PM::LEFT_DRAWER_OPENED,
                                                PM::RIGHT_DRAWER_INPUT_SOLVED, PM::RIGHT_DRAWER_OPENED};
    BowlView* view = start(all);
    // (the panel tapped, the mask after): every mask is reached, and each
    // open panel can be shut again, the right one from behind the left.
    const std::pair<int, int> steps[] = {{1, 1}, {2, 3}, {1, 2}, {2, 0}};
    // Each tap flips one bit and leaves the other alone: 0 to 1, then 3, then 2, then back to 0.
    // The order matters, since each expected mask builds on the step before.
    for (const auto& [k, after] : steps) {
        eng::Widget* p = panel(view, k);
        tap(centreOf(p));
        seconds(0.4);
        EXPECT_EQ(mask(), after) << "panel " << k;
    }
    EXPECT_NEAR(panel(view, 1)->getPositionX(), BowlView::SHUT_X, 0.01);
    EXPECT_NEAR(panel(view, 2)->getPositionX(), BowlView::SHUT_X, 0.01);
}

// The mochi is held as well, to show that having some item selected is not enough.
TEST_F(BowlShelfTest, TheTargetComesCloseOnlyThroughTheBinoculars) {
    BowlView* view = start({}, {IM::BINOCULARS, IM::MOCHI});
    tapNode(view, "obj");
    seconds(0.3);
    EXPECT_EQ(top(), view) << "nothing selected";
    select(IM::MOCHI);
    tapNode(view, "obj");
    seconds(0.3);
    EXPECT_EQ(top(), view) << "the mochi selected";
    select(IM::BINOCULARS);
    tapNode(view, "obj");
    seconds(0.3);
    // Fatal on failure, because the next lines read the first point of the new top layer as the
    // picture.
    ASSERT_NE(top(), view);
    auto* picture = dynamic_cast<eng::ImageView*>(top()->getPoints().front().get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getFile(), "target_ex.JPG");
    // Looking through the binoculars must not use them up: they stay unspent and selected.
    EXPECT_FALSE(IM::getInstance()->isUse(IM::BINOCULARS));
    EXPECT_EQ(IM::getInstance()->getCurrentItemType(), IM::BINOCULARS) << "it stays in the bar";
    shot("bowl-shelf-target");
}

TEST_F(BowlShelfTest, TheCoinGlintsUntilItIsTaken) {
    BowlView* view = start();
    tapNode(view, "bowl");
    seconds(0.3);
    auto* bowl = dynamic_cast<Bowl*>(top());
    ASSERT_NE(bowl, nullptr);
    auto* sparkle = dynamic_cast<eng::ParticleSystem*>(node(bowl, "particle"));
    ASSERT_NE(sparkle, nullptr);
    EXPECT_TRUE(sparkle->isLoaded());
    // A full minute, so that an emitter with a short running time would have stopped or left its
    // parent.
    seconds(60);
    EXPECT_TRUE(sparkle->isActive()) << "it runs for as long as the bowl is open";
    EXPECT_NE(sparkle->getParent(), nullptr);
    EXPECT_TRUE(sparkle->isVisible());
    shot("bowl-coin");
    tapNode(bowl, "item");
    takeItemView();
    EXPECT_TRUE(IM::getInstance()->isGet(IM::COIN1));
    // The glint goes out in the bowl that is already open, not just at the next opening.
    EXPECT_FALSE(sparkle->isVisible());
    back();
    // A new Bowl has to work out from the taken coin alone that both the coin and its glint stay
    // hidden.
    bowl = openOnTop<Bowl>(game);
    seconds(0.3);
    EXPECT_FALSE(node(bowl, "item")->isVisible());
    EXPECT_FALSE(node(bowl, "particle")->isVisible());
}

}  // namespace

// The princess's quarters on the real play screen: the panels on the right
// wall slide apart on the first tap and only then lead on; the back button
// goes past her opened door in one tap; the branch set on the stand clears
// a drawer pyramid entered before its clue could be seen and reveals her;
// and her tap sets her free, which the veranda shows.
#include "CloseUps/Panels/DrawerInput.h"
#include "CloseUps/Panels/KaguyaBoxInput.h"
#include "CloseUps/Panels/KaguyaDoorInput.h"
#include "CloseUps/Panels/PanelEntries.h"
#include "CloseUps/Princess/FusumaKaguya.h"
#include "CloseUps/Princess/KaguyaBox.h"
#include "CloseUps/Princess/KaguyaBranch.h"
#include "CloseUps/Princess/KaguyaDoor.h"
#include "CloseUps/Princess/SanpouBranch.h"
#include "CloseUps/Veranda/RimSide.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "support/GameFixture.h"

#include "engine/Widgets.h"

#include <algorithm>
#include <functional>

namespace {

using PM = ProgressManager;
using IM = ItemManager;

class PrincessRoomTest : public GameFixture {
public:
    // The cases' own steps open close-ups too.
    using GameFixture::open;
    // The panels as the player reaches them: round to the right wall and
    // a tap on them.
    FusumaKaguya* panelsFromTheRoom() {
        if (top()->getCurrentPoint() != 1) {
            eng::Node* footer = game->getChildren().front()->getChildByName("footer");
            tap(centreOf(footer->getChildByName("right")));
            seconds(0.5);
        }
        eng::Node* panels = top()->getPoints()[1]->getChildByName("fusuma");
        EXPECT_NE(panels, nullptr);
        if (!panels) return nullptr;
        tap(centreOf(panels));
        seconds(0.3);
        return dynamic_cast<FusumaKaguya*>(top());
    }
    static bool frozen() { return GameManager::getInstance()->isIgnoringInteractionEvents(); }
};

// The first tap on the panels only slides them apart, one pair a beat after
// the other, each by its own width, with input held off until the last has
// moved; the beat is shorter once the bottle lock is solved. Only the next
// tap goes on: to the door, or into her room once the door is open.
struct Slide {
    const char* name;
    std::vector<PM::ConditionType> done;
    float beat;
    bool intoTheRoom;
};

void PrintTo(const Slide& s, std::ostream* out) { *out << s.name; }

class TheFirstTap : public PrincessRoomTest, public ::testing::WithParamInterface<Slide> {};

TEST_P(TheFirstTap, OnlySlidesThePanelsOpen) {
    game = startPlay({}, GetParam().done);
    FusumaKaguya* panels = panelsFromTheRoom();
    ASSERT_NE(panels, nullptr);
    const float beat = GetParam().beat;
    std::vector<float> leftStart, rightStart, widths;
    for (int pair = 1; pair <= FusumaKaguya::PAIR_COUNT; ++pair) {
        eng::Node* front = panels->getPoints().front();
        eng::Node* left = front->getChildByName(std::to_string(pair));
        eng::Node* right = front->getChildByTag(pair);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        ASSERT_NE(left, right);
        leftStart.push_back(left->getPositionX());
        rightStart.push_back(right->getPositionX());
        widths.push_back(left->getContentSize().width);
    }
    // Outermost first and narrowing inwards, so an edge of each stays in sight.
    for (std::size_t i = 1; i < widths.size(); ++i) EXPECT_LT(widths[i], widths[i - 1]) << "pair " << i + 1;

    sounds();
    tapNode(panels, "obj");
    seconds(0.02);
    EXPECT_EQ(top(), panels) << "the first tap opens nothing";
    EXPECT_TRUE(frozen());
    auto leftOf = [&](int pair) { return panels->getPoints().front()->getChildByName(std::to_string(pair))->getPositionX(); };
    auto rightOf = [&](int pair) { return panels->getPoints().front()->getChildByTag(pair)->getPositionX(); };
    seconds(0.15);
    EXPECT_NEAR(leftOf(1), leftStart[0] - widths[0], 0.01f) << "the outermost pair at once";
    EXPECT_NEAR(leftOf(2), leftStart[1], 0.01f) << "the next waits its beat";
    seconds(beat * 4 - 0.15);
    EXPECT_TRUE(frozen()) << "until the last pair has moved";
    seconds(0.12);
    for (int pair = 1; pair <= FusumaKaguya::PAIR_COUNT; ++pair) {
        const auto i = static_cast<std::size_t>(pair - 1);
        EXPECT_NEAR(leftOf(pair), leftStart[i] - widths[i], 0.01f) << "left " << pair;
        EXPECT_NEAR(rightOf(pair), rightStart[i] + panels->getPoints().front()->getChildByTag(pair)->getContentSize().width, 0.01f)
            << "right " << pair;
    }
    seconds(beat * 5 - beat * 4 - 0.1);
    EXPECT_FALSE(frozen());
    const auto heard = sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "drawer-open1.m4a"), FusumaKaguya::PAIR_COUNT);

    tapOn(panels, "obj");
    if (GetParam().intoTheRoom) {
        EXPECT_TRUE(onTop<KaguyaBranch>());
    } else {
        EXPECT_TRUE(onTop<KaguyaDoor>());
    }
    // A new visit finds them shut again.
    back();
    back();
    EXPECT_EQ(depth(), 1u);
    FusumaKaguya* again = panelsFromTheRoom();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isOpened());
    EXPECT_NEAR(again->getPoints().front()->getChildByName("1")->getPositionX(), leftStart[0], 0.01f);
    tapOn(again, "obj");
    EXPECT_EQ(top(), again);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, TheFirstTap,
    ::testing::Values(Slide{"ToTheDoor", {}, FusumaKaguya::STEP_SECONDS, false},
                      Slide{"QuickerAfterTheBottles", {PM::FUSUMA_SOLVED}, FusumaKaguya::QUICK_STEP_SECONDS, false},
                      Slide{"IntoTheOpenRoom", {PM::KAGUYA_DOOR_OPENED}, FusumaKaguya::STEP_SECONDS, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Solved, the keypad gives way to the door swinging open: the keypad gone
// at once, the creak at a second, the open door faded in by three, when
// input comes back and the door leads into her room; back from there goes
// past the door view, straight to the panels.
TEST_F(PrincessRoomTest, TheSolvedDoorSwingsOpenAndBackGoesPastIt) {
    game = startPlay({}, {PM::KAGUYA_DOOR_INPUT_SOLVED});
    FusumaKaguya* panels = panelsFromTheRoom();
    ASSERT_NE(panels, nullptr);
    tapOn(panels, "obj");
    seconds(2.5);
    sounds();
    tapNode(panels, "obj");
    seconds(0.05);
    ASSERT_TRUE(onTop<KaguyaDoor>());
    ObjectLayer* door = top();
    EXPECT_TRUE(PM::getInstance()->isComplete(PM::KAGUYA_DOOR_OPENED));
    EXPECT_FALSE(node(door, "input")->isVisible());
    auto* open = dynamic_cast<eng::Widget*>(node(door, "open"));
    EXPECT_EQ(open->getOpacity(), 0);
    seconds(1.0);
    auto heard = sounds();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "door_open_old.mp3"), heard.end());
    seconds(1.0);
    EXPECT_GT(open->getOpacity(), 60);
    EXPECT_LT(open->getOpacity(), 200);
    tapNode(door, "open");
    seconds(0.3);
    EXPECT_EQ(top(), door) << "input is held off while it swings";
    seconds(0.8);
    EXPECT_EQ(open->getOpacity(), 255);
    tapOn(door, "open");
    ASSERT_TRUE(onTop<KaguyaBranch>());
    ASSERT_EQ(depth(), 4u);
    back();
    EXPECT_EQ(top(), panels);
    EXPECT_EQ(depth(), 2u);
}

// The back rule, case by case: only four layers with the door view third
// and the door open close two at once.
struct BackCase {
    const char* name;
    std::function<void(PrincessRoomTest&)> stack;  // on top of the room
    bool doorOpen;
    std::size_t left;  // layers after one tap on back
};

void PrintTo(const BackCase& c, std::ostream* out) { *out << c.name; }

class BackOverTheDoor : public PrincessRoomTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackOverTheDoor, ClosesTwoLayersOnlyPastTheOpenDoorThird) {
    std::vector<PM::ConditionType> done;
    if (GetParam().doorOpen) done.push_back(PM::KAGUYA_DOOR_OPENED);
    game = startPlay({}, done);
    GetParam().stack(*this);
    back();
    EXPECT_EQ(depth(), GetParam().left);
}

void doorStack(PrincessRoomTest& t) {
    t.open<FusumaKaguya>();
    t.open<KaguyaDoor>();
    t.open<KaguyaBranch>();
}

INSTANTIATE_TEST_SUITE_P(
    PlayScreen, BackOverTheDoor,
    ::testing::Values(BackCase{"FourWithTheOpenDoorThird", doorStack, true, 2},
                      BackCase{"TheDoorNotYetOpen", doorStack, false, 3},
                      BackCase{"ThreeLayers",
                               [](PrincessRoomTest& t) {
                                   t.open<FusumaKaguya>();
                                   t.open<KaguyaDoor>();
                               },
                               true, 2},
                      BackCase{"FiveLayers",
                               [](PrincessRoomTest& t) {
                                   doorStack(t);
                                   t.open<SanpouBranch>();
                               },
                               true, 4},
                      BackCase{"TheDoorFourth",
                               [](PrincessRoomTest& t) {
                                   t.open<FusumaKaguya>();
                                   t.open<KaguyaBranch>();
                                   t.open<KaguyaDoor>();
                               },
                               true, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The drawer's pyramid can be read only in her room: a pyramid left in the
// answer before the branch is placed must be entered again; any other
// entry stays as it was.
struct Pyramid {
    const char* name;
    DrawerInput::Grid before, after;
};

void PrintTo(const Pyramid& p, std::ostream* out) { *out << p.name; }

class TheBranchPlaced : public PrincessRoomTest, public ::testing::WithParamInterface<Pyramid> {};

TEST_P(TheBranchPlaced, ResetsADrawerPyramidThatAlreadyMatches) {
    game = startPlay({IM::HORAI_BALL_BRANCH});
    DrawerInput::currentPasswords = GetParam().before;
    open<KaguyaBranch>();
    auto* stand = open<SanpouBranch>();
    select(IM::HORAI_BALL_BRANCH);
    tapOn(stand, "obj");
    ASSERT_TRUE(IM::getInstance()->isUse(IM::HORAI_BALL_BRANCH));
    EXPECT_EQ(DrawerInput::currentPasswords, GetParam().after);
}

const DrawerInput::Grid kNearly{{DrawerInput::RED}, {DrawerInput::DARK, DrawerInput::WHITE},
                                {DrawerInput::WHITE, DrawerInput::RED, DrawerInput::DARK},
                                {DrawerInput::DARK, DrawerInput::WHITE, DrawerInput::WHITE, DrawerInput::WHITE}};

INSTANTIATE_TEST_SUITE_P(
    Drawer, TheBranchPlaced,
    ::testing::Values(Pyramid{"TheAnswer", DrawerInput::CORRECT_PASSWORDS, DrawerInput::DEFAULT_PASSWORDS},
                      Pyramid{"OneCellShort", kNearly, kNearly}),
    [](const auto& info) { return std::string(info.param.name); });

// The stand takes only the branch; placed, input is held off for three
// seconds, the stand closes itself after two, and her room, reloaded,
// raises the blind on her a second later.
TEST_F(PrincessRoomTest, TheBranchOnTheStandRevealsHer) {
    game = startPlay({IM::HORAI_BALL_BRANCH, IM::BINOCULARS}, {PM::KAGUYA_DOOR_OPENED});
    auto* room = open<KaguyaBranch>();
    EXPECT_FALSE(node(room, "open")->isVisible());
    EXPECT_FALSE(node(room, "kaguya")->isVisible());
    EXPECT_EQ(node(room, "sanpou")->getOpacity(), 0);
    tapOn(room, "sanpou");
    ASSERT_TRUE(onTop<SanpouBranch>());
    ObjectLayer* stand = top();
    tapOn(stand, "obj");
    select(IM::BINOCULARS);
    tapOn(stand, "obj");
    EXPECT_TRUE(inBar(IM::HORAI_BALL_BRANCH)) << "only the branch goes on the stand";

    select(IM::HORAI_BALL_BRANCH);
    sounds();
    tapNode(stand, "obj");
    seconds(0.05);
    EXPECT_FALSE(inBar(IM::HORAI_BALL_BRANCH));
    EXPECT_TRUE(frozen());
    seconds(1.0);
    auto heard = sounds();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "greate.mp3"), heard.end());
    EXPECT_EQ(node(stand, "obj")->getOpacity(), 255);
    seconds(1.3);
    EXPECT_EQ(top(), room) << "the stand closes itself after two seconds";
    EXPECT_TRUE(PM::getInstance()->isComplete(PM::HORAI_BRANCH_PLACED));
    EXPECT_FALSE(node(room, "open")->isVisible()) << "the blind rises a second later";
    seconds(0.75);
    EXPECT_TRUE(node(room, "open")->isVisible());
    EXPECT_TRUE(node(room, "kaguya")->isVisible());
    EXPECT_TRUE(node(room, "obj")->isVisible());
    EXPECT_EQ(node(room, "sanpou")->getOpacity(), 255);
    seconds(0.5);
    tapOn(room, "open");
    EXPECT_TRUE(onTop<KaguyaBox>());
}

// Her tap sets her free, whether or not her box is open: she fades, takes
// no second tap, and from then on sits on the veranda with her shamisen.
TEST_F(PrincessRoomTest, HerTapSetsHerFreeOntoTheVeranda) {
    game = startPlay({}, {PM::KAGUYA_DOOR_OPENED, PM::HORAI_BRANCH_PLACED, PM::RACKET_USED});
    IM::getInstance()->getItem(IM::HORAI_BALL_BRANCH)->obtainItem();
    IM::getInstance()->getItem(IM::HORAI_BALL_BRANCH)->use();
    auto* room = open<KaguyaBranch>();
    EXPECT_TRUE(node(room, "kaguya")->isVisible());
    tapOn(room, "open");
    ASSERT_TRUE(onTop<KaguyaBox>());
    ObjectLayer* box = top();
    auto* her = dynamic_cast<eng::Widget*>(node(box, "kaguya"));
    ASSERT_TRUE(her->isVisible());
    tapNode(box, "kaguya");
    seconds(0.05);
    EXPECT_TRUE(PM::getInstance()->isComplete(PM::KAGUYA_RELEASED));
    EXPECT_TRUE(frozen());
    EXPECT_FALSE(her->isTouchEnabled());
    seconds(1.0);
    EXPECT_EQ(her->getOpacity(), 0);
    EXPECT_FALSE(frozen());
    EXPECT_EQ(top(), box) << "her tap opens nothing";

    back();
    EXPECT_FALSE(node(room, "kaguya")->isVisible());
    back();
    auto* veranda = open<RimSide>();
    EXPECT_TRUE(node(veranda, "kaguya")->isVisible());
    EXPECT_TRUE(node(veranda, "hand")->isVisible()) << "with her shamisen to hand over";
}

// The box's cells copy the lock's entry whenever it reloads; back from the
// solved lock the keypad spot is gone and the lid lifts a second later on
// the bow, which is picked up.
TEST_F(PrincessRoomTest, TheBoxCopiesItsLockAndOpensOnTheBow) {
    game = startPlay({}, {PM::KAGUYA_DOOR_OPENED, PM::HORAI_BRANCH_PLACED});
    KaguyaBoxInput::currentFileNames = {KaguyaBoxInput::LEFT, KaguyaBoxInput::GRAY, KaguyaBoxInput::BUTTON, KaguyaBoxInput::RIGHT};
    auto* box = open<KaguyaBox>();
    for (int i = 1; i <= 4; ++i) {
        auto* cell = dynamic_cast<eng::ImageView*>(node(box, std::to_string(i)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getFile(), KaguyaBoxInput::getFileName(KaguyaBoxInput::currentFileNames[static_cast<std::size_t>(i - 1)]));
    }
    EXPECT_FALSE(node(box, "open")->isVisible());
    EXPECT_FALSE(node(box, "item")->isVisible());

    tapOn(box, "input");
    ASSERT_TRUE(onTop<KaguyaBoxInput>());
    ObjectLayer* lock = top();
    // Under the dog, the cushion, the rabbit and the sandals: left, right,
    // the button and the gray button, each cell stepped from where it is.
    const std::vector<int> taps{0, 2, 0, 2};  // from LEFT, GRAY, BUTTON, RIGHT
    for (int i = 1; i <= 4; ++i)
        for (int k = 0; k < taps[static_cast<std::size_t>(i - 1)]; ++k) {
            tapNode(lock, std::to_string(i));
            seconds(0.1);
        }
    ASSERT_EQ(KaguyaBoxInput::currentFileNames, KaguyaBoxInput::CORRECT_FILENAMES);
    // The solved lock closes itself, and the box reloads beneath it.
    for (int step = 0; step < 50 && PM::getInstance()->isComplete(PM::KAGUYA_BOX_OPENED) == false; ++step) seconds(0.05);
    ASSERT_TRUE(PM::getInstance()->isComplete(PM::KAGUYA_BOX_OPENED));
    sounds();
    EXPECT_FALSE(node(box, "input")->isVisible());
    EXPECT_EQ(dynamic_cast<eng::ImageView*>(node(box, "1"))->getFile(), KaguyaBoxInput::getFileName(KaguyaBoxInput::LEFT));
    EXPECT_FALSE(node(box, "open")->isVisible()) << "a second later";
    seconds(1.05);
    EXPECT_EQ(top(), box);
    auto heard = sounds();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "door_close_light.m4a"), heard.end());
    EXPECT_TRUE(node(box, "open")->isVisible());
    ASSERT_TRUE(node(box, "item")->isVisible());
    tapOn(box, "item");
    seconds(1.0);
    EXPECT_TRUE(IM::getInstance()->isGet(IM::YUMI));
    EXPECT_TRUE(inBar(IM::YUMI));
}

}  // namespace

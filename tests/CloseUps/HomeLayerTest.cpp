/*
 * Builds the room by itself on the test screen and checks that the pictures on its four sides
 * follow the saved progress. A table of saved states drives one loop, which resets the managers,
 * applies a row, builds a new room and compares node visibility. The other tests cover reloading a
 * room already built, turning between sides, and the lock entries and sliding panels that the room
 * mirrors. Progress sits in singletons and lock entries in static members, so a test sets them
 * before it builds the room or calls loadLayer() afterwards.
 */
#include "CloseUps/Panels/DrawerInput.h"
#include "CloseUps/Panels/Fusuma.h"
#include "CloseUps/Panels/PanelEntries.h"
#include "CloseUps/Room/HomeLayer.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "support/GameFixture.h"

#include "engine/Widgets.h"

#include <map>

namespace {

using PM = ProgressManager;
using IM = ItemManager;

class HomeLayerTest : public GameFixture {
protected:
    // The new room shows the state as it stands at this call. It stays on the screen until
    // removed, so a test that builds several takes each one down itself.
    HomeLayer* room() {
        auto* r = HomeLayer::create();
        screen->addChild(r);
        return r;
    }
    // The side indexes getPoints() directly and must be 0 to 3. A cell of the grid takes a second
    // lookup from the node returned here.
    static eng::Node* node(HomeLayer* r, int side, const std::string& name) {
        return r->getPoints()[static_cast<std::size_t>(side)]->getChildByName(name);
    }
};

// The order matters: these are indexes into getPoints() and the values of getCurrentPoint(), and a
// right turn adds one. ObjectLayer::RIGHT and ObjectLayer::LEFT are directions of turning, not
// these sides.
enum { FRONT = 0, RIGHT = 1, BACK = 2, LEFT = 3 };

struct Shown {
    int side;
    const char* name;
    bool visible;
};

// One row of the table. Nodes not listed in expect are not checked, so a row names just what its
// state is about.
struct Case {
    const char* story;
    std::vector<PM::ConditionType> done;
    // Items in got are obtained and left unused, and may be rabbit numbers such as 1104; those in
    // used go through use() and need no entry in got.
    std::vector<int> got, used;
    std::vector<Shown> expect;
};

// Saved states and what the room shows for them.
const std::vector<Case> cases = {
    {"a new game", {}, {}, {},
     {{FRONT, "balloon", true}, {FRONT, "rabbit", true}, {RIGHT, "rabbit", true}, {LEFT, "ball", true},
      {LEFT, "left", true}, {LEFT, "right", true}, {LEFT, "track", false}, {FRONT, "pc", false},
      {FRONT, "moon", false}, {FRONT, "kaguya", false}, {LEFT, "kaguya", false}, {BACK, "game1", false},
      {BACK, "game2", false}, {BACK, "towel", false}, {FRONT, "obj", false}, {FRONT, "rabbits", false},
      {RIGHT, "obj", false}, {RIGHT, "bonus", false}, {LEFT, "obj", false}, {BACK, "open", false}}},
    {"the rally won", {PM::RACKET_USED}, {}, {},
     {{FRONT, "obj", true}, {FRONT, "moon", true}, {LEFT, "open", true}, {LEFT, "ball", false},
      {LEFT, "kaguya", true}, {LEFT, "corn", true}, {FRONT, "kaguya", false}}},
    {"the princess released after the rally", {PM::RACKET_USED, PM::KAGUYA_RELEASED}, {}, {}, {{FRONT, "kaguya", true}}},
    {"the mochi offered", {}, {}, {IM::MOCHI}, {{FRONT, "rabbit", false}, {FRONT, "rabbits", true}}},
    {"a coin in the slot", {}, {}, {IM::COIN1}, {{BACK, "game1", true}, {BACK, "game2", false}}},
    {"the first mini-game won", {PM::MINI_GAME_1_CLEARED}, {}, {IM::COIN1}, {{BACK, "game1", false}}},
    {"the second coin in", {}, {}, {IM::COIN2}, {{BACK, "game2", true}}},
    {"the bottles solved, racket not taken", {PM::FUSUMA_SOLVED}, {}, {}, {{BACK, "item", true}, {BACK, "open", true}}},
    {"the racket taken", {PM::FUSUMA_SOLVED}, {IM::RACKET}, {}, {{BACK, "item", false}}},
    {"the rope cut", {PM::ROPE_CUT}, {}, {}, {{BACK, "towel", true}}},
    {"the parcel ordered and delivered", {PM::PC_BUTTON_PRESSED, PM::CARRIER_OPENED}, {}, {},
     {{LEFT, "track", true}, {LEFT, "trackopen", true}}},
    {"the parcel ordered", {PM::PC_BUTTON_PRESSED}, {}, {}, {{LEFT, "track", true}, {LEFT, "trackopen", false}}},
    {"the calligraphy drawer open, carrot given", {PM::SHUJI_DRAWER_OPENED}, {}, {IM::CARROT},
     {{RIGHT, "rabbits", true}, {RIGHT, "carrot", true}}},
    {"the rice cooker and the meat-bun box open", {PM::RICE_COOKER_OPENED, PM::BOX_MEAT_BUN_OPENED}, {}, {},
     {{LEFT, "rice", true}, {BACK, "boxopen", true}}},
    {"the laptop open", {PM::PC_OPENED}, {}, {}, {{FRONT, "pc", true}}},
    {"the fan and screwdriver used", {PM::RACKET_USED}, {}, {IM::UCHIWA, IM::DRIVER},
     {{LEFT, "kaguya", false}, {LEFT, "corn", false}}},
    {"seal and fan picked up, box got", {}, {IM::HANKO, IM::UCHIWA, IM::BOX}, {},
     {{LEFT, "left", false}, {LEFT, "right", false}, {LEFT, "box", true}}},
    {"the key got", {}, {IM::KEY}, {}, {{FRONT, "balloon", false}}},
    {"after the first escape",
     {PM::GAME_CLEARED, PM::SHUJI_DRAWER_OPENED, PM::RICE_COOKER_OPENED, PM::BOX_MEAT_BUN_OPENED},
     {},
     {IM::MOCHI, IM::CARROT},
     {{FRONT, "rabbits", false}, {RIGHT, "rabbit", false}, {RIGHT, "rabbits", false}, {RIGHT, "carrot", false},
      {LEFT, "rice", false}, {BACK, "boxopen", false}, {LEFT, "obj", true}, {RIGHT, "obj", true},
      {RIGHT, "bonus", true}}},
    {"after the escape, two rabbits found", {PM::GAME_CLEARED}, {1104, 1107}, {},
     {{RIGHT, "obj", false}, {RIGHT, "bonus", false}}},
};

TEST_F(HomeLayerTest, EachSavedStateShowsWhatItShould) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        // The managers outlive a row, so without this reset the conditions and items of earlier
        // rows would show in later ones.
        PM::getInstance()->resetAllData();
        for (auto condition : c.done) PM::getInstance()->getCondition(condition)->complate();
        for (int item : c.got) IM::getInstance()->getItem(item)->obtainItem();
        for (int item : c.used) use(item);
        HomeLayer* r = room();
        for (const Shown& s : c.expect) {
            eng::Node* n = node(r, s.side, s.name);
            // A missing node ends the whole test here, while a wrong visibility below is reported
            // and the loop goes on.
            ASSERT_NE(n, nullptr) << s.name;
            EXPECT_EQ(n->isVisible(), s.visible) << "side " << s.side << " " << s.name;
        }
        r->removeFromParent();
    }
    EXPECT_FALSE(loggedWith("HomeLayer.csb")) << "every node the room needs is there";
}

TEST_F(HomeLayerTest, TheCalligraphyDrawerIsTransparentNotHidden) {
    HomeLayer* r = room();
    eng::Node* open = node(r, RIGHT, "open");
    EXPECT_TRUE(open->isVisible());
    // Visibility is true in both states, so the opacity is what tells a shut drawer from an open
    // one.
    EXPECT_EQ(open->getOpacity(), 0);
    PM::getInstance()->complateCondition(PM::SHUJI_DRAWER_OPENED);
    // The node fetched before the reload is read after it, so loadLayer() has to update the
    // existing nodes rather than replace them.
    r->loadLayer();
    EXPECT_EQ(open->getOpacity(), 255);
}

TEST_F(HomeLayerTest, TurningGoesRoundTheFourSides) {
    HomeLayer* r = room();
    // The sides reached from the front by four right turns; the last wraps from 3 to 0.
    const std::vector<int> rightTurns{1, 2, 3, 0};
    for (int expected : rightTurns) {
        r->switchThePoint(ObjectLayer::RIGHT);
        EXPECT_EQ(r->getCurrentPoint(), expected) << "the index changes at once";
        // Long enough for the slide to end; after it just the new side is visible, resting at x 0.
        seconds(0.25);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(r->getPoints()[static_cast<std::size_t>(s)]->isVisible(), s == expected);
        EXPECT_FLOAT_EQ(r->getPoints()[static_cast<std::size_t>(expected)]->getPositionX(), 0);
    }
    // The loop ended on side 0, so one left turn wraps the other way, to 3.
    r->switchThePoint(ObjectLayer::LEFT);
    seconds(0.25);
    EXPECT_EQ(r->getCurrentPoint(), 3);
}

TEST_F(HomeLayerTest, BottlesAndGridMirrorTheirLocks) {
    Fusuma::currentColorTypes = {Fusuma::COLOR_RED, Fusuma::COLOR_GREEN, Fusuma::COLOR_BLUE, Fusuma::COLOR_YELLOW,
                                 Fusuma::COLOR_PURPLE};
    // Row 3, column 0 of the entry is the cell named "1" inside the node named "4": names count
    // from one, indexes from zero.
    DrawerInput::currentPasswords[3][0] = DrawerInput::RED;
    HomeLayer* r = room();
    auto* bottle1 = dynamic_cast<eng::ImageView*>(node(r, BACK, "1"));
    ASSERT_NE(bottle1, nullptr);
    // The number in the file name goes with the colour, not the place: the first bottle, set to
    // red, shows bottle2.
    EXPECT_EQ(bottle1->getFile(), "fusuma_bottle2.png");
    EXPECT_EQ(bottle1->getTag(), Fusuma::COLOR_RED);
    eng::Node* cell = node(r, FRONT, "4")->getChildByName("1");
    EXPECT_EQ(cell->getColor(), DrawerInput::getDraweeColor(DrawerInput::RED));

    PM::getInstance()->complateCondition(PM::FUSUMA_SOLVED);
    PM::getInstance()->complateCondition(PM::DRAWER_INPUT_SOLVED);
    // Once solved, both locks are drawn from their answers, though the live entries set above have
    // not changed.
    r->loadLayer();
    EXPECT_EQ(bottle1->getFile(), Fusuma::getFileName(Fusuma::CORRECT_COLOR_TYPES[0]));
    EXPECT_EQ(cell->getColor(), DrawerInput::getDraweeColor(DrawerInput::CORRECT_PASSWORDS[3][0]));
    EXPECT_EQ(cell->getTag(), DrawerInput::RED) << "the tag keeps the live entry";
}

// A new game puts the live entries back, through the one list the game
// registers at start.
TEST_F(HomeLayerTest, ANewGamePutsTheMirroredLocksBack) {
    // resetAllData() reaches the panels' static entries through this callback, so it must be
    // registered before the reset.
    PM::setPanelReset(PanelEntries::resetAll);
    Fusuma::currentColorTypes = Fusuma::CORRECT_COLOR_TYPES;
    DrawerInput::currentPasswords[3][0] = DrawerInput::RED;
    PM::getInstance()->resetAllData();
    EXPECT_EQ(Fusuma::currentColorTypes, Fusuma::DEFAULT_COLOR_TYPES);
    EXPECT_EQ(DrawerInput::currentPasswords, DrawerInput::DEFAULT_PASSWORDS);
    HomeLayer* r = room();
    EXPECT_EQ(node(r, FRONT, "4")->getChildByName("1")->getColor(), DrawerInput::getDraweeColor(DrawerInput::WHITE));
}

TEST_F(HomeLayerTest, TheSlidingPanelPicturesFollowTheirValues) {
    // The stored value is added to a base for each panel to name its picture: 100 + 2 gives
    // fusuma102.png, and 200 + 3 gives fusuma203.png, the cabinet with both drawers open.
    PM::getInstance()->setFusumaValue(PM::BOWL_VIEW, 2);
    PM::getInstance()->setFusumaValue(PM::GAME_MACHINE_VIEW, 3);
    HomeLayer* r = room();
    EXPECT_EQ(dynamic_cast<eng::ImageView*>(node(r, LEFT, "fusuma"))->getFile(), "fusuma102.png");
    EXPECT_EQ(dynamic_cast<eng::ImageView*>(node(r, BACK, "game"))->getFile(), "fusuma203.png");
    // The names compared above would match even if no such picture existed, so the log is searched
    // as well.
    EXPECT_FALSE(loggedWith("picture not found: fusuma")) << "every panel picture exists";
}

}  // namespace

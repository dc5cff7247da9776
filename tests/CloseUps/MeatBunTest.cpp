// The meat-bun corner on the real play screen: the small door that opens a
// second after its lock, with its opening on the disk at once; the steamer
// lifted tier by tier; the cushions; the rope that only the cutter cuts;
// and the box after the first escape, which holds a rabbit, not the
// screwdriver.
#include "CloseUps/MeatBun/BoxMeatBun.h"
#include "CloseUps/MeatBun/MeatBun.h"
#include "CloseUps/MeatBun/MeatBunView.h"
#include "CloseUps/MeatBun/Rope.h"
#include "CloseUps/Panels/BoxMeatBunInput.h"
#include "CloseUps/Panels/PanelEntries.h"
#include "CloseUps/Panels/Shuji.h"
#include "CloseUps/Panels/SmallDoorInput.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Scenes/BonusListLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "Scenes/ItemViewLayer.h"
#include "support/GameFixture.h"

#include "engine/Files.h"
#include "engine/Widgets.h"

#include <algorithm>

namespace {

using PM = ProgressManager;
using IM = ItemManager;

class MeatBunTest : public GameFixture {
protected:
    // Reads the condition table back from the disk and not from ProgressManager, so it proves that
    // a step was written out. The leading line break ties the number to the start of a row, so
    // 2034 can't match the tail of a longer number.
    bool savedComplete(int condition) const {
        const std::string table = eng::Files::readAll((writable_ / "Condition.csv").string());
        return table.find("\n" + std::to_string(condition) + ",1") != std::string::npos;
    }
};

TEST_F(MeatBunTest, TheSmallDoorIsSavedOpenAtOnceAndSwingsOutASecondLater) {
    game = startPlay({});
    auto* corner = open<MeatBunView>();
    // The door's buns copy the lock as it was left.
    tapOn(corner, "input");
    ASSERT_TRUE(onTop<SmallDoorInput>());
    // Two taps move the third bun on two steps, and that entry is left unfinished on purpose: the
    // door must then show 3/2 alone for that bun, and nothing for the untouched first one.
    tapNode(top(), "3");
    seconds(0.05);
    tapNode(top(), "3");
    back();
    ASSERT_TRUE(onTop<MeatBunView>());
    EXPECT_TRUE(node(corner, "3/2")->isVisible());
    EXPECT_FALSE(node(corner, "3/3")->isVisible());
    EXPECT_FALSE(node(corner, "1/1")->isVisible());

    tapOn(corner, "input");
    ASSERT_TRUE(onTop<SmallDoorInput>());
    ObjectLayer* lock = top();
    // Each bun steps through five states and wraps, so the taps needed are the answer minus the
    // present state, modulo 5. The third bun already stands at 2: were its answer 1, it would need
    // (1 - 2 + 5) % 5 = 4 taps. Adding 5 keeps the remainder from going negative.
    for (int k = 1; k <= 4; ++k)
        for (int n = 0; n < (SmallDoorInput::CORRECT_ARRAY[static_cast<std::size_t>(k - 1)] - (k == 3 ? 2 : 0) + 5) % 5; ++n) {
            tapNode(lock, std::to_string(k));
            seconds(0.05);
        }

    // Back from the solved lock: the moment the corner reloads, the
    // opening is on the disk, and the door is still shut.
    float waited = 0;
    // Polling in steps of 0.02 s pins down the moment of the reload, which the one-second checks
    // below are counted from. The 5 s cap ends the loop if the lock never opens, and the assertion
    // after it then fails.
    while (!PM::getInstance()->isComplete(PM::SMALL_DOOR_OPENED) && waited < 5) {
        seconds(0.02);
        waited += 0.02f;
    }
    ASSERT_TRUE(PM::getInstance()->isComplete(PM::SMALL_DOOR_OPENED));
    EXPECT_TRUE(savedComplete(2034));
    EXPECT_FALSE(node(corner, "input")->isVisible());
    EXPECT_FALSE(node(corner, "3/1")->isVisible()) << "the open lock's buns are gone from the door";
    // Reading the sounds also empties the record, so a bare call drops whatever the lock played
    // and leaves only what comes after it.
    sounds();
    // The two waits bracket the second: at about 0.9 s the door is still shut, at about 1.1 s it
    // is fully open. Raising the polling step or either wait by a tenth could push a check over
    // the edge.
    seconds(0.9);
    EXPECT_EQ(node(corner, "open")->getOpacity(), 0);
    EXPECT_FALSE(node(corner, "item")->isVisible());
    seconds(0.2);
    EXPECT_EQ(node(corner, "open")->getOpacity(), 255);
    EXPECT_TRUE(onTop<MeatBunView>());
    EXPECT_TRUE(heard(sounds(), "door_open.mp3"));
    EXPECT_TRUE(node(corner, "item")->isVisible()) << "the cutter on the shelf";
    // Back from the steamer the door still stands open on the cutter.
    tapOn(corner, "obj");
    ASSERT_TRUE(onTop<MeatBun>());
    back();
    ASSERT_TRUE(onTop<MeatBunView>());
    EXPECT_EQ(node(corner, "open")->getOpacity(), 255);
    EXPECT_TRUE(node(corner, "item")->isVisible());
    sounds();

    // Shut without a sound, and open again on the cutter.
    tapNode(corner, "open");
    // Shut means opacity 0 and not hidden: the same node has to take the next tap, which opens the
    // door again.
    EXPECT_EQ(node(corner, "open")->getOpacity(), 0);
    EXPECT_FALSE(node(corner, "item")->isVisible());
    EXPECT_TRUE(sounds().empty());
    tapNode(corner, "open");
    ASSERT_TRUE(node(corner, "item")->isVisible());
    tapNode(corner, "item");
    seconds(0.5);
    EXPECT_TRUE(IM::getInstance()->isGet(IM::CUTTER));
    ASSERT_NE(ItemViewLayer::current(), nullptr);
    // The picked item's own view is now up and is closed before the door is tapped again.
    ItemViewLayer::current()->close();
    seconds(0.5);
    // One tap shuts the door and the next opens it, which runs the reveal afresh. The cutter is
    // already taken, so its spot must stay hidden this time.
    tapNode(corner, "open");
    tapNode(corner, "open");
    EXPECT_EQ(node(corner, "open")->getOpacity(), 255);
    EXPECT_FALSE(node(corner, "item")->isVisible()) << "what was taken is not there again";
}

TEST_F(MeatBunTest, TheSteamerLiftsTierByTierAndGoesTogetherOnTheFifthTap) {
    game = startPlay({});
    auto* steamer = open<MeatBun>();
    // The picture expected after each of six taps: tiers 1 to 4 in turn, none after the fifth, and
    // tier 1 again after the sixth, which shows that the cycle restarts.
    const char* shown[] = {"1", "2", "3", "4", "", "1"};
    sounds();
    for (const char* expected : shown) {
        tap({320, 500});
        seconds(0.05);
        EXPECT_TRUE(heard(sounds(), "door_close_light.m4a"));
        // All four tiers are checked after every tap, so a picture left over from the tap before
        // fails as well as a missing one.
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(node(steamer, std::to_string(k))->isVisible(), std::to_string(k) == expected)
                << "tier " << k << " after the tap showing '" << expected << "'";
    }
}

TEST_F(MeatBunTest, ACushionLiftsItsOwnCharacterAndPutsBackAnyOther) {
    game = startPlay({});
    auto* box = open<BoxMeatBun>();
    // Joins the numbers of all visible pictures, so comparing with "4" also proves that 2 was put
    // back; had it stayed up, the result would be "24".
    auto shownPictures = [&] {
        std::string s;
        for (int i = 1; i <= 4; ++i)
            if (node(box, std::to_string(i))->isVisible()) s += std::to_string(i);
        return s;
    };
    sounds();
    tapOn(box, "cushion2");
    EXPECT_EQ(shownPictures(), "2");
    EXPECT_TRUE(heard(sounds(), "cushion.mp3"));
    tapOn(box, "cushion4");
    EXPECT_EQ(shownPictures(), "4");
    tapOn(box, "4");
    EXPECT_EQ(shownPictures(), "") << "a shown character puts itself back";
    tapOn(box, "cushion1");
    EXPECT_EQ(shownPictures(), "1");
}

// Cutting the rope: only with the cutter in hand; the cut is recorded at
// once, the cloth comes down, two sounds follow, and the rope's close-up
// leaves by itself while input waits; the cutter stays in the bar.
TEST_F(MeatBunTest, OnlyTheCutterCutsTheRopeAndTheBoxThenOffersItsLock) {
    game = startPlay({IM::CUTTER, IM::MOCHI});
    auto* box = open<BoxMeatBun>();
    EXPECT_FALSE(node(box, "input")->isVisible()) << "the rope holds the lid";
    tapOn(box, "obj");
    ASSERT_TRUE(onTop<Rope>());
    ObjectLayer* rope = top();
    // The first tap comes with nothing selected, the second with the wrong item in hand. Neither
    // may record the cut or bring the cloth down.
    tap({320, 400});
    seconds(0.1);
    select(IM::MOCHI);
    tap({320, 400});
    seconds(0.1);
    EXPECT_FALSE(PM::getInstance()->isComplete(PM::ROPE_CUT));
    EXPECT_EQ(node(rope, "obj")->getOpacity(), 0);

    select(IM::CUTTER);
    sounds();
    tap({320, 400});
    seconds(0.02);
    EXPECT_TRUE(PM::getInstance()->isComplete(PM::ROPE_CUT));
    EXPECT_TRUE(savedComplete(2038));
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    // Times since the cut add up across these waits: no scissors at 0.97 s, scissors by 1.07 s,
    // the close-up gone by 2.27 s, and the last sound between then and 2.57 s. Changing one wait
    // shifts every check after it.
    seconds(0.95);
    EXPECT_FALSE(heard(sounds(), "scissors.mp3"));
    seconds(0.1);
    EXPECT_TRUE(heard(sounds(), "scissors.mp3"));
    EXPECT_EQ(node(rope, "obj")->getOpacity(), 255) << "the cloth is down";
    seconds(1.2);
    EXPECT_TRUE(onTop<BoxMeatBun>()) << "the rope's close-up leaves after 2 s";
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_FALSE(heard(sounds(), "greate.mp3"));
    seconds(0.3);
    EXPECT_TRUE(heard(sounds(), "greate.mp3"));
    EXPECT_TRUE(IM::getInstance()->isGet(IM::CUTTER));
    // Taken and used are separate flags: an item that was used up would still count as taken, so
    // both are checked.
    EXPECT_FALSE(IM::getInstance()->isUse(IM::CUTTER)) << "the cutter stays in the bar";

    // The box underneath must have caught up with the cut without being opened again: the cloth is
    // down here too and the lock's spot has appeared.
    EXPECT_EQ(node(box, "obj")->getOpacity(), 255);
    EXPECT_TRUE(node(box, "input")->isVisible());
    tapOn(box, "input");
    EXPECT_TRUE(onTop<BoxMeatBunInput>()) << "the lantern lock, reached now";
}

// The cut wipes a calligraphy written right before its clue came down,
// and leaves any other entry as it was.
struct Calligraphy {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits only.
    const char* name;
    std::vector<int> before, after;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of raw
// bytes, so it must stay in the same namespace as the struct.
void PrintTo(const Calligraphy& c, std::ostream* out) { *out << c.name; }

class RopeAndCalligraphy : public MeatBunTest, public ::testing::WithParamInterface<Calligraphy> {};

TEST_P(RopeAndCalligraphy, TheCutResetsTheCalligraphyOnlyWhenItReadsTheAnswer) {
    game = startPlay({IM::CUTTER});
    // The entry is static, so it can be set here without opening the calligraphy panel.
    Shuji::currentFileNames = GetParam().before;
    auto* box = open<BoxMeatBun>();
    tapOn(box, "obj");
    ASSERT_TRUE(onTop<Rope>());
    select(IM::CUTTER);
    tap({320, 400});
    seconds(0.1);
    ASSERT_TRUE(PM::getInstance()->isComplete(PM::ROPE_CUT));
    EXPECT_EQ(Shuji::currentFileNames, GetParam().after);
}

// The near misses guard the comparison: one differs in a single character, the other has the right
// characters in reverse, so a check that ignored order would wrongly wipe it.
INSTANTIATE_TEST_SUITE_P(
    MeatBun, RopeAndCalligraphy,
    ::testing::Values(Calligraphy{"TheAnswer", Shuji::CORRECT_FILENAMES, Shuji::DEFAULT_FILENAMES},
                      Calligraphy{"OneCharacterOff", {2, 4, 1, 1}, {2, 4, 1, 1}},
                      Calligraphy{"TheAnswerTurnedRound", {3, 1, 4, 2}, {3, 1, 4, 2}},
                      Calligraphy{"Blank", Shuji::DEFAULT_FILENAMES, Shuji::DEFAULT_FILENAMES}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeatBunTest, AfterTheEscapeTheLidLiftsOnTheRabbitAndNotTheScrewdriver) {
    game = startPlay({}, {PM::ROPE_CUT, PM::BOX_MEAT_BUN_INPUT_SOLVED, PM::BOX_MEAT_BUN_OPENED, PM::GAME_CLEARED});
    auto* corner = open<MeatBunView>();
    EXPECT_FALSE(node(corner, "boxopen")->isVisible()) << "the box is drawn shut in the corner";
    auto* box = open<BoxMeatBun>();
    eng::Widget* lid = dynamic_cast<eng::Widget*>(node(box, "open"));
    ASSERT_NE(lid, nullptr);
    EXPECT_EQ(lid->getOpacity(), 0);
    // The lid can't be seen yet but must take touches, since after the escape it is the player's
    // tap that lifts it.
    EXPECT_TRUE(lid->isTouchEnabled());
    EXPECT_FALSE(node(box, "bonus")->isVisible());
    EXPECT_FALSE(node(box, "item")->isVisible());
    sounds();
    tapNode(box, "open");
    EXPECT_EQ(lid->getOpacity(), 255);
    EXPECT_TRUE(heard(sounds(), "door_close_light.m4a"));
    EXPECT_TRUE(node(box, "bonus")->isVisible());
    EXPECT_FALSE(node(box, "item")->isVisible()) << "the screwdriver is not there again";
    tapNode(box, "open");
    EXPECT_EQ(lid->getOpacity(), 255) << "the lid stays up";

    tapNode(box, "bonus");
    seconds(0.5);
    EXPECT_TRUE(IM::getInstance()->isGet(BonusListLayer::BOX_MEAT_BUN));
}

TEST_F(MeatBunTest, BeforeTheEscapeTheLidOpensASecondAfterTheLockOnTheScrewdriver) {
    // The lock is solved but the opening not yet recorded, so it is the visit itself that records
    // it, before the lid has moved.
    game = startPlay({}, {PM::ROPE_CUT, PM::BOX_MEAT_BUN_INPUT_SOLVED});
    auto* box = open<BoxMeatBun>();
    EXPECT_TRUE(PM::getInstance()->isComplete(PM::BOX_MEAT_BUN_OPENED));
    EXPECT_FALSE(node(box, "input")->isVisible());
    // Unlike after the escape, the lid lifts by itself here and takes no tap.
    EXPECT_FALSE(dynamic_cast<eng::Widget*>(node(box, "open"))->isTouchEnabled());
    // Counted from the return of open: the screwdriver is still hidden after 0.5 s and there by
    // 0.8 s.
    seconds(0.5);
    EXPECT_FALSE(node(box, "item")->isVisible());
    seconds(0.3);
    EXPECT_EQ(node(box, "open")->getOpacity(), 255);
    EXPECT_TRUE(node(box, "item")->isVisible());
    EXPECT_FALSE(node(box, "bonus")->isVisible());
}

}  // namespace

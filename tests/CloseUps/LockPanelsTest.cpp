// The cargo box, the princess's door and box, the rice cooker and the
// small door on the real play screen: their entry rules as tables, the
// six presses that count, the keypad's buzz and clearing, the one save
// that takes the binoculars and the open lock together, the solved
// panels that show their answer, and a picture of each.
#include "CloseUps/Panels/CarrierInput.h"
#include "CloseUps/Panels/KaguyaBoxInput.h"
#include "CloseUps/Panels/KaguyaDoorInput.h"
#include "CloseUps/Panels/PanelEntries.h"
#include "CloseUps/Panels/PanelRules.h"
#include "CloseUps/Panels/RiceCookerInput.h"
#include "CloseUps/Panels/SmallDoorInput.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Scenes/GameScene.h"
#include "support/GameFixture.h"
#include "support/NodePath.h"

#include "engine/Files.h"
#include "engine/Widgets.h"

#include <algorithm>
#include <filesystem>

namespace {

using PM = ProgressManager;
using IM = ItemManager;

// The entry a row of presses leaves on a fresh press-order lock.
std::vector<int> afterPresses(const std::vector<int>& presses, std::size_t length) {
    std::vector<int> entry(length, -1);
    for (int p : presses) entry = PanelRules::afterPress(entry, p);
    return entry;
}

// What a row of keys does to the keypad, with its clearing: a wrong full
// code empties the window before the next key. Answers the results.
std::vector<PanelRules::Keyed> typed(const std::string& keys, bool mayOpen) {
    std::vector<PanelRules::Keyed> results;
    std::string label;
    for (char key : keys) {
        const PanelRules::KeypadEntry e = PanelRules::afterKey(label, std::string(1, key), KaguyaDoorInput::PASSWORD, mayOpen);
        results.push_back(e.result);
        label = e.result == PanelRules::Keyed::Wrong ? "" : e.label;
    }
    return results;
}

TEST(LockRules, TheCargoBoxCountsOnlyTheLastSixPresses) {
    const auto& answer = CarrierInput::CORRECT_ORDER_ARRAY;
    struct Case {
        const char* what;
        std::vector<int> presses;  // tags: 0 the moon, 1 the leaf
        bool opens;
    } cases[] = {
        {"the six in order", {1, 0, 0, 0, 1, 0}, true},
        {"after other presses", {0, 0, 1, 1, 1, 0, 0, 0, 1, 0}, true},
        {"one press too many", {1, 0, 0, 0, 1, 0, 0}, false},
        {"five of six", {0, 0, 0, 1, 0}, false},
        {"the buttons swapped", {0, 1, 1, 1, 0, 1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelRules::opens(afterPresses(c.presses, answer.size()), answer), c.opens) << c.what;
}

TEST(LockRules, TheKeypadClearsAWrongCodeAndStartsAfresh) {
    using K = PanelRules::Keyed;
    EXPECT_EQ(typed("6158", true), (std::vector<K>{K::Typing, K::Typing, K::Typing, K::Opens}));
    EXPECT_EQ(typed("6158", false).back(), K::Wrong) << "the right code before the chopsticks are used";
    EXPECT_EQ(typed("61576158", true), (std::vector<K>{K::Typing, K::Typing, K::Typing, K::Wrong, K::Typing, K::Typing,
                                                       K::Typing, K::Opens}))
        << "after the clearing the next key starts a new code";
    EXPECT_EQ(typed("9158", true).back(), K::Wrong);
}

// Each answer can be reached by the taps of its lock, and differs from
// where the lock starts: otherwise the lock could never open, or would
// open untouched.
TEST(LockRules, EveryAnswerIsReachableAndNotTheStart) {
    for (int k = 0; k < RiceCookerInput::BUTTOM_NUM; ++k) {
        const auto& row = RiceCookerInput::PATTERN[static_cast<std::size_t>(k)];
        EXPECT_EQ(row.size(), 5u);
        EXPECT_NE(std::find(row.begin(), row.end(), RiceCookerInput::CORRECT_PASSWORDS[static_cast<std::size_t>(k)]),
                  row.end())
            << "window " << k + 1;
        EXPECT_EQ(row.front(), RiceCookerInput::DEFAULT_PASSWORDS[static_cast<std::size_t>(k)]);
    }
    EXPECT_NE(RiceCookerInput::CORRECT_PASSWORDS, RiceCookerInput::DEFAULT_PASSWORDS);
    for (int icon : KaguyaBoxInput::CORRECT_FILENAMES) EXPECT_TRUE(icon >= 0 && icon <= KaguyaBoxInput::LEFT);
    EXPECT_NE(KaguyaBoxInput::CORRECT_FILENAMES, KaguyaBoxInput::DEFAULT_FILENAMES);
    for (int count : SmallDoorInput::CORRECT_ARRAY) EXPECT_TRUE(count >= 0 && count <= SmallDoorInput::MARK_NUM);
    EXPECT_NE(SmallDoorInput::CORRECT_ARRAY, SmallDoorInput::DEFAULT_ARRAY);
    // The windows step through their five letters and back; the cells
    // through four pictures; the counters from none to four buns.
    EXPECT_EQ(PanelRules::nextState(4, 5), 0);
    EXPECT_EQ(PanelRules::nextState(KaguyaBoxInput::LEFT, 4), KaguyaBoxInput::GRAY);
    EXPECT_EQ(PanelRules::nextState(SmallDoorInput::MARK_NUM, SmallDoorInput::MARK_NUM + 1), 0);
}

class LockPanelsTest : public GameFixture {
protected:
    static eng::Node* input(ObjectLayer* panel, const std::string& path) { return nodeAt(panel->getPoints().front(), path); }
    // Taps input `name` of the panel where the player sees it, `times` times.
    void press(ObjectLayer* panel, const std::string& name, int times = 1) {
        for (int i = 0; i < times; ++i) tap(centreOf(input(panel, name)));
    }
    void pressAll(ObjectLayer* panel, const std::vector<int>& keys) {
        for (int k : keys) press(panel, std::to_string(k));
    }
    static bool done(PM::ConditionType condition) { return PM::getInstance()->isComplete(condition); }
    std::string title(ObjectLayer* panel, int k) {
        return dynamic_cast<eng::Button*>(input(panel, std::to_string(k)))->getTitleText();
    }
    std::string titles(ObjectLayer* panel) {
        std::string all;
        for (int k = 1; k <= RiceCookerInput::BUTTOM_NUM; ++k) all += title(panel, k);
        return all;
    }
    // How many buns a counter of the small door shows.
    int buns(ObjectLayer* panel, int counter) {
        int shown = 0;
        for (int j = 1; j <= SmallDoorInput::MARK_NUM; ++j)
            shown += input(panel, std::to_string(counter) + "/" + std::to_string(j))->isVisible() ? 1 : 0;
        return shown;
    }
    // The cargo box's answer as the buttons the player presses.
    const std::vector<int> LEAF_AND_MOONS{2, 1, 1, 1, 2, 1};
};

TEST_F(LockPanelsTest, TheCargoBoxWaitsForTheBinocularsAndThenOpensWithoutATap) {
    game = startPlay({});
    auto* panel = openOnTop<CarrierInput>(game);
    seconds(0.3);
    pressAll(panel, LEAF_AND_MOONS);
    seconds(1);
    EXPECT_FALSE(done(PM::CARRIER_INPUT_SOLVED)) << "the rabbits' marks not seen yet";
    tap(BACK_BUTTON);  // the back button still answers: nothing is waiting to open
    seconds(0.5);
    ASSERT_EQ(game->getObjectLayers().size(), 1u);

    panel = openOnTop<CarrierInput>(game);
    seconds(0.3);
    pressAll(panel, {1, 2, 1});
    // The binoculars found elsewhere and already given up: once got is enough.
    IM::getInstance()->getItem(IM::BINOCULARS)->obtainItem();
    IM::getInstance()->getItem(IM::BINOCULARS)->use();
    pressAll(panel, {1, 1, 2, 1});  // the last six presses are the answer
    seconds(0.6);
    EXPECT_TRUE(done(PM::CARRIER_INPUT_SOLVED));
    EXPECT_EQ(count(sounds(), "correct.mp3"), 1);
    seconds(1.5);
    EXPECT_EQ(game->getObjectLayers().size(), 1u) << "the solved lock leaves the stack";
}

// The binoculars leave the bar in the same step as the lock opens, so the
// end of the frame writes both at once, the open lock first: no restart
// can find the binoculars spent and the box still shut.
TEST_F(LockPanelsTest, TheOpenBoxAndTheSpentBinocularsReachTheDiskInOneSave) {
    game = startPlay({IM::BINOCULARS});
    ASSERT_EQ(IM::getInstance()->getCurrentItemCount(), 1);
    auto* panel = openOnTop<CarrierInput>(game);
    seconds(0.3);
    pressAll(panel, LEAF_AND_MOONS);
    std::vector<std::string> written;
    eng::Files::setWriteGate([&](const std::string& path) {
        written.push_back(std::filesystem::path(path).filename().string());
        return true;
    });
    seconds(0.6);
    eng::Files::setWriteGate(nullptr);
    // The hints, which nothing here changed, are written with the rest only once read.
    written.erase(std::remove(written.begin(), written.end(), "Hint.csv"), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"Condition.csv", "Item.csv"})) << "one save, the condition first";
    EXPECT_EQ(IM::getInstance()->getCurrentItemCount(), 0) << "the binoculars left the bar";
    const std::string conditions = eng::Files::readAll((writable_ / "Condition.csv").string());
    const std::string items = eng::Files::readAll((writable_ / "Item.csv").string());
    EXPECT_NE(conditions.find("\n2029,1"), std::string::npos);
    EXPECT_NE(items.find("\n1011,1,1"), std::string::npos) << "got and used";
}

TEST_F(LockPanelsTest, TheDoorBuzzesAtAWrongCodeClearsItAndOpensToTheRightOne) {
    game = startPlay({IM::CHOPSTICK});
    auto* panel = openOnTop<KaguyaDoorInput>(game);
    seconds(0.3);
    auto* label = dynamic_cast<eng::Text*>(input(panel, "label"));
    ASSERT_NE(label, nullptr);

    // The right code while the chopsticks are still in the bar is wrong.
    pressAll(panel, {6, 1, 5, 8});
    EXPECT_EQ(label->getString(), "6158");
    EXPECT_EQ(count(sounds(), "vanity_btn.mp3"), 4) << "every key clicks, the fourth too";
    press(panel, "3");  // within the 0.3 s: input is held
    seconds(0.35);
    EXPECT_EQ(label->getString(), "") << "cleared after 0.3 s, and the held key typed nothing";
    EXPECT_EQ(count(sounds(), "incorrect.mp3"), 1);
    EXPECT_FALSE(done(PM::KAGUYA_DOOR_INPUT_SOLVED));

    IM::getInstance()->getItem(IM::CHOPSTICK)->use();
    pressAll(panel, {6, 1, 5, 8});
    EXPECT_TRUE(done(PM::KAGUYA_DOOR_INPUT_SOLVED)) << "compared at the key, with no settle time";
    EXPECT_EQ(count(sounds(), "correct.mp3"), 1);
    seconds(1.5);
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
}

TEST_F(LockPanelsTest, TheCookersWindowsStepOnFromTheLetterTheyShowAndItsNameOpensIt) {
    game = startPlay({});
    auto* panel = openOnTop<RiceCookerInput>(game);
    seconds(0.3);
    EXPECT_EQ(titles(panel), "USAGI");
    std::string seen;
    for (int i = 0; i < 5; ++i) {
        press(panel, "1");
        seen += title(panel, 1);
    }
    EXPECT_EQ(seen, "OCDLU") << "the first window's row, round to its start";
    press(panel, "1", 2);  // C
    tap(BACK_BUTTON);
    seconds(0.5);

    panel = openOnTop<RiceCookerInput>(game);
    seconds(0.3);
    EXPECT_EQ(titles(panel), "CSAGI") << "the entry as it was left";
    press(panel, "1", 4);  // D, L, U, O: on from C
    press(panel, "2", 2);  // A, K
    press(panel, "3", 3);  // M, E, I
    press(panel, "4", 3);  // M, Z, N
    press(panel, "5", 4);  // S, H, R, A
    EXPECT_EQ(titles(panel), "OKINA");
    sounds();
    seconds(0.6);
    EXPECT_TRUE(done(PM::RICE_COOKER_INPUT_SOLVED));
    EXPECT_EQ(count(sounds(), "correct.mp3"), 1);
    seconds(1.2);
    EXPECT_EQ(game->getObjectLayers().size(), 1u) << "gone a second after the solve";
}

// A solved cooker and a solved small door show their answers, even after
// a restart has put their entries back, and take no taps.
TEST_F(LockPanelsTest, SolvedLocksShowTheirAnswersAndIgnoreTaps) {
    game = startPlay({}, {PM::RICE_COOKER_INPUT_SOLVED, PM::SMALL_DOOR_INPUT_SOLVED});
    auto* cooker = openOnTop<RiceCookerInput>(game);
    seconds(0.3);
    EXPECT_EQ(titles(cooker), "OKINA");
    EXPECT_FALSE(dynamic_cast<eng::Widget*>(input(cooker, "1"))->isTouchEnabled());
    sounds();
    press(cooker, "1", 3);
    seconds(0.5);
    EXPECT_EQ(titles(cooker), "OKINA");
    EXPECT_TRUE(sounds().empty());
    tap(BACK_BUTTON);
    seconds(0.5);

    auto* door = openOnTop<SmallDoorInput>(game);
    seconds(0.3);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(buns(door, k), SmallDoorInput::CORRECT_ARRAY[static_cast<std::size_t>(k - 1)]);
    sounds();
    press(door, "1", 2);
    seconds(0.5);
    EXPECT_EQ(buns(door, 1), 2);
    EXPECT_EQ(SmallDoorInput::currentArray, SmallDoorInput::DEFAULT_ARRAY) << "the entry untouched";
    EXPECT_TRUE(sounds().empty());
    tap(BACK_BUTTON);
    seconds(0.5);
    EXPECT_EQ(game->getObjectLayers().size(), 1u) << "the back button works on a solved lock";
}

TEST_F(LockPanelsTest, TheSmallDoorAndThePrincessBoxCycleAndOpen) {
    game = startPlay({});
    auto* door = openOnTop<SmallDoorInput>(game);
    seconds(0.3);
    press(door, "1", 4);
    EXPECT_EQ(buns(door, 1), 4);
    press(door, "1");
    EXPECT_EQ(buns(door, 1), 0) << "a fifth tap empties the counter";
    press(door, "1", 2);
    press(door, "2", 1);
    press(door, "3", 4);
    press(door, "4", 3);
    seconds(0.6);
    EXPECT_TRUE(done(PM::SMALL_DOOR_INPUT_SOLVED));
    seconds(2.1);  // gone, and the solve's touch block with it
    ASSERT_EQ(game->getObjectLayers().size(), 1u);

    auto* box = openOnTop<KaguyaBoxInput>(game);
    seconds(0.3);
    auto picture = [&](int k) { return dynamic_cast<eng::ImageView*>(input(box, std::to_string(k)))->getFile(); };
    press(box, "1", 4);
    EXPECT_EQ(picture(1), "kaguyaBoxInput_button_gray.png") << "four taps bring a cell round";
    press(box, "1", 3);
    press(box, "2", 2);
    press(box, "3", 1);
    EXPECT_EQ(picture(1), "kaguyaBoxInput_left.png");
    EXPECT_EQ(picture(2), "kaguyaBoxInput_right.png");
    EXPECT_EQ(picture(3), "kaguyaBoxInput_button.png");
    seconds(0.6);
    EXPECT_TRUE(done(PM::KAGUYA_BOX_INPUT_SOLVED));
}

TEST_F(LockPanelsTest, ANewGamePutsTheClassWideEntriesBack) {
    PM::setPanelReset(PanelEntries::resetAll);
    RiceCookerInput::currentPassword = RiceCookerInput::CORRECT_PASSWORDS;
    KaguyaBoxInput::currentFileNames = KaguyaBoxInput::CORRECT_FILENAMES;
    SmallDoorInput::currentArray = SmallDoorInput::CORRECT_ARRAY;
    PM::getInstance()->resetAllData();
    EXPECT_EQ(RiceCookerInput::currentPassword, RiceCookerInput::DEFAULT_PASSWORDS);
    EXPECT_EQ(KaguyaBoxInput::currentFileNames, KaguyaBoxInput::DEFAULT_FILENAMES);
    EXPECT_EQ(SmallDoorInput::currentArray, SmallDoorInput::DEFAULT_ARRAY);
}

// Each lock opened on the play screen finds every node its code looks up
// (a missing one is logged), and leaves a picture of itself, part entered,
// beside the build for a person to look at.
TEST_F(LockPanelsTest, EveryLockOpensWholeOnThePlayScreen) {
    game = startPlay({});
    auto look = [&](auto* panel, const std::string& name, const std::vector<std::pair<std::string, int>>& taps = {}) {
        seconds(0.5);
        for (const auto& [input, times] : taps) press(panel, input, times);
        seconds(0.2);
        shot("lock_" + name);
        EXPECT_FALSE(loggedWith("no node")) << name;
        EXPECT_FALSE(loggedWith("not found")) << name;
        ASSERT_EQ(game->getObjectLayers().size(), 2u) << name;
        EXPECT_EQ(game->getObjectLayers().back(), panel) << name;
        tap(BACK_BUTTON);
        seconds(0.5);
    };
    look(openOnTop<CarrierInput>(game), "carrier");
    look(openOnTop<KaguyaDoorInput>(game), "kaguya_door", {{"6", 1}, {"1", 1}});
    look(openOnTop<RiceCookerInput>(game), "rice_cooker", {{"1", 1}, {"2", 2}});
    look(openOnTop<KaguyaBoxInput>(game), "kaguya_box", {{"2", 1}, {"3", 2}, {"4", 3}});
    look(openOnTop<SmallDoorInput>(game), "small_door", {{"1", 2}, {"3", 4}});
}

}  // namespace

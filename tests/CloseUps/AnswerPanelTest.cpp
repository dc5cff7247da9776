// The answer panels on the real play screen: the entry rules as a table,
// the half second a right entry must stand, the back button held while it
// waits, and the solve that takes the panel away.
#include "CloseUps/Panels/BoxInput.h"
#include "CloseUps/Panels/PanelRules.h"
#include "Manager/ProgressManager.h"
#include "Scenes/GameScene.h"
#include "support/GameFixture.h"

#include "engine/Widgets.h"

#include <algorithm>

namespace {

using PM = ProgressManager;

// Whether a row of presses, from a fresh panel, leaves an entry that opens.
bool opensAfter(const std::vector<int>& presses, const std::vector<int>& answer) {
    std::vector<int> entry(answer.size(), -1);
    for (int p : presses) entry = PanelRules::afterPress(entry, p);
    return PanelRules::opens(entry, answer);
}

TEST(PanelRules, EntriesAndWhatOpensThem) {
    const auto& box = BoxInput::CORRECT_ORDER_ARRAY;
    struct Case {
        const char* what;
        std::vector<int> presses;
        bool opens;
    } cases[] = {
        {"the five in order", {5, 2, 5, 3, 4}, true},
        {"after other presses: only the last five count", {1, 1, 4, 5, 2, 5, 3, 4}, true},
        {"one press too many", {5, 2, 5, 3, 4, 1}, false},
        {"four of five", {2, 5, 3, 4}, false},
        {"one wrong in the middle", {5, 2, 1, 3, 4}, false},
        {"nothing pressed", {}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(opensAfter(c.presses, box), c.opens) << c.what;

    // Dials and cells wrap after their last state.
    EXPECT_EQ(PanelRules::nextState(8, 10), 9);
    EXPECT_EQ(PanelRules::nextState(9, 10), 0);
    EXPECT_EQ(PanelRules::nextState(2, 3), 0);

    // The keypad: typing, a wrong full code, the right one before it may open.
    EXPECT_EQ(PanelRules::afterKey("61", "5", "6158", true).result, PanelRules::Keyed::Typing);
    EXPECT_EQ(PanelRules::afterKey("615", "8", "6158", true).result, PanelRules::Keyed::Opens);
    EXPECT_EQ(PanelRules::afterKey("615", "8", "6158", false).result, PanelRules::Keyed::Wrong);
    EXPECT_EQ(PanelRules::afterKey("615", "7", "6158", true).result, PanelRules::Keyed::Wrong);
}

class AnswerPanelTest : public GameFixture {
protected:
    // Presses button `k` of the panel where the player sees it.
    void press(ObjectLayer* panel, int k) {
        const eng::Node* front = panel->getPoints().front();
        tap(centreOf(front->getChildByName(std::to_string(k))));
    }
    void pressAll(ObjectLayer* panel, const std::vector<int>& keys) {
        for (int k : keys) press(panel, k);
    }
};

TEST_F(AnswerPanelTest, ARightEntryMustStandHalfASecondAndHoldsTheBackButtonMeanwhile) {
    game = startPlay({});
    auto* panel = openOnTop<BoxInput>(game);
    seconds(0.3);
    ASSERT_EQ(game->getObjectLayers().size(), 2u);

    pressAll(panel, {5, 2, 5, 3, 4});
    seconds(0.3);
    tap(BACK_BUTTON);  // held while the entry waits
    seconds(0.1);
    EXPECT_EQ(game->getObjectLayers().size(), 2u) << "the back button takes no tap while a right entry waits";
    press(panel, 1);  // within the half second: the solve is off
    seconds(1);
    EXPECT_FALSE(PM::getInstance()->isComplete(PM::BOX_INPUT_SOLVED));
    sounds();

    pressAll(panel, {5, 2, 5, 3, 4});
    seconds(0.4);
    EXPECT_FALSE(PM::getInstance()->isComplete(PM::BOX_INPUT_SOLVED)) << "not before the half second";
    seconds(0.2);
    EXPECT_TRUE(PM::getInstance()->isComplete(PM::BOX_INPUT_SOLVED));
    EXPECT_TRUE(heard(sounds(), "correct.mp3"));
    seconds(1.5);
    EXPECT_EQ(game->getObjectLayers().size(), 1u) << "the solved panel leaves the stack";
}

TEST_F(AnswerPanelTest, ASolvedPanelTakesNoPressesAndTheBackButtonWorks) {
    game = startPlay({}, {PM::BOX_INPUT_SOLVED});
    auto* panel = openOnTop<BoxInput>(game);
    seconds(0.3);
    sounds();
    pressAll(panel, {5, 2, 5, 3, 4});
    seconds(1);
    EXPECT_TRUE(sounds().empty()) << "no click on a solved lock";
    tap(BACK_BUTTON);
    seconds(0.5);
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
}

// A fresh opening forgets the presses of the last.
TEST_F(AnswerPanelTest, EachOpeningOfTheBoxStartsAfresh) {
    game = startPlay({});
    auto* panel = openOnTop<BoxInput>(game);
    seconds(0.3);
    pressAll(panel, {5, 2, 5});
    tap(BACK_BUTTON);
    seconds(0.5);
    panel = openOnTop<BoxInput>(game);
    seconds(0.3);
    pressAll(panel, {3, 4});
    seconds(1);
    EXPECT_FALSE(PM::getInstance()->isComplete(PM::BOX_INPUT_SOLVED));
}

}  // namespace

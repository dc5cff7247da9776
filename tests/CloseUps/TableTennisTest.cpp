// The table-tennis corner on the real play screen: the racket is spent and
// the rally recorded in one save, and from that tap until the table shows
// again, 13.1 s later, no tap is taken, even when the scoop's freeze runs
// out in the middle; the rally forgets a drawer answer turned too early;
// the cooker's lid comes up a second after its lock, the paddle scoops
// the rice in one save, and after the first escape the lid hides a rabbit.
#include "CloseUps/Panels/RiceCookerInput.h"
#include "CloseUps/Panels/RightDrawerInput.h"
#include "CloseUps/TableTennis/RiceCooker.h"
#include "CloseUps/TableTennis/TableTennis.h"
#include "CloseUps/TableTennis/TableTennisInput.h"
#include "CloseUps/TableTennis/TableTennisView.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Scenes/BonusListLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemViewLayer.h"
#include "support/GameFixture.h"

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Widgets.h"

#include <algorithm>
#include <filesystem>

namespace {

using PM = ProgressManager;
using IM = ItemManager;

class TableTennisTest : public GameFixture {
protected:
    // Records the names of the files written until `stopWatching`, the
    // hints aside (they are written with any save once read).
    void watchSaves() {
        written_.clear();
        eng::Files::setWriteGate([this](const std::string& path) {
            const std::string name = std::filesystem::path(path).filename().string();
            if (name != "Hint.csv") written_.push_back(name);
            return true;
        });
    }
    std::vector<std::string> stopWatching() {
        eng::Files::setWriteGate(nullptr);
        return written_;
    }
    std::string saved(const std::string& file) const { return eng::Files::readAll((writable_ / file).string()); }
    void closeItemView() {
        seconds(0.5);
        if (ItemViewLayer::current()) ItemViewLayer::current()->close();
        seconds(0.5);
    }
    // The letters of the old man, window by window, as the player turns them.
    void enterOkina(ObjectLayer* lock) {
        for (std::size_t k = 0; k < RiceCookerInput::CORRECT_PASSWORDS.size(); ++k) {
            const auto& row = RiceCookerInput::PATTERN[k];
            const auto steps = std::find(row.begin(), row.end(), RiceCookerInput::CORRECT_PASSWORDS[k]) - row.begin();
            for (int t = 0; t < steps; ++t) {
                tapNode(lock, std::to_string(k + 1));
                seconds(0.1);
            }
        }
    }

private:
    std::vector<std::string> written_;
};

TEST_F(TableTennisTest, TheRacketIsSpentAndTheRallyRecordedInOneSave) {
    game = startPlay({IM::RACKET});
    auto* corner = open<TableTennisView>();
    tapOn(corner, "table");
    ASSERT_TRUE(onTop<TableTennis>()) << "the table opens from the corner";
    auto* table = top();
    EXPECT_TRUE(node(table, "ball")->isVisible());

    tapNode(table, "btn");
    seconds(0.1);
    EXPECT_FALSE(PM::getInstance()->isComplete(PM::RACKET_USED)) << "nothing selected: no rally";
    EXPECT_TRUE(inBar(IM::RACKET));

    select(IM::RACKET);
    watchSaves();
    tapNode(table, "btn");
    const auto written = stopWatching();
    EXPECT_EQ(written, (std::vector<std::string>{"Condition.csv", "Item.csv"})) << "one save, in the tap's frame";
    EXPECT_NE(saved("Condition.csv").find("\n2028,1"), std::string::npos);
    EXPECT_NE(saved("Item.csv").find("\n1008,1,1"), std::string::npos) << "got and used";
    EXPECT_FALSE(inBar(IM::RACKET)) << "the racket leaves the bar at once";
}

// The scoop's freeze outlives the rice by three seconds; the player who
// hurries from the rice to the table starts the rally before it ends. The
// rally's own block holds every tap off all the same, until the table
// shows again.
TEST_F(TableTennisTest, NoTapIsTakenForTheWholeRallyEvenWhenAnotherFreezeEndsInIt) {
    game = startPlay({IM::RACKET, IM::RICE_PADDLE}, {PM::RICE_COOKER_INPUT_SOLVED, PM::RICE_COOKER_OPENED});
    auto* corner = open<TableTennisView>();
    tapOn(corner, "open");
    ASSERT_TRUE(onTop<RiceCooker>());
    select(IM::RICE_PADDLE);
    tapNode(top(), "rice");
    seconds(RiceCooker::SCOOP_SECONDS + 0.1);
    ASSERT_TRUE(IM::getInstance()->isGet(IM::RICE));
    closeItemView();
    back();
    ASSERT_EQ(top(), corner);
    tapOn(corner, "table");
    ASSERT_TRUE(onTop<TableTennis>());
    auto* table = top();
    select(IM::RACKET);
    sounds();
    const std::size_t stack = depth();
    tapNode(table, "btn");
    ASSERT_TRUE(PM::getInstance()->isComplete(PM::RACKET_USED));

    // The scoop's freeze ends about a second in; taps on the back button
    // and on the table, every half second, change nothing.
    const double tapped = eng::Director::get().time();
    const auto since = [tapped] { return eng::Director::get().time() - tapped; };
    constexpr double CUT_SCENE = TableTennis::RALLY_START + TableTennis::RALLY_SECONDS;
    bool cutScene = false;
    while (since() < TableTennis::SCENE_SECONDS - 0.6) {
        seconds(0.25);
        back();
        ASSERT_GE(depth(), stack) << "the back button was taken " << since() << " s into the rally";
        tapNode(table, "btn");
        cutScene = cutScene || onTop<TableTennisInput>();
        if (since() < CUT_SCENE - 0.05) {
            ASSERT_EQ(top(), table) << since() << " s";
        } else if (since() > CUT_SCENE + 0.05) {
            ASSERT_TRUE(onTop<TableTennisInput>()) << "the cut-scene holds until its end, " << since() << " s";
        }
    }
    EXPECT_TRUE(cutScene);
    const auto played = sounds();
    EXPECT_EQ(count(played, "table-tennis-racket1.mp3"), 3) << "three hits";
    EXPECT_EQ(count(played, "blink1.mp3"), 1) << "the ball lands on the switch";

    seconds(TableTennis::SCENE_SECONDS - since() + 0.4);
    ASSERT_EQ(top(), table) << "the table shows again";
    EXPECT_FALSE(node(table, "ball")->isVisible()) << "the ball is gone";
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    back();
    ASSERT_EQ(top(), corner) << "input is back";
    EXPECT_FALSE(node(corner, "ball")->isVisible());
}

// Dolls turned to the answer before the rally (when the lock could not yet
// open) are set upright; any other entry is left as the player turned it.
struct DrawerEntry {
    const char* name;
    std::vector<float> before, after;
};

void PrintTo(const DrawerEntry& e, std::ostream* out) { *out << e.name; }

class DrawerReset : public TableTennisTest, public ::testing::WithParamInterface<DrawerEntry> {};

TEST_P(DrawerReset, TheRallyForgetsOnlyADrawerAnswerTurnedEarly) {
    game = startPlay({IM::RACKET});
    RightDrawerInput::currentScaleX = GetParam().before;
    auto* table = open<TableTennis>();
    select(IM::RACKET);
    tapNode(table, "btn");
    ASSERT_TRUE(PM::getInstance()->isComplete(PM::RACKET_USED));
    EXPECT_EQ(RightDrawerInput::currentScaleX, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    TableTennis, DrawerReset,
    ::testing::Values(DrawerEntry{"Answer", RightDrawerInput::CORRECT_SCALE_X, RightDrawerInput::DEFAULT_SCALE_X},
                      DrawerEntry{"Other", {-1, -1, 1, 1, 1, 1}, {-1, -1, 1, 1, 1, 1}},
                      DrawerEntry{"Untouched", RightDrawerInput::DEFAULT_SCALE_X, RightDrawerInput::DEFAULT_SCALE_X}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableTennisTest, BackFromTheSolvedLockTheLidComesUpASecondLater) {
    game = startPlay({});
    auto* cooker = open<RiceCooker>();
    EXPECT_FALSE(node(cooker, "open")->isVisible()) << "the lid is down";
    EXPECT_FALSE(node(cooker, "rice")->isVisible());
    tapOn(cooker, "input");
    ASSERT_TRUE(onTop<RiceCookerInput>());
    enterOkina(top());
    sounds();
    for (int k = 0; k < 100 && top() != cooker; ++k) seconds(0.1);
    ASSERT_EQ(top(), cooker) << "the solved lock leaves the stack";
    EXPECT_TRUE(PM::getInstance()->isComplete(PM::RICE_COOKER_OPENED));
    EXPECT_FALSE(node(cooker, "input")->isVisible());
    EXPECT_NE(node(cooker, "open")->getOpacity(), 255) << "not yet";
    EXPECT_FALSE(heard(sounds(), "door_close_light.m4a"));
    seconds(1.05);
    EXPECT_TRUE(node(cooker, "open")->isVisible());
    EXPECT_EQ(node(cooker, "open")->getOpacity(), 255);
    EXPECT_TRUE(node(cooker, "rice")->isVisible());
    EXPECT_TRUE(node(cooker, "particle")->isVisible());
    EXPECT_EQ(count(sounds(), "door_close_light.m4a"), 1);
    seconds(2);
    EXPECT_EQ(count(sounds(), "door_close_light.m4a"), 0) << "once";
}

TEST_F(TableTennisTest, ThePaddleScoopsTheRiceInOneSaveAndNothingElseDoes) {
    game = startPlay({IM::RACKET, IM::RICE_PADDLE}, {PM::RICE_COOKER_INPUT_SOLVED, PM::RICE_COOKER_OPENED});
    auto* corner = open<TableTennisView>();
    tapOn(corner, "open");
    auto* cooker = top();
    eng::Node* rice = node(cooker, "rice");
    ASSERT_TRUE(rice->isVisible());
    select(IM::RACKET);
    tapNode(cooker, "rice");
    seconds(RiceCooker::SCOOP_SECONDS + 0.5);
    EXPECT_FALSE(IM::getInstance()->isGet(IM::RICE)) << "the racket scoops nothing";
    EXPECT_EQ(rice->getOpacity(), 255);

    select(IM::RICE_PADDLE);
    watchSaves();
    tapNode(cooker, "rice");
    seconds(1.5);
    EXPECT_GT(node(cooker, "action_1")->getOpacity(), 0) << "the paddle digs in";
    back();
    EXPECT_EQ(top(), cooker) << "no tap while the paddle works";
    seconds(RiceCooker::SCOOP_SECONDS - 2.1);
    EXPECT_FALSE(IM::getInstance()->isGet(IM::RICE));
    EXPECT_TRUE(stopWatching().empty()) << "nothing saved before the rice is taken";
    watchSaves();
    seconds(0.2);
    const auto written = stopWatching();
    EXPECT_EQ(std::count(written.begin(), written.end(), "Item.csv"), 1) << "the paddle spent and the rice got: one save";
    EXPECT_NE(saved("Item.csv").find("\n1014,1,1"), std::string::npos);
    EXPECT_NE(saved("Item.csv").find("\n1013,1,0"), std::string::npos);
    EXPECT_FALSE(rice->isVisible() && rice->getOpacity() > 0);
    EXPECT_FALSE(node(cooker, "particle")->isVisible());
    EXPECT_FALSE(inBar(IM::RICE_PADDLE));
    closeItemView();
    back();
    ASSERT_EQ(top(), corner);
    EXPECT_FALSE(node(corner, "rice")->isVisible()) << "the corner's cooker is empty too";
}

// After the first escape the cooker stands shut in the corner and in its
// close-up; lifting the lid shows the rabbit, never the rice, until the
// rabbit is found.
TEST_F(TableTennisTest, AfterTheClearTheLidHidesTheRabbitAndNoRice) {
    game = startPlay({}, {PM::RICE_COOKER_INPUT_SOLVED, PM::RICE_COOKER_OPENED, PM::GAME_CLEARED});
    auto* corner = open<TableTennisView>();
    EXPECT_TRUE(node(corner, "open")->isVisible());
    EXPECT_EQ(node(corner, "open")->getOpacity(), 0) << "drawn shut";
    EXPECT_FALSE(node(corner, "rice")->isVisible());
    tapOn(corner, "open");
    ASSERT_TRUE(onTop<RiceCooker>());
    auto* cooker = top();
    EXPECT_EQ(node(cooker, "open")->getOpacity(), 0);
    EXPECT_FALSE(node(cooker, "bonus")->isVisible());
    sounds();
    tapNode(cooker, "open");
    EXPECT_EQ(node(cooker, "open")->getOpacity(), 255);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"door_close_light.m4a"}));
    EXPECT_TRUE(node(cooker, "bonus")->isVisible());
    EXPECT_FALSE(node(cooker, "rice")->isVisible());
    EXPECT_FALSE(node(cooker, "particle")->isVisible());
    seconds(0.3);
    tapNode(cooker, "bonus");
    seconds(0.5);
    EXPECT_EQ(BonusListLayer::getGingerCount(), 1);
    closeItemView();
    back();
    tapOn(corner, "open");
    cooker = top();
    tapNode(cooker, "open");
    EXPECT_FALSE(node(cooker, "bonus")->isVisible()) << "found once";
}

}  // namespace

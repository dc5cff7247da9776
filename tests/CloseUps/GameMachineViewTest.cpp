// The arcade cabinet on the real play screen: its drawers slide open and
// shut, keep their state while the game runs and have the room draw the
// cabinet as they are; the coins and prizes on it follow the two games.
#include "CloseUps/Arcade/GameMachineView.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "MiniGames/GameMachineLayer.h"
#include "Scenes/GameScene.h"
#include "support/GameFixture.h"

#include "engine/Widgets.h"

#include <algorithm>

namespace {

using PM = ProgressManager;
using IM = ItemManager;

class GameMachineViewTest : public GameFixture {
protected:
    static std::vector<eng::Widget*> drawersOf(GameMachineView* view) { return view->getDrawers(); }
};

TEST_F(GameMachineViewTest, TheDrawersSlideAndTheRoomDrawsTheCabinetAsTheyAre) {
    game = startPlay({});
    GameMachineView* view = open<GameMachineView>();
    std::vector<eng::Widget*> drawers = drawersOf(view);
    ASSERT_EQ(drawers.size(), 2u);
    const float shut0 = drawers[0]->getPositionX();
    // The doors slide on one track, over each other: the one drawn beneath
    // opens first and shuts first, so that each tap finds its door
    // uncovered. (drawer tapped, the value stored and painted by the room)
    const auto& children = view->getPoints().front()->getChildren();
    const auto at = [&](eng::Node* n) { return std::find(children.begin(), children.end(), n) - children.begin(); };
    const int lower = at(drawers[0]) < at(drawers[1]) ? 0 : 1, upper = 1 - lower;
    const struct {
        int drawer;
        int value;
    } steps[] = {{lower, 200 + (1 << lower)}, {upper, 203}, {lower, 200 + (1 << upper)}, {upper, 200}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.value);
        sounds();
        tap(centreOf(drawers[static_cast<std::size_t>(step.drawer)]));
        // A second tap while it slides is ignored.
        tap(centreOf(drawers[static_cast<std::size_t>(step.drawer)]));
        seconds(0.4);
        const auto heard = sounds();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "drawer-open1.m4a"), 1);
        EXPECT_EQ(PM::getInstance()->getFusumaVlaue(PM::GAME_MACHINE_VIEW) + 200, step.value);
        EXPECT_EQ(PM::getInstance()->getFusumaFileName(PM::GAME_MACHINE_VIEW), "fusuma" + std::to_string(step.value) + ".png");
    }
    EXPECT_NEAR(drawers[0]->getPositionX(), shut0, 0.01);

    // Opened, left and opened again: open at once, without a sound.
    tap(centreOf(drawers[0]));
    seconds(0.4);
    const float open0 = drawers[0]->getPositionX();
    EXPECT_NE(open0, shut0);
    back();
    // The room paints the cabinet with its first drawer out.
    auto* cabinet = dynamic_cast<eng::ImageView*>(game->getObjectLayers().front()->getPoints()[2]->getChildByName("game"));
    ASSERT_NE(cabinet, nullptr);
    EXPECT_EQ(cabinet->getFile(), "fusuma201.png");
    sounds();
    view = open<GameMachineView>();
    drawers = drawersOf(view);
    EXPECT_NEAR(drawers[0]->getPositionX(), open0, 0.01);
    EXPECT_EQ(drawers[0]->getTag(), GameMachineView::OPEN);
    EXPECT_EQ(drawers[1]->getTag(), GameMachineView::SHUT);
    const auto heard = sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "drawer-open1.m4a"), 0);
}

TEST_F(GameMachineViewTest, ACoinLiesInItsSlotUntilItsGameIsWonAndThePrizeStandsUntilTaken) {
    game = startPlay({IM::COIN1});
    IM::getInstance()->getItem(IM::COIN1)->use();
    GameMachineView* view = open<GameMachineView>();
    EXPECT_TRUE(node(view, "game1")->isVisible());
    EXPECT_FALSE(node(view, "game2")->isVisible());
    EXPECT_FALSE(node(view, "1")->isVisible());
    PM::getInstance()->complateCondition(PM::MINI_GAME_1_CLEARED);
    view->loadLayer();
    EXPECT_FALSE(node(view, "game1")->isVisible());
    EXPECT_TRUE(node(view, "1")->isVisible());
    IM::getInstance()->getItem(IM::INK)->obtainItem();
    view->loadLayer();
    EXPECT_FALSE(node(view, "1")->isVisible());
    // The machine opens from the cabinet.
    tapNode(view, "game");
    seconds(0.3);
    EXPECT_NE(dynamic_cast<GameMachineLayer*>(game->getObjectLayers().back().get()), nullptr);
}

}  // namespace

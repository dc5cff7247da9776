// The arcade machine on the real play screen: its screen wakes only for a
// paid game, a coin dropped in the slot lights its game and leaves the bar,
// the slot closes for good once both games are won, and after the escape
// the cassettes replay either game.
#include "MiniGames/ArcadeFixture.h"

namespace {

// Looks at the machine through its first point, where the two game screens are the children tagged
// 1 and 2. Whether a game is paid for shows in three places that have to agree: which screen is
// visible, whether the display takes touches, and what the label says.
class MachineTest : public ArcadeFixture {
protected:
    // Null if the first point has no child with that tag or the child is not a widget. The tests
    // use the result without a check, so tags 1 and 2 have to stay in the scene file.
    eng::Widget* screen(GameMachineLayer* machine, int tag) {
        return dynamic_cast<eng::Widget*>(machine->getPoints().front()->getChildByTag(tag));
    }
    // Also false for a null node or one that is not a widget, so a false result alone does not
    // prove that the node is there.
    static bool takesTouches(eng::Node* n) {
        auto* w = dynamic_cast<eng::Widget*>(n);
        return w && w->isTouchEnabled();
    }
    // The fallback text is not empty on purpose: a label that cannot be found then fails the test
    // that expects "".
    static std::string label(GameMachineLayer* machine) {
        auto* text = dynamic_cast<eng::Text*>(node(machine, "label"));
        return text ? text->getString() : "(no label)";
    }
};

TEST_F(MachineTest, WithoutACoinTheScreenIsDarkAndTakesNoTouches) {
    // The first coin is held but not used. Holding it is not enough to light a screen.
    game = startPlay({IM::COIN1});
    GameMachineLayer* machine = openMachine();
    EXPECT_FALSE(screen(machine, 1)->isVisible());
    EXPECT_FALSE(screen(machine, 2)->isVisible());
    EXPECT_FALSE(takesTouches(node(machine, "display")));
    EXPECT_FALSE(label(machine).empty()) << "the slot invites a coin";
    EXPECT_TRUE(takesTouches(node(machine, "coin")));
    tapNode(machine, "display");
    seconds(0.5);
    EXPECT_EQ(top(), machine);
}

TEST_F(MachineTest, TheSecondCoinLightsTheSecondGameAndLeavesTheBarAtOnce) {
    game = startPlay({IM::COIN2});
    GameMachineLayer* machine = openMachine();
    tapNode(machine, "coin");
    seconds(0.3);
    auto* slot = onTop<CoinInsertLayer>();
    ASSERT_NE(slot, nullptr);
    // The slot numbers its lights as the machine numbers its screens, but they are told apart by
    // opacity, 0 or 255, and not by visibility.
    eng::Node* light1 = slot->getPoints().front()->getChildByTag(1);
    eng::Node* light2 = slot->getPoints().front()->getChildByTag(2);
    ASSERT_NE(light1, nullptr);
    ASSERT_NE(light2, nullptr);

    // Nothing held: the slot takes nothing.
    tap({320, 568});
    // The coin is in the bar but not selected, so the tap must neither take it nor light anything.
    seconds(0.3);
    EXPECT_TRUE(inBar(IM::COIN2));
    EXPECT_EQ(light2->getOpacity(), 0);

    select(IM::COIN2);
    // Reading the sounds also empties the record, so the search further down hears only what
    // follows the coin's drop.
    sounds();
    tap({320, 568});
    // One frame is enough for the coin to leave the bar and count as used. Both happen before the
    // light comes on, while touches are still held off.
    frames(1);
    EXPECT_FALSE(inBar(IM::COIN2));
    EXPECT_TRUE(IM::getInstance()->isUse(IM::COIN2));
    EXPECT_TRUE(frozen());
    seconds(0.6);
    EXPECT_EQ(light2->getOpacity(), 255);
    EXPECT_EQ(light1->getOpacity(), 0);
    seconds(1);
    const auto heard = sounds();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "insert_coin.mp3"), heard.end());
    // By now about 2.8 s have passed since the tap (0.6 + 1 + 1.2, and one frame), and the slot
    // must have closed by itself.
    seconds(1.2);
    // Back at the machine, its second screen lit; the display starts that game.
    EXPECT_EQ(top(), machine);
    EXPECT_FALSE(frozen());
    EXPECT_TRUE(screen(machine, 2)->isVisible());
    EXPECT_FALSE(screen(machine, 1)->isVisible());
    EXPECT_TRUE(takesTouches(node(machine, "display")));
    tapNode(machine, "display");
    seconds(0.5);
    ASSERT_NE(onTop<GameLayer>(), nullptr);
    EXPECT_NE(dynamic_cast<SecondGameLayer*>(onTop<GameLayer>()->getGame()), nullptr);
}

TEST_F(MachineTest, WithBothGamesWonTheSlotIsSilentAndThePrizesWait) {
    game = startPlay({IM::COIN1, IM::COIN2}, {PM::MINI_GAME_1_CLEARED, PM::MINI_GAME_2_CLEARED});
    // Using both coins makes the games paid as well as won. In the test above a used coin opened
    // the display; here the wins must keep it shut.
    IM::getInstance()->getItem(IM::COIN1)->use();
    IM::getInstance()->getItem(IM::COIN2)->use();
    GameMachineLayer* machine = openMachine();
    EXPECT_EQ(label(machine), "");
    EXPECT_FALSE(takesTouches(node(machine, "coin")));
    EXPECT_FALSE(takesTouches(node(machine, "display")));
    EXPECT_TRUE(node(machine, "1")->isVisible());
    EXPECT_TRUE(node(machine, "2")->isVisible());
    tapNode(machine, "coin");
    seconds(0.5);
    EXPECT_EQ(top(), machine);

    // The prizes go into the bar, and stay taken.
    tapNode(machine, "1");
    seconds(1);
    EXPECT_TRUE(IM::getInstance()->isGet(IM::INK));
    back();  // the ink's close-up
    // Reloads the machine from the state as it now stands. The taken ink must not come back, while
    // the second prize, not yet taken, must stay.
    machine->loadLayer();
    EXPECT_FALSE(node(machine, "1")->isVisible());
    EXPECT_TRUE(node(machine, "2")->isVisible());
}

TEST_F(MachineTest, AfterTheEscapeTheCassettesReplayEitherGame) {
    // No coin is given and only the first game is won, yet both cassettes have to be there: the
    // escape alone brings them out.
    game = startPlay({}, {PM::GAME_CLEARED, PM::MINI_GAME_1_CLEARED});
    GameMachineLayer* machine = openMachine();
    EXPECT_FALSE(node(machine, "display")->isVisible());
    const struct {
        const char* cassette;
        bool rhythm;
    } cases[] = {{"cassette1", true}, {"cassette2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cassette);
        ASSERT_TRUE(node(machine, c.cassette)->isVisible());
        tapNode(machine, c.cassette);
        seconds(0.5);
        auto* host = onTop<GameLayer>();
        ASSERT_NE(host, nullptr);
        // Both casts are checked so that a host without any game fails too: for cassette2 the
        // first line would pass on null, but the second would not.
        EXPECT_EQ(dynamic_cast<FirstGameLayer*>(host->getGame()) != nullptr, c.rhythm);
        EXPECT_EQ(dynamic_cast<SecondGameLayer*>(host->getGame()) != nullptr, !c.rhythm);
        seconds(1.5);
        EXPECT_NE(eng::Audio::get().currentMusic().find("bgm_game1.mp3"), std::string::npos);
        // The machine must be on top again before the next round, which taps the other cassette on
        // it.
        back();
        EXPECT_EQ(top(), machine);
        // Leaving a game midway changes nothing.
        EXPECT_FALSE(PM::getInstance()->isComplete(PM::MINI_GAME_2_CLEARED));
    }
}

}  // namespace

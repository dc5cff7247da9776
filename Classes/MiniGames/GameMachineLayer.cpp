/*
 * Works out the state of the whole machine from saved progress and the items, so that loadLayer()
 * can run again whenever either has changed. init() finds the parts and wires the taps before the
 * first such run. A tap on the screen, the slot or a cassette lays a new layer over the machine.
 */
#include "MiniGames/GameMachineLayer.h"

#include "Common/Constants.h"
#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "MiniGames/CoinInsertLayer.h"
#include "MiniGames/GameLayer.h"
#include "engine/Action.h"

using namespace eng;
namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;
using IM = ItemManager;

bool GameMachineLayer::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    screen1 = taggedPart(1);
    screen2 = taggedPart(2);
    icon = part(Name::ICON);
    prize1 = part("1");
    prize2 = part("2");
    coin = part(Name::COIN);
    display = part(Name::DISPLAY);
    label = part<Text>(Name::LABEL);

    // The game is chosen at the moment of the tap, so the handler stays right after a refresh
    // changes the screens.
    setWidgetEvent(display, [this] { addChild(GameLayer::createWithItemType(gameOnScreen())); });
    setWidgetEvent(coin, [this] { addChild(CoinInsertLayer::create()); });
    setItemEvent(IM::INK, prize1);
    setItemEvent(IM::BINOCULARS, prize2);
    loadLayer();
    show();
    return true;
}

// With both screens lit the first game goes first; the second can be reached here once the first
// is won.
int GameMachineLayer::gameOnScreen() const { return screen1->isVisible() ? IM::COIN1 : IM::COIN2; }

void GameMachineLayer::loadLayer() {
    auto* items = IM::getInstance();
    auto* progress = PM::getInstance();
    const bool won1 = progress->isComplete(PM::MINI_GAME_1_CLEARED);
    const bool won2 = progress->isComplete(PM::MINI_GAME_2_CLEARED);
    const bool escaped = progress->isComplete(PM::GAME_CLEARED);

    // A coin lights its game's screen until that game is won.
    screen1->setVisible(items->isUse(IM::COIN1) && !won1);
    screen2->setVisible(items->isUse(IM::COIN2) && !won2);
    icon->setVisible(escaped);
    // A prize lies in the tray between winning and taking: won and not yet got.
    prize1->setVisible(won1 && !items->isGet(IM::INK));
    prize2->setVisible(won2 && !items->isGet(IM::BINOCULARS));
    display->setTouchEnabled(screen1->isVisible() || screen2->isVisible() || icon->isVisible());
    // The slot's invitation goes once a prize waits or both games are won.
    if (prize1->isVisible() || prize2->isVisible() || (won1 && won2)) label->setString("");
    // Three blinks of 0.2 s each; on an emptied label they simply do not show.
    runAction(sequence({delay(0.2f), call([this] {
                            label->runAction(repeat(sequence({fadeOut(0.1f), fadeIn(0.1f)}), 3));
                        })}));

    Widget* cassette1 = part(Name::CASSETTE + "1");
    Widget* cassette2 = part(Name::CASSETTE + "2");
    setWidgetEvent(cassette1, [this] { addChild(GameLayer::createWithItemType(IM::COIN1)); });
    setWidgetEvent(cassette2, [this] { addChild(GameLayer::createWithItemType(IM::COIN2)); });
    cassette1->setVisible(escaped);
    cassette2->setVisible(escaped);
    // The cassettes take over from the display, which would otherwise offer the same games.
    if (escaped) display->setVisible(false);
    // The label's text doubles as the slot's state: no text, no coin. This has to follow the
    // clearing above, and nothing here puts the text back.
    coin->setTouchEnabled(!label->getString().empty());
}

void GameMachineLayer::localize() {
    for (const auto& [node, picture] :
         {std::pair{screen1->getChildByName(Name::TITLE), Constants::ImageFileName::GAME_TITLE_EN_1},
          std::pair{screen2->getChildByName(Name::TITLE), Constants::ImageFileName::GAME_TITLE_EN_2},
          std::pair{icon->getChildByName(Name::LABEL + "1"), Constants::ImageFileName::GAME_TITLE_EN_1},
          std::pair{icon->getChildByName(Name::LABEL + "2"), Constants::ImageFileName::GAME_TITLE_EN_2}})
        if (auto* image = dynamic_cast<ImageView*>(node)) image->loadTexture(picture);
}

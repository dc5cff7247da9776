/*
 * Runs the cabinet's close-up: coins and prizes are drawn from stored progress, and two drawers
 * slide on each tap. A drawer's tag first names its place and then holds its state, which setFlgs
 * packs into one stored mask. setupDrawer reads that mask back when the view is next made, so both
 * must agree on which bit belongs to which drawer.
 */
#include "CloseUps/Arcade/GameMachineView.h"

#include "Common/Constants.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "MiniGames/GameMachineLayer.h"
#include "engine/Action.h"

using namespace eng;
namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;
using IM = ItemManager;

namespace {
constexpr float SLIDE_TIME = 0.3f;
}

bool GameMachineView::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    game1 = part(Name::GAME + "1");
    game2 = part(Name::GAME + "2");
    game = part(Name::GAME);
    obj = part(Name::OBJ);
    prize1 = part("1");
    prize2 = part("2");
    for (int tag = 1; tag <= 2; ++tag) {
        Widget* drawer = taggedPart(tag);
        // Added in tag order, so place i in the list is the drawer whose tag was i + 1. setFlgs
        // relies on this to write the bit that setupDrawer reads.
        drawers.push_back(drawer);
        setupDrawer(drawer);
    }
    openOnTap<GameMachineLayer>(game);
    setWidgetEvent(obj, [this] { addChild(createDummyObjectLayer(Constants::Expansions::ZABUTON)); });
    loadLayer();
    show();
    return true;
}

// The signed way from shut to open: a drawer 200 wide gives 200 when anchored on its right edge
// and -200 otherwise. Shutting uses the same distance negated.
float GameMachineView::slideDistance(const Widget* drawer) {
    const float width = drawer->getContentSize().width;
    return drawer->getAnchorPoint().x == 1 ? width : -width;
}

void GameMachineView::setupDrawer(Widget* drawer) {
    // Must be read before the tag is replaced by the state below: tag 1 gives bit 0, tag 2 gives
    // bit 1.
    const int bit = drawer->getTag() - 1;
    const bool open = PM::getInstance()->getFusumaFlg(PM::GAME_MACHINE_VIEW, bit);
    // Left open last time: it is open at once, without a sound.
    if (open) drawer->setPositionX(drawer->getPositionX() + slideDistance(drawer));
    drawer->setTag(open ? OPEN : SHUT);
    drawer->setTouchEnabled(true);
    drawer->setTouchHandler([this](Widget* touched, TouchEvent event) {
        if (event == TouchEvent::Ended) slide(touched);
    });
}

void GameMachineView::slide(Widget* drawer) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, 0.2f);
    // Blocks taps for as long as the drawer moves, so the next relative move starts from rest and
    // not from halfway.
    GameManager::getInstance()->beginIgnoringInteractionEvents(SLIDE_TIME);
    const bool shutting = drawer->getTag() == OPEN;
    drawer->runAction(moveBy(SLIDE_TIME, {shutting ? -slideDistance(drawer) : slideDistance(drawer), 0}));
    // OPEN and SHUT are 100 and -100, so changing the sign swaps them. The old state has to be
    // read first, and the mask stored after.
    drawer->setTag(-drawer->getTag());
    setFlgs();
}

void GameMachineView::setFlgs() {
    // With the first drawer shut and the second open, the mask is 1 << 1, which is 2.
    int mask = 0;
    for (std::size_t i = 0; i < drawers.size(); ++i)
        if (drawers[i]->getTag() == OPEN) mask |= 1 << i;
    PM::getInstance()->setFusumaValue(PM::GAME_MACHINE_VIEW, mask);
}

void GameMachineView::loadLayer() {
    auto* items = IM::getInstance();
    auto* progress = PM::getInstance();
    const bool won1 = progress->isComplete(PM::MINI_GAME_1_CLEARED);
    const bool won2 = progress->isComplete(PM::MINI_GAME_2_CLEARED);
    // A coin lies in its slot from when it goes in until its game is won;
    // the prize stands on the cabinet from the win until it is taken.
    game1->setVisible(items->isUse(IM::COIN1) && !won1);
    game2->setVisible(items->isUse(IM::COIN2) && !won2);
    // A prize is known by the item it gives: the ink for the first game, the binoculars for the
    // second.
    prize1->setVisible(won1 && !items->isGet(IM::INK));
    prize2->setVisible(won2 && !items->isGet(IM::BINOCULARS));
}

/*
 * Holds the four sides of the room as entries of points, with the front one visible at first, and
 * hooks tap spots on them to the close-ups they open. Nodes are looked up by side and name through
 * find(), which logs a miss and returns null. loadLayer() redraws the room from item and progress
 * flags, the bottle order and the drawer's lock, keeping no progress of its own, so it can be run
 * again after a change.
 */
#include "CloseUps/Room/HomeLayer.h"

#include "CloseUps/Alcove/ShujiView.h"
#include "CloseUps/Arcade/GameMachineView.h"
#include "CloseUps/Balloon/Balloon.h"
#include "CloseUps/BowlShelf/BowlView.h"
#include "CloseUps/Desk/PcView.h"
#include "CloseUps/Exit/Tobira.h"
#include "CloseUps/LowTable/Table.h"
#include "CloseUps/MeatBun/MeatBunView.h"
#include "CloseUps/Panels/DrawerInput.h"
#include "CloseUps/Panels/Fusuma.h"
#include "CloseUps/Princess/FusumaKaguya.h"
#include "CloseUps/Recess/CornView.h"
#include "CloseUps/SlidingDoor/SlidingDoor.h"
#include "CloseUps/TableTennis/TableTennisView.h"
#include "CloseUps/Track/Track.h"
#include "CloseUps/Veranda/RimSide.h"
#include "Common/Common.h"
#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Scenes/BonusListLayer.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"

using namespace eng;
namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;
using IM = ItemManager;

namespace {
// These values index points, so they must keep the order in which init() adds the sides.
enum Side { FRONT = 0, RIGHT = 1, BACK = 2, LEFT = 3 };
}

bool HomeLayer::init() {
    if (!ObjectLayer::init(Rect{0, 0, 2560, 736})) return false;
    Node* root = SceneFile::load(LAYER_NAME);
    // Without a scene the layer still counts as created, but points stays empty and loadLayer()
    // returns at its size check.
    if (!root) return true;
    addChild(root);
    for (const std::string& name : {Name::FRONT, Name::RIGHT, Name::BACK, Name::LEFT}) {
        Node* s = root->getChildByName(name);
        if (!s) {
            log("%s: no side %s", LAYER_NAME.c_str(), name.c_str());
            // An empty node stands in for a missing side, so the later sides keep their indexes
            // and loadLayer() still finds four entries.
            s = Node::create();
            root->addChild(s);
        }
        points.emplace_back(s);
    }
    for (std::size_t i = 0; i < points.size(); ++i) points[i]->setVisible(i == 0);

    // A tap spot opens its close-up as a child of the room. Spots whose
    // close-up is not part of the room yet stay as the scene file draws them.
    openOnTap<PcView>(dynamic_cast<Widget*>(find(FRONT, Name::BOX)));
    openOnTap<Table>(dynamic_cast<Widget*>(find(FRONT, Name::TV)));
    openOnTap<Balloon>(dynamic_cast<Widget*>(find(FRONT, Name::BALLOON)));
    openOnTap<Tobira>(dynamic_cast<Widget*>(find(BACK, Name::DOOR)));
    openOnTap<RimSide>(dynamic_cast<Widget*>(find(FRONT, Name::OBJ)));
    openOnTap<Fusuma>(dynamic_cast<Widget*>(find(BACK, Name::FUSUMA)));
    openOnTap<SlidingDoor>(dynamic_cast<Widget*>(find(RIGHT, Name::WINDOW)));
    openOnTap<BowlView>(dynamic_cast<Widget*>(find(LEFT, Name::BOWL)));
    openOnTap<TableTennisView>(dynamic_cast<Widget*>(find(LEFT, Name::TABLE)));
    openOnTap<MeatBunView>(dynamic_cast<Widget*>(find(BACK, Name::BOX)));
    openOnTap<ShujiView>(dynamic_cast<Widget*>(find(RIGHT, Name::OPEN)));
    openOnTap<FusumaKaguya>(dynamic_cast<Widget*>(find(RIGHT, Name::FUSUMA)));
    openOnTap<GameMachineView>(dynamic_cast<Widget*>(find(BACK, Name::GAME)));
    openOnTap<CornView>(dynamic_cast<Widget*>(find(LEFT, Name::OPEN)));
    openOnTap<Track>(dynamic_cast<Widget*>(find(LEFT, Name::TRACK)));
    // A missing row is already logged by find(), so only a missing cell in a row that exists is
    // logged here. The cells must be gathered before loadLayer() runs, since it ends by mirroring
    // the lock onto them.
    grid_ = DrawerInput::findCells([this](const std::string& row, const std::string& cell) -> Node* {
        Node* r = find(FRONT, row);
        Node* c = r ? r->getChildByName(cell) : nullptr;
        if (r && !c) log("%s: no cell %s of row %s", LAYER_NAME.c_str(), cell.c_str(), row.c_str());
        return c;
    });
    loadLayer();
    return true;
}

// Looks only among the side's direct children. A null result can mean a missing side or a missing
// child, so callers check it or pass it through dynamic_cast, which keeps null as null.
Node* HomeLayer::find(int sideIndex, const std::string& name) const {
    Node* s = side(sideIndex);
    Node* n = s ? s->getChildByName(name) : nullptr;
    if (!n) log("%s: no node %s on side %d", LAYER_NAME.c_str(), name.c_str(), sideIndex);
    return n;
}

// A missing node is logged and skipped, so one absent picture does not stop the rest of a refresh.
void HomeLayer::show(int sideIndex, const std::string& name, bool visible) const {
    if (Node* n = find(sideIndex, name)) n->setVisible(visible);
}

// The pictures on the game machine and the left side's panels come from progress, and each is
// skipped if its node is missing or is not an ImageView.
void HomeLayer::loadFusuma() {
    auto* progress = PM::getInstance();
    if (auto* game = dynamic_cast<ImageView*>(find(BACK, Name::GAME)))
        game->loadTexture(progress->getFusumaFileName(PM::GAME_MACHINE_VIEW));
    if (auto* panels = dynamic_cast<ImageView*>(find(LEFT, Name::FUSUMA)))
        panels->loadTexture(progress->getFusumaFileName(PM::BOWL_VIEW));
}

void HomeLayer::loadLayer() {
    // The calls below address sides 0 to 3, so a room whose scene did not load is left alone.
    if (points.size() < 4) return;
    loadFusuma();
    auto* items = IM::getInstance();
    auto* p = PM::getInstance();
    // Got and used are separate item states: some pictures change when an item is picked up,
    // others only once it is spent.
    auto got = [items](int t) { return items->isGet(t); };
    auto used = [items](int t) { return items->isUse(t); };
    auto done = [p](PM::ConditionType c) { return p->isComplete(c); };
    const bool cleared = done(PM::GAME_CLEARED);
    const bool racketUsed = done(PM::RACKET_USED);

    show(FRONT, Name::KAGUYA, done(PM::KAGUYA_RELEASED) && racketUsed);
    // Visibility also decides whether this spot can lead anywhere: it is the way into RimSide, so
    // that view waits for the racket to be used.
    show(FRONT, Name::OBJ, racketUsed);
    // The two front pictures hand over to each other: the first shows until the mochi is used, the
    // second from then until the game is cleared, and after that neither does.
    show(FRONT, Name::RABBIT, !used(IM::MOCHI));
    show(FRONT, Name::RABBITS, used(IM::MOCHI) && !cleared);
    show(RIGHT, Name::RABBIT, !cleared);
    show(RIGHT, Name::RABBITS, !cleared && done(PM::SHUJI_DRAWER_OPENED));
    // Transparent rather than hidden: the shut drawer is still the way in.
    if (Node* open = find(RIGHT, Name::OPEN)) open->setOpacity(done(PM::SHUJI_DRAWER_OPENED) ? 255 : 0);
    show(RIGHT, Name::CARROT, done(PM::SHUJI_DRAWER_OPENED) && used(IM::CARROT) && !cleared);
    // A game's picture shows only between spending its coin and clearing it: coin used and game
    // not cleared gives true, and clearing it turns the picture off again. The second game follows
    // the same rule with its own coin.
    show(BACK, Name::GAME + "1", used(IM::COIN1) && !done(PM::MINI_GAME_1_CLEARED));
    show(BACK, Name::GAME + "2", used(IM::COIN2) && !done(PM::MINI_GAME_2_CLEARED));
    show(BACK, Name::TOWEL, done(PM::ROPE_CUT));
    show(BACK, Name::ITEM, done(PM::FUSUMA_SOLVED) && !got(IM::RACKET));
    show(LEFT, Name::BALL, !racketUsed);
    show(LEFT, Name::RICE, done(PM::RICE_COOKER_OPENED) && !cleared);
    show(LEFT, Name::TRACK, done(PM::PC_BUTTON_PRESSED));
    show(LEFT, Name::TRACK + Name::OPEN, done(PM::PC_BUTTON_PRESSED) && done(PM::CARRIER_OPENED));
    show(LEFT, Name::OBJ, cleared);
    show(BACK, Name::BOX + Name::OPEN, done(PM::BOX_MEAT_BUN_OPENED) && !cleared);
    // This is the tap spot for CornView, shown once the racket is used. The next two pictures need
    // that as well, and drop out when the fan and the driver are used, matching what CornView
    // shows.
    show(LEFT, Name::OPEN, racketUsed);
    show(LEFT, Name::KAGUYA, racketUsed && !used(IM::UCHIWA));
    show(LEFT, Name::CORN, racketUsed && !used(IM::DRIVER));
    show(BACK, Name::OPEN, done(PM::FUSUMA_SOLVED));
    show(FRONT, Name::PC, done(PM::PC_OPENED));
    show(FRONT, Name::MOON, racketUsed);
    show(FRONT, Name::BALLOON, !got(IM::KEY));
    // Bonus finds are asked for through the same item flags, by their BonusListLayer ids. Both
    // spots need a cleared game and vanish once their find is taken.
    show(RIGHT, Name::OBJ, cleared && !got(BonusListLayer::WINDOW));
    show(RIGHT, Name::BONUS, cleared && !got(BonusListLayer::SOBA));
    show(LEFT, Name::BOX, got(IM::BOX));
    // Name::RIGHT and Name::LEFT are child names on the left side here, not the Side values used
    // as the first argument.
    show(LEFT, Name::RIGHT, !got(IM::UCHIWA));
    show(LEFT, Name::LEFT, !got(IM::HANKO));

    // The bottles: the answer once solved, else the live order.
    const auto& bottles = done(PM::FUSUMA_SOLVED) ? Fusuma::CORRECT_COLOR_TYPES : Fusuma::currentColorTypes;
    // Bottle nodes are named "1" to "5" while the colours count from 0, so node "3" takes
    // bottles[2]; the list must hold at least five entries. A missing bottle is skipped without
    // shifting the others, and the tag records the colour beside its picture.
    for (int i = 1; i <= 5; ++i) {
        auto* bottle = dynamic_cast<ImageView*>(find(BACK, Velk::Common::to_string(i)));
        if (!bottle) continue;
        const int colour = bottles[static_cast<std::size_t>(i - 1)];
        bottle->loadTexture(Fusuma::getFileName(colour));
        bottle->setTag(colour);
    }
    // The drawer's pyramid copies its lock.
    DrawerInput::mirror(grid_);
}

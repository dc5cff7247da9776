/*
 * Puts a layer on the game screen's stack as it is initialised, fills `points` with its sides, and
 * gives them fades, slides and tap handlers. `points` and `currentPoint` are the shared state:
 * show, close, open and switchThePoint work on the side that `currentPoint` picks. loadFront has
 * to come before the lookups, since they search the first side. Most transitions last `animTime`
 * and block touches for as long, so a second tap does not land halfway through one.
 */
#include "CloseUps/ObjectLayer.h"

#include "Common/Common.h"
#include "Common/FrameLayer.h"
#include "Common/MessageConstants.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Scenes/BonusListLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "Scenes/ItemViewLayer.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Renderer.h"
#include "engine/SceneFile.h"

#include <cmath>

using namespace eng;

namespace {
// Null whenever the current layer is not a GameScene, so each caller tests the answer before using
// it.
GameScene* gameScreen() { return dynamic_cast<GameScene*>(SceneManager::getInstance()->currentLayer); }
}  // namespace

bool ObjectLayer::init(Rect frame) {
    if (!BaseLayer::init(Color4B{0, 0, 0, 0})) return false;
    setPosition(frame.origin);
    setContentSize(frame.size);
    // The room is built while the game screen itself is being made, before
    // it is current; the game screen pushes the room on its own.
    if (GameScene* screen = gameScreen()) screen->addObjectLayer(this);
    touchBlock(animTime);
    return true;
}

// The front stays a child of the loaded root, and `points` holds a counted reference to it. On
// failure `points` stays empty, a state that the methods working on sides check for.
bool ObjectLayer::loadFront(const std::string& file) {
    sceneFile_ = file;
    Node* root = SceneFile::load(file);  // a missing or broken file is logged by the loader
    if (!root) return false;
    addChild(root);
    Node* front = root->getChildByName(ObjectConstants::ObjectName::FRONT);
    if (!front) {
        log("%s: no node %s", file.c_str(), ObjectConstants::ObjectName::FRONT.c_str());
        return false;
    }
    points.emplace_back(front);
    return true;
}

// Goes down one name at a time: "2/1" takes the front's child "2", then that node's child "1". The
// first missing step, or no front at all, gives null.
Node* ObjectLayer::findInFront(const std::string& path) const {
    Node* node = points.empty() ? nullptr : points.front().get();
    for (const std::string& name : Velk::Common::splitString(path, "/")) {
        if (!node) break;
        node = node->getChildByName(name);
    }
    return node;
}

Node* ObjectLayer::findTaggedInFront(int tag) const {
    return points.empty() ? nullptr : points.front()->getChildByTag(tag);
}

void ObjectLayer::adoptStandIn(Node* standIn, const std::string& path) {
    // Logged only when the file itself was there: a missing file is
    // reported once, by the loader.
    if (!points.empty()) log("%s: no node front/%s", sceneFile_.c_str(), path.c_str());
    standIn->setName(path);
    standIn->setVisible(false);
    addChild(standIn);
}

// Looked up as a plain Node, so a node that is no particle system comes back too, just without the
// automatic removal.
Counted<Node> ObjectLayer::emitter(const std::string& path) {
    Counted<Node> node(part<Node>(path));
    if (auto* system = dynamic_cast<ParticleSystem*>(node.get())) system->setAutoRemoveOnFinish(true);
    return node;
}

void ObjectLayer::leave() {
    if (GameScene* screen = gameScreen()) screen->removeObjectLayer();
}

void ObjectLayer::show() {
    if (currentPoint >= static_cast<int>(points.size())) return;
    Node* side = points[static_cast<std::size_t>(currentPoint)];
    side->setOpacity(0);
    side->runAction(fadeIn(animTime));
}

// The idle timer is pushed far below zero so that an answer panel, which adds frame time to it and
// solves above half a second, cannot solve during the fade.
void ObjectLayer::close(std::function<void()> fn) {
    idleTimer = -1000;
    touchBlock(animTime);
    runAction(fadeOut(animTime));
    // With no side to carry the closing action the layer runs it itself, so that `fn` is still
    // called and a close-up whose file failed can be left.
    if (currentPoint >= static_cast<int>(points.size())) {
        runAction(sequence({delay(animTime), call(std::move(fn))}));
        return;
    }
    points[static_cast<std::size_t>(currentPoint)]->runAction(sequence({fadeOut(animTime), call(std::move(fn))}));
}

void ObjectLayer::touchBlock(float seconds) {
    // Timed on the screen, not on this layer, so that a block never outlives
    // its time when the layer goes first.
    GameManager::getInstance()->createTouchBlockLayer(seconds);
}

void ObjectLayer::setWidgetEvent(Widget* widget, std::function<void()> fn) {
    if (!widget) return;
    widget->setTouchHandler([fn = std::move(fn)](Widget*, TouchEvent event) {
        if (event == TouchEvent::Ended) fn();
    });
}

// Remembers the spot with its scene file so that switchThePoint can decode the pictures when the
// spot's side comes into view.
void ObjectLayer::openOnTap(Widget* spot, const std::string& sceneFile, std::function<ObjectLayer*()> make) {
    if (!spot) return;
    setWidgetEvent(spot, [this, make = std::move(make)] {
        if (ObjectLayer* opened = make()) addChild(opened);
    });
    closeUps_.push_back({spot, sceneFile});
    const int side = sideOf(spot);
    // A spot on none of the sides (-1) is decoded now, because decodeAheadFor is asked only for
    // real sides and would never reach it. A spot on another side waits for its turn.
    if (side < 0 || side == currentPoint) SceneFile::prefetch(sceneFile);
}

// Climbs from the node through its parents until one of them is a side, so a spot nested deep
// inside the third side gives 2. The climb ends at this layer.
int ObjectLayer::sideOf(const Node* node) const {
    for (const Node* n = node; n && n != this; n = n->getParent())
        for (std::size_t i = 0; i < points.size(); ++i)
            if (points[i].get() == n) return static_cast<int>(i);
    return -1;
}

void ObjectLayer::decodeAheadFor(int side) const {
    for (const CloseUpSpot& c : closeUps_)
        if (sideOf(c.spot) == side) SceneFile::prefetch(c.sceneFile);
}

void ObjectLayer::setItemEvent(int gain, Widget* widget) { setItemEvent(gain, widget, ItemManager::NONE, [] {}); }

// The widget shows only while the item has not been got yet. With a `required` item, a tap does
// nothing unless that item is the one selected.
void ObjectLayer::setItemEvent(int gain, Widget* widget, int required, std::function<void()> fn) {
    if (!widget) return;
    auto* items = ItemManager::getInstance();
    widget->setVisible(!items->isGet(gain));
    setWidgetEvent(widget, [this, gain, widget, required, fn = std::move(fn)] {
        auto* items = ItemManager::getInstance();
        if (required != ItemManager::NONE && items->getCurrentItemType() != required) return;
        touchBlock(animTime);
        // The full-bar warning is only for plain pickups; one that needs an item in hand goes on
        // even when every slot is taken.
        if (required == ItemManager::NONE && items->getCurrentItemCount() == ItemListLayer::SLOT_COUNT) {
            FrameLayer::createWithText(FrameLayer::OK, MessageConstants::FrameLayer::ITEM_MAX, FrameLayer::fileName::WARNING)
                ->show();
            return;
        }
        // Touch goes off before the fade, so one widget cannot give its item twice. After the fade
        // `fn` runs first and the item is added second.
        widget->setTouchEnabled(false);
        widget->runAction(sequence({fadeOut(animTime), call([gain, fn] {
                                        fn();
                                        ItemManager::getInstance()->addItem(gain);
                                    })}));
    });
}

// The widget shows only once the game has been cleared, and only while this bonus item has not
// been collected.
void ObjectLayer::setBonusGameItem(int location, Widget* widget) {
    if (!widget) return;
    Item* bonus = Item::createWithId(Velk::Common::to_string(location));
    const bool cleared = ProgressManager::getInstance()->isComplete(ProgressManager::GAME_CLEARED);
    widget->setVisible(!bonus->isGet() && cleared);
    setWidgetEvent(widget, [this, location, widget] {
        touchBlock(animTime);
        widget->setTouchEnabled(false);
        // When the fade ends, the counter is told before the total is compared with
        // BONUS_ITEM_COUNT at the bottom.
        widget->runAction(sequence({fadeOut(animTime), call([location, widget] {
                                        if (GameScene* screen = gameScreen())
                                            if (BonusListLayer* counter = screen->getBonusListLayer()) counter->addGinger(location);
                                        SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET, 1.0f);
                                        if (Node* layer = SceneManager::getInstance()->currentLayer)
                                            layer->addChild(ItemViewLayer::createWithItemType(location));
                                        widget->stopAllActions();
                                        // The eighth rabbit: on to the bonus ending.
                                        if (BonusListLayer::getGingerCount() == ItemManager::BONUS_ITEM_COUNT)
                                            BonusListLayer::toTheBonusEnding(SceneManager::getInstance()->currentLayer);
                                    })}));
    });
}

// Both sides move by the same `shift`: for LEFT the new side starts at -w and both go right by w,
// while any other direction mirrors this.
void ObjectLayer::switchThePoint(int direction) {
    if (points.empty()) return;
    touchBlock(animTime);
    const float w = Renderer::kDesignWidth;
    const bool left = direction == LEFT;
    const float shift = left ? w : -w;
    const int count = static_cast<int>(points.size());
    // Adding `count` before the second remainder keeps the index from going negative: with four
    // sides, LEFT from 0 gives -1, then 3.
    const int next = ((currentPoint + (left ? -1 : 1)) % count + count) % count;
    Node* from = points[static_cast<std::size_t>(currentPoint)];
    Node* to = points[static_cast<std::size_t>(next)];
    to->setVisible(true);
    to->setPosition(left ? -w : w, to->getPositionY());
    to->runAction(moveBy(animTime, {shift, 0}));
    // Set before the slide ends, because the callback below reads it to decide which side stays
    // visible.
    currentPoint = next;
    // The slide and its touch block give the worker time for the pictures
    // of what can be opened from here.
    decodeAheadFor(next);
    from->runAction(sequence({moveBy(animTime, {shift, 0}), call([this] {
                                  for (std::size_t i = 0; i < points.size(); ++i)
                                      points[i]->setVisible(static_cast<int>(i) == currentPoint);
                                  // Rounding in the slides must not add up over many turns.
                                  Node* shown = points[static_cast<std::size_t>(currentPoint)];
                                  shown->setPositionX(std::round(shown->getPositionX()));
                              })}));
}

// Plays the front's children "action_1", "action_2" and so on, ten at most, and stops at the first
// missing number. Each starts two seconds after the one before and lies above it.
void ObjectLayer::runActions(float wait, bool fadeAway) {
    std::vector<Node*> pictures;
    Node* first = points.empty() ? nullptr : points.front().get();
    for (int i = 0; i < 10 && first; ++i) {
        Node* picture = first->getChildByName("action_" + Velk::Common::to_string(i + 1));
        if (!picture) break;
        pictures.push_back(picture);
        picture->setLocalZOrder(100 + i);
        picture->runAction(sequence({delay(2.0f * static_cast<float>(i) + wait), fadeIn(1)}));
        picture->setVisible(true);
        picture->setOpacity(0);
    }
    // Three pictures with a wait of 1 start at 1, 3 and 5 seconds; the total is 6 + 2 + 1 = 9, so
    // the closing fade runs from 8 to 9. Input is ignored for all of it.
    const float total = 2.0f * static_cast<float>(pictures.size()) + 2 * wait + 1;
    GameManager::getInstance()->beginIgnoringInteractionEvents(total);
    // Counted references keep the pictures alive until the closing fade, even if they leave the
    // tree before then.
    std::vector<Counted<Node>> held(pictures.begin(), pictures.end());
    runAction(sequence({delay(total - 1), call([held, fadeAway] {
                            for (const auto& picture : held) picture->runAction(fadeTo(1, fadeAway ? 0 : 255));
                        })}));
}

// The picture becomes the layer's only side, so show, open and close work on it as on a loaded
// front.
ObjectLayer* ObjectLayer::makeDummy(const std::string& file) {
    ImageView* picture = ImageView::create(file);
    picture->setAnchorPoint({0, 0});
    picture->setTouchEnabled(true);
    ObjectLayer* layer = ObjectLayer::create(CLOSE_UP_FRAME);
    layer->addChild(picture);
    layer->points.emplace_back(picture);
    return layer;
}

ObjectLayer* ObjectLayer::createDummyObjectLayer(const std::string& file) {
    ObjectLayer* layer = makeDummy(file);
    layer->show();
    return layer;
}

// Zooms out of the widget's position, or out of the middle of the frame when `from` is null.
ObjectLayer* ObjectLayer::createDummyObjectLayer(const std::string& file, Widget* from) {
    ObjectLayer* layer = makeDummy(file);
    layer->open(from ? from->getPosition() : CLOSE_UP_FRAME.center());
    return layer;
}

// The side grows from a tenth of its size while its centre travels from `from` to the frame's
// centre, (320, 368). The anchor has to be the middle for a frame-sized picture to end up filling
// the frame.
void ObjectLayer::open(Vec2 from) {
    touchBlock(animTime);
    if (points.empty()) return;
    Node* side = points[static_cast<std::size_t>(currentPoint)];
    side->setOpacity(0);
    side->setScale(0.1f);
    side->setPosition(from);
    side->setAnchorPoint({0.5f, 0.5f});
    side->runAction(spawn({scaleTo(animTime, 1), moveTo(animTime, CLOSE_UP_FRAME.center()), fadeIn(animTime)}));
}

/*
 * Drops objects from above while the player walks a rabbit with a stand under them. update() moves
 * the rabbit and makes the objects; the contacts come in through onContactBegin(), which turns a
 * caught dango into addDango() and a ball into stun(). playing separates the demonstration from
 * the game, and frozen marks the first second of a stun. The rabbit can catch while its body has
 * the category RABBIT; stun() and clearAnimation() take that away. The opacities of dangoPlaces
 * are the score.
 */
#include "MiniGames/SecondGameLayer.h"

#include "Common/Common.h"
#include "Common/Constants.h"
#include "Common/MessageConstants.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"
#include "engine/Random.h"
#include "engine/Renderer.h"

#include <climits>

using namespace eng;
namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;
using SM = SoundManager;

namespace {
enum Move { STANDING = 0, LEFTWARDS = 1, RIGHTWARDS = 2 };
// One bit each, so that masks can be joined: RABBIT | GROUND is 5.
enum Category { RABBIT = 1, FALLING = 2, GROUND = 4 };
constexpr float WALK_SPEED = 180;  // points a second
constexpr int ONE_IN = 80;         // a new object in about one frame of 80
constexpr float DROP_HEIGHT = 1000;
constexpr float OBJECT_SCALE = 0.7f;
constexpr float BODY_FRACTION = 0.7f;

// Not negative, so the remainders taken from it can serve as an index or a position.
int drawNumber() { return Random::get().uniform(0, INT_MAX); }
}  // namespace

bool SecondGameLayer::init() {
    if (!initWithScene(LAYER_NAME)) return false;
    SceneManager::getInstance()->setGravity({0, -500}, 0.5f);

    title = part(Name::TITLE);
    clear = part(Name::CLEAR);
    score = part(Name::SCORE);
    me = part(Name::ME);
    frame = part(Name::FRAME);
    startButton = part(Name::START);
    message = part(Name::MESSAGE);
    btn = part(Name::BTN);
    obj = part(Name::OBJ);
    sanpou = part(Name::SANPOU);
    for (int i = 1; i <= 10; ++i) dangoPlaces.push_back(part(Name::SANPOU + "/" + Velk::Common::to_string(i)));
    takeTutorialPages();

    // The bodies decide what is reported: falling things test for the rabbit but not for the
    // ground, so landing raises no contact.
    setupObejct(me, RABBIT, FALLING, FALLING);
    setupObejct(obj, GROUND, FALLING, 0);
    // Until the game starts, things fall and the rabbit walks by itself.
    runPlayer();
    scheduleUpdate();
    setupButtons();
    return true;
}

// Falling objects alone are dynamic; the rabbit and the ground push them without being pushed. The
// box is smaller than the picture, 70 by 70 for one of 100 by 100, so near misses pass.
void SecondGameLayer::setupObejct(Widget* widget, int category, int collision, int contact) {
    const Size size = widget->getContentSize();
    PhysicsBody* body =
        PhysicsBody::createBox({size.width * BODY_FRACTION, size.height * BODY_FRACTION}, PhysicsMaterial{1.0f, 0.5f, 0.5f});
    body->setDynamic(category == FALLING);
    body->setCategoryBitmask(category);
    body->setCollisionBitmask(collision);
    body->setContactTestBitmask(contact);
    // Keeps a long fall catchable: a gravity of 500 would reach this speed in 0.7 s.
    body->setVelocityLimit(350);
    body->setRotationEnable(true);
    body->setMoment(500000);
    widget->setPhysicsBody(body);
}

void SecondGameLayer::setupButtons() {
    setWidgetEvent(startButton, [this] { start(); });
    setWidgetEvent(black, [this] { tutorial(); });
}

// Stop the rabbit's actions before calling this again, or two rhythms would turn it against each
// other.
void SecondGameLayer::runPlayer() {
    // It walks by turning about, five times a second.
    auto turn = [this] { me->setScaleX(-me->getScaleX()); };
    turn();
    me->runAction(repeatForever(sequence({delay(0.2f), call(turn)})));
}

void SecondGameLayer::update(float dt) {
    moveField();
    // Scaled by the frame's time, so the pace does not hang on the frame rate: 3 points at 60
    // frames a second.
    const float step = WALK_SPEED * dt;
    sanpou->setPosition(me->getPosition());
    if (drawNumber() % ONE_IN == 0) createObject();
    const float x = me->getPositionX();
    if (!playing) {
        // In the demonstration whatever is not LEFTWARDS walks right.
        me->setPositionX(x + (moveDir == LEFTWARDS ? -step : step));
        const float now = me->getPositionX();
        // The rabbit may overstep an end by one step; the new direction brings it back on the next
        // frame.
        if (now < LEFT_END || now > RIGHT_END) moveDir = now <= LEFT_END ? RIGHTWARDS : LEFTWARDS;
        return;
    }
    if (moveDir != STANDING && !frozen) me->setPositionX(x + (moveDir == LEFTWARDS ? -step : step));
    const float now = me->getPositionX();
    // In the game the ends are walls instead: the rabbit is set back onto them.
    if ((now < LEFT_END || now > RIGHT_END) && !frozen) me->setPositionX(now <= LEFT_END ? LEFT_END : RIGHT_END);
}

void SecondGameLayer::createObject() {
    const std::size_t index = static_cast<std::size_t>(drawNumber()) % (OBJECT_NAMES.size() - 1);
    const std::string& picture = OBJECT_NAMES[index];
    ImageView* object = ImageView::create(picture);
    // Between 40 and 599 across.
    object->setPosition({static_cast<float>(drawNumber() % 560 + 40), DROP_HEIGHT});
    object->setScale(OBJECT_SCALE);
    // The first picture in the list is the dango; any other stuns.
    object->setTag(picture == OBJECT_NAMES.front() ? DANGO_TAG : BALL_TAG);
    // Seven seconds of life if nothing touches it, so missed objects do not pile up.
    object->runAction(sequence({delay(6), fadeOut(1), removeSelf()}));
    btn->addChild(object);
    setupObejct(object, FALLING, RABBIT | GROUND, RABBIT);
}

void SecondGameLayer::start() {
    startButton->setTouchEnabled(false);
    startButton->runAction(fadeOut(1));
    if (tutorialPage != 0) return;
    GameManager::getInstance()->beginIgnoringInteractionEvents(2);
    SM::getInstance()->soundEffect(SM::fileName::GAME_PUSH, 0.7f);
    title->runAction(fadeOut(1));
    // Full after 2 s, when input comes back.
    frame->runAction(sequence({delay(1), fadeTo(1, 255)}));
    tutorialPages.front()->runAction(sequence({delay(1), fadeTo(1, 255)}));
    // Makes the backdrop listen; the first page is still waiting for its fade, so no page turns
    // yet.
    tutorial();
}

void SecondGameLayer::finishTutorial() {
    runAction(fadeOut(0.5f));  // the white fill alone: the scene stays
    frame->runAction(fadeOut(1));
    GameManager::getInstance()->beginIgnoringInteractionEvents(2);
    black->setTouchEnabled(false);
    black->runAction(sequence({fadeIn(0.5f), delay(1), fadeOut(0.5f)}));
    // The curtain is full from 0.5 s to 1.5 s, and the change at 1.4 s is hidden behind it.
    runAction(sequence({delay(1.4f), call([this] {
                            setup();
                            // Opacity 0 is an empty place, which addDango() looks for.
                            for (Widget* place : dangoPlaces) place->setOpacity(0);
                        })}));
}

// Ends the demonstration: the rabbit stands still near the middle until the first touch.
void SecondGameLayer::setup() {
    playing = true;
    frozen = false;
    title->setVisible(false);
    score->setVisible(true);
    me->stopAllActions();
    moveDir = STANDING;
    me->setPositionX(320);
    scheduleUpdate();
}

// A touch exactly on the middle line walks right.
void SecondGameLayer::steer(Vec2 point) { moveDir = point.x < Renderer::kDesignWidth / 2 ? LEFTWARDS : RIGHTWARDS; }

void SecondGameLayer::touch(Vec2 point) {
    if (!playing || frozen) return;
    steer(point);
    // One walking rhythm, however many fingers come down.
    me->stopAllActions();
    runPlayer();
}

// Sliding across the middle changes the direction but leaves the walking rhythm running.
void SecondGameLayer::touchMoved(Vec2 point) {
    if (!playing || frozen) return;
    steer(point);
}

// Lifting one finger stops the rabbit, even if another is still down.
void SecondGameLayer::touchEnded(Vec2) {
    if (!playing || frozen) return;
    moveDir = STANDING;
    me->stopAllActions();
}

// Contacts in the demonstration are let through without effect, so those objects just bounce.
bool SecondGameLayer::onContactBegin(PhysicsContact& contact) {
    Node* a = contact.nodeA();
    Node* b = contact.nodeB();
    if (!playing || !a || !b) return true;
    // Whichever of the two is not the rabbit.
    Node* other = b->getTag() == RABBIT_TAG ? a : b;
    const bool rabbitAwake = contact.bodyA->getCategoryBitmask() == RABBIT || contact.bodyB->getCategoryBitmask() == RABBIT;
    // An object must be above CATCH_HEIGHT to count; one that brushes the rabbit lower down
    // neither scores nor stuns, but still fades away below. The same holds for one that meets a
    // stunned rabbit.
    const bool onTheStand = rabbitAwake && other->getPositionY() > CATCH_HEIGHT;
    const auto either = [a, b](int tag) { return a->getTag() == tag || b->getTag() == tag; };
    if (either(DANGO_TAG) && onTheStand) {
        other->setVisible(false);
        addDango();
    }
    if (either(BALL_TAG) && onTheStand) stun();
    // Whatever it was, it counts once, and goes.
    if (PhysicsBody* body = other->getPhysicsBody()) body->setContactTestBitmask(0);
    other->runAction(sequence({fadeOut(1), removeSelf()}));
    return true;
}

// Runs in two halves. For the first second the rabbit spins and is frozen; for the next it blinks,
// and falling things still do not count. At 2 s its category and the player's input return
// together.
void SecondGameLayer::stun() {
    PhysicsBody* body = me->getPhysicsBody();
    if (body) body->setCategoryBitmask(0);
    me->stopAllActions();
    me->runAction(rotateTo(1, 720));
    // update() would set the stand back onto the rabbit on the next frame and spoil the toss. The
    // toss takes 0.4 + 0.2 + 0.4 = 1 s, just until update() resumes. No objects are made
    // meanwhile.
    unscheduleUpdate();
    sanpou->runAction(sequence({moveBy(0.4f, {0, 100}), delay(0.2f), moveBy(0.4f, {0, -100})}));
    moveDir = STANDING;
    GameManager::getInstance()->beginIgnoringInteractionEvents(2);
    frozen = true;
    showParticle(me->getPosition());
    runAction(sequence({delay(1), call([this] {
                            me->runAction(repeat(sequence({fadeOut(0.1f), fadeIn(0.1f)}), 5));
                            // The spin was two whole turns, so going to 0 does not show.
                            me->setRotation(0);
                            frozen = false;
                            scheduleUpdate();
                        }),
                        delay(1), call([this] {
                            if (PhysicsBody* b = me->getPhysicsBody()) b->setCategoryBitmask(RABBIT);
                            // The blink ends at about this moment; this leaves the rabbit fully
                            // visible whichever finishes first.
                            me->setOpacity(255);
                        })}));
}

// Fills the first empty place and takes the score from its index: the third catch finds i = 2 and
// shows 3. The tenth wins. With no place empty, just the sound plays.
void SecondGameLayer::addDango() {
    SM::getInstance()->soundEffect(SM::fileName::BTN_CUTE, 0.2f);
    for (std::size_t i = 0; i < dangoPlaces.size(); ++i) {
        if (dangoPlaces[i]->getOpacity() != 0) continue;
        dangoPlaces[i]->setOpacity(255);
        setScore(static_cast<int>(i) + 1);
        if (i + 1 == dangoPlaces.size()) clearAnimation();
        return;
    }
}

void SecondGameLayer::setScore(int value) { part<Text>(Name::SCORE + "/" + Name::LABEL)->setString(Velk::Common::to_string(value)); }

void SecondGameLayer::clearAnimation() {
    // Things keep falling during the celebration; without its category the rabbit can neither be
    // stunned nor score again.
    if (PhysicsBody* body = me->getPhysicsBody()) body->setCategoryBitmask(0);
    moveDir = STANDING;
    // The banner's 1 + 2 + 4 s and 0.2 s for the host's fade; change it with the delays below.
    GameManager::getInstance()->createTouchBlockLayer(7.2f);
    // Won is won: saved at once, so that nothing during the celebration
    // can lose it.
    PM::getInstance()->complateCondition(PM::MINI_GAME_2_CLEARED);
    SM::getInstance()->soundEffect(SM::fileName::CLAP, 1.0f, 2);
    message->stopAllActions();
    me->stopAllActions();
    message->runAction(fadeOut(1));
    clear->runAction(sequence({delay(1), fadeIn(2), delay(4), call([this] { close(); })}));
}

// Saves once more before leaving, so it does not depend on clearAnimation() having run.
void SecondGameLayer::close() {
    PM::getInstance()->complateCondition(PM::MINI_GAME_2_CLEARED);
    leaveMachine();
}

void SecondGameLayer::localize() {
    const std::string* texts[] = {&MessageConstants::FrameLayer::EN_GAME_2_1, &MessageConstants::FrameLayer::EN_GAME_2_2,
                                  &MessageConstants::FrameLayer::EN_GAME_2_3};
    for (int i = 0; i < TUTORIAL_PAGE_COUNT; ++i) {
        auto* label = part<Text>(Name::TUTORIAL_ + Velk::Common::to_string(i + 1) + "/" + Name::LABEL);
        label->setString(*texts[i]);
        label->setScale(0.9f);
    }
    part<Text>(Name::MESSAGE)->setFontName("");
    if (auto* picture = dynamic_cast<ImageView*>(title)) picture->loadTexture(Constants::ImageFileName::GAME_TITLE_EN_2);
}

/*
 * Two loops run side by side and meet in one flag: knead() moves the partner's hands in and out
 * and sets handsIn, while put() swings the mallet, reads that flag as the swing begins and applies
 * the outcome when the mallet lands. Both loops run before play as a demonstration; start() leads
 * through the tutorial pages to finishTutorial(), which sets started, and from then on swings
 * count. The scales of dangoPlaces are the score, filled in order. The swing that fills the last
 * place passes through win() as it begins, then addDango(), clearAnimation() and close().
 */
#include "MiniGames/FirstGameLayer.h"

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

#include <climits>

using namespace eng;
namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;
using SM = SoundManager;

namespace {
// The partner's hands, in the mortar and out of it: (position, scale).
constexpr Vec2 HAND1_IN{412, 303}, HAND2_IN{480, 286}, BODY_IN{442, 375};
constexpr Vec2 HAND1_OUT{440, 328}, HAND2_OUT{508, 320}, BODY_OUT{470, 394};
constexpr float LEANING_BACK = 0.88f;
// Past about 17 s of play the partner now and then holds its hands in
// longer, so that a player who only counts is caught out.
constexpr int STEADY_FRAMES = 1000;
// Seconds, against a usual hold of 1.6 s before the first escape and 1.0 s after it.
constexpr float LONG_HOLD = 2.0f;
// Two STRIKEs, down and up. The dango lands after the first of them, so the next tap is judged
// against a stand that already holds it.
constexpr float SWING_BLOCK = 0.2f;
constexpr float STRIKE = 0.1f;
// From the winning swing to the machine: the strike, a second, the banner's
// two seconds in and three on screen, and the host's own fade.
constexpr float WON_TO_CLOSE = STRIKE + 1 + 2 + 3 + 0.2f;
}  // namespace

bool FirstGameLayer::init() {
    if (!initWithScene(LAYER_NAME)) return false;
    SceneManager::getInstance()->setGravity({0, 0}, 1.0f);
    // Read once, before knead() needs it, so that the tempo and the size of a dango stay the same
    // for the whole game.
    clearedBefore = PM::getInstance()->isComplete(PM::GAME_CLEARED);

    title = part(Name::TITLE);
    clear = part(Name::CLEAR);
    startButton = part(Name::START);
    frame = part(Name::FRAME);
    moon = part(Name::MOON);
    me = part(Name::MOON + "/" + Name::ME);
    kine = part(Name::MOON + "/" + Name::KINE);
    rabbit = part(Name::MOON + "/" + Name::RABBIT);
    left = part(Name::MOON + "/" + Name::LEFT);
    right = part(Name::MOON + "/" + Name::RIGHT);
    rabbit1 = part(Name::MOON + "/" + Name::RABBIT + "1");
    rabbit2 = part(Name::MOON + "/" + Name::RABBIT + "2");
    // Filling order: nextPlace() takes the first with room, and a full last place means the game
    // is won.
    for (int i = 1; i <= 10; ++i) dangoPlaces.push_back(part(Name::SANPOU + "/" + Velk::Common::to_string(i)));
    takeTutorialPages();

    setupButtons();
    // Until the game starts the player's rabbit pounds once a second by
    // itself, and those swings count for nothing.
    moon->runAction(repeatForever(sequence({delay(1), call([this] { put(); })})));
    runPlayer();
    knead();
    return true;
}

void FirstGameLayer::setupButtons() {
    setWidgetEvent(startButton, [this] { start(); });
    setWidgetEvent(black, [this] { tutorial(); });
}

// The button goes deaf first, so that a second tap cannot run the opening twice.
void FirstGameLayer::start() {
    startButton->setTouchEnabled(false);
    if (tutorialPage != 0) return;
    // Covers the opening: the title is gone after 1 s, and the first page starts at 0.6 s and is
    // full at 1.6 s.
    GameManager::getInstance()->beginIgnoringInteractionEvents(2);
    SM::getInstance()->soundEffect(SM::fileName::GAME_PUSH, 0.7f);
    title->runAction(fadeOut(1));
    startButton->runAction(fadeOut(1));
    startAnimation();
}

void FirstGameLayer::startAnimation() {
    runAction(sequence({delay(0.6f), call([this] {
                            setup();
                            // Makes the backdrop listen. While the first page is below full
                            // opacity the call goes no further, and the fade after it brings the
                            // page in.
                            tutorial();
                            tutorialPages.front()->runAction(fadeTo(1, 255));
                            frame->runAction(fadeIn(1));
                        })}));
}

// frameCount grows from here on, so the time spent reading the tutorial is part of it.
void FirstGameLayer::setup() {
    title->setVisible(false);
    scheduleUpdate();
}

void FirstGameLayer::finishTutorial() {
    runAction(fadeOut(0.5f));  // the white fill alone: the scene stays
    frame->runAction(fadeOut(1));
    GameManager::getInstance()->beginIgnoringInteractionEvents(2);
    black->setTouchEnabled(false);
    black->setLocalZOrder(100);
    // The curtain is full from 1.0 s to 1.5 s. The switch to the real game at 1.2 s falls inside
    // that gap, so the stand is emptied out of sight; change these times together.
    black->runAction(sequence({fadeIn(1), delay(0.5f), fadeOut(1)}));
    runAction(sequence({delay(1.2f), call([this] {
                            started = true;
                            // The self-pounding loop runs on moon, so it ends here, while the
                            // partner's loop runs on rabbit and keeps its beat.
                            moon->stopAllActions();
                            // Scale 0 is an empty place.
                            for (Widget* place : dangoPlaces) place->setScale(0);
                        })}));
}

void FirstGameLayer::update(float) {
    moveField();
    ++frameCount;
}

void FirstGameLayer::touch(Vec2) {
    if (started && !cleared) put();
}

FirstGameLayer::Swing FirstGameLayer::judgeSwing() const {
    if (!started) return Swing::NOTHING;
    return handsIn ? Swing::CRY : Swing::DANGO;
}

// Serves both the demonstration loop and the player's taps. A swing begun just before the hands
// return still makes a dango, although they are in the mortar when the mallet lands 0.1 s later.
void FirstGameLayer::put() {
    // The swing is judged as it begins, so that a demonstration swing still
    // in the air when the game starts scores nothing.
    const Swing swing = judgeSwing();
    if (started) GameManager::getInstance()->createTouchBlockLayer(SWING_BLOCK);
    kine->runAction(sequence({rotateTo(STRIKE, 28), rotateTo(STRIKE, 0)}));
    for (Widget* arm : {left, right}) arm->runAction(sequence({moveBy(STRIKE, {0, -10}), moveBy(STRIKE, {0, 10})}));
    if (swing == Swing::DANGO && completesTheStand()) win();
    runAction(sequence({delay(STRIKE), call([this, swing] {
                            if (swing == Swing::CRY) cryPartner();
                            else if (swing == Swing::DANGO) addDango();
                        })}));
}

// A half-made dango has scale 0.5 and is returned again until its second half arrives. Null means
// that the stand is full.
Widget* FirstGameLayer::nextPlace() const {
    for (Widget* place : dangoPlaces)
        if (place->getScale() < 1) return place;
    return nullptr;
}

// Looks ahead without changing anything. With half steps the last place at 0 gives 0.5, not yet;
// at 0.5 it gives 1, and the game is won. Both steps are exact in a float, so comparing with 1 is
// reliable.
bool FirstGameLayer::completesTheStand() const {
    const Widget* place = nextPlace();
    return place && place == dangoPlaces.back() && place->getScale() + dangoStep() >= 1;
}

void FirstGameLayer::win() {
    // Won is won: saved and out of the player's hands at once, so that
    // neither the back button nor a closed app can lose it during the
    // celebration.
    cleared = true;
    PM::getInstance()->complateCondition(PM::MINI_GAME_1_CLEARED);
    // Counted from the start of the swing: 0.1 + 1 + 2 + 3 + 0.2 = 6.3 s. It has to follow any
    // change to the delays in put() or clearAnimation().
    GameManager::getInstance()->createTouchBlockLayer(WON_TO_CLOSE);
}

void FirstGameLayer::addDango() {
    if (Widget* place = nextPlace()) {
        place->setScale(place->getScale() + dangoStep());
        if (dangoPlaces.back()->getScale() == 1) clearAnimation();
    }
    SM::getInstance()->soundEffect(SM::fileName::BTN_CUTE, 0.2f);
}

// One round of the partner's loop, which ends by calling itself. The whole pose is set anew
// because cryPartner() may have stopped the last round at any point. Stop the actions on rabbit
// before calling this from elsewhere, or two loops would fight over handsIn.
void FirstGameLayer::knead() {
    const float base = kneadBase(clearedBefore);
    rabbit1->setPosition(HAND1_IN);
    rabbit2->setPosition(HAND2_IN);
    rabbit->setPosition(BODY_IN);
    rabbit->setScale(1);
    rabbit1->setScale(1);
    // The second hand is mirrored, so its two axes are set apart; one setScale() would turn it
    // round.
    rabbit2->setScaleX(-1);
    rabbit2->setScaleY(1);
    rabbit1->runAction(sequence({rotateTo(0.2f, -35), rotateTo(0.2f, -20)}));
    rabbit2->runAction(sequence({rotateTo(0.2f, 70), rotateTo(0.2f, 55)}));
    handsIn = true;

    // First time: 1.6 s in, 0.8 s out. After the escape: 1.0 s in, 0.5 s out.
    float hold = 2 * base;
    // One round in five, and the time out of the mortar stays as it was.
    if (frameCount > STEADY_FRAMES && started && Random::get().uniform(0, INT_MAX) % 5 == 0) hold = LONG_HOLD;
    rabbit->runAction(sequence({delay(hold), call([this] {
                                    rabbit1->setPosition(HAND1_OUT);
                                    rabbit2->setPosition(HAND2_OUT);
                                    rabbit->setPosition(BODY_OUT);
                                    rabbit->setScale(LEANING_BACK);
                                    rabbit1->setScale(LEANING_BACK);
                                    rabbit2->setScaleX(-LEANING_BACK);
                                    rabbit2->setScaleY(LEANING_BACK);
                                    handsIn = false;
                                }),
                                delay(base), call([this] { knead(); })}));
}

// The faces cry for 0.5 + 2 + 0.5 = 3 s, then the loop starts afresh with the hands in. Input
// returns a second later, at 4 s.
void FirstGameLayer::cryPartner() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(4);
    showParticle({370, 370});
    rabbit->stopAllActions();
    // The widget's own name is part of the path, so both rabbits need a face under their name in
    // the scene file.
    for (Widget* who : {me, rabbit})
        part(Name::MOON + "/" + who->getName() + "/" + Name::FACE)
            ->runAction(sequence({fadeIn(0.5f), delay(2), fadeOut(0.5f)}));
    runAction(sequence({delay(3), call([this] { knead(); })}));
}

// Begins as the last dango lands. The delays run on the layer and the banner, so stopping the
// rabbits does not cut them short.
void FirstGameLayer::clearAnimation() {
    cleared = true;
    rabbit->stopAllActions();
    me->stopAllActions();
    runAction(sequence({delay(1), call([this] {
                            SM::getInstance()->soundEffect(SM::fileName::CLAP, 1.0f, 1);
                            clear->runAction(sequence({fadeIn(2), delay(3), call([this] { close(); })}));
                        })}));
}

// Saves again what win() saved, so that reaching the end by this path alone is enough.
void FirstGameLayer::close() {
    PM::getInstance()->complateCondition(PM::MINI_GAME_1_CLEARED);
    leaveMachine();
}

void FirstGameLayer::localize() {
    const std::string* texts[] = {&MessageConstants::FrameLayer::EN_GAME_1_1, &MessageConstants::FrameLayer::EN_GAME_1_2,
                                  &MessageConstants::FrameLayer::EN_GAME_1_3};
    // The pages are numbered from 1 in the scene file, the texts from 0.
    for (int i = 0; i < TUTORIAL_PAGE_COUNT; ++i) {
        auto* label = part<Text>(Name::TUTORIAL_ + Velk::Common::to_string(i + 1) + "/" + Name::LABEL);
        label->setString(*texts[i]);
        label->setScale(0.9f);
    }
    if (auto* picture = dynamic_cast<ImageView*>(title)) picture->loadTexture(Constants::ImageFileName::GAME_TITLE_EN_1);
}

void FirstGameLayer::setupObejct(Widget* widget, int category, int collision, int contact) {
    PhysicsBody* body = PhysicsBody::createCircle(widget->getContentSize().width, {10, 0.5f, 10});
    body->setDynamic(true);
    body->setMass(50);
    body->setCategoryBitmask(category);
    body->setCollisionBitmask(collision);
    body->setContactTestBitmask(contact);
    widget->setPhysicsBody(body);
}

void FirstGameLayer::collision() {
    showParticle(me->getPosition());
    unscheduleUpdate();
    cleared = true;
}

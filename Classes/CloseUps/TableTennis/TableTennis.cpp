#include "CloseUps/TableTennis/TableTennis.h"

#include "CloseUps/Panels/RightDrawerInput.h"
#include "CloseUps/TableTennis/TableTennisInput.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;
using IM = ItemManager;
using namespace eng;

namespace {
constexpr int PASSES = 3;
// The far end is reached at a third of the ball's size.
constexpr float FAR_SCALE = 0.3f;
}  // namespace

bool TableTennis::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    btn_ = part(Name::BTN);
    ball_ = part(Name::BALL);
    obj_ = part(Name::OBJ);
    net_ = part(Name::NET);
    action_ = part(Name::ACTION_);
    setWidgetEvent(btn_, [this] { useRacket(); });
    loadLayer();
    show();
    return true;
}

void TableTennis::loadLayer() { ball_->setVisible(!PM::getInstance()->isComplete(PM::RACKET_USED)); }

void TableTennis::useRacket() {
    auto* items = IM::getInstance();
    if (items->getCurrentItemType() != IM::RACKET) return;
    // The racket spent and the rally played are one step: one save holds both.
    items->removeItem(IM::RACKET);
    PM::getInstance()->complateCondition(PM::RACKET_USED);
    action();
    // Dolls turned to the answer before the rally must be turned again after it.
    if (RightDrawerInput::currentScaleX == RightDrawerInput::CORRECT_SCALE_X)
        RightDrawerInput::currentScaleX = RightDrawerInput::DEFAULT_SCALE_X;
}

void TableTennis::action() {
    auto* manager = GameManager::getInstance();
    manager->beginIgnoringInteractionEvents();
    // The shared freeze ends with whichever timer runs out first, and a
    // timer left running elsewhere (the cooker's scoop) could end it in the
    // middle of the rally: the rally holds a block of its own for all of it.
    manager->createTouchBlockLayer(SCENE_SECONDS);
    obj_->runAction(fadeIn(1));
    ball_->runAction(sequence({delay(1), moveBy(0.5f, {0, 300}), delay(0.1f), moveBy(0.8f, {0, -300}),
                               call([this] { rally(1.0f, 2.1f); })}));
}

void TableTennis::rally(float out, float back) {
    std::vector<Action*> depth;
    for (int k = 0; k < PASSES; ++k) {
        depth.push_back(scaleTo(out, FAR_SCALE));
        depth.push_back(scaleTo(back, 1));
    }
    ball_->runAction(sequence(depth));
    ball_->runAction(sequence({moveBy(out, {-200, 0}), moveBy(back, {200, 0}), moveBy(out, {90, 0}),
                               moveBy(back, {-90, 0}), moveBy(out, {-80, 0}), call([this] { endRally(); })}));
    std::vector<Action*> bounces;
    for (int k = 0; k < PASSES; ++k) {
        bounces.push_back(call([this] { hit(); }));
        bounces.push_back(moveBy(0.4f, {0, 200}));
        bounces.push_back(call([this] { net_->setVisible(true); }));
        for (float dy : {-40.0f, 40.0f, -40.0f, 40.0f}) bounces.push_back(moveBy(dy < 0 ? 0.3f : 0.4f, {0, dy}));
        bounces.push_back(call([this] { net_->setVisible(false); }));
        bounces.push_back(moveBy(0.4f, {0, -100}));
        bounces.push_back(moveBy(0.3f, {0, 50}));
        bounces.push_back(moveBy(0.6f, {0, -150}));
    }
    ball_->runAction(sequence(bounces));
}

void TableTennis::hit() {
    action_->runAction(sequence({fadeIn(0.2f), delay(1), fadeOut(1)}));
    obj_->runAction(sequence({fadeOut(0.2f), delay(1), fadeIn(1)}));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::TABLE_TENNIS, 1.0f);
}

void TableTennis::endRally() {
    ball_->stopAllActions();
    addChild(TableTennisInput::create());
    // Behind the cut-scene, the table is cleared for when it closes; the
    // rabbit's last fades run on until then.
    runAction(sequence({delay(1), call([this] {
                            action_->setVisible(false);
                            ball_->setVisible(false);
                            obj_->setVisible(false);
                        })}));
}

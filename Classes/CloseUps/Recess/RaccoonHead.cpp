/*
 * Waits for a tap with the fan selected, then spends the fan, plays overlapping timed animations
 * and closes itself through close().
 */
#include "CloseUps/Recess/RaccoonHead.h"

#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

using namespace eng;
namespace Name = ObjectConstants::ObjectName;
using IM = ItemManager;

bool RaccoonHead::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    obj_ = part(Name::OBJ);
    action_ = part(Name::ACTION_);
    // The whole view is the head to fan.
    if (auto* front = points.empty() ? nullptr : dynamic_cast<Widget*>(points.front().get())) {
        front->setTouchEnabled(true);
        setWidgetEvent(front, [this] { fan(); });
    }
    show();
    return true;
}

void RaccoonHead::fan() {
    auto* items = IM::getInstance();
    // With any other item selected the tap does nothing, so the steps below run only with the fan
    // in hand.
    if (items->getCurrentItemType() != IM::UCHIWA) return;
    GameManager::getInstance()->beginIgnoringInteractionEvents(FREEZE_SECONDS);
    items->removeItem(IM::UCHIWA);
    // The leaf blows off and the head bobs, squashing down and back.
    Action* bob = sequence({scaleTo(0.1f, 1, 0.8f), scaleTo(0.1f, 1, 1)});
    // Fading in takes 1 s and eight bobs of 0.2 s take 1.6 s, ending at 2.6 s; the blinks overlap
    // from 2.0 s, and close() follows at 4.5 s, inside the 5.5 s input freeze.
    action_->runAction(sequence({fadeIn(1), repeat(bob, BOUNCES)}));
    runAction(sequence({delay(BLINK_DELAY), call([this] {
                            obj_->runAction(repeat(sequence({fadeIn(0.5f), fadeOut(0.5f)}), BLINKS));
                        })}));
    runAction(sequence({delay(LEAVE_DELAY), call([this] { close(); })}));
}

void RaccoonHead::close() {
    GameManager::getInstance()->createTouchBlockLayer(2);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f, CHEER_DELAY);
    leave();
}

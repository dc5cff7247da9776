/*
 * Takes the branch from the player, shows it on the stand and leaves without a further tap. place
 * starts the timed steps and then calls close, which schedules the departure.
 */
#include "CloseUps/Princess/SanpouBranch.h"

#include "CloseUps/Panels/DrawerInput.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

using namespace eng;
namespace Name = ObjectConstants::ObjectName;
using IM = ItemManager;

bool SanpouBranch::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    obj_ = part(Name::OBJ);
    setWidgetEvent(obj_, [this] { place(); });
    obj_->setOpacity(IM::getInstance()->isUse(IM::HORAI_BALL_BRANCH) ? 255 : 0);
    show();
    return true;
}

void SanpouBranch::place() {
    auto* items = IM::getInstance();
    // With another item in hand, or none, a tap does nothing, so the steps below run only for the
    // branch.
    if (items->getCurrentItemType() != IM::HORAI_BALL_BRANCH) return;
    items->removeItem(IM::HORAI_BALL_BRANCH);
    // These three seconds outlast the two-second wait in close. The block made there runs from 2.0
    // to 3.5, so the two overlap and no tap slips in between.
    GameManager::getInstance()->beginIgnoringInteractionEvents(3.0f);
    runAction(sequence({delay(1), call([] {
                            SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
                        })}));
    // The drawer's colour lock opens only once the branch is placed: a
    // pyramid left in its answer before then must be entered again.
    if (DrawerInput::currentPasswords == DrawerInput::CORRECT_PASSWORDS)
        DrawerInput::currentPasswords = DrawerInput::DEFAULT_PASSWORDS;
    obj_->runAction(fadeIn(1));
    close();
}

void SanpouBranch::close() {
    runAction(sequence({delay(2), call([this] {
                            GameManager::getInstance()->createTouchBlockLayer(1.5f);
                            leave();
                        })}));
}

#include "CloseUps/SlidingDoor/Usu.h"

#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

using namespace eng;
namespace Name = ObjectConstants::ObjectName;
using IM = ItemManager;
using PM = ProgressManager;

bool Usu::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    rice_ = part(Name::RICE);
    obj_ = part(Name::OBJ);
    rabbit_ = part(Name::RABBIT);
    black_ = part<Node>(Name::BLACK);
    setWidgetEvent(rice_, [this] { pound(); });
    setItemEvent(IM::MOCHI, obj_);
    loadLayer();
    show();
    return true;
}

void Usu::loadLayer() {
    auto* items = IM::getInstance();
    const bool waiting = !items->isGet(IM::MOCHI) && items->isUse(IM::RICE);
    obj_->setVisible(waiting);
    obj_->setOpacity(waiting ? 255 : 0);
    rabbit_->setVisible(!PM::getInstance()->isComplete(PM::GAME_CLEARED));
}

void Usu::pound() {
    auto* items = IM::getInstance();
    if (items->getCurrentItemType() != IM::RICE) return;
    GameManager::getInstance()->beginIgnoringInteractionEvents(POUNDING_SECONDS);
    auto* sound = SoundManager::getInstance();
    sound->soundEffect(SoundManager::fileName::GREATE, 1.0f, 4.0f);
    sound->soundEffect(SoundManager::fileName::PUROTAN, 1.0f, 2.5f);
    // Spent at once: this frame's save holds the rice used, which is the
    // mochi waiting in the mortar for every later opening.
    items->removeItem(IM::RICE);
    // The rice goes in, the dark comes down, and in it the rice is pounded.
    black_->runAction(sequence({delay(1), fadeIn(1), delay(1), fadeOut(1)}));
    rice_->runAction(fadeIn(1));
    runAction(sequence({delay(2.5f), call([this] {
                            obj_->setVisible(true);
                            obj_->setOpacity(255);
                            rice_->setVisible(false);
                        })}));
}

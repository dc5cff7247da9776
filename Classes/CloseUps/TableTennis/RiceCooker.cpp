#include "CloseUps/TableTennis/RiceCooker.h"

#include "CloseUps/LockedContainer.h"
#include "CloseUps/Panels/RiceCookerInput.h"
#include "Common/Common.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/Records.h"
#include "Manager/SoundManager.h"
#include "Scenes/BonusListLayer.h"
#include "engine/Action.h"

namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;
using IM = ItemManager;
using namespace eng;

namespace {
// The scoop's pictures begin half a second after the tap and fade away after.
constexpr float SCOOP_DELAY = 0.5f;
}  // namespace

bool RiceCooker::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    open_ = part(Name::OPEN);
    rice_ = part(Name::RICE);
    input_ = part(Name::INPUT);
    bonus_ = part(Name::BONUS);
    particle_ = emitter(Name::PARTICLE);
    setBonusGameItem(BonusListLayer::RICE_COOKER, bonus_);
    openOnTap<RiceCookerInput>(input_);
    // Up, the lid stays up; down (transparent), a tap lifts it.
    setWidgetEvent(open_, [this] {
        if (open_->getOpacity() == 0) open();
    });
    setItemEvent(IM::RICE, rice_);
    loadLayer();
    show();
    return true;
}

void RiceCooker::loadLayer() {
    auto* progress = PM::getInstance();
    const bool opened = progress->isComplete(PM::RICE_COOKER_OPENED);
    open_->setVisible(opened);
    open_->setOpacity(opened && !progress->isComplete(PM::GAME_CLEARED) ? 255 : 0);
    input_->setVisible(!progress->isComplete(PM::RICE_COOKER_INPUT_SOLVED));
    bonus_->setVisible(false);
    const bool rice = opened && !IM::getInstance()->isGet(IM::RICE);
    rice_->setVisible(rice);
    particle_->setVisible(rice);
    // Back from the lock just solved, the lid is still down; it comes up by
    // itself a second later.
    LockedContainer::openAfterLock(this, PM::RICE_COOKER_INPUT_SOLVED, PM::RICE_COOKER_OPENED, [this] { open(); });
}

void RiceCooker::open() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f);
    open_->setVisible(true);
    open_->setOpacity(255);
    const bool cleared = PM::getInstance()->isComplete(PM::GAME_CLEARED);
    // After the first escape the rice is long eaten; the rabbit hides there instead.
    particle_->setVisible(!cleared);
    rice_->setVisible(!cleared);
    Item* bonus = Item::createWithId(Velk::Common::to_string(BonusListLayer::RICE_COOKER));
    bonus_->setVisible(cleared && !bonus->isGet());
}

void RiceCooker::setItemEvent(int type, Widget* widget) {
    widget->setVisible(!IM::getInstance()->isGet(type));
    setWidgetEvent(widget, [this, type, widget] {
        if (IM::getInstance()->getCurrentItemType() != IM::RICE_PADDLE) return;
        runActions(SCOOP_DELAY, true);
        widget->setTouchEnabled(false);
        widget->runAction(sequence({delay(SCOOP_SECONDS), fadeOut(0), call([this, type] {
                                        // The paddle spent and the rice got are one step: one save holds both.
                                        auto* items = IM::getInstance();
                                        items->removeItem(IM::RICE_PADDLE);
                                        items->addItem(type);
                                        GameManager::getInstance()->endIgnoringInteractionEvents();
                                        particle_->setVisible(false);
                                    })}));
    });
}

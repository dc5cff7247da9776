#include "CloseUps/Veranda/Sanpou.h"

#include "CloseUps/Panels/BoxMeatBunInput.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

using namespace eng;
namespace Name = ObjectConstants::ObjectName;
using IM = ItemManager;

bool Sanpou::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    obj_ = part(Name::OBJ);
    setWidgetEvent(obj_, [this] { offer(); });
    showOffering(obj_);
    show();
    return true;
}

void Sanpou::showOffering(Widget* mochi) { mochi->setOpacity(IM::getInstance()->isUse(IM::MOCHI) ? 255 : 0); }

void Sanpou::offer() {
    auto* items = IM::getInstance();
    if (items->getCurrentItemType() != IM::MOCHI) return;
    items->removeItem(IM::MOCHI);
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    obj_->runAction(fadeIn(1));
    // The lamp lock opens only once the mochi is offered: lamps left lit in
    // its answer before then must be lit again.
    BoxMeatBunInput::forgetEarlyAnswer();
}

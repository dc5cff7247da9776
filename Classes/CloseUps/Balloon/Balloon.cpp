#include "CloseUps/Balloon/Balloon.h"

#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

using namespace eng;
namespace Name = ObjectConstants::ObjectName;
using IM = ItemManager;

bool Balloon::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    obj_ = part(Name::OBJ);
    black_ = part<Node>(Name::BLACK);
    setWidgetEvent(obj_, [this] {
        if (IM::getInstance()->getCurrentItemType() == IM::YUMIYA_ARROW) shot();
    });
    loadLayer();
    show();
    return true;
}

// The shot balloon is the spent bow: nothing else records it.
void Balloon::loadLayer() { obj_->setVisible(!IM::getInstance()->isUse(IM::YUMIYA_ARROW)); }

void Balloon::shot() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CRACKER, 1.0f, 2.0f);
    // Until the key is in the bar.
    GameManager::getInstance()->beginIgnoringInteractionEvents(4.2f);
    // The dark comes down, the balloon pops in it, the dark lifts on the key.
    obj_->runAction(sequence({delay(2), fadeOut(0)}));
    black_->runAction(sequence({fadeIn(1), delay(2), fadeOut(1), call([] {
                                    IM::getInstance()->removeItem(IM::YUMIYA_ARROW);
                                    IM::getInstance()->addItem(IM::KEY);
                                })}));
}

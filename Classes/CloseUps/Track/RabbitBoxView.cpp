#include "CloseUps/Track/RabbitBoxView.h"

#include "CloseUps/Track/RabbitBox.h"
#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"

namespace Name = ObjectConstants::ObjectName;
using IM = ItemManager;

bool RabbitBoxView::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    obj_ = part(Name::OBJ);
    openOnTap<RabbitBox>(obj_);
    loadLayer();
    show();
    return true;
}

// Reloaded as the slip closes: the seal spent, the parcel has changed hands.
void RabbitBoxView::loadLayer() { obj_->setVisible(!IM::getInstance()->isUse(IM::HANKO)); }

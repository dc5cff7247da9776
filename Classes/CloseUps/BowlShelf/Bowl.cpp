#include "CloseUps/BowlShelf/Bowl.h"

#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "engine/Particles.h"

namespace Name = ObjectConstants::ObjectName;
using IM = ItemManager;

bool Bowl::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    item_ = part(Name::ITEM);
    particle_ = part<eng::Node>(Name::PARTICLE);
    if (auto* sparkle = dynamic_cast<eng::ParticleSystem*>(particle_.get())) sparkle->setAutoRemoveOnFinish(true);
    particle_->setVisible(!IM::getInstance()->isGet(IM::COIN1));
    setItemEvent(IM::COIN1, item_, IM::NONE, [this] { particle_->setVisible(false); });
    loadLayer();
    show();
    return true;
}

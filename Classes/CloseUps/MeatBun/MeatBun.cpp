#include "CloseUps/MeatBun/MeatBun.h"

#include "Manager/SoundManager.h"

bool MeatBun::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    std::vector<eng::Widget*> tiers;
    for (int k = 1; k <= 4; ++k) tiers.push_back(part(std::to_string(k)));
    // The whole view is the steamer to lift.
    if (auto* front = points.empty() ? nullptr : dynamic_cast<eng::Widget*>(points.front().get())) {
        front->setTouchEnabled(true);
        setWidgetEvent(front, [this, tiers] { lift(tiers); });
    }
    show();
    return true;
}

void MeatBun::lift(const std::vector<eng::Widget*>& tiers) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 0.5f);
    // idleTimer counts the tier the next tap opens; -1 puts the steamer together.
    for (std::size_t k = 0; k < tiers.size(); ++k) tiers[k]->setVisible(static_cast<float>(k) == idleTimer);
    idleTimer = idleTimer >= 3 ? -1 : idleTimer + 1;
}

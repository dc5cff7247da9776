#include "CloseUps/MeatBun/BoxMeatBun.h"

#include "CloseUps/MeatBun/Rope.h"
#include "CloseUps/Panels/BoxMeatBunInput.h"
#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Scenes/BonusListLayer.h"

namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;
using IM = ItemManager;

bool BoxMeatBun::init() {
    return init(Design{LAYER_NAME, PM::BOX_MEAT_BUN_INPUT_SOLVED, PM::BOX_MEAT_BUN_OPENED, IM::DRIVER,
                       SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f, BoxMeatBunInput::LAYER_NAME,
                       [] { return BoxMeatBunInput::create(); }});
}

void BoxMeatBun::takeParts() {
    rope_ = part(Name::OBJ);
    lid_ = part(Name::OPEN);
    input_ = part(Name::INPUT);
    item_ = part(Name::ITEM);
    bonus_ = part(Name::BONUS);
    setBonusGameItem(BonusListLayer::BOX_MEAT_BUN, bonus_);
    bonus_->setVisible(false);  // only the lid lifted shows it
    for (int i = 1; i <= 4; ++i) {
        cushions_.add(taggedPart(i), part(std::to_string(i)));
        setupCushion(i - 1);
    }
    openOnTap<Rope>(rope_);
}

void BoxMeatBun::setupCushion(int i) {
    const auto at = static_cast<std::size_t>(i);
    setWidgetEvent(cushions_.cushion(at), [this, at] {
        cushions_.lift(at);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::CUSHION, 0.5f);
    });
    setWidgetEvent(cushions_.picture(at), [this] { cushions_.putBack(); });
}

void BoxMeatBun::loadLayer() {
    auto* progress = PM::getInstance();
    // Read before the container opens itself: back from the lock just
    // solved, the lid still looks shut until it lifts a second later.
    const bool opened = progress->isComplete(PM::BOX_MEAT_BUN_OPENED);
    LockedContainer::loadLayer();
    const bool cleared = progress->isComplete(PM::GAME_CLEARED);
    const bool cut = progress->isComplete(PM::ROPE_CUT);
    // After the escape the lid is drawn shut, and a tap lifts it again.
    lid_->setVisible(opened);
    lid_->setOpacity(opened && !cleared ? 255 : 0);
    lid_->setTouchEnabled(cleared);
    input_->setVisible(cut && !progress->isComplete(PM::BOX_MEAT_BUN_INPUT_SOLVED));
    rope_->setOpacity(cut ? 255 : 0);
    rope_->setTouchEnabled(!cut);
    item_->setVisible(opened && !cleared && !IM::getInstance()->isGet(IM::DRIVER));
    bonus_->setVisible(false);
}

void BoxMeatBun::open() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f);
    const bool cleared = PM::getInstance()->isComplete(PM::GAME_CLEARED);
    bonus_->setVisible(cleared && !IM::getInstance()->isGet(BonusListLayer::BOX_MEAT_BUN));
    lid_->setOpacity(255);
    lid_->setVisible(true);
    // The screwdriver went to the raccoon before the escape; after it, the box holds the rabbit.
    item_->setVisible(!cleared && !IM::getInstance()->isGet(IM::DRIVER));
}

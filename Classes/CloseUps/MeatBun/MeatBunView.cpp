#include "CloseUps/MeatBun/MeatBunView.h"

#include "CloseUps/MeatBun/BoxMeatBun.h"
#include "CloseUps/MeatBun/MeatBun.h"
#include "CloseUps/Panels/SmallDoorInput.h"
#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"

namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;

bool MeatBunView::init() {
    Design door{LAYER_NAME, PM::SMALL_DOOR_INPUT_SOLVED, PM::SMALL_DOOR_OPENED, ItemManager::CUTTER,
                SoundManager::fileName::DOOR_OPEN, 1.0f, SmallDoorInput::LAYER_NAME, [] { return SmallDoorInput::create(); }};
    door.closeSound.clear();  // the small door swings to without a sound
    return init(door);
}

void MeatBunView::takeParts() {
    box_ = part(Name::BOX);
    boxOpen_ = part(Name::BOX + Name::OPEN);
    openOnTap<BoxMeatBun>(box_);
    openOnTap<MeatBun>(part(Name::OBJ));
    for (std::size_t i = 1; i <= SmallDoorInput::DEFAULT_ARRAY.size(); ++i) {
        marks_.emplace_back();
        for (int j = 1; j <= SmallDoorInput::MARK_NUM; ++j)
            marks_.back().push_back(part(std::to_string(i) + "/" + std::to_string(j)));
    }
}

void MeatBunView::loadLayer() {
    LockedContainer::loadLayer();
    auto* progress = PM::getInstance();
    const bool cleared = progress->isComplete(PM::GAME_CLEARED);
    boxOpen_->setVisible(progress->isComplete(PM::BOX_MEAT_BUN_OPENED) && !cleared);
    // Transparent rather than hidden while the rope holds: the box in the
    // backdrop is still the way to it.
    box_->setVisible(true);
    box_->setOpacity(progress->isComplete(PM::ROPE_CUT) ? 255 : 0);
    // The door's buns copy the lock's counts until it opens.
    const bool solved = progress->isComplete(PM::SMALL_DOOR_INPUT_SOLVED);
    for (std::size_t i = 0; i < marks_.size(); ++i)
        for (std::size_t j = 0; j < marks_[i].size(); ++j)
            marks_[i][j]->setVisible(!solved && static_cast<int>(j) < SmallDoorInput::currentArray[i]);
}

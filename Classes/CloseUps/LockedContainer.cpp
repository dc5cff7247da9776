/*
 * Drives a locked box or drawer from two progress flags, lock solved and opened, and from a Design
 * copied at init. loadLayer hides the lock once it is solved and leaves the first opening to
 * openAfterLock; later taps on open_ switch between open and close by its opacity. Subclasses join
 * in through takeParts and by overriding open, close or loadLayer.
 */
#include "CloseUps/LockedContainer.h"

#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;

bool LockedContainer::init(const Design& design) {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    design_ = design;
    loadFront(design_.sceneFile);
    input_ = part(Name::INPUT);
    item_ = part(Name::ITEM);
    open_ = part(Name::OPEN);
    openOnTap(input_, design_.lockSceneFile, design_.lock);
    setWidgetEvent(open_, [this] {
        if (open_->getOpacity() != 0) {
            close();
        } else {
            open();
        }
    });
    setItemEvent(design_.item, item_);
    item_->setVisible(false);  // only an open container shows it
    // Before loadLayer, because an overriding loadLayer uses the parts taken here.
    takeParts();
    loadLayer();
    show();
    return true;
}

void LockedContainer::loadLayer() {
    auto* progress = PM::getInstance();
    openAfterLock(this, design_.lockSolved, design_.opened, [this] { open(); });
    // Read after openAfterLock, which may just have set the flag: open_ is then visible a second
    // before open() makes it opaque.
    open_->setVisible(progress->isComplete(design_.opened));
    input_->setVisible(!progress->isComplete(design_.lockSolved));
}

void LockedContainer::openAfterLock(eng::Node* layer, PM::ConditionType lockSolved, PM::ConditionType opened,
                                    std::function<void()> open) {
    auto* progress = PM::getInstance();
    if (!progress->isComplete(lockSolved) || progress->isComplete(opened)) return;
    // Set before the delay, so a reload within that second returns above and does not queue a
    // second opening.
    progress->complateCondition(opened);
    layer->runAction(eng::sequence({eng::delay(1), eng::call(std::move(open))}));
}

void LockedContainer::open() {
    open_->setOpacity(255);
    item_->setVisible(!ItemManager::getInstance()->isGet(design_.item));
    SoundManager::getInstance()->soundEffect(design_.openSound, design_.openVolume);
}

void LockedContainer::close() {
    open_->setOpacity(0);
    item_->setVisible(false);
    if (!design_.closeSound.empty()) SoundManager::getInstance()->soundEffect(design_.closeSound, 1.0f);
}

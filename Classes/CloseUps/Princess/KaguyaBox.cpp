/*
 * Shows the box as saved progress and the lock's entry describe it, and plays the lid's lifting
 * once. loadLayer does the drawing and, when it finds the lock solved but the box not yet opened,
 * marks it opened and schedules open. Freeing the princess runs separately through release and
 * does not depend on the lock.
 */
#include "CloseUps/Princess/KaguyaBox.h"

#include "CloseUps/Panels/KaguyaBoxInput.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"
#include "engine/Widgets.h"

using namespace eng;
namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;
using IM = ItemManager;

bool KaguyaBox::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    open_ = part(Name::OPEN);
    item_ = part(Name::ITEM);
    kaguya_ = part(Name::KAGUYA);
    input_ = part(Name::INPUT);
    // The lock's own length sets the number of cells, so loadLayer can use one index for both
    // cells_ and currentFileNames. The cells must be gathered before loadLayer runs, or none would
    // get its picture.
    for (std::size_t i = 1; i <= KaguyaBoxInput::DEFAULT_FILENAMES.size(); ++i)
        cells_.push_back(part<ImageView>(std::to_string(i)));
    openOnTap<KaguyaBoxInput>(input_);
    setWidgetEvent(kaguya_, [this] { release(); });
    setItemEvent(IM::YUMI, item_);
    loadLayer();
    show();
    return true;
}

void KaguyaBox::loadLayer() {
    auto* progress = PM::getInstance();
    // Read before the condition is completed below, so on the first return the lid and the bow
    // stay hidden until open shows them.
    const bool opened = progress->isComplete(PM::KAGUYA_BOX_OPENED);
    kaguya_->setVisible(!progress->isComplete(PM::KAGUYA_RELEASED));
    open_->setVisible(opened);
    input_->setVisible(!progress->isComplete(PM::KAGUYA_BOX_INPUT_SOLVED));
    item_->setVisible(opened && !IM::getInstance()->isGet(IM::YUMI));
    for (std::size_t i = 0; i < cells_.size(); ++i)
        cells_[i]->loadTexture(KaguyaBoxInput::getFileName(KaguyaBoxInput::currentFileNames[i]));
    // Completing the condition before the delay makes this branch run once; a view drawn during
    // that second already shows the lid open.
    if (progress->isComplete(PM::KAGUYA_BOX_INPUT_SOLVED) && !opened) {
        // Back from the lock just solved: the lid lifts a second later.
        progress->complateCondition(PM::KAGUYA_BOX_OPENED);
        runAction(sequence({delay(1), call([this] { open(); })}));
    }
}

void KaguyaBox::open() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f);
    open_->setVisible(true);
    item_->setVisible(true);
}

void KaguyaBox::release() {
    // She can be set free before her box is opened; she goes to the
    // veranda, with her shamisen.
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    // Saved ahead of the fade, so a redraw hides her even if the fade has not finished.
    PM::getInstance()->complateCondition(PM::KAGUYA_RELEASED);
    kaguya_->runAction(fadeOut(1));
    kaguya_->setTouchEnabled(false);
}

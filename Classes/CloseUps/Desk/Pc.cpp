/*
 * Runs the laptop from two progress flags, lid up and lock solved, and from whether the rabbit's
 * item has been used. init collects the widgets, and loadLayer then draws them from that state. A
 * tap goes to tapLid, which either lifts the lid or adds the lock as a child.
 */
#include "CloseUps/Desk/Pc.h"

#include "CloseUps/Panels/PcInput.h"
#include "Common/Common.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "engine/SceneFile.h"

namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;

bool Pc::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    open_ = part(Name::OPEN);
    display_ = part(Name::DISPLAY);
    rabbit_ = part(Name::RABBIT);
    // Parts are named from 1 but stored from 0: part 1 becomes digits_[0], matching
    // currentPasswords[0].
    for (std::size_t k = 1; k <= PcInput::DEFAULT_PASSWORDS.size(); ++k)
        digits_.push_back(part<eng::Button>(Velk::Common::to_string(static_cast<int>(k))));
    setWidgetEvent(open_, [this] { tapLid(); });
    // Its lock is a tap away whenever the lid is up.
    eng::SceneFile::prefetch(PcInput::LAYER_NAME);
    loadLayer();
    show();
    return true;
}

void Pc::tapLid() {
    auto* progress = PM::getInstance();
    if (progress->isComplete(PM::PC_OPENED)) {
        addChild(PcInput::create());
        return;
    }
    // The visibility loadLayer set from MOCHI doubles as the test for whether the lid may move.
    if (rabbit_->isVisible()) return;  // asleep on the lid
    progress->complateCondition(PM::PC_OPENED);
    GameManager::getInstance()->beginIgnoringInteractionEvents(0.2f);
    open_->setVisible(true);
    open_->setOpacity(255);
}

void Pc::loadLayer() {
    auto* progress = PM::getInstance();
    const bool lidUp = progress->isComplete(PM::PC_OPENED);
    const bool solved = progress->isComplete(PM::PC_INPUT_SOLVED);
    rabbit_->setVisible(!ItemManager::getInstance()->isUse(ItemManager::MOCHI));
    // The lock flag alone is not enough: with the lid down the display stays hidden.
    display_->setVisible(solved && lidUp);
    open_->setOpacity(lidUp ? 255 : 0);
    // The screen shows the lock's digits only while there is a lock to open.
    for (std::size_t i = 0; i < digits_.size(); ++i)
        digits_[i]->setTitleText(!lidUp || solved ? "" : Velk::Common::to_string(PcInput::currentPasswords[i]));
}

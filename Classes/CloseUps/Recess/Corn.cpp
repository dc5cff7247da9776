/*
 * Lets the screwdriver remove two screws and closes the view after the last. currentScrewFlgs
 * remembers them between visits, while a screw's touch setting tells isOpen whether it is still in
 * during this one. init copies the first into the second, and unscrew updates both.
 */
#include "CloseUps/Recess/Corn.h"

#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

#include <algorithm>

using IM = ItemManager;

bool Corn::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    const bool driverUsed = IM::getInstance()->isUse(IM::DRIVER);
    for (std::size_t i = 0; i < currentScrewFlgs.size(); ++i) {
        eng::Widget* screw = taggedPart(static_cast<int>(i) + 1);
        setupScrew(screw);
        screw->setTouchEnabled(currentScrewFlgs[i]);
        screw->setOpacity(!driverUsed && currentScrewFlgs[i] ? 255 : 0);
        screws_.push_back(screw);
    }
    show();
    return true;
}

void Corn::setupScrew(eng::Widget* screw) {
    setWidgetEvent(screw, [this, screw] {
        if (IM::getInstance()->getCurrentItemType() == IM::DRIVER) unscrew(screw);
    });
}

void Corn::unscrew(eng::Widget* screw) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SCWREW, SCREW_VOLUME);
    GameManager::getInstance()->beginIgnoringInteractionEvents(TURN_SECONDS);
    // This must come before the isOpen test below, which counts a touchable screw as still in.
    screw->setTouchEnabled(false);
    screw->runAction(eng::fadeOut(TURN_SECONDS));
    // Tags start at 1 and entries at 0, so the screw tagged 2 clears entry 1.
    const int entry = screw->getTag() - 1;
    if (entry >= 0 && entry < static_cast<int>(currentScrewFlgs.size()))
        currentScrewFlgs[static_cast<std::size_t>(entry)] = false;
    if (isOpen()) {
        // close merely schedules the leave a second ahead, so the screwdriver is removed before
        // the view goes.
        close();
        IM::getInstance()->removeItem(IM::DRIVER);
    }
}

bool Corn::isOpen() const {
    return std::none_of(screws_.begin(), screws_.end(), [](const eng::Widget* s) { return s->isTouchEnabled(); });
}

void Corn::close() {
    // The two-second block outlasts the leave at one second.
    GameManager::getInstance()->createTouchBlockLayer(2);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f, CHEER_DELAY);
    runAction(eng::sequence({eng::delay(LEAVE_DELAY), eng::call([this] { leave(); })}));
}

#include "CloseUps/Panels/Fusuma.h"

#include "CloseUps/Panels/PanelRules.h"
#include "Common/Common.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

using PM = ProgressManager;
using IM = ItemManager;
using Sound = SoundManager::fileName;
namespace Name = ObjectConstants::ObjectName;

bool Fusuma::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    itemWidget = part(Name::ITEM);
    leftScreen = part(Name::LEFT);
    rightScreen = part(Name::RIGHT);
    objWidget = part(Name::OBJ);
    leftShutX_ = leftScreen->getPositionX();
    rightShutX_ = rightScreen->getPositionX();
    setItemEvent(IM::RACKET, itemWidget);
    setupPeek();
    // Solved, the bottles stand in the answer's order whatever the live
    // order (a restart forgets the order, not the solve), and stay put.
    const bool solved = isComplete(PM::FUSUMA_SOLVED);
    for (int i = 0; i < bottleCount; ++i) {
        const int colour = (solved ? CORRECT_COLOR_TYPES : currentColorTypes)[static_cast<std::size_t>(i)];
        auto* bottle = part<eng::ImageView>(Velk::Common::to_string(i + 1));
        bottle->loadTexture(getFileName(colour));
        bottle->setTouchEnabled(!solved);
        bottle->setTag(colour);
        setupBottle(bottle);
        bottles.push_back(bottle);
    }
    loadLayer();
    show();
    scheduleUpdate();
    return true;
}

bool Fusuma::racketWaits() const {
    return isComplete(PM::FUSUMA_SOLVED) && !IM::getInstance()->isGet(IM::RACKET);
}

void Fusuma::loadLayer() {
    const bool solved = isComplete(PM::FUSUMA_SOLVED);
    objWidget->setVisible(!solved);
    // The racket can be seen through the parted screens, but it is taken
    // only once they have slid open: before that a second finger on it
    // while the first holds the screens finds nothing.
    itemWidget->setVisible(racketWaits());
    itemWidget->setTouchEnabled(solved);
    if (solved) {
        leftScreen->setPositionX(leftShutX_ - OPENED * leftScreen->getContentSize().width);
        rightScreen->setPositionX(rightShutX_ + OPENED * rightScreen->getContentSize().width);
    }
}

void Fusuma::setupPeek() {
    objWidget->setTouchHandler([this](eng::Widget*, eng::TouchEvent event) {
        if (event == eng::TouchEvent::Moved) return;
        // Moves by, not to: the screens may slide open while the finger
        // holds them, and the release then leaves them open.
        const float apart = event == eng::TouchEvent::Began ? PEEK : -PEEK;
        leftScreen->setPositionX(leftScreen->getPositionX() - apart);
        rightScreen->setPositionX(rightScreen->getPositionX() + apart);
        itemWidget->setVisible(event == eng::TouchEvent::Began || racketWaits());
    });
}

void Fusuma::setupBottle(eng::ImageView* bottle) {
    setWidgetEvent(bottle, [this, bottle] {
        // The bottles take no touches once the lock is open; a tap needs no test.
        idleTimer = 0;
        // A bottle drawn faint is only set down: it neither lifts nor sounds.
        const bool full = bottle->getOpacity() == 255;
        bottle->setPositionY(full ? baseY + LIFT : baseY);
        if (eng::ImageView* lifted = selectedBottle) {
            const std::string file = lifted->getFile();
            const int colour = lifted->getTag();
            lifted->setPositionY(baseY);
            lifted->loadTexture(bottle->getFile());
            lifted->setTag(bottle->getTag());
            bottle->loadTexture(file);
            bottle->setTag(colour);
            bottle->setPositionY(baseY);
            save();
        }
        if (full) {
            SoundManager::getInstance()->soundEffect(Sound::VANITY_BTN, 1.0f);
            selectedBottle = selectedBottle ? nullptr : bottle;
        }
    });
}

void Fusuma::save() {
    for (int i = 0; i < bottleCount && i < static_cast<int>(bottles.size()); ++i)
        currentColorTypes[static_cast<std::size_t>(i)] = bottles[static_cast<std::size_t>(i)]->getTag();
}

void Fusuma::update(float dt) {
    // A lifted bottle holds the lock shut until it is set down again.
    settle(dt, PM::FUSUMA_SOLVED, PanelRules::opens(currentColorTypes, CORRECT_COLOR_TYPES), selectedBottle == nullptr,
           [this] {
               SoundManager::getInstance()->soundEffect(Sound::CORRECT, 1.0f);
               ProgressManager::getInstance()->complateCondition(PM::FUSUMA_SOLVED);
               GameManager::getInstance()->beginIgnoringInteractionEvents();
               open();
               for (eng::ImageView* bottle : bottles) {
                   bottle->setTouchEnabled(false);
                   bottle->setPositionY(baseY);
               }
           },
           UNTIL_RELEASED);
}

void Fusuma::open() {
    SoundManager::getInstance()->soundEffect(Sound::DRAWER_OPEN, 0.5f, 1.0f);
    ProgressManager::getInstance()->complateCondition(PM::FUSUMA_SOLVED);
    runAction(eng::sequence({eng::delay(1), eng::call([this] {
                                 itemWidget->setVisible(racketWaits());
                                 itemWidget->setTouchEnabled(true);
                                 leftScreen->runAction(eng::moveBy(0.2f, {-OPENED * leftScreen->getContentSize().width, 0}));
                                 rightScreen->runAction(eng::moveBy(0.2f, {OPENED * rightScreen->getContentSize().width, 0}));
                                 objWidget->setVisible(false);
                             }),
                             eng::delay(0.2f), eng::call([] { GameManager::getInstance()->endIgnoringInteractionEvents(); })}));
}

const std::string& Fusuma::getFileName(int colour) {
    switch (colour) {
        case COLOR_BLUE: return BLUE;
        case COLOR_GREEN: return GREEN;
        case COLOR_YELLOW: return YELLOW;
        case COLOR_PURPLE: return PURPLE;
        default: return RED;
    }
}

/*
 * Spends the ink on the inkstone. A tap on the well with the ink selected takes the item away,
 * shows the ink and then the wet brush tip, and puts the calligraphy's shared list of paper
 * pictures back to its default.
 */
#include "CloseUps/Alcove/Brush.h"

#include "CloseUps/Panels/Shuji.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

using IM = ItemManager;
namespace Name = ObjectConstants::ObjectName;

bool Brush::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    ink_ = part(Name::INK);
    obj_ = part(Name::OBJ);
    setWidgetEvent(ink_, [this] { pourInk(); });
    scheduleUpdate();
    loadLayer();
    show();
    return true;
}

void Brush::pourInk() {
    auto* items = IM::getInstance();
    if (items->getCurrentItemType() != IM::INK) return;
    items->removeItem(IM::INK);
    GameManager::getInstance()->beginIgnoringInteractionEvents(2.5f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, INK_SOUND_FACTOR);
    ink_->runAction(eng::fadeIn(1));
    // Starts as the well's one-second fade ends and finishes at 2 seconds, inside the 2.5 during
    // which taps are ignored.
    obj_->runAction(eng::sequence({eng::delay(1), eng::fadeIn(1)}));
    // Whatever was traced with the dry brush, the ink writes afresh.
    Shuji::currentFileNames = Shuji::DEFAULT_FILENAMES;
}

#include "CloseUps/MeatBun/Rope.h"

#include "CloseUps/Panels/Shuji.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

using namespace eng;
using PM = ProgressManager;
using IM = ItemManager;

bool Rope::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    // The whole view is the rope to cut.
    if (auto* front = points.empty() ? nullptr : dynamic_cast<Widget*>(points.front().get())) {
        front->setTouchEnabled(true);
        setWidgetEvent(front, [this] {
            if (IM::getInstance()->getCurrentItemType() == IM::CUTTER) cut();
        });
    }
    show();
    return true;
}

void Rope::cut() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(2.2f);
    PM::getInstance()->complateCondition(PM::ROPE_CUT);
    auto* sounds = SoundManager::getInstance();
    sounds->soundEffect(SoundManager::fileName::SCISSORS, 1.0f, 1.0f);
    sounds->soundEffect(SoundManager::fileName::GREATE, 1.0f, 2.5f);
    part(ObjectConstants::ObjectName::OBJ)->runAction(fadeIn(1));
    // The calligraphy opens only to an answer written once its clue, the
    // cloth, has come down: one written before is wiped.
    Shuji::forgetEarlyAnswer();
    close();
}

void Rope::close() {
    runAction(sequence({delay(2), call([this] { leave(); })}));
}

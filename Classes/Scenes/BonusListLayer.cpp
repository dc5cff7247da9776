/*
 * Counts the bonus items already got and shows the number as a picture. The count isn't stored: it
 * is worked out from the item table each time, so init and addGinger both go through
 * getGingerCount. toTheBonusEnding is static and needs no layer, only a node to run its delay.
 */
#include "Scenes/BonusListLayer.h"

#include "Common/Constants.h"
#include "Common/CsvConstants.h"
#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/Records.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"

namespace C = Constants::BonusListLayer;
using namespace eng;

bool BonusListLayer::init() {
    if (!BaseLayer::init(Color4B{111, 0, 0, 0})) return false;
    Node* root = SceneFile::load(C::NAME);
    Node* layer = root ? root->getChildByName(C::LAYER) : nullptr;
    // Still a success, so the caller gets a layer without a picture. countImage stays null, which
    // is why addGinger tests it.
    if (!layer) {
        log("%s: no %s", C::NAME.c_str(), C::LAYER.c_str());
        return true;
    }
    layer->setPositionY(50);
    countImage = layer->getChildByName<ImageView>(C::LABEL);
    if (countImage) countImage->loadTexture(C::NUMBER(getGingerCount()));
    setContentSize(layer->getContentSize());
    addChild(root);
    setVisible(ProgressManager::getInstance()->isComplete(ProgressManager::GAME_CLEARED));
    return true;
}

// Goes through every row of the item table and counts those that are both in the bonus range and
// got. A missing table counts as 0.
int BonusListLayer::getGingerCount() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (!table) return 0;
    int count = 0;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) {
        Item* item = Item::createWithId(id);
        if (ItemManager::isBonusItem(item->getItemId()) && item->isGet()) ++count;
    }
    return count;
}

void BonusListLayer::addGinger(int location) {
    // The item has to be got before the recount: with three found earlier, the picture then
    // changes to NUMBER(4).
    ItemManager::getInstance()->getItem(location)->obtainItem();
    CsvManager::getInstance()->saveAll();
    if (countImage) countImage->loadTexture(C::NUMBER(getGingerCount()));
}

void BonusListLayer::toTheBonusEnding(Node* runner) {
    GameManager::getInstance()->createTouchBlockLayer(2);
    GameManager::getInstance()->beginIgnoringInteractionEvents(2);
    SoundManager::getInstance()->stopMusic(2);
    // The scene change begins after 1 s, while input is held for 2 s, so taps stay shut out as the
    // fade starts. The runner must keep running its actions for that second.
    if (runner) runner->runAction(sequence({delay(1), call([] { SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR); })}));
}

/*
 * Turns a tap on the slot into a paid coin: init hooks the slot widget, runAnimation takes the
 * coin from the items and plays sound and light, and close leaves the layer once the light has
 * gone out.
 */
#include "MiniGames/CoinInsertLayer.h"

#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

using namespace eng;
using IM = ItemManager;

bool CoinInsertLayer::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    // The whole slot is the target: a coin held in the bar goes in.
    if (loadFront(LAYER_NAME))
        if (auto* slot = dynamic_cast<Widget*>(points.front().get())) {
            slot->setTouchEnabled(true);
            setWidgetEvent(slot, [this] {
                const int held = IM::getInstance()->getCurrentItemType();
                if (held == IM::COIN1 || held == IM::COIN2) runAnimation(held);
            });
        }
    loadLayer();
    show();
    return true;
}

void CoinInsertLayer::runAnimation(int itemType) {
    Widget* light1 = taggedPart(1);
    Widget* light2 = taggedPart(2);
    IM::getInstance()->removeItem(itemType);
    // Covers the whole run: 1.5 s of light plus the 1 s wait in close makes 2.5 s, so the lock of
    // 2.6 s outlasts the moment the layer leaves.
    GameManager::getInstance()->beginIgnoringInteractionEvents(2.6f);
    runAction(sequence({delay(1.4f), call([] {
                            SoundManager::getInstance()->soundEffect(SoundManager::fileName::INSERT_COIN, 0.8f);
                        })}));
    // Any type but COIN1 picks the second light; the tap handler lets only the two coins through.
    Widget* light = itemType == IM::COIN1 ? light1 : light2;
    light->runAction(sequence({fadeIn(0.5f), delay(0.5f), fadeOut(0.5f), call([this] { close(); })}));
}

void CoinInsertLayer::close() { runAction(sequence({delay(1), call([this] { leave(); })})); }

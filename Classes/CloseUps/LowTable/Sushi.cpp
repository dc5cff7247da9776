/*
 * Sets up six fish in one CushionPictures, whose lift and putBack do the showing, while the
 * handlers here add the click.
 */
#include "CloseUps/LowTable/Sushi.h"

#include "Common/Common.h"
#include "Common/ObjectConstants.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Scenes/BonusListLayer.h"

namespace {
void click() { SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, 0.2f); }
}  // namespace

bool Sushi::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    setBonusGameItem(BonusListLayer::SUSHI, part(ObjectConstants::ObjectName::BONUS));
    const bool cleared = ProgressManager::getInstance()->isComplete(ProgressManager::GAME_CLEARED);
    for (int i = 0; i < PIECES; ++i) {
        // The pair has to be added before setupCushion looks it up: i = 0 joins the part named 1
        // and the part tagged 1 at index 0.
        fish_.add(part(Velk::Common::to_string(i + 1)), taggedPart(i + 1));
        // Once the game has been escaped the clue has served; the fish stay down.
        if (!cleared) setupCushion(i);
    }
    loadLayer();
    show();
    return true;
}

void Sushi::setupCushion(int i) {
    const auto at = static_cast<std::size_t>(i);
    setWidgetEvent(fish_.cushion(at), [this, at] {
        fish_.lift(at);
        click();
    });
    // No index is needed, since putBack hides every picture.
    setWidgetEvent(fish_.picture(at), [this] {
        fish_.putBack();
        click();
    });
}

/*
 * Plays a scene that needs no taps. init starts two timelines side by side, the ball's fall and
 * the appearance of the second part, and the end of the latter calls close, which waits again
 * before it hands control back.
 */
#include "CloseUps/TableTennis/TableTennisInput.h"

#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Scenes/GameScene.h"
#include "engine/Action.h"

namespace Name = ObjectConstants::ObjectName;
using namespace eng;

namespace {
constexpr float BUTTON_VOLUME = 0.3f;
}  // namespace

bool TableTennisInput::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    Widget* ball = part(Name::BALL);
    Widget* obj = part(Name::OBJ);
    loadLayer();
    show();
    ball->runAction(sequence({delay(1), moveTo(0.5f, {320, 288}), moveTo(0.5f, {320, -288})}));
    // The 1.5 seconds are the ball's 1 second wait plus its first half-second move, so the part
    // shows as the ball reaches {320, 288}; change the two timelines together.
    obj->runAction(sequence({delay(1.5f), call([this, obj] {
                                 obj->setVisible(true);
                                 obj->runAction(fadeIn(0));
                                 SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, BUTTON_VOLUME);
                                 close();
                             })}));
    return true;
}

void TableTennisInput::close() {
    // Added to the 1.5 seconds before it, this makes 3.5 seconds from init, the same length as
    // TableTennis::CUT_SCENE_SECONDS.
    runAction(sequence({delay(2), call([] {
                            auto* manager = GameManager::getInstance();
                            manager->endIgnoringInteractionEvents();
                            manager->createTouchBlockLayer(0.1f);
                            // The current layer is looked up only when the timer fires, and
                            // nothing is removed if it is not a GameScene.
                            if (auto* screen = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentLayer))
                                screen->removeObjectLayer();
                        })}));
}

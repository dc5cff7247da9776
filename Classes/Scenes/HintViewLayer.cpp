/*
 * Fades a hint's text in on a panel and fades it out again when its button is tapped. The
 * constructor and destructor bracket the panel's life: the hint flag is cleared and the ad panel
 * shown again only when the object is destroyed, which is after close has finished its fade.
 */
#include "Scenes/HintViewLayer.h"

#include "Common/Constants.h"
#include "Common/SceneParts.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"
#include "engine/Action.h"

namespace C = Constants::HintViewLayer;
using namespace eng;

namespace {
constexpr float FADE = 1;
}

HintViewLayer::HintViewLayer() {
    GameManager::getInstance()->setHintViewFlg(true);
    AdManager::getInstance()->hideNativeMovie();
}

HintViewLayer::~HintViewLayer() {
    GameManager::getInstance()->setHintViewFlg(false);
    AdManager::getInstance()->showPanelView();
}

bool HintViewLayer::init(Hint* hint) {
    if (!BaseLayer::init(Color4B{0, 0, 0, 0})) return false;
    // A video may have paused the music.
    SoundManager::getInstance()->resumptionMusci();
    SceneParts parts(C::NAME);
    Node* root = parts.root();
    root->setOpacity(0);
    root->runAction(fadeIn(0.5f));
    // The layer's own colour is the panel's black backdrop.
    setContentSize(root->getContentSize());
    // The fade-in below needs an opacity of 0 to start from.
    setOpacity(0);
    setPositionY(PANEL_Y);
    runAction(fadeIn(FADE));

    texture = parts.get<ImageView>(C::TEXTURE);
    auto* closeButton = parts.get<Button>(C::TEXTURE + "/" + C::CLOSE);
    text = parts.get<Text>(C::TEXTURE + "/" + C::TEXT);
    texture->setOpacity(0);
    texture->runAction(fadeIn(FADE));
    // A null hint still opens the panel, with no text in it.
    text->setString(hint ? hint->getHintText() : "");
    text->setScale(0.98f);
    // A panel shown meanwhile goes once this one is fully in.
    runAction(sequence({delay(FADE), call([] { AdManager::getInstance()->hideNativeMovie(); })}));
    setWidgetEvent(closeButton, [this] { close(); });
    addChild(root);
    return true;
}

void HintViewLayer::close() {
    // Input is ignored for as long as the fade lasts, so a second tap cannot start another close.
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, 0.8f);
    runAction(fadeOut(FADE));
    texture->runAction(sequence({fadeOut(FADE), call([this] {
                                     // Leaving the parent may drop the last reference; this one
                                     // keeps the layer alive until the callback is done.
                                     Counted<HintViewLayer> self(this);
                                     removeFromParent();
                                 })}));
}

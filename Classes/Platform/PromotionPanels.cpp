/*
 * Builds three independent panels on BaseLayer. The native ad panel lays out empty named views
 * first, then loads an ad and lets a binder fill those views by name; a weak handle guards the
 * answer against a panel that has gone. The tile page and the invitation read their nodes from
 * scene files and send taps to NativeLauncher::jumpUrl. The invitation also animates itself in,
 * and removes itself once it has animated out.
 */
#include "Platform/PromotionPanels.h"

#include "Common/Constants.h"
#include "Common/SceneParts.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Platform/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/Log.h"

using namespace eng;

namespace {
constexpr float LABEL_FONT_SIZE = 14;
}

// ---- one native ad ---------------------------------------------------------------

bool NativeAdLayer::initWithAdLayer(Widget* box) {
    if (!BaseLayer::init(Color4B{0, 0, 0, 0})) return false;
    // Without a box the panel makes its own widget and takes its size from that, so the views
    // below always have a parent.
    container = box ? box : Widget::create();
    const Size size = container->getContentSize();
    setContentSize(size);

    prLabel = Label::create("", LABEL_FONT_SIZE);
    // The binder in loaded() refers to the views by these names, so they have to be set before an
    // ad is rendered.
    prLabel->setName(PR_LABEL);
    prLabel->setTextColor({0, 0, 0});
    prLabel->setAnchorPoint({0.5f, 0.5f});
    prLabel->setPosition({0.9f * size.width, 0.5f * size.height});
    container->addChild(prLabel);

    // In a box 600 wide the text wraps at 180 and is centred at 300 + 180 = 480, while the PR
    // label is centred at 540.
    const float textWidth = 0.3f * size.width;
    longTextLabel = Label::create("", LABEL_FONT_SIZE, textWidth);
    longTextLabel->setName(LONG_TEXT_LABEL);
    longTextLabel->setTextColor({0, 0, 0});
    longTextLabel->setAnchorPoint({0.5f, 0.5f});
    longTextLabel->setPosition({0.5f * size.width + textWidth, 0.5f * size.height});
    container->addChild(longTextLabel);

    imageSprite = Sprite::create();
    imageSprite->setName(IMAGE_SPRITE);
    imageSprite->setAnchorPoint({0, 0});
    imageSprite->setPosition({0, 0});
    container->addChild(imageSprite);

    addChild(container.get());
    return true;
}

NativeAdLayer::~NativeAdLayer() { releaseNative(); }

void NativeAdLayer::loadNative(NativeType type) {
    client = std::make_unique<NendNativeAdClient>(ANDROID_NATIVE_APIKEY, ANDROID_NATIVE_SPOTID);
    // The answer may come after the panel is destroyed. Only a weak handle is captured, so the
    // load doesn't prolong the handle's life, and lock() fails once the panel and its alive member
    // are gone.
    std::weak_ptr<NativeAdLayer*> panel = alive;
    client->loadAd([panel, type](int resultCode, const std::string& message) {
        if (auto still = panel.lock()) (*still)->loaded(type, resultCode, message);
    });
}

void NativeAdLayer::loaded(NativeType type, int resultCode, const std::string& message) {
    // A failed load leaves the labels blank and isn't tried again here.
    if (resultCode != NendNativeAdClient::OK) {
        log("NativeAd load error. resultCode:%d, Message:%s", resultCode, message.c_str());
        return;
    }
    binder = std::make_unique<NendNativeAdBinder>();
    binder->setPrText(PR_LABEL);
    binder->setShortText(LONG_TEXT_LABEL);
    // TEXT_ONLY leaves the image out of the binder, so the sprite isn't offered to the ad.
    if (type != TEXT_ONLY) binder->setImage(IMAGE_SPRITE);
    client->renderAdViews(container.get(), *binder);
}

void NativeAdLayer::releaseNative() {
    // Text in the long label is the sign that an ad was rendered. The null test covers a panel
    // destroyed before its labels were made.
    if (!longTextLabel || longTextLabel->getString().empty()) return;
    binder.reset();
    client.reset();
}

// ---- the page of store tiles ---------------------------------------------------------

bool GameAdLayer::init() {
    if (!BaseLayer::init(Color4B{0, 0, 0, 0})) return false;
    SceneParts parts(Constants::GameAdLayer::NAME);
    addChild(parts.root());
    Widget* display = parts.get(Constants::GameAdLayer::DISPLYA);
    display->setOpacity(0);
    display->runAction(fadeIn(0.5f));
    // A tile's tag is also its index in URL_GAMES: the tile tagged 2 opens URL_GAMES[2].
    // TILE_COUNT therefore must not exceed the number of addresses.
    for (int tag = 0; tag < TILE_COUNT; ++tag) {
        auto* tile = dynamic_cast<Widget*>(display->getChildByTag(tag));
        if (!tile) {
            // A missing tile is logged only when the scene file itself loaded; either way the
            // remaining tiles are still set up.
            if (parts.loaded()) log("%s: no tile tagged %d", Constants::GameAdLayer::NAME.c_str(), tag);
            continue;
        }
        const std::string address = BuildSettings::URL_GAMES[tag];
        setWidgetEvent(tile, [address] { NativeLauncher::jumpUrl(address); });
    }
    return true;
}

// ---- the invitation to follow -------------------------------------------------------

namespace {
const std::string LINE_AT_FILE = "LineAt.csb";
// The scale steps of runAnimation, 0.4 s and 0.1 s, add up to this, so fade and scale end
// together. Change them as a set.
constexpr float POP = 0.5f;
constexpr float EASE = 2;
}  // namespace

bool LineAt::init() {
    if (!BaseLayer::init(Color4B{0, 0, 0, 0})) return false;
    SceneParts parts(LINE_AT_FILE);
    frame = parts.get<ImageView>(Constants::FrameLayer::FRAME);
    closeButton = parts.get<Button>(Constants::FrameLayer::FRAME + "/close");
    image = parts.get<ImageView>(Constants::FrameLayer::FRAME + "/image");
    frame->setOpacity(0);
    setWidgetEvent(closeButton, [this] { runAnimation(false); });
    setWidgetEvent(image, [] { NativeLauncher::jumpUrl(BuildSettings::URL_FOLLOW); });
    addChild(parts.root());
    runAnimation(true);
    // Saved as soon as the panel is built, not when it is closed or followed.
    DataManager::getInstance()->saveLineAt();
    return true;
}

void LineAt::show() {
    if (Node* screen = SceneManager::getInstance()->currentLayer) screen->addChild(this, 100);
}

void LineAt::runAnimation(bool in) {
    // Asks for touches to be blocked for 0.7 s, which is 0.2 s longer than the animation.
    GameManager::getInstance()->createTouchBlockLayer(POP + 0.2f);
    if (in) {
        frame->setScale(0);
        frame->runAction(easeInOut(fadeIn(POP), EASE));
        // Grows past full size to 1.2, then settles at 1.0; the way out runs the same steps
        // backwards.
        frame->runAction(sequence({easeInOut(scaleTo(0.4f, 1.2f), EASE), easeInOut(scaleTo(0.1f, 1.0f), EASE)}));
    } else {
        frame->runAction(sequence({easeInOut(scaleTo(0.1f, 1.2f), EASE), easeInOut(scaleTo(0.4f, 0), EASE)}));
        frame->runAction(sequence({easeInOut(fadeTo(POP, 0), EASE), call([this] {
                                       NativeLauncher::setupNotification();
                                       // The action belongs to the frame, a child of this panel,
                                       // and removal may drop the last reference to it. The extra
                                       // count keeps the panel alive until this function ends.
                                       Counted<LineAt> self(this);
                                       removeFromParent();
                                   })}));
    }
    // Switched off as soon as the way out begins, so a second tap can't start another removal.
    closeButton->setTouchEnabled(in);
}

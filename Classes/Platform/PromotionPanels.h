// Three small panels that point outside the game: one native ad inside a
// container of the screen's, a page of four tiles that open store pages,
// and an invitation to follow the game's news. The desktop build has no ad
// network, so its native ad never arrives.
#pragma once

#include "Common/BaseLayer.h"
#include "Platform/BuildSettings.h"
#include "ads/NativeAd.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"

#include <memory>
#include <string>

class NativeAdLayer : public BaseLayer {
public:
    enum NativeType : int { SMALL_SQUARE = 1, LARGE_WIDE = 2, TEXT_ONLY = 3 };
    static inline const std::string ANDROID_NATIVE_APIKEY = BuildSettings::NATIVE_ANDROID_APIKEY;
    static inline const std::string ANDROID_NATIVE_SPOTID = BuildSettings::NATIVE_ANDROID_SPOTID;
    static inline const std::string IOS_NATIVE_APIKEY = BuildSettings::NATIVE_IOS_APIKEY;
    static inline const std::string IOS_NATIVE_SPOTID = BuildSettings::NATIVE_IOS_SPOTID;
    static inline const std::string PR_LABEL = "NendNativeAdPrLabel";
    static inline const std::string LONG_TEXT_LABEL = "NendNativeAdLongTextLabel";
    static inline const std::string IMAGE_SPRITE = "NendNativeAdImageSprite";

    static NativeAdLayer* createWithAdLayer(eng::Widget* container) { return eng::create<NativeAdLayer>(container); }
    using BaseLayer::init;
    bool init(eng::Widget* container) { return initWithAdLayer(container); }
    bool initWithAdLayer(eng::Widget* container);
    ~NativeAdLayer() override;

    void loadNative(NativeType type);
    // Lets the ad go, if one was shown.
    void releaseNative();

    const NendNativeAdBinder* getBinder() const { return binder.get(); }

private:
    void loaded(NativeType type, int resultCode, const std::string& message);

    std::unique_ptr<NendNativeAdClient> client;
    eng::Counted<eng::Widget> container;
    std::unique_ptr<NendNativeAdBinder> binder;
    eng::Label* prLabel = nullptr;
    eng::Label* longTextLabel = nullptr;
    eng::Sprite* imageSprite = nullptr;
    // Held by every load in flight: an answer that comes after the panel
    // went finds it expired and touches nothing.
    std::shared_ptr<NativeAdLayer*> alive = std::make_shared<NativeAdLayer*>(this);
};

class GameAdLayer : public BaseLayer {
public:
    static inline const std::string LABEL_NAME_DISPLYA = "More playing?";
    static constexpr int TILE_COUNT = 4;

    static GameAdLayer* create() { return eng::create<GameAdLayer>(); }
    bool init() override;
    void localize() {}
};

class LineAt : public BaseLayer {
public:
    static LineAt* create() { return eng::create<LineAt>(); }
    bool init() override;

    // Onto the current screen, above what is there.
    void show();
    // Pops in (true) or out and away (false).
    void runAnimation(bool in);

    eng::ImageView* getFrame() const { return frame; }
    eng::Button* getCloseButton() const { return closeButton; }

private:
    eng::ImageView* frame = nullptr;
    eng::Button* closeButton = nullptr;
    eng::ImageView* image = nullptr;
};

// The three panels that point outside the game, on a screen with the real
// scene files: the native ad (whose module this build stands in for), the
// page of store tiles and the invitation to follow.
#include "Manager/DataManager.h"
#include "Platform/PromotionPanels.h"
#include "support/GameFixture.h"
#include "support/NodePath.h"

#include "engine/Host.h"

namespace {

// The ad client's answer is static and shared by the tests, so TearDown puts back the refusal that
// the failed-load test relies on.
class PromotionPanelsTest : public GameFixture {
protected:
    void TearDown() override {
        NendNativeAdClient::setAnswer(NendNativeAdClient::NO_AD, "this build shows no ads");
        GameFixture::TearDown();
    }
    // Builds a panel on a plain box, adds it to the screen and starts the load. The answer comes
    // later than the call, and the one frame run here lets it arrive before the panel is returned.
    NativeAdLayer* nativeAd(NativeAdLayer::NativeType type) {
        auto* box = eng::Widget::create();
        box->setContentSize({400, 100});
        NativeAdLayer* panel = NativeAdLayer::createWithAdLayer(box);
        screen->addChild(panel);
        panel->loadNative(type);
        frames(1);
        return panel;
    }
    // The labels sit under the panel's first child, so the panel must already have one.
    static std::string labelText(NativeAdLayer* panel, const std::string& name) {
        return panel->getChildren().front()->getChildByName<eng::Label>(name)->getString();
    }
};

TEST_F(PromotionPanelsTest, AnAdWithoutImageLeavesTheSpriteUnbound) {
    NendNativeAdClient::setAnswer(NendNativeAdClient::OK, "");
    NativeAdLayer* textOnly = nativeAd(NativeAdLayer::TEXT_ONLY);
    ASSERT_NE(textOnly->getBinder(), nullptr);
    // A text-only ad binds no sprite, and the empty name says so; the square one below binds the
    // image sprite by its name.
    EXPECT_EQ(textOnly->getBinder()->image, "");
    EXPECT_EQ(textOnly->getBinder()->prText, NativeAdLayer::PR_LABEL);
    EXPECT_EQ(labelText(textOnly, NativeAdLayer::PR_LABEL), "PR");
    NativeAdLayer* pictured = nativeAd(NativeAdLayer::SMALL_SQUARE);
    ASSERT_NE(pictured->getBinder(), nullptr);
    EXPECT_EQ(pictured->getBinder()->image, NativeAdLayer::IMAGE_SPRITE);
}

TEST_F(PromotionPanelsTest, AFailedLoadIsLoggedAndALateOneTouchesNothing) {
    NativeAdLayer* panel = nativeAd(NativeAdLayer::SMALL_SQUARE);
    EXPECT_TRUE(loggedWith("NativeAd load error. resultCode:204, Message:this build shows no ads"));
    // After a failure there is no binder and the labels stay empty, so nothing half filled is
    // shown.
    EXPECT_EQ(panel->getBinder(), nullptr);
    EXPECT_EQ(labelText(panel, NativeAdLayer::LONG_TEXT_LABEL), "");

    // A panel that goes before its load completes: the answer is dropped.
    logged.clear();
    auto* box = eng::Widget::create();
    {
        // The panel is never added to a parent, so this holder keeps it alive only to the end of
        // the block, while its load is still pending.
        eng::Counted<NativeAdLayer> gone(NativeAdLayer::createWithAdLayer(box));
        gone->loadNative(NativeAdLayer::SMALL_SQUARE);
    }
    frames(2);  // freed by now; the sanitizer build would see a touch
    EXPECT_FALSE(loggedWith("NativeAd load error"));
}

TEST_F(PromotionPanelsTest, EachTileOpensItsStorePage) {
    GameAdLayer* page = GameAdLayer::create();
    screen->addChild(page);
    seconds(0.6);
    EXPECT_FALSE(loggedWith(Constants::GameAdLayer::NAME));
    std::vector<std::string> opened;
    eng::Host::get().define("jumpUrl", [&](const std::vector<eng::HostValue>& args) {
        opened.push_back(std::get<std::string>(args.at(0)));
        return eng::HostValue{};
    });
    eng::Node* display = nodeAt(page, "GameAdLayer/display");
    ASSERT_NE(display, nullptr);
    // Tiles are tagged from 0 in the order of URL_GAMES, so comparing the two lists checks each
    // tile's address as well as the number of pages opened.
    for (int tag = 0; tag < GameAdLayer::TILE_COUNT; ++tag) tap(centreOf(display->getChildByTag(tag)));
    EXPECT_EQ(opened, (std::vector<std::string>(std::begin(BuildSettings::URL_GAMES), std::end(BuildSettings::URL_GAMES))));
    // The function refers to the local vector, so it is removed before that vector goes.
    eng::Host::get().undefineAll();
}

TEST_F(PromotionPanelsTest, TheFollowPanelPopsInAndItsCloseWorksOnce) {
    LineAt* panel = LineAt::create();
    // The panel removes itself when closed. This reference keeps it alive so that its parent can
    // still be checked afterwards.
    eng::Counted<LineAt> held(panel);
    panel->show();
    EXPECT_FALSE(loggedWith("LineAt.csb"));
    EXPECT_TRUE(DataManager::getInstance()->isShowLineAt());
    seconds(0.8);
    EXPECT_EQ(panel->getFrame()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(panel->getFrame()->getScale(), 1.0f);
    // The place is noted while the button is still on screen, since it is needed again after the
    // panel has gone.
    const eng::Vec2 close = centreOf(panel->getCloseButton());
    tap(close);
    // The button is switched off with the first tap, before the closing has run, so a second tap
    // cannot close twice.
    EXPECT_FALSE(panel->getCloseButton()->isTouchEnabled());
    seconds(0.8);
    EXPECT_EQ(panel->getParent(), nullptr);
    tap(close);  // nothing is there to close
}

}  // namespace

/*
 * Drives the play screen through its stack of layers: the screen itself is the bottom entry,
 * close-ups go above it, and the footer's buttons and the reloads follow from what is on top. The
 * setup builds a fresh scene for each test and runs one frame. After that, time passes only as the
 * tests step it, so their checks depend on how many seconds have been run. Sounds and host calls
 * are recorded, and reading them empties the record.
 */
#include "CloseUps/ObjectLayer.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Scenes/GameScene.h"
#include "support/GameFixture.h"

#include "engine/Host.h"

namespace {

// A close-up that counts its reloads.
struct Probe : ObjectLayer {
    // Read as a difference between two moments, since opening a layer may reload it as well.
    int loads = 0;
    using ObjectLayer::init;
    // The using line above keeps the base's init overloads visible on this type; without it this
    // override would hide them.
    bool init() override {
        if (!ObjectLayer::init(eng::Rect{0, 0, 640, 736})) return false;
        auto* front = eng::Widget::create();
        front->setContentSize({640, 736});
        addChild(front);
        points.emplace_back(front);
        show();
        return true;
    }
    void loadLayer() override { ++loads; }
};

class GameSceneTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Has to come before the scene is made, so that the scene finds the tutorial already
        // shown.
        ProgressManager::getInstance()->complateCondition(ProgressManager::TUTORIAL_SHOWN);
        // Drops the calls made so far, so that the banner test sees only those of this scene.
        eng::Host::get().takeCalls();
        eng::Director::get().replaceScene(SceneManager::getInstance()->scene(SceneManager::GAME));
        game = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentLayer);
        ASSERT_NE(game, nullptr);
        frames(1);
    }
    eng::Node* footerButton(const char* name) {
        return game->getChildren().front()->getChildByName("footer")->getChildByName(name);
    }
    Probe* openProbe() { return openOnTop<Probe>(game); }
};

TEST_F(GameSceneTest, BannersAtOneAndAHalfSecondsAndMusicAtTwo) {
    seconds(1.4);
    EXPECT_TRUE(eng::Host::get().takeCalls().empty());
    // The checks fall at about 1.4, 1.6 and 2.1 s: just before and after the banners, then after
    // the music. The host calls must match in order too, footer first.
    seconds(0.2);
    EXPECT_EQ(eng::Host::get().takeCalls(), (std::vector<std::string>{"showFooterBanner", "showHeaderBanner"}));
    EXPECT_EQ(eng::Audio::get().currentMusic(), "");
    seconds(0.5);
    EXPECT_EQ(eng::Audio::get().currentMusic(), "bgm_game.mp3");
    EXPECT_FALSE(loggedWith("GameScene.csb")) << "every node of the play screen is there";
    shot("game-empty-bar");
}

TEST_F(GameSceneTest, TheButtonsFollowTheStack) {
    EXPECT_TRUE(footerButton("left")->isVisible());
    EXPECT_TRUE(footerButton("right")->isVisible());
    EXPECT_FALSE(footerButton("back")->isVisible());
    eng::Counted<Probe> probe(openProbe());  // held, to look at it after it has gone
    // Two, because the play screen counts as a layer itself; one means that no close-up is open.
    EXPECT_EQ(game->getObjectLayers().size(), 2u);
    EXPECT_FALSE(footerButton("left")->isVisible());
    EXPECT_TRUE(footerButton("back")->isVisible());
    seconds(0.3);
    tap(centreOf(footerButton("back")));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"switching.mp3"}));
    // The close-up is still fading; the buttons come back when it has gone.
    EXPECT_EQ(game->getObjectLayers().size(), 2u);
    EXPECT_FALSE(footerButton("left")->isVisible());
    seconds(0.3);
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_EQ(probe->getParent(), nullptr);
    EXPECT_TRUE(footerButton("left")->isVisible());
}

TEST_F(GameSceneTest, TheLayerBeneathReloadsTheMomentBackIsTapped) {
    Probe* below = openProbe();
    seconds(0.3);
    auto* top = eng::create<Probe>();
    below->addChild(top);
    seconds(0.3);
    const int before = below->loads;
    tap(centreOf(footerButton("back")));
    // No seconds are run between the tap and this check, so a reload that waited for the fade to
    // end would fail.
    EXPECT_EQ(below->loads, before + 1);
}

TEST_F(GameSceneTest, TheHeldBackButtonIgnoresTaps) {
    openProbe();
    seconds(0.3);
    // False is what holds the back button off and true gives it back, the reverse of what the name
    // suggests.
    game->setTouchBlockEnabled(false);
    tap(centreOf(footerButton("back")));
    seconds(0.3);
    EXPECT_EQ(game->getObjectLayers().size(), 2u);
    game->setTouchBlockEnabled(true);
    tap(centreOf(footerButton("back")));
    seconds(0.3);
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
}

TEST_F(GameSceneTest, ALeftSwipeFromTheRightEdgeOpensTheMemo) {
    int shown = 0;
    // Both callbacks raise the count, so it does not matter which one the swipe reaches.
    MemoManager::setPad({[&]() -> eng::Node* {
                             ++shown;
                             auto* pad = eng::Node::create();
                             pad->setName("MemoLayer");
                             return pad;
                         },
                         [&](eng::Node*) { ++shown; }});
    struct Swipe {
        float from, to;
        bool opens;
    };
    // The first swipe is 100 long but starts too far from the edge. From 610, a move of exactly 40
    // is not enough and 41 is. The last one goes right.
    for (const Swipe s : {Swipe{600, 500, false}, Swipe{610, 570, false}, Swipe{610, 569, true}, Swipe{620, 639, false}}) {
        shown = 0;
        down({s.from, 500});
        move({s.to, 500});
        up({s.to, 500});
        EXPECT_EQ(shown > 0, s.opens) << s.from << " to " << s.to;
    }
    // The callbacks refer to the local count, so they must be replaced before the test returns.
    MemoManager::setPad({});
}

}  // namespace

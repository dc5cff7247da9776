// The recess on the real play screen: the bar's screws come out one by one
// with the screwdriver and stay out, the princess is reached only once the
// cones are gone, the fan on her head freezes the play and leaves by
// itself, she vanishes in a puff the one time, and the second coin's glint
// goes from both views once it is taken.
#include "CloseUps/Panels/PanelEntries.h"
#include "CloseUps/Recess/Corn.h"
#include "CloseUps/Recess/CornView.h"
#include "CloseUps/Recess/Raccoon.h"
#include "CloseUps/Recess/RaccoonHead.h"
#include "CloseUps/Recess/RaccoonView.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Scenes/ItemViewLayer.h"
#include "support/GameFixture.h"

#include "engine/Particles.h"
#include "engine/Widgets.h"

namespace {

using PM = ProgressManager;
using IM = ItemManager;
using Sound = SoundManager::fileName;

class RecessTest : public GameFixture {
protected:
    // The room after the rally, the recess's view open on it.
    CornView* start(const std::vector<int>& held) {
        game = startPlay(held, {PM::RACKET_USED});
        return open<CornView>();
    }
    static eng::Widget* widget(ObjectLayer* layer, const std::string& path) {
        return dynamic_cast<eng::Widget*>(node(layer, path));
    }
    static eng::ParticleSystem* emitter(ObjectLayer* layer, const std::string& path) {
        return dynamic_cast<eng::ParticleSystem*>(node(layer, path));
    }
    static eng::Widget* screw(Corn* bar, int tag) {
        return dynamic_cast<eng::Widget*>(bar->getPoints().front()->getChildByTag(tag));
    }
    void tapScrew(Corn* bar, int tag) { tap(centreOf(screw(bar, tag))); }
    void takeItemView() {
        seconds(0.5);
        if (ItemViewLayer::current()) ItemViewLayer::current()->close();
        seconds(0.5);
    }
};

TEST_F(RecessTest, TheScrewsComeOutOneByOneAndTheSecondFreesTheBar) {
    CornView* view = start({IM::DRIVER, IM::HANKO});
    // Barred, the princess takes no tap, not even on her head above the
    // bar; the cones only glint.
    const eng::Node* kaguya = node(view, "kaguya");
    tap(kaguya->convertToWorldSpace({kaguya->getContentSize().width / 2, kaguya->getContentSize().height - 30}));
    seconds(0.3);
    EXPECT_EQ(top(), view);
    tapNode(view, "corn");
    frames(1);
    EXPECT_EQ(widget(view, "obj")->getOpacity(), 255);
    EXPECT_FALSE(widget(view, "corn")->isTouchEnabled());
    seconds(0.2);
    EXPECT_EQ(widget(view, "obj")->getOpacity(), 0);
    EXPECT_TRUE(widget(view, "corn")->isTouchEnabled());
    EXPECT_EQ(top(), view);

    tapOn(view, "input");
    auto* bar = onTop<Corn>();
    ASSERT_NE(bar, nullptr);
    // Another thing in hand does nothing to a screw.
    select(IM::HANKO);
    tapScrew(bar, 1);
    seconds(0.6);
    EXPECT_EQ(screw(bar, 1)->getOpacity(), 255);
    EXPECT_TRUE(screw(bar, 1)->isTouchEnabled());
    EXPECT_EQ(Corn::currentScrewFlgs, (std::vector<bool>{true, true}));
    EXPECT_FALSE(heard(sounds(), Sound::SCWREW));

    // The first screw: out, and it stays out, here and from afar.
    select(IM::DRIVER);
    tapScrew(bar, 1);
    EXPECT_TRUE(heard(sounds(), Sound::SCWREW));
    seconds(0.6);
    EXPECT_EQ(screw(bar, 1)->getOpacity(), 0);
    EXPECT_EQ(Corn::currentScrewFlgs, (std::vector<bool>{false, true}));
    EXPECT_TRUE(inBar(IM::DRIVER)) << "one screw is still in";
    back();
    ASSERT_EQ(top(), view);
    EXPECT_FALSE(node(view, "left")->isVisible());
    EXPECT_TRUE(node(view, "right")->isVisible());
    EXPECT_TRUE(node(view, "corn")->isVisible());
    tapOn(view, "input");
    bar = onTop<Corn>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(screw(bar, 1)->getOpacity(), 0);
    EXPECT_FALSE(screw(bar, 1)->isTouchEnabled());
    EXPECT_EQ(screw(bar, 2)->getOpacity(), 255);

    // The second: the screwdriver is done with, the bar leaves a second
    // later, and the cheer comes half a second after that.
    tapScrew(bar, 2);
    frames(1);
    EXPECT_TRUE(IM::getInstance()->isUse(IM::DRIVER));
    EXPECT_FALSE(inBar(IM::DRIVER));
    seconds(0.9);
    EXPECT_EQ(top(), bar);
    sounds();
    seconds(0.45);
    EXPECT_EQ(top(), view) << "the bar left";
    EXPECT_FALSE(heard(sounds(), Sound::GREATE));
    seconds(0.2);
    EXPECT_TRUE(heard(sounds(), Sound::GREATE));
    seconds(1);

    for (const char* gone : {"corn", "obj", "input", "left", "right"}) EXPECT_FALSE(node(view, gone)->isVisible()) << gone;
    EXPECT_TRUE(widget(view, "kaguya")->isTouchEnabled());
    EXPECT_EQ(widget(view, "kaguya")->getOpacity(), 255);
    tapOn(view, "kaguya");
    EXPECT_NE(onTop<RaccoonView>(), nullptr);
}

// A new game puts both screws back; a screw out stays out only while the
// game runs, and once the screwdriver is used up the views show no bar
// whatever the screws' entries say, as after a restart.
TEST_F(RecessTest, ANewGameBringsTheScrewsBackUnlessTheBarIsOff) {
    PM::setPanelReset(PanelEntries::resetAll);
    Corn::currentScrewFlgs = {false, true};
    PM::getInstance()->resetAllData();
    EXPECT_EQ(Corn::currentScrewFlgs, (std::vector<bool>{true, true}));
    PM::setPanelReset(nullptr);

    use(IM::DRIVER);
    CornView* view = start({});
    for (const char* gone : {"corn", "input", "left", "right"}) EXPECT_FALSE(node(view, gone)->isVisible()) << gone;
    EXPECT_TRUE(widget(view, "kaguya")->isTouchEnabled());
    auto* bar = open<Corn>();
    for (int tag : {1, 2}) EXPECT_EQ(screw(bar, tag)->getOpacity(), 0) << tag;
}

TEST_F(RecessTest, TheFanOnTheHeadFreezesThePlayAndLeavesByItself) {
    use(IM::DRIVER);
    CornView* view = start({IM::UCHIWA, IM::HANKO});
    tapOn(view, "kaguya");
    auto* figure = onTop<RaccoonView>();
    ASSERT_NE(figure, nullptr);
    EXPECT_FALSE(node(figure, "particle")->isVisible());
    tapOn(figure, "kaguya");
    auto* head = onTop<RaccoonHead>();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(widget(head, "action_")->getOpacity(), 0);
    EXPECT_EQ(widget(head, "obj")->getOpacity(), 0);

    // Nothing else blows the leaf off.
    for (bool holding : {false, true}) {
        if (holding) select(IM::HANKO);
        tap({320, 500});
        seconds(0.5);
        EXPECT_EQ(top(), head);
        EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
        EXPECT_FALSE(IM::getInstance()->isUse(IM::UCHIWA));
    }

    select(IM::UCHIWA);
    tap({320, 500});
    frames(1);
    EXPECT_TRUE(IM::getInstance()->isUse(IM::UCHIWA));
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    seconds(1.1);
    EXPECT_EQ(widget(head, "action_")->getOpacity(), 255) << "the fanned head has faded in";
    seconds(1.05);  // 2.15 s: bobbing, and the blinks begun
    EXPECT_LT(widget(head, "action_")->getScaleY(), 1.0f);
    EXPECT_GT(widget(head, "obj")->getOpacity(), 0);
    seconds(2.3);   // 4.47 s
    EXPECT_FALSE(PM::getInstance()->isComplete(PM::RACCOON_REVEALED));
    sounds();
    seconds(0.1);   // 4.57 s: it has left, and the view beneath reloaded
    EXPECT_TRUE(PM::getInstance()->isComplete(PM::RACCOON_REVEALED));
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "frozen until 5.5 s";
    seconds(0.9);   // 5.47 s
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_EQ(top(), figure);
    seconds(0.1);   // 5.57 s
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_FALSE(heard(sounds(), Sound::GREATE));
    seconds(0.5);   // 6.07 s: the cheer, 1.5 s after it left
    EXPECT_TRUE(heard(sounds(), Sound::GREATE));
}

TEST_F(RecessTest, ThePrincessVanishesInAPuffOnlyOnce) {
    use(IM::DRIVER);
    CornView* view = start({IM::UCHIWA});
    tapOn(view, "kaguya");
    auto* figure = onTop<RaccoonView>();
    ASSERT_NE(figure, nullptr);
    seconds(3);  // long enough for the puff, unshown, to have run out
    tapOn(figure, "kaguya");
    select(IM::UCHIWA);
    tap({320, 500});
    // The head leaves at 4.5 s, and the view beneath reloads at once.
    auto* kaguya = widget(figure, "kaguya");
    for (int frame = 0; !PM::getInstance()->isComplete(PM::RACCOON_REVEALED) && frame < 400; ++frame) frames(1);
    auto* puff = emitter(figure, "particle");
    ASSERT_NE(puff, nullptr);
    ASSERT_TRUE(PM::getInstance()->isComplete(PM::RACCOON_REVEALED));
    EXPECT_TRUE(puff->isVisible());
    EXPECT_NE(puff->getParent(), nullptr) << "put back for its one play";
    EXPECT_TRUE(puff->isActive());
    // She fades from full: the frame of the reload shows her whole, not
    // gone for a frame and back.
    EXPECT_GT(kaguya->getOpacity(), 240);
    seconds(0.5);
    EXPECT_GT(puff->getParticleCount(), 0u);
    EXPECT_GT(kaguya->getOpacity(), 60);
    EXPECT_LT(kaguya->getOpacity(), 200);
    shot("raccoon-puff");
    seconds(1);
    EXPECT_EQ(kaguya->getOpacity(), 0);
    EXPECT_TRUE(node(figure, "item")->isVisible()) << "the coin glints";
    seconds(3);
    ASSERT_EQ(top(), figure);

    // Again later: no puff; the transparent figure leads to the raccoon dog.
    back();
    tapOn(view, "kaguya");
    figure = onTop<RaccoonView>();
    ASSERT_NE(figure, nullptr);
    EXPECT_FALSE(node(figure, "particle")->isVisible());
    EXPECT_EQ(widget(figure, "kaguya")->getOpacity(), 0);
    tapOn(figure, "kaguya");
    EXPECT_NE(onTop<Raccoon>(), nullptr);
}

TEST_F(RecessTest, TheCoinsGlintGoesOnceItIsTaken) {
    use(IM::DRIVER);
    use(IM::UCHIWA);
    PM::getInstance()->complateCondition(PM::RACCOON_REVEALED);
    CornView* view = start({});
    EXPECT_TRUE(node(view, "item")->isVisible());
    EXPECT_EQ(widget(view, "kaguya")->getOpacity(), 0);
    tapOn(view, "kaguya");
    auto* figure = onTop<RaccoonView>();
    ASSERT_NE(figure, nullptr);
    auto* glint = emitter(figure, "item");
    ASSERT_NE(glint, nullptr);
    seconds(30);
    EXPECT_TRUE(glint->isActive()) << "it runs for as long as the coin is there";
    EXPECT_TRUE(glint->isVisible());
    tapOn(figure, "kaguya");
    auto* raccoon = onTop<Raccoon>();
    ASSERT_NE(raccoon, nullptr);
    shot("raccoon-coin");
    tapNode(raccoon, "item");
    takeItemView();
    EXPECT_TRUE(IM::getInstance()->isGet(IM::COIN2));
    back();
    ASSERT_EQ(top(), figure);
    EXPECT_FALSE(node(figure, "item")->isVisible());
    back();
    ASSERT_EQ(top(), view);
    EXPECT_FALSE(node(view, "item")->isVisible());
}

}  // namespace

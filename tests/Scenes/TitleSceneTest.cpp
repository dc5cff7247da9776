/*
 * Checks when the title screen starts its music, when it begins to take taps and how it hands over
 * to the game. What SceneManager holds as the current layer at the start decides the timing: with
 * none the title counts as the first scene, with one everything comes two seconds later. Tests
 * therefore go through start(), then move the clock to either side of a limit and look at the
 * sounds, the music and the scene type. Reading the sounds empties their list, so each check sees
 * only the latest tap.
 */
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/TitleScene.h"
#include "support/GameFixture.h"

#include "engine/Audio.h"
#include "engine/Director.h"

namespace {

// The title as the game starts it: the first scene, or one that follows
// another screen.
class TitleSceneTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The fixture's own screen would otherwise count as an earlier scene and delay the title.
        SceneManager::getInstance()->currentLayer = nullptr;
    }
    TitleScene* start(bool afterAnotherScreen) {
        if (afterAnotherScreen) SceneManager::getInstance()->currentLayer = screen;
        eng::Director::get().replaceScene(SceneManager::getInstance()->scene(SceneManager::TITLE));
        return dynamic_cast<TitleScene*>(SceneManager::getInstance()->currentLayer);
    }
    static std::string music() { return eng::Audio::get().currentMusic(); }
    // The named nodes hang under the title's first child; an unknown name gives no usable node.
    static eng::Node* child(TitleScene* title, const char* name) {
        return title->getChildren().front()->getChildByName(name);
    }
};

TEST_F(TitleSceneTest, FirstLaunchPlaysAtOnceAndTakesATapFromFivePointFour) {
    TitleScene* title = start(false);
    ASSERT_NE(title, nullptr);
    frames(1);
    EXPECT_EQ(music(), "bgm_title.mp3");
    seconds(5.3);
    tap({320, 568});
    EXPECT_TRUE(sounds().empty()) << "the opening takes no tap";
    // The taps at about 5.3 s and 5.5 s lie on either side of the moment the title starts to
    // listen.
    seconds(0.2);
    tap({320, 568});
    EXPECT_EQ(sounds(), (std::vector<std::string>{"title_btn.mp3"}));
    EXPECT_FALSE(loggedWith("TitleScene.csb"));
}

TEST_F(TitleSceneTest, AfterAnotherScreenEverythingWaitsTwoSeconds) {
    start(true);
    seconds(1.9);
    EXPECT_EQ(music(), "");
    seconds(0.2);
    EXPECT_EQ(music(), "bgm_title.mp3");
    // 1.9 + 0.2 + 5.2 = 7.3 s, just short of 2 + 5.4 = 7.4 s; the next tap at 7.5 s is past it.
    seconds(5.2);  // 7.3 s
    tap({320, 568});
    EXPECT_TRUE(sounds().empty());
    seconds(0.2);
    tap({320, 568});
    EXPECT_EQ(sounds(), (std::vector<std::string>{"title_btn.mp3"}));
}

TEST_F(TitleSceneTest, AfterTheFirstEscapeTheInvitationShows) {
    // The condition is completed before the title is built, which then shows the challenge node in
    // place of the name.
    ProgressManager::getInstance()->complateCondition(ProgressManager::GAME_CLEARED);
    TitleScene* title = start(false);
    EXPECT_TRUE(child(title, "challenge")->isVisible());
    EXPECT_FALSE(child(title, "name")->isVisible());
    seconds(5.5);
    EXPECT_EQ(child(title, "challenge")->getOpacity(), 255);
    shot("title-after-clear");
}

TEST_F(TitleSceneTest, TheTapWhitensThenFadesToTheGameAndTheGameMusicFollows) {
    TitleScene* title = start(false);
    seconds(5.5);
    shot("title");
    tap({320, 568});
    sounds();
    tap({320, 568});
    EXPECT_TRUE(sounds().empty()) << "a second tap is swallowed";
    seconds(2.05);
    EXPECT_TRUE(eng::Director::get().isTransitioning());
    // The scene type and the current layer already belong to the game while the fade is still
    // running.
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::GAME);
    EXPECT_NE(SceneManager::getInstance()->currentLayer, title);
    seconds(1.0);  // 3 s: the title, still fading out, changes the track
    EXPECT_FALSE(eng::Audio::get().isMusicPlaying());
    seconds(1.1);  // 4.1 s
    EXPECT_EQ(music(), "bgm_game.mp3");
    EXPECT_FALSE(eng::Director::get().isTransitioning());
    EXPECT_NE(dynamic_cast<GameScene*>(SceneManager::getInstance()->currentLayer), nullptr);
}

}  // namespace

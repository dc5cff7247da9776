// The first run's tutorial on the real play screen: when it comes, how its
// pages turn, what it saves, and the memo swipe around it.
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Scenes/MemoLayer.h"
#include "Scenes/TutorialLayer.h"
#include "support/GameFixture.h"

#include "engine/Files.h"
#include "engine/Host.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class TutorialTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        MemoManager::setPad(MemoLayer::pad());
    }
    void TearDown() override {
        MemoManager::setPad({});
        GameFixture::TearDown();
    }
    GameScene* newPlayScreen() {
        eng::Director::get().replaceScene(SceneManager::getInstance()->scene(SceneManager::GAME));
        return dynamic_cast<GameScene*>(SceneManager::getInstance()->currentLayer);
    }
    static TutorialLayer* tutorialOn(GameScene* game) {
        for (eng::Node* child : game->getChildren())
            if (auto* tutorial = dynamic_cast<TutorialLayer*>(child)) return tutorial;
        return nullptr;
    }
    // The saved row of the tutorial's condition, as the file on disk has it.
    std::string savedTutorialRow() {
        std::ifstream file(eng::Files::get().writablePath() + "Condition.csv");
        std::string line;
        while (std::getline(file, line))
            if (line.rfind("2001,", 0) == 0) return line;
        return "";
    }
    void swipe() {
        down({630, 600});
        move({560, 600});
        up({560, 600});
        seconds(0.5);
    }
    bool memoShown(GameScene* game) {
        eng::Node* pad = game->getChildByName(MemoLayer::NAME);
        return pad && pad->isVisible();
    }
};

TEST_F(TutorialTest, AFirstStartShowsItAfterASecondAndSavesThatAtOnce) {
    GameScene* game = newPlayScreen();
    eng::Host::get().takeCalls();
    seconds(0.95);
    EXPECT_EQ(tutorialOn(game), nullptr);
    seconds(0.1);
    TutorialLayer* tutorial = tutorialOn(game);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(loggedWith(Constants::TutorialLayer::NAME)) << "every page and the touch area are there";
    frames(1);
    // Seen from now on, even if the player leaves at once.
    EXPECT_EQ(savedTutorialRow().substr(0, 6), "2001,1");

    seconds(1);
    const auto calls = eng::Host::get().takeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "hidePanelView1"), calls.end()) << "ad panels hidden after 1 s";
    EXPECT_EQ(tutorial->getOpacity(), 204) << "the game beneath dims";
    swipe();
    EXPECT_FALSE(memoShown(game)) << "no memo over the tutorial";
    EXPECT_EQ(tutorial->getCurrentPage(), 0u) << "the swipe's taps are the tutorial's and turn nothing half shown";
}

TEST_F(TutorialTest, EachFullyShownPageTurnsOnceAndTheMemoWorksAfterTheLast) {
    GameScene* game = newPlayScreen();
    seconds(1.05);
    TutorialLayer* tutorial = tutorialOn(game);
    ASSERT_NE(tutorial, nullptr);
    eng::Counted<TutorialLayer> held(tutorial);

    // Taps every 0.2 s, as an impatient player's: only a tap on a fully
    // shown page turns it, so turns come 2.5 s apart.
    std::vector<double> turns;
    std::size_t page = 0, shown = 0;
    for (int i = 0; i < 120 && tutorial->getParent(); ++i) {
        if (page == shown && page < TutorialLayer::PAGE_COUNT && tutorial->getPage(page)->getOpacity() == 255)
            shot("tutorial-" + std::to_string(++shown));
        tap({320, 568});
        seconds(0.2);
        if (tutorial->getCurrentPage() != page) {
            EXPECT_EQ(tutorial->getCurrentPage(), page + 1);
            page = tutorial->getCurrentPage();
            turns.push_back(eng::Director::get().time());
        }
    }
    ASSERT_EQ(turns.size(), TutorialLayer::PAGE_COUNT);
    for (std::size_t i = 1; i < turns.size(); ++i) EXPECT_NEAR(turns[i] - turns[i - 1], 2.6, 0.21);
    EXPECT_EQ(tutorial->getParent(), nullptr) << "gone after the sixth page";

    swipe();
    EXPECT_TRUE(memoShown(game));
}

TEST_F(TutorialTest, ASecondStartShowsNoTutorialAndTheMemoWorksAtOnce) {
    ProgressManager::getInstance()->complateCondition(ProgressManager::TUTORIAL_SHOWN);
    GameScene* game = newPlayScreen();
    seconds(2.5);
    EXPECT_EQ(tutorialOn(game), nullptr);
    swipe();
    EXPECT_TRUE(memoShown(game));
}

TEST_F(TutorialTest, ANewGameInTheSameRunKeepsTheMemoOffUntilItsTutorialEnds) {
    ProgressManager::getInstance()->complateCondition(ProgressManager::TUTORIAL_SHOWN);
    newPlayScreen();
    seconds(2.5);
    EXPECT_TRUE(MemoManager::getInstance()->enabled);
    ProgressManager::getInstance()->resetAllData();  // as the title's new game does
    GameScene* game = newPlayScreen();
    seconds(3);
    ASSERT_NE(tutorialOn(game), nullptr);
    swipe();
    EXPECT_FALSE(memoShown(game));
}

// Broken resources: the play screen goes on without the tutorial's file or
// the memo's, and neither overlay is left holding the screen.
TEST_F(TutorialTest, WithoutTheirFilesNeitherOverlayHoldsTheScreen) {
    GameScene* game = newPlayScreen();
    eng::Files::get().clearSearchPaths();
    for (const std::string& path : Constants::SearchPath::LIST)
        if (path != "res/GameScene") eng::Files::get().addSearchPath(path);
    seconds(1.1);
    EXPECT_TRUE(loggedWith(Constants::TutorialLayer::NAME));
    EXPECT_EQ(tutorialOn(game), nullptr) << "it stepped aside";
    swipe();
    EXPECT_TRUE(loggedWith(MemoLayer::LAYER_NAME));
    EXPECT_EQ(game->getChildByName(MemoLayer::NAME), nullptr);
    seconds(1);
    tap({550, 100});  // the room still turns
    seconds(0.5);
    EXPECT_EQ(game->getObjectLayers().front()->getCurrentPoint(), 1);
}

}  // namespace

// The pause menu on the real play screen, opened by its key: what each key
// does, the new game's question, the hint bought with a video (from the
// stand-in video module, the host's video, or neither), and the settings.
#include "AppDelegate.h"
#include "Common/FrameLayer.h"
#include "Common/CsvConstants.h"
#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Platform/AdManager.h"
#include "Platform/NativeLauncher.h"
#include "Scenes/HintViewLayer.h"
#include "Scenes/MenuLayer.h"
#include "Scenes/SettingLayer.h"
#include "ads/MovieReward.h"
#include "support/GameFixture.h"
#include "support/NodePath.h"

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Host.h"

#include <algorithm>
#include <fstream>

namespace {

// The menu key, where the header shows it.
constexpr eng::Vec2 MENU_KEY{540, 980};

// Tests work on the layers that the game adds as its direct children and on the calls the host
// receives. Host functions and the video module's readiness outlive a single test, so both are put
// back in TearDown.
class MenuTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        AppDelegate::connectServices();
        // Host functions are cleared so that each test defines just those it needs. The calls made
        // while the play screen starts are dropped further down, so later checks see only the
        // menu's own.
        eng::Host::get().undefineAll();
        game = startPlay({});
        eng::Host::get().takeCalls();
    }
    void TearDown() override {
        Adfurikun::ADFMovieReward::setPrepared(true);
        eng::Host::get().undefineAll();
        GameFixture::TearDown();
    }
    MenuLayer* openMenu() {
        tap(MENU_KEY);
        // Taps are swallowed while the menu fades in, so a key pressed before this wait would do
        // nothing.
        seconds(0.6);
        MenuLayer* menu = only<MenuLayer>();
        // EXPECT is used because ASSERT cannot be placed in a function that returns a value. A
        // caller may therefore get null.
        EXPECT_NE(menu, nullptr);
        EXPECT_FALSE(loggedWith(Constants::MenuLayer::NAME)) << "every key of the menu is there";
        return menu;
    }
    // Looks at direct children of the game only, so a layer nested deeper is not found.
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> found;
        for (eng::Node* child : game->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) found.push_back(t);
        return found;
    }
    // Null stands for none as well as for two or more, so a layer opened twice fails a test just
    // as a missing one does.
    template <class T>
    T* only() {
        auto found = all<T>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    void press(eng::Node* layer, const std::string& path) {
        eng::Node* key = nodeAt(layer, path);
        if (!key) {
            ADD_FAILURE() << "no key " << path;
            return;
        }
        // The tap goes to a place on the screen and not to the key itself, so whatever covers the
        // key or holds back touches has its usual effect.
        tap(centreOf(key));
    }
    // The name is that of the child node in the question's frame, "Yes" or "No". Exactly one frame
    // may be open, or only() gives null.
    void answer(const char* yesOrNo) {
        seconds(1.1);  // the frame's fade in
        FrameLayer* frame = only<FrameLayer>();
        ASSERT_NE(frame, nullptr);
        tap(centreOf(frame->getFrame()->getChildByName(yesOrNo)));
    }
    // Taking the calls empties the host's list, so each use covers the time since the one before.
    std::vector<std::string> hostCalls() { return eng::Host::get().takeCalls(); }
    static bool has(const std::vector<std::string>& calls, const std::string& name) {
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }
};

TEST_F(MenuTest, OpensWithItsSoundHoldsTapsAtFirstAndClosesToTheRoom) {
    tap(MENU_KEY);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"yes.mp3"}));
    MenuLayer* menu = only<MenuLayer>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(GameManager::getInstance()->isMenuLayer());
    EXPECT_TRUE(has(hostCalls(), "hidePanelView1")) << "every panel goes when the menu opens";
    press(menu, "MenuLayer/close");  // swallowed: the menu is still fading in
    EXPECT_TRUE(sounds().empty());
    // The calls were emptied by the check above, so the showPanelView1 found next was made after
    // the opening tap, during the fade.
    seconds(0.6);
    EXPECT_TRUE(has(hostCalls(), "showPanelView1")) << "the menu's own panel";
    EXPECT_EQ(menu->getOpacity(), 204);

    for (const char* dead : {"MenuLayer/help"}) press(menu, dead);
    EXPECT_TRUE(sounds().empty()) << "the heading does nothing";
    press(menu, "MenuLayer/close");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"no.mp3"}));
    EXPECT_TRUE(has(hostCalls(), "showIntersAd"));
    seconds(0.6);
    EXPECT_TRUE(all<MenuLayer>().empty());
    EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
    // Closing has to release the menu flag and the hold on touches alike, or the room would stay
    // deaf to taps.
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}

TEST_F(MenuTest, ThePageKeysHandTheirAddressesToTheHost) {
    MenuLayer* menu = openMenu();
    std::vector<std::string> opened;
    // The function stores into the local vector by reference, so it must not outlive the test;
    // TearDown removes it with undefineAll.
    eng::Host::get().define("jumpUrl", [&](const std::vector<eng::HostValue>& args) {
        opened.push_back(std::get<std::string>(args.at(0)));
        return eng::HostValue{};
    });
    for (const char* key : {"review", "share", "otherApp", "aboutAs"}) press(menu, std::string("MenuLayer/") + key);
    // The order follows the keys pressed, and otherApp and aboutAs lead to the same address, so
    // that one is expected twice.
    EXPECT_EQ(opened, (std::vector<std::string>{NativeLauncher::Url::REVIEW, NativeLauncher::Url::TWITTER,
                                                NativeLauncher::Url::ABOUT_AS, NativeLauncher::Url::ABOUT_AS}));
    EXPECT_EQ(nodeAt(menu, "MenuLayer/aboutAs")->getOpacity(), 0) << "unseen, yet it answers";
    EXPECT_EQ(only<MenuLayer>(), menu) << "the menu stays open";
}

TEST_F(MenuTest, BackGoesToTheTitleWithThePanelsStillHidden) {
    MenuLayer* menu = openMenu();
    // Drops the calls made while the menu opened. They include its own showPanelView1, which would
    // fail the loop at the end.
    hostCalls();
    press(menu, "MenuLayer/back");
    seconds(2.2);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that covers a panel of any number.
    for (const std::string& call : hostCalls()) EXPECT_EQ(call.rfind("showPanelView", 0), std::string::npos) << call;
}

TEST_F(MenuTest, ANewGameAsksAndOnlyYesStartsOver) {
    // One solved condition serves as the mark of progress: it has to survive "No" and be gone
    // after "Yes".
    ProgressManager::getInstance()->complateCondition(ProgressManager::BOX_INPUT_SOLVED);
    MenuLayer* menu = openMenu();
    press(menu, "MenuLayer/retry");
    answer("No");
    seconds(1.1);
    EXPECT_TRUE(ProgressManager::getInstance()->isComplete(ProgressManager::BOX_INPUT_SOLVED));
    EXPECT_EQ(only<MenuLayer>(), menu);

    press(menu, "MenuLayer/retry");
    answer("Yes");
    // One frame is enough for the reset, which therefore comes well before the title appears.
    frames(1);
    EXPECT_FALSE(ProgressManager::getInstance()->isComplete(ProgressManager::BOX_INPUT_SOLVED));
    std::ifstream saved(eng::Files::get().writablePath() + "Condition.csv");
    // The empty second argument is the end iterator, so the whole file is read into one string.
    std::string table((std::istreambuf_iterator<char>(saved)), {});
    EXPECT_EQ(table.find("2001,1"), std::string::npos) << "the reset reached the disk";
    seconds(2.2);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
}

TEST_F(MenuTest, AVideoFromTheModuleBuysTheHintAndOpensOneView) {
    MenuLayer* menu = openMenu();
    Hint* hint = ProgressManager::getInstance()->getHint();
    ASSERT_NE(hint, nullptr);
    // The text is copied before the purchase, because once this hint is unlocked getHint() moves
    // on to the next one.
    const std::string text = hint->getHintText();
    press(menu, "MenuLayer/hint");
    answer("No");
    seconds(1.1);
    EXPECT_TRUE(all<HintViewLayer>().empty());
    // Refusing closes the question and leaves the hint locked, so the same hint can be asked for
    // again below.
    EXPECT_FALSE(ProgressManager::getInstance()->getHint()->isOpen());

    press(menu, "MenuLayer/hint");
    answer("Yes");
    EXPECT_TRUE(eng::Director::get().isPaused()) << "the video plays";
    frames(1);
    EXPECT_FALSE(eng::Director::get().isPaused()) << "and ends";
    // The director runs again as soon as the video ends, but the music stays paused until the hint
    // view opens.
    EXPECT_TRUE(eng::Audio::get().isMusicPaused());
    seconds(0.6);
    ASSERT_EQ(all<HintViewLayer>().size(), 1u);
    HintViewLayer* view = all<HintViewLayer>().front();
    EXPECT_FALSE(loggedWith(Constants::HintViewLayer::NAME)) << "every node of the hint view is there";
    EXPECT_EQ(view->getText()->getString(), text);
    EXPECT_FALSE(eng::Audio::get().isMusicPaused()) << "the view brings the music back";
    EXPECT_EQ(view->getLocalZOrder(), 120);

    // While it is open, the hint key opens no second view.
    seconds(1.1);
    press(menu, "MenuLayer/hint");
    seconds(0.5);
    EXPECT_EQ(all<HintViewLayer>().size(), 1u);
    press(view, "HintViewLayer/hintTexture/close");
    seconds(1.1);
    EXPECT_TRUE(all<HintViewLayer>().empty());

    // The next hint is the next step's: it asks for a video again.
    press(menu, "MenuLayer/hint");
    seconds(1.1);
    // A single frame is the question itself, which shows that the purchase covered one hint and
    // not the following ones.
    EXPECT_EQ(all<FrameLayer>().size(), 1u);
}

TEST_F(MenuTest, AHintAlreadyUnlockedOpensAtOnceWithoutAVideo) {
    // With every hint unlocked the last one stays current, and it is open.
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::HINT);
    // Unlocks the hints by the ids in the table, so none is left for getHint() to move on to.
    for (const std::string& id : table->getValues("id")) Hint::createWithId(id)->releaseHint();
    ASSERT_TRUE(ProgressManager::getInstance()->getHint()->isOpen());
    MenuLayer* menu = openMenu();
    press(menu, "MenuLayer/hint");
    frames(1);
    EXPECT_EQ(all<HintViewLayer>().size(), 1u);
    EXPECT_TRUE(all<FrameLayer>().empty()) << "no question";
    // The state stays at 0 because no reward is being waited for; it is 1 while a host's video is
    // pending.
    EXPECT_EQ(AdManager::RewardADState, 0);
}

TEST_F(MenuTest, WithNoVideoAnywhereANoticeFollows) {
    // SetUp removed the host's functions, so with the module unprepared there is no source of
    // videos left.
    Adfurikun::ADFMovieReward::setPrepared(false);
    MenuLayer* menu = openMenu();
    press(menu, "MenuLayer/hint");
    answer("Yes");
    const auto notices = [this] {
        auto found = all<FrameLayer>();
        // Counts frames of the OK type only, so the yes-or-no question, which is a frame too, is
        // not taken for the notice.
        return std::count_if(found.begin(), found.end(), [](FrameLayer* f) { return f->getFrameType() == FrameLayer::OK; });
    };
    seconds(1.1);
    EXPECT_EQ(notices(), 0);
    // 1.1 s + 0.2 s = 1.3 s after the answer, just past the notice's delay.
    seconds(0.2);
    EXPECT_EQ(notices(), 1) << "the notice, 1.2 s after the answer";
    EXPECT_TRUE(all<HintViewLayer>().empty());
}

TEST_F(MenuTest, TheHostsVideoPaysOnceAndNotWithAnEarlierFinish) {
    bool finished = true;  // left over from an earlier video
    eng::Host::get().define("isLoadedRewardedVideoAd", [](const auto&) { return eng::HostValue{true}; });
    // The host's answer reads the variable anew on each call, so the test plays the video by
    // changing it. Finished has to be seen as false before a true one pays: true for a second
    // gives nothing, then false for two frames and true again opens the hint.
    eng::Host::get().define("isFinishRewardedVideoAd", [&](const auto&) { return eng::HostValue{finished}; });
    MenuLayer* menu = openMenu();
    press(menu, "MenuLayer/hint");
    answer("Yes");
    EXPECT_EQ(AdManager::RewardADState, 1);
    seconds(1);
    EXPECT_TRUE(all<HintViewLayer>().empty()) << "a stale finish pays for nothing";
    finished = false;  // the host's video starts
    frames(2);
    finished = true;   // and is watched to its end
    frames(1);
    EXPECT_EQ(AdManager::RewardADState, 0);
    EXPECT_EQ(all<HintViewLayer>().size(), 1u);
    // The reward was already paid and the state is back at 0, so this second report must not open
    // another view.
    provideIncentive();  // the host's second route for the same video
    frames(2);
    EXPECT_EQ(all<HintViewLayer>().size(), 1u);
}

TEST_F(MenuTest, AVideoClosedUnfinishedLeavesTheGameRunning) {
    AdManager* ads = AdManager::getInstance();
    ads->startPlaying(AdManager::MOVIE_ANDROID_APPID, "none");
    EXPECT_TRUE(eng::Director::get().isPaused());
    // Closing pays nothing but must still resume the director that startPlaying paused, or the
    // game would stand still.
    ads->adClose(AdManager::MOVIE_ANDROID_APPID);
    EXPECT_FALSE(eng::Director::get().isPaused());
    EXPECT_TRUE(eng::Director::get().isAnimating());
}

TEST_F(MenuTest, TheSettingsShowStepsOfTenAndStoreOnClose) {
    // A volume between two steps is stored on purpose: 75 has to show as 70, rounded down and not
    // to the nearest.
    DataManager::getInstance()->saveSeVolume(75);
    DataManager::getInstance()->saveBgmVolume(100);
    MenuLayer* menu = openMenu();
    // The second round opens the settings again over the same menu and starts from the 70 that the
    // first round stored.
    for (int round = 0; round < 2; ++round) {
        press(menu, "MenuLayer/setting");
        SettingLayer* panel = only<SettingLayer>();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(loggedWith(Constants::SettingLayer::NAME)) << "every node of the settings is there";
        auto* label = panel->getEffectsSlider()->getChildByName<eng::Text>("label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "70 %") << "a stored 75 shows as its step";
        frames(1);
        EXPECT_EQ(panel->getEffectsSlider()->getPercent(), 70);

        // The music follows its slider at once, the effects only once the
        // panel closes; the memo swipe is off meanwhile.
        panel->getMusicSlider()->setPercent(0);
        // In the first round the slider stays at 70, and closing replaces the stored 75 with it.
        // In the second it goes to 34, the store keeps 70 while the panel is open, and closing
        // rounds down to 30.
        panel->getEffectsSlider()->setPercent(round == 0 ? 70 : 34);
        frames(1);
        EXPECT_EQ(eng::Audio::get().getMusicVolume(), 0.0f);
        EXPECT_EQ(DataManager::getInstance()->getSeVolume(), round == 0 ? 75 : 70) << "stored only on close";
        EXPECT_FALSE(MemoManager::getInstance()->enabled);
        seconds(1);
        press(panel, "SettingLayer/close");
        EXPECT_EQ(DataManager::getInstance()->getSeVolume(), round == 0 ? 70 : 30);
        EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 0);
        seconds(1.1);
        EXPECT_TRUE(all<SettingLayer>().empty());
        // The memo swipe must come back with the panel's end, or the pad could not be opened for
        // the rest of the game.
        EXPECT_TRUE(MemoManager::getInstance()->enabled);
        EXPECT_EQ(only<MenuLayer>(), menu) << "the menu is open beneath";
    }
}

}  // namespace

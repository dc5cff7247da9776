/*
 * Checks the traffic between the game and its host in both directions. Going out, calls made
 * through NativeLauncher reach eng::Host, which logs their names and hands their arguments to
 * whatever handler a test has defined. Coming in, a reward called from a foreign thread waits for
 * the next engine frame before ProgressManager unlocks a hint. The host object is shared by the
 * tests, so its handlers and log are cleared around them.
 */
#include "Manager/ManagerFixture.h"

#include "Manager/ProgressManager.h"
#include "Manager/Records.h"
#include "Platform/AdManager.h"
#include "Platform/NativeLauncher.h"

#include "engine/Host.h"

#include <thread>

namespace {

class HostBridgeTest : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        // Hint 3000 names itself as its marker and starts closed, so it is the hint a reward will
        // open.
        writeDefaultTables("3000,look up,,3000,,0");
        eng::Host::get().undefineAll();
        eng::Host::get().takeCalls();
    }
    // Handlers defined in a test capture its locals by reference, so they must not outlive it.
    void TearDown() override {
        eng::Host::get().undefineAll();
        ManagerFixture::TearDown();
    }
};

// The host's reward arrives on its own thread; the hint is unlocked on the
// engine's, at the next frame, and not before. It pays only for a video the
// game asked for, and only once.
TEST_F(HostBridgeTest, TheRewardFromAnotherThreadActsOnTheEngineThreadOnce) {
    std::vector<std::thread::id> presentedOn;
    ProgressManager::setHintPresenter([&](Hint*) { presentedOn.push_back(std::this_thread::get_id()); });
    AdManager::getInstance();
    AdManager::RewardADState = 1;  // a host video for a hint is running
    std::thread host([] {
        provideIncentive();
        provideIncentive();  // the host's second word for the same video
    });
    // Joining first makes sure both calls have been made, so a hint still closed below shows they
    // were deferred rather than late.
    host.join();
    EXPECT_FALSE(Hint::createWithId("3000")->isOpen()) << "nothing happens off the engine's thread";
    frames(1);
    EXPECT_TRUE(Hint::createWithId("3000")->isOpen());
    ASSERT_EQ(presentedOn.size(), 1u) << "one video, one hint";
    EXPECT_EQ(presentedOn[0], std::this_thread::get_id());
    EXPECT_EQ(AdManager::RewardADState, 0);

    // The state went back to 0 with the first reward, so this call finds no video to pay for.
    provideIncentive();  // no video asked for
    frames(1);
    EXPECT_EQ(presentedOn.size(), 1u);
    ProgressManager::setHintPresenter(nullptr);
}

TEST_F(HostBridgeTest, AHostWithoutTheMethodsAnswersNoAndDoesNothing) {
    EXPECT_FALSE(NativeLauncher::isLoadedRewardedVideoAd());
    EXPECT_FALSE(NativeLauncher::isFinishRewardedVideoAd());
    NativeLauncher::showFooterBanner();
    // Calls are logged in order even when the host defines no such method.
    EXPECT_EQ(eng::Host::get().takeCalls(), (std::vector<std::string>{"isLoadedRewardedVideoAd", "isFinishRewardedVideoAd",
                                                                       "showFooterBanner"}));
}

TEST_F(HostBridgeTest, APushCarriesTheTextWithEightAndOne) {
    std::vector<eng::HostValue> got;
    eng::Host::get().define("push", [&](const std::vector<eng::HostValue>& args) {
        got = args;
        return eng::HostValue{};
    });
    NativeLauncher::push(10, "看看抽屉。", 0);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(std::get<std::string>(got[0]), "看看抽屉。");
    // The 10 and the 0 passed in do not come through; the host is given 8 and 1.
    EXPECT_EQ(std::get<int>(got[1]), 8);
    EXPECT_EQ(std::get<int>(got[2]), 1);
}

TEST_F(HostBridgeTest, TheShareTextFollowsTheDeviceLanguage) {
    std::string sent;
    eng::Host::get().define("openTweetDialog", [&](const std::vector<eng::HostValue>& args) {
        sent = std::get<std::string>(args.at(0));
        return eng::HostValue{};
    });
    eng::Host::get().setLanguage("ja");
    EXPECT_TRUE(isJapan());
    NativeLauncher::openTweetDialog();
    EXPECT_EQ(sent, NativeLauncher::TWEET_MESSAGE);
    // The language is read at the call, so a change between two calls changes the text.
    eng::Host::get().setLanguage("en");
    NativeLauncher::openTweetDialog();
    EXPECT_EQ(sent, NativeLauncher::EN_TWEET_MESSAGE);
}

}  // namespace

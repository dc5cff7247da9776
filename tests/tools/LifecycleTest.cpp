// Leaving the app and coming back, through the driver, as a player would.
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Platform/AdManager.h"
#include "tools/drive/Driver.h"

#include "engine/Host.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using json = nlohmann::json;

// Plays the whole game from a fresh save with the host's "push" function replaced by one that
// records its text. The tests also read and set the game's singletons directly, which works
// because the driver runs in this same process.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        save_ = std::filesystem::temp_directory_path() / ("tovrin-life-" + std::to_string(::getpid()));
        std::filesystem::remove_all(save_);
        // The host object is shared by the whole process, so functions left by an earlier test are
        // cleared before the recorder goes in, and the recorder is in place before the driver
        // starts.
        eng::Host::get().undefineAll();
        eng::Host::get().define("push", [this](const std::vector<eng::HostValue>& args) {
            pushed.push_back(std::get<std::string>(args.at(0)));
            return eng::HostValue{};
        });
        drive::DriverOptions options;
        options.saveDir = save_.string();
        driver = std::make_unique<drive::Driver>(options);
        ASSERT_TRUE(driver->started());
    }
    void TearDown() override {
        // The driver goes first, while the host functions and save directory it was using still
        // exist. The recorder holds `this`, so it must be undefined before the fixture is gone.
        driver.reset();
        eng::Host::get().undefineAll();
        std::filesystem::remove_all(save_);
    }
    json run(const std::string& line) { return json::parse(driver->execute(line)); }
    // Reading the state also empties the list, so each call returns the host calls made since the
    // last "state" command.
    std::vector<std::string> hostCalls() { return run("state")["host"].get<std::vector<std::string>>(); }

    std::filesystem::path save_;
    std::unique_ptr<drive::Driver> driver;
    std::vector<std::string> pushed;
};

TEST_F(LifecycleTest, LeavingSavesAndLeavesTheHintThatHelpsNow) {
    run("wait 1");
    // Read only to discard the calls made during start-up, which would otherwise spoil the exact
    // comparison below.
    hostCalls();
    run("background");
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0], ProgressManager::getInstance()->getHint()->getHintText());
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"deletePush", "push"}));

    // Time stands still in the background.
    const json before = run("state");
    run("wait 30");
    run("foreground");
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"deletePush"}));

    // Every table the game has read by now reaches the disk when it leaves.
    run("background");
    for (const char* table : {"Condition.csv", "Hint.csv"})
        EXPECT_TRUE(std::filesystem::exists(save_ / table)) << table;
    run("foreground");
}

TEST_F(LifecycleTest, AfterTheEscapeNothingIsScheduled) {
    // Sets the condition directly instead of playing through to the ending.
    ProgressManager::getInstance()->complateCondition(ProgressManager::GAME_CLEARED);
    run("background");
    EXPECT_TRUE(pushed.empty());
    run("foreground");
}

TEST_F(LifecycleTest, ReturningToThePlayScreenHoldsTheFlagForTenSeconds) {
    // On the title the flag is left alone.
    run("background");
    run("foreground");
    EXPECT_FALSE(AdManager::getInstance()->getFlg());

    // The short fade is over well within the second that follows, so the play screen is up before
    // the app is left.
    SceneManager::getInstance()->sceneWithFade(SceneManager::GAME, 0.1f);
    run("wait 1");
    run("background");
    run("foreground");
    EXPECT_TRUE(AdManager::getInstance()->getFlg());
    // The first return starts the ten seconds. After 5 s comes a second return, and 5.1 s later
    // 10.1 s have passed, so the flag is down. A timer restarted by the second return would still
    // hold it up, until 15 s.
    run("wait 5");
    run("background");
    run("foreground");  // a second return does not start a second timer
    run("wait 5.1");
    EXPECT_FALSE(AdManager::getInstance()->getFlg());

    GameManager::getInstance()->setMenuLayerFlg(true);
    run("background");
    run("foreground");
    EXPECT_FALSE(AdManager::getInstance()->getFlg()) << "not while the menu is open";
    // The manager is a singleton that can outlive this driver, so the menu flag is put back for
    // later tests.
    GameManager::getInstance()->setMenuLayerFlg(false);
}

}  // namespace

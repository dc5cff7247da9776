#include "Manager/ManagerFixture.h"

#include "Manager/DataManager.h"

#include <ctime>
#include <regex>

namespace {

using DataManagerTest = ManagerFixture;

TEST_F(DataManagerTest, TheFirstStartSetsBothVolumesOnce) {
    auto* data = DataManager::getInstance();
    EXPECT_TRUE(data->isInitialSetting());
    EXPECT_EQ(data->getBgmVolume(), 100);
    EXPECT_EQ(data->getSeVolume(), 100);
    data->saveBgmVolume(0);
    // A later start reads the stored file and keeps what the player chose.
    eng::Settings::get().open(eng::Files::get().writablePath() + "settings.json");
    data->initialSetting();
    EXPECT_EQ(data->getBgmVolume(), 0);
    EXPECT_EQ(data->getSeVolume(), 100);
}

TEST_F(DataManagerTest, ADamagedSettingsFileFallsBackToTheFirstRun) {
    const std::string path = eng::Files::get().writablePath() + "settings.json";
    std::ofstream(path) << "{\"bgm\": 3";
    eng::Settings::get().open(path);
    EXPECT_TRUE(loggedWith("settings.json"));
    DataManager::getInstance()->initialSetting();
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 100);
}

TEST_F(DataManagerTest, TimesFormatAndParse) {
    auto* time = TimeManager::getInstance();
    std::tm noon{};
    noon.tm_year = 117;
    noon.tm_mon = 7;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    EXPECT_EQ(time->toUnixTime("2017/08/01 12:00:00", TimeManager::formatList::DEFALUT), static_cast<int>(std::mktime(&noon)));
    EXPECT_EQ(time->toUnixTime("yesterday", TimeManager::formatList::DEFALUT), 0);
    EXPECT_TRUE(std::regex_match(time->getCurrentTime(TimeManager::formatList::DATETIME), std::regex("\\d\\d:\\d\\d")));
    EXPECT_LE(time->diffCurrentTime(time->getCurrentTimeForInteger()), 1);
}

}  // namespace

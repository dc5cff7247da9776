/*
 * Checks how the stored volumes survive first starts, restarts, failed writes and damaged files,
 * and how times are formatted and parsed. The volume tests share one settings.json under the
 * writable path. Opening that path again plays the part of a restart, since values are then read
 * from what reached the disk. initialSetting() follows the opening, and either fills in a first
 * run or mends what it finds.
 */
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
    // Zero is a real choice and must not be taken for a missing value when initialSetting() runs
    // again below.
    data->saveBgmVolume(0);
    // A later start reads the stored file and keeps what the player chose.
    eng::Settings::get().open(eng::Files::get().writablePath() + "settings.json");
    data->initialSetting();
    EXPECT_EQ(data->getBgmVolume(), 0);
    EXPECT_EQ(data->getSeVolume(), 100);
}

TEST_F(DataManagerTest, ADamagedSettingsFileFallsBackToTheFirstRun) {
    const std::string path = eng::Files::get().writablePath() + "settings.json";
    // The temporary stream closes at the end of this statement, so the cut-off text is on disk
    // before open() reads it.
    std::ofstream(path) << "{\"bgm\": 3";
    eng::Settings::get().open(path);
    EXPECT_TRUE(loggedWith("settings.json"));
    DataManager::getInstance()->initialSetting();
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 100);
}

// The first run writes its three values in one write, so power cut at
// any write leaves either a first run still to come or all of it.
TEST_F(DataManagerTest, AKillDuringTheFirstRunNeverLeavesTheGameMuted) {
    const std::string path = eng::Files::get().writablePath() + "settings.json";
    auto* data = DataManager::getInstance();
    for (int killAt = 1; killAt <= 3; ++killAt) {
        SCOPED_TRACE("power fails at write " + std::to_string(killAt));
        // Without the file gone, later rounds would find a finished setup and write nothing.
        std::filesystem::remove(path);
        eng::Settings::get().open(path);
        int writes = 0;
        // With killAt 1 the only write is refused and the next start is still a first run; with 2
        // or 3 it passes. Refused writes are counted too. A setup split over several writes would
        // be caught half done.
        eng::Files::setWriteGate([&](const std::string&) { return ++writes < killAt; });
        data->initialSetting();
        // The gate refers to this round's writes counter, and it would also refuse the repair made
        // by the next start.
        eng::Files::setWriteGate(nullptr);
        EXPECT_EQ(writes, 1) << "one write for the whole first run";

        eng::Settings::get().open(path);  // the next start
        data->initialSetting();
        EXPECT_EQ(data->getBgmVolume(), 100);
        EXPECT_EQ(data->getSeVolume(), 100);
    }
}

// Values a torn or hand-edited file may hold; each is mended and logged,
// and a sound one is left alone.
TEST_F(DataManagerTest, VolumesThatAreNoPercentageAreMendedAndLogged) {
    struct Case {
        const char* file;
        int bgm, se;
        bool logged;
    };
    const std::string path = eng::Files::get().writablePath() + "settings.json";
    auto* data = DataManager::getInstance();
    // Numbers in quotes are accepted and fractions dropped, so "40" gives 40 and 30.4 gives 30.
    // Anything missing, out of range or of another type becomes 100, not the nearest limit: -5
    // does not turn into 0. 4294967336 is 2^32 + 40, which would pass as 40 if cut to 32 bits
    // before the range check.
    for (const Case& c : {Case{R"({"initialSetting": true})", 100, 100, true},
                          Case{R"({"initialSetting": true, "bgm": 35})", 35, 100, true},
                          Case{R"({"initialSetting": true, "bgm": "40", "se": -5})", 40, 100, true},
                          Case{R"({"initialSetting": true, "bgm": 250, "se": true})", 100, 100, true},
                          Case{R"({"initialSetting": true, "bgm": 30.4, "se": 4294967336})", 30, 100, true},
                          Case{R"({"initialSetting": true, "bgm": 0, "se": 70})", 0, 70, false}}) {
        SCOPED_TRACE(c.file);
        std::ofstream(path) << c.file;
        eng::Settings::get().open(path);
        // Drops messages from earlier cases and from open(), so the check below sees just what
        // initialSetting() and the reads log.
        logged.clear();
        data->initialSetting();
        EXPECT_EQ(data->getBgmVolume(), c.bgm);
        EXPECT_EQ(data->getSeVolume(), c.se);
        EXPECT_EQ(loggedWith("settings.json"), c.logged);
        eng::Settings::get().open(path);  // mended on disk too
        EXPECT_EQ(data->getBgmVolume(), c.bgm);
    }
}

TEST_F(DataManagerTest, TimesFormatAndParse) {
    auto* time = TimeManager::getInstance();
    // std::tm counts years from 1900 and months from 0, so 117 and 7 mean August 2017. The -1 lets
    // mktime decide on summer time, which makes the expected value local time.
    std::tm noon{};
    noon.tm_year = 117;
    noon.tm_mon = 7;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    EXPECT_EQ(time->toUnixTime("2017/08/01 12:00:00", TimeManager::formatList::DEFALUT), static_cast<int>(std::mktime(&noon)));
    EXPECT_EQ(time->toUnixTime("yesterday", TimeManager::formatList::DEFALUT), 0);
    EXPECT_TRUE(std::regex_match(time->getCurrentTime(TimeManager::formatList::DATETIME), std::regex("\\d\\d:\\d\\d")));
    // The clock may tick over between the two readings, hence up to 1.
    EXPECT_LE(time->diffCurrentTime(time->getCurrentTimeForInteger()), 1);
}

}  // namespace

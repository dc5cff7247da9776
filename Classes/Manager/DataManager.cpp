/*
 * Keeps a few small values in the engine's settings store and turns wall-clock times into text and
 * back. init runs initialSetting, which either writes the first-run values or checks the two
 * stored volumes. The other getters and setters go straight to the store, so the object holds no
 * copy that could fall out of step. Times are whole seconds since 1970 and are shown in the
 * device's local time zone.
 */
#include "Manager/DataManager.h"
#include "Manager/Singleton.h"

#include "engine/Log.h"
#include "engine/Settings.h"

#include <cmath>

#include <cstdio>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace {
eng::Settings& stored() { return eng::Settings::get(); }
}  // namespace

DataManager* DataManager::getInstance() { return lifelong<DataManager>(); }

bool DataManager::init() {
    initialSetting();
    return true;
}

void DataManager::initialSetting() {
    // The first-run values reach the disk in one write: a kill between the
    // flag and the volumes would leave the game muted for good.
    eng::Settings::Batch together(stored());
    if (!isInitialSetting()) {
        stored().setBool(INITIAL_SETTING, true);
        saveSeVolume(FIRST_RUN_VOLUME);
        saveBgmVolume(FIRST_RUN_VOLUME);
        return;
    }
    mendVolume(SE);
    mendVolume(BGM);
}

void DataManager::mendVolume(const std::string& key) {
    const std::string& file = stored().path();
    // The volume getters fall back to 0, so a missing entry would play as silence if it were not
    // filled in here.
    if (!stored().has(key)) {
        eng::log("%s: the first run is recorded but %s is missing; set to %d", file.c_str(), key.c_str(),
                 FIRST_RUN_VOLUME);
        stored().setInt(key, FIRST_RUN_VOLUME);
        return;
    }
    // The fallback of -1 lies outside 0 to 100, so it can never pass for a stored volume.
    const int percent = stored().getInt(key, -1);
    if (percent >= 0 && percent <= 100) return;
    // A percentage written as text or as a fraction is still what the
    // player chose; anything else goes back to the first-run value.
    int mended = FIRST_RUN_VOLUME;
    const std::string text = stored().getString(key);
    const float number = stored().getFloat(key, -1);
    // At most three characters, all digits, means std::stoi can neither throw nor overflow. "080"
    // becomes 80; "250" passes this test but not the limit of 100, so the first-run value stays.
    if (!text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos) {
        if (const int fromText = std::stoi(text); fromText <= 100) mended = fromText;
    } else if (number >= 0 && number <= 100) {
        // Rounds to the nearest whole percentage: 79.6 becomes 80.
        mended = static_cast<int>(std::lround(number));
    }
    eng::log("%s: %s holds %s, which is no volume from 0 to 100; set to %d", file.c_str(), key.c_str(),
             stored().describe(key).c_str(), mended);
    stored().setInt(key, mended);
}

bool DataManager::isInitialSetting() const { return stored().getBool(INITIAL_SETTING, false); }
void DataManager::saveBgmVolume(int percent) { stored().setInt(BGM, percent); }
void DataManager::saveSeVolume(int percent) { stored().setInt(SE, percent); }
int DataManager::getBgmVolume() const { return stored().getInt(BGM, 0); }
int DataManager::getSeVolume() const { return stored().getInt(SE, 0); }
void DataManager::saveLineAt() { stored().setBool(LINE, true); }
bool DataManager::isShowLineAt() const { return stored().getBool(LINE, false); }
void DataManager::saveBackgroundAt() { stored().setInt(BACKGROUND_AT, TimeManager::getInstance()->getCurrentTimeForInteger()); }
int DataManager::getBackgroundAt() const { return stored().getInt(BACKGROUND_AT, 0); }
void DataManager::saveRecoveryAt(int seconds) { stored().setInt(RECOVERY_AT, seconds); }
int DataManager::getRecoveryTime() const { return stored().getInt(RECOVERY_AT, 0); }

TimeManager* TimeManager::getInstance() { return lifelong<TimeManager>(); }

int TimeManager::getCurrentTimeForInteger() const { return static_cast<int>(std::time(nullptr)); }

std::string TimeManager::getCurrentTime(const std::string& format) { return toString(std::time(nullptr), format); }

std::string TimeManager::toString(long long seconds, const std::string& format) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    // strftime returns 0 when the text does not fit the buffer, and the result is then an empty
    // string.
    const std::size_t n = std::strftime(buffer, sizeof buffer, format.c_str(), &local);
    return std::string(buffer, n);
}

int TimeManager::toUnixTime(const std::string& text, const std::string& format) const {
    std::tm parsed{};
    std::istringstream in(text);
    in >> std::get_time(&parsed, format.c_str());
    if (in.fail()) {
        std::printf("文字列からUnixTimeへの変換に失敗しました\n");
        return 0;
    }
    // A negative value lets mktime work out whether daylight saving applied on that date; the 0
    // left by the initialiser would claim standard time.
    parsed.tm_isdst = -1;
    return static_cast<int>(std::mktime(&parsed));
}

// Negative when start lies in the future. A start of 0, which getBackgroundAt returns when nothing
// is stored, yields all the seconds since 1970.
int TimeManager::diffCurrentTime(int start) const { return getCurrentTimeForInteger() - start; }

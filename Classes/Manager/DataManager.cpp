#include "Manager/DataManager.h"
#include "Manager/Singleton.h"

#include "engine/Settings.h"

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
    if (isInitialSetting()) return;
    stored().setBool(INITIAL_SETTING, true);
    saveSeVolume(100);
    saveBgmVolume(100);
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
    parsed.tm_isdst = -1;
    return static_cast<int>(std::mktime(&parsed));
}

int TimeManager::diffCurrentTime(int start) const { return getCurrentTimeForInteger() - start; }

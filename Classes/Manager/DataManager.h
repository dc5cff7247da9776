// The few values that outlive a restart outside the progress tables: the
// two volume percentages, the first-run marker and the follow-us marker.
#pragma once

#include "engine/Node.h"

#include <string>

class DataManager : public eng::Node {
public:
    static inline const std::string INITIAL_SETTING = "initialSetting";
    static inline const std::string BGM = "bgm";
    static inline const std::string SE = "se";
    static inline const std::string LINE = "line";
    static inline const std::string BACKGROUND_AT = "backgroundAt";
    static inline const std::string RECOVERY_AT = "recoveryAt";
    static inline const std::string CURRENT_STAGE = "currentStage";

    static DataManager* getInstance();
    bool init() override;

    // On the first run: both volumes at 100 %, written together with the
    // first-run marker. On later runs a volume that is missing or no
    // percentage is logged and mended.
    void initialSetting();
    bool isInitialSetting() const;
    void saveBgmVolume(int percent);
    void saveSeVolume(int percent);
    int getBgmVolume() const;
    int getSeVolume() const;
    void saveLineAt();
    bool isShowLineAt() const;
    void saveBackgroundAt();
    int getBackgroundAt() const;
    void saveRecoveryAt(int seconds);
    int getRecoveryTime() const;

private:
    static constexpr int FIRST_RUN_VOLUME = 100;
    void mendVolume(const std::string& key);
};

// Wall-clock times, formatted and parsed.
class TimeManager : public eng::Node {
public:
    struct formatList {
        static inline const std::string DEFALUT = "%Y/%m/%d %H:%M:%S";
        static inline const std::string DATETIME = "%H:%M";
        static inline const std::string DATETIMECELL = "%m/%d(%w)";
        static inline const std::string TALKLISTCELL = "%m月%d日 %H:%M:%S";
    };

    static TimeManager* getInstance();
    bool init() override { return true; }

    int getCurrentTimeForInteger() const;
    std::string getCurrentTime(const std::string& format);
    std::string toString(long long seconds, const std::string& format);
    int toUnixTime(const std::string& text, const std::string& format) const;
    int diffCurrentTime(int start) const;

private:
    char buffer[255] = {};
};

// The game's memory of what has been done: one completion flag per puzzle
// step or event, the choice of the hint that helps the player now, the
// open or shut state of two pairs of sliding panels, and the resets for a
// new game and for the bonus hunt after each ending.
#pragma once

#include "Manager/Records.h"
#include "engine/Node.h"

#include <functional>
#include <string>
#include <vector>

class ProgressManager : public eng::Node {
public:
    // The number of each Condition.csv row.
    enum ConditionType : int {
        TUTORIAL_SHOWN = 2001,
        GAME_CLEARED = 2002,
        MINI_GAME_1_CLEARED = 2003,
        MINI_GAME_2_CLEARED = 2004,
        TOBIRA_OPENED = 2006,
        BOX_INPUT_SOLVED = 2007,
        BOX_OPENED = 2008,
        DRAWER_INPUT_SOLVED = 2009,
        DRAWER_OPENED = 2010,
        KAGUYA_RELEASED = 2011,
        PC_OPENED = 2012,
        PC_INPUT_SOLVED = 2013,
        PC_BUTTON_PRESSED = 2014,
        KAGUYA_DOOR_OPENED = 2015,
        KAGUYA_DOOR_INPUT_SOLVED = 2016,
        KAGUYA_BOX_OPENED = 2017,
        KAGUYA_BOX_INPUT_SOLVED = 2018,
        SHUJI_SOLVED = 2019,
        SHUJI_DRAWER_OPENED = 2021,
        LEFT_DRAWER_OPENED = 2022,
        RIGHT_DRAWER_OPENED = 2023,
        RIGHT_DRAWER_INPUT_SOLVED = 2024,
        LEFT_DRAWER_INPUT_SOLVED = 2025,
        RICE_COOKER_INPUT_SOLVED = 2026,
        RICE_COOKER_OPENED = 2027,
        RACKET_USED = 2028,
        CARRIER_INPUT_SOLVED = 2029,
        CARRIER_OPENED = 2030,
        RACCOON_REVEALED = 2031,
        FUSUMA_SOLVED = 2032,
        SMALL_DOOR_INPUT_SOLVED = 2033,
        SMALL_DOOR_OPENED = 2034,
        BOX_MEAT_BUN_OPENED = 2035,
        BOX_MEAT_BUN_INPUT_SOLVED = 2036,
        HORAI_BRANCH_PLACED = 2037,
        ROPE_CUT = 2038,
    };

    // The two sets of sliding panels whose open bits live in memory only.
    enum FusumaType : int { BOWL_VIEW = 1, GAME_MACHINE_VIEW = 2 };

    static ProgressManager* getInstance();
    bool init() override;

    Condition* getCondition(ConditionType type) const;
    bool isComplete(ConditionType type) const;
    // Marks the condition done and saves.
    void complateCondition(ConditionType type);

    // The first hint whose markers are all unmet; the last one when every
    // hint is passed.
    Hint* getHint() const;
    // The reward of a watched video: unlocks the current hint, shows it and
    // saves.
    void provideIncentive();

    void setFusumaValue(FusumaType type, int bits);
    int getFusumaVlaue(FusumaType type) const;
    bool getFusumaFlg(FusumaType type, int n) const;
    std::string getFusumaFileName(FusumaType type) const;

    // A new game: every flag and every lock's live entry back to the start.
    void resetAllData();
    // When the ending starts: the bonus items can be found again.
    void resetGingerBread();

    // The answer panels keep their live entries in class-wide tables; the
    // game registers at start how all of them go back to where they start.
    static void setPanelReset(std::function<void()> reset);
    // Where a hint is shown when it is unlocked (the hint view registers it).
    static void setHintPresenter(std::function<void(Hint*)> present);

private:
    std::vector<eng::Counted<Condition>> conditions;
    std::vector<int> fusumaValues{100, 200};
};

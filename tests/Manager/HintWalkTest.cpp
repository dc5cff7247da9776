// The shipped hints played through: a player walks the room from a new game
// and, after every thing done or hint watched, the hint offered is the one
// that helps next. For each lock the nudge towards the clue comes first,
// then what the clue means, and the bare answer last; finishing a step, with
// or without its hints, moves on to the next unfinished one.
#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/Records.h"

#include "engine/Files.h"
#include "engine/Ref.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Act { Complete, Get, Use, Watch };

// One thing the player does and the hint that must be current after it.
struct Move {
    Act act;
    int id;  // condition or item; unused for Watch
    int hint;
};

Move done(int condition, int hint) { return {Act::Complete, condition, hint}; }
Move got(int item, int hint) { return {Act::Get, item, hint}; }
Move used(int item, int hint) { return {Act::Use, item, hint}; }
// A video watched: the current hint is unlocked and shown.
Move watch(int hint) { return {Act::Watch, 0, hint}; }

std::string describe(const Move& move) {
    switch (move.act) {
    case Act::Complete: return "complete " + std::to_string(move.id);
    case Act::Get: return "get " + std::to_string(move.id);
    case Act::Use: return "use " + std::to_string(move.id);
    case Act::Watch: return "watch";
    }
    return {};
}

class HintWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        save_ = fs::temp_directory_path() / ("tovrin-hintwalk-" + std::to_string(::getpid()));
        fs::remove_all(save_);
        eng::Files::get().setResourceRoot(TOVRIN_RESOURCE_ROOT);
        eng::Files::get().clearSearchPaths();
        eng::Files::get().addSearchPath("res/CsvData");
        eng::Files::get().setWritablePath(save_.string());
        progress()->resetAllData();
    }
    void TearDown() override {
        eng::ReleasePool::drain();
        fs::remove_all(save_);
    }
    static ProgressManager* progress() { return ProgressManager::getInstance(); }
    static std::string current() {
        Hint* hint = progress()->getHint();
        return hint ? hint->getId() : "(none)";
    }

    void walk(int first, const std::vector<Move>& moves) {
        ASSERT_EQ(current(), std::to_string(first)) << "at a new game";
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const Move& move = moves[i];
            switch (move.act) {
            case Act::Complete:
                progress()->complateCondition(static_cast<ProgressManager::ConditionType>(move.id));
                break;
            case Act::Get: Item::createWithId(std::to_string(move.id))->obtainItem(); break;
            case Act::Use: Item::createWithId(std::to_string(move.id))->use(); break;
            case Act::Watch: progress()->getHint()->releaseHint(); break;
            }
            EXPECT_EQ(current(), std::to_string(move.hint)) << "move " << i + 1 << ": " << describe(move);
            eng::ReleasePool::drain();
        }
    }

    fs::path save_;
};

// The whole room along the hints' path. Most locks are walked nudge, then
// meaning, then answer offered, and then solved without watching the
// answer; a few have every hint watched, after which doing the step changes
// nothing more. The in-game flags of each step come in the order the close-
// ups set them.
TEST_F(HintWalkTest, APlayerWalksTheRoomFromNudgeToMeaningToAnswerStepByStep) {
    walk(3001, {
        // The box on the desk: every hint watched, then solved.
        watch(3002), watch(3003), watch(3004),
        done(2007, 3004), done(2008, 3004), got(1012, 3004),
        // The bottles: the answer retires with the lock, unwatched.
        watch(3005), watch(3006), done(2032, 3007), got(1008, 3007),
        // The racket: holding it used up is not yet the rally.
        watch(3008), used(1008, 3008), done(2028, 3009),
        // The small door, solved after the nudge alone.
        watch(3010), done(2033, 3012), done(2034, 3012), got(1004, 3012),
        // The rope, cut without any hint.
        done(2038, 3014),
        // The shelf's left lock.
        watch(3015), watch(3016), done(2025, 3017), done(2022, 3017), got(1005, 3017),
        // The rice cooker.
        watch(3018), watch(3019), done(2026, 3020), done(2027, 3020),
        // The first coin: inserting it leads to how the game is won.
        got(1001, 3020), used(1001, 3021), done(2003, 3022), got(1003, 3022),
        // The ink on the brush.
        watch(3023), used(1003, 3024),
        // The shelf's right lock.
        watch(3025), watch(3026), done(2024, 3027), done(2023, 3027), got(1006, 3027),
        // The calligraphy.
        watch(3028), watch(3029), done(2019, 3030), done(2021, 3030),
        // The carrot traded for the rice paddle.
        watch(3031), used(1012, 3032), got(1014, 3032),
        // The rice scooped, then pounded.
        watch(3033), used(1014, 3033), got(1013, 3034),
        used(1013, 3034), got(1015, 3036),
        // The mochi offered on the veranda.
        watch(3037), used(1015, 3038),
        // The lamps of the box by the steamer.
        watch(3039), watch(3040), done(2036, 3041), done(2035, 3041), got(1009, 3041),
        // The laptop's lid, free of its rabbit.
        done(2012, 3042),
        // The screws, then the fan.
        watch(3043), used(1009, 3044),
        used(1006, 3046), done(2031, 3046), got(1002, 3046),
        // The second coin: the catch game.
        used(1002, 3047), done(2004, 3048), got(1011, 3048),
        // The laptop's dials and button.
        watch(3049), watch(3050), done(2013, 3051), done(2014, 3052),
        // The parcel signed for and cut open.
        watch(3053), used(1005, 3054), got(1007, 3054),
        used(1004, 3055), got(1016, 3056), used(1007, 3056),
        // The cargo box.
        watch(3057), watch(3058), used(1011, 3058), done(2029, 3059), done(2030, 3059), got(1022, 3059),
        // The soba eaten.
        watch(3060), used(1022, 3061),
        // The princess's door: every hint watched, then solved.
        watch(3062), watch(3063), watch(3064), done(2016, 3064), done(2015, 3064),
        // The jewelled branch placed.
        used(1016, 3066), done(2037, 3066),
        // The princess's box, then the desk drawer.
        watch(3067), watch(3068), done(2018, 3069), done(2017, 3069), got(1017, 3069),
        watch(3070), watch(3071), done(2009, 3072), done(2010, 3072), got(1020, 3072),
        // The princess goes out; her shamisen.
        watch(3073), done(2011, 3074), got(1018, 3076),
        // The bow strung and loaded.
        watch(3077), used(1018, 3077), got(1019, 3078),
        used(1019, 3078), used(1017, 3078), got(1023, 3079),
        used(1023, 3079), used(1020, 3079), got(1024, 3080),
        // The balloon, the key, the door.
        watch(3081), used(1024, 3082), got(1021, 3082),
        used(1021, 3084), done(2006, 3084),
        // Out, and back for the rabbits: the last hint stays.
        done(2002, 3084), watch(3084),
    });
}

// Branches that run side by side retire on their own: steps done early
// never come up, and the hints resume at the first step still open.
TEST_F(HintWalkTest, StepsDoneOutOfOrderAreSkippedWhenTheirTurnComes) {
    walk(3001, {
        done(2026, 3001),  // the rice cooker
        done(2033, 3001),  // the small door
        done(2025, 3001),  // the shelf's left lock
        watch(3002),
        done(2007, 3004),
        done(2032, 3007),
        done(2028, 3012),  // past the small door, to the rope
        done(2038, 3020),  // past the left lock and the rice cooker
    });
}

}  // namespace

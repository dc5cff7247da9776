// The whole game played through the driver program by a player who knows
// the way (tests/data/walkthrough.txt): from a new game, through the
// tutorial, every lock, both arcade games and the exit, to the ending; then
// back in for the eight hidden rabbits and the bonus ending.
//
// And the same game killed: every state the save folder passed through on
// the way is handed to a new game program, as a phone that killed the game
// at that moment would leave it, and the player finishes the game from
// there. What the player held is never lost, and the room stays winnable.
#include "support/Player.h"
#include "support/SaveFolder.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

using playthrough::Disk;
using playthrough::Moment;
using playthrough::Player;
using json = nlohmann::json;
namespace fs = std::filesystem;

const fs::path WALKTHROUGH = fs::path(TOVRIN_TEST_DATA) / "walkthrough.txt";

// The items in the bar, in any order.
std::multiset<int> held(const json& state) {
    std::multiset<int> items;
    for (const json& slot : state["bar"])
        if (slot.get<int>() != 0) items.insert(slot.get<int>());
    return items;
}

class PlayThroughTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("tovrin-playthrough-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "save");
    }
    void TearDown() override { fs::remove_all(root_); }

    // A save the game made, with what the player held at that moment.
    struct Cut {
        SaveFiles files;
        json state;
        std::string step, command;
    };

    // The whole game from a new one; each save it makes is kept as a cut.
    std::vector<Cut> playFromTheStart(double* seconds = nullptr) {
        std::vector<Cut> cuts;
        Player player(TOVRIN_DRIVE, root_ / "save", WALKTHROUGH);
        SaveFiles last = readSaveFolder(root_ / "save");
        player.watch = [&](const Moment& m) {
            SaveFiles now = readSaveFolder(root_ / "save");
            if (now == last) return;
            last = now;
            cuts.push_back({std::move(now), m.after, player.where, m.command});
        };
        player.start();
        EXPECT_TRUE(player.playOn()) << "the game played through";
        if (seconds) *seconds = player.played;
        player.kill();
        return cuts;
    }

    fs::path root_;
};

TEST_F(PlayThroughTest, FromANewGameToTheEnding) {
    double seconds = 0;
    const auto cuts = playFromTheStart(&seconds);
    EXPECT_TRUE(Disk(root_ / "save").complete.count(2002)) << "out of the room";
    std::printf("played through in %.0f s of game time (%.0f min), %zu saves\n", seconds, seconds / 60, cuts.size());
}

// The walkthrough in words (docs/walkthrough.md) and the one the player
// plays keep in step: the same steps in the same order, each with its hints.
TEST(WalkthroughTest, TheWordsAndThePlayedWayListTheSameStepsAndHints) {
    auto range = [](std::string text) {
        for (std::size_t at; (at = text.find("\u2013")) != std::string::npos;) text.replace(at, 3, "-");
        if (text.find('-') == std::string::npos) text += "-" + text;
        return text;
    };
    std::vector<std::string> written, played;
    std::ifstream doc(fs::path(TOVRIN_RESOURCES) / "docs" / "walkthrough.md");
    for (std::string line; std::getline(doc, line);) {
        // A row of the steps' table: | # | step | needs | answer | sets | hints |
        if (line.rfind("| ", 0) != 0 || line.find("| # |") == 0 || line.find("|---") == 0) continue;
        std::vector<std::string> cells;
        std::istringstream row(line.substr(1));
        for (std::string cell; std::getline(row, cell, '|');) {
            cell.erase(0, cell.find_first_not_of(' '));
            cell.erase(cell.find_last_not_of(' ') + 1);
            cells.push_back(cell);
        }
        if (cells.size() >= 6) written.push_back(range(cells[5]));
    }
    for (const auto& step : playthrough::readWalkthrough(WALKTHROUGH))
        for (const auto& [line, command] : step.commands)
            if (command.rfind("hint ", 0) == 0) {
                std::istringstream words(command.substr(5));
                std::string hints;
                words >> hints;
                played.push_back(hints);
            }
    EXPECT_GE(written.size(), 38u);
    EXPECT_EQ(played, written);
}

// The kill test, in eight shares that ctest runs side by side: each plays
// the game once to learn its saves, then kills it at every eighth of them.
class KilledPlayThroughTest : public PlayThroughTest, public ::testing::WithParamInterface<int> {};
constexpr int SHARES = 8;

// Under the address and behaviour checkers the game runs some fifteen
// times slower; there each share kills the game at one save of its own,
// the shares spread over the whole game, which checks the restarts' memory
// in minutes instead of the hour and more that every save would take.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool CHECKED = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool CHECKED = true;
#else
constexpr bool CHECKED = false;
#endif
#else
constexpr bool CHECKED = false;
#endif

TEST_P(KilledPlayThroughTest, AGameKilledAtAnySaveGoesOnFromItAndIsWon) {
    const auto cuts = playFromTheStart();
    ASSERT_FALSE(::testing::Test::HasFailure()) << "the play itself went through";
    ASSERT_GT(cuts.size(), 20u);
    const std::size_t share = static_cast<std::size_t>(GetParam());
    const std::size_t first = CHECKED ? share * cuts.size() / SHARES + cuts.size() / (2 * SHARES) : share;
    for (std::size_t i = first; i < cuts.size(); i += CHECKED ? cuts.size() : SHARES) {
        const Cut& cut = cuts[i];
        SCOPED_TRACE("killed at save " + std::to_string(i + 1) + " of " + std::to_string(cuts.size()) + ", in " + cut.step +
                     ", after \"" + cut.command + "\"");
        writeSaveFolder(cut.files, root_ / "cut");
        Player player(TOVRIN_DRIVE, root_ / "cut", WALKTHROUGH);
        player.start();
        // Whatever the player held when the game was killed is held again.
        if (cut.state["scene"] == "GameScene") {
            EXPECT_EQ(held(player.state()), held(cut.state)) << "the bar after the restart";
        }
        EXPECT_TRUE(player.playOn()) << "the room is still winnable";
        player.kill();
        if (::testing::Test::HasFailure()) break;  // one lost way is enough to read
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, KilledPlayThroughTest, ::testing::Range(0, SHARES));

}  // namespace

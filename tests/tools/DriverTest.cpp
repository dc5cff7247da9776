/*
 * Exercises the line-driven test driver at three depths: the command parser alone, a Driver object
 * inside this process, and the built program fed through a shell. The fixture supplies a scratch
 * directory, and showScene builds a Driver on one scene file from the test data. Tests then send
 * it text lines through run, which hands back each answer as parsed JSON. A Driver keeps its state
 * from one command to the next, so the order of lines within a test matters. The nodes and
 * screenshot tests look at the same scene, first as a listing and then as pixels.
 */
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <variant>
#include <unistd.h>

namespace {

using json = nlohmann::json;

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's files.
        dir_ = std::filesystem::temp_directory_path() / ("tovrin-drive-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Hands back the driver even when the scene could not be opened, so a caller that depends on
    // the scene checks started() first.
    std::unique_ptr<drive::Driver> showScene(const std::string& file) {
        drive::DriverOptions options;
        options.saveDir = (dir_ / "save").string();
        options.scene = file;
        options.resourceRoot = TOVRIN_TEST_DATA "/scenes";
        return std::make_unique<drive::Driver>(options);
    }

    // json::parse throws on malformed text, so an answer that is not valid JSON fails the test
    // even where its content is not compared.
    static json run(drive::Driver& d, const std::string& line) { return json::parse(d.execute(line)); }

    std::filesystem::path dir_;
};

// The result points into `nodes`, so the listing must be kept in a variable for as long as the
// pointer is used. With duplicate paths the first in the listing wins, and null means no match.
// The listing must have a "nodes" key, since a const lookup does not create one.
const json* nodeAt(const json& nodes, const std::string& path) {
    for (const json& n : nodes["nodes"])
        if (n["path"] == path) return &n;
    return nullptr;
}

TEST_F(DriverTest, AnswersEveryCommandWithOneJsonLine) {
    auto d = showScene("shot.csb");
    ASSERT_TRUE(d->started());
    // The order counts: finger 0 is lifted before finger 1 goes down, and "foreground" succeeds
    // only because "background" came just before it.
    for (const std::string command : {"wait 0.5", "tap 320 300", "down 1 2", "move 3 4", "up 3 4", "down 5 6 1",
                                      "up 5 6 1", "background", "foreground"})
        EXPECT_EQ(run(*d, command), (json{{"ok", true}})) << command;

    const json state = run(*d, "state");
    for (const char* key : {"scene", "stack", "side", "bar", "selected", "frozen", "sounds", "music", "host"})
        EXPECT_TRUE(state.contains(key)) << key;
    EXPECT_TRUE(state["stack"].empty());
    EXPECT_FALSE(state["frozen"].get<bool>());
}

TEST_F(DriverTest, BadCommandsAnswerAnErrorAndTheGameGoesOn) {
    auto d = showScene("shot.csb");
    // Not all of these are misspelt. "type hello" and "foreground" pass the parser, but the driver
    // refuses them in this state: here no "background" came first.
    for (const std::string command : {"fly", "wait", "wait x", "tap 1", "shot", "type hello", "foreground", ""})
        EXPECT_TRUE(run(*d, command).contains("error")) << command;
    // Bytes that are no UTF-8 are echoed escaped, in valid JSON.
    EXPECT_EQ(run(*d, "fly\xff"), (json{{"error", "not UTF-8: fly\\xff"}}));
    EXPECT_EQ(run(*d, "wait 0.1"), (json{{"ok", true}}));
}

// A line is taken whole or not at all: trailing junk, a half number or a
// word too many is an error, not a command done differently.
TEST(DriverCommands, EachLineIsCheckedWhole) {
    // Tabs and repeated blanks separate words, a trailing carriage return is ignored, "type" may
    // have no text, and a file name may contain a blank.
    for (const char* line : {"wait 1", "wait 0.25", "wait 0", "tap 1 2", "tap -3.5 1e2", "down 1 2", "down 1 2 3",
                             "up 1 2 0", "move  4\t5 ", "type", "type hello world", "shot a b.png", "state",
                             "nodes", "background", "foreground", "state\r"})
        EXPECT_TRUE(std::holds_alternative<drive::Command>(drive::parseCommand(line))) << line;
    // Being a number is not enough: 1e9 is refused as a coordinate although 1e2 is accepted, a
    // wait cannot be negative or infinite, and a finger must be a whole number from 0 up. Command
    // words are case-sensitive.
    for (const char* line : {"", "   ", "\xff", "tap \xff 1", "wait 1x", "wait", "wait -1", "wait nan", "wait inf",
                             "wait 1e300", "wait 1 2", "tap 1 2 3 4 5", "tap 1", "tap 1 2x", "tap 0x10 1",
                             "down 1 2 3 4", "down 1 2 x", "down 1 2 -1", "down 1 2 1.5", "up 1 1e9", "state now",
                             "nodes x", "shot", "shot   ", "fly", "Tap 1 2"})
        EXPECT_TRUE(std::holds_alternative<std::string>(drive::parseCommand(line))) << line;

    // std::get throws if the parser returned its error string instead. Both values are exact in a
    // float, so plain equality works.
    const auto tap = std::get<drive::Command>(drive::parseCommand("tap -3.5 1e2"));
    EXPECT_EQ(tap.kind, drive::Command::Kind::Tap);
    EXPECT_EQ(tap.x, -3.5f);
    EXPECT_EQ(tap.y, 100.0f);
    const auto down = std::get<drive::Command>(drive::parseCommand("down 1 2 3"));
    EXPECT_EQ(down.finger, 3);
    // Blanks before the text are dropped, but those inside it are kept.
    EXPECT_EQ(std::get<drive::Command>(drive::parseCommand("type  two  words")).text, "two  words");
}

// The program itself: every line, an empty or a broken one too, gets one
// answer, and the driver goes on to the end of its input.
TEST_F(DriverTest, TheProgramAnswersEveryLineWhateverItsBytes) {
    const std::string script = (dir_ / "script").string();
    // The unnamed stream closes at the end of this statement, so all four lines are on disk before
    // the shell opens the script.
    std::ofstream(script, std::ios::binary) << "\xff\n\nwait 1x\nstate\n";
    const std::string command = std::string(TOVRIN_DRIVE) + " --save-dir " + (dir_ / "save").string() +
                                " --scene shot.csb --resources " TOVRIN_TEST_DATA "/scenes < " + script +
                                " 2>/dev/null";
    FILE* out = ::popen(command.c_str(), "r");
    ASSERT_TRUE(out);
    std::vector<json> answers;
    // fgets stops at a newline or a full buffer, so an answer of 65536 characters or more would
    // arrive in pieces and fail to parse.
    char line[65536];
    while (std::fgets(line, sizeof line, out)) answers.push_back(json::parse(line));
    // pclose waits for the program and returns its wait status. Zero means a normal exit, even
    // though three of the four lines were errors.
    EXPECT_EQ(::pclose(out), 0);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_TRUE(answers[0].contains("error"));
    EXPECT_TRUE(answers[1].contains("error"));
    EXPECT_TRUE(answers[2].contains("error"));
    EXPECT_TRUE(answers[3].contains("scene"));
}

TEST_F(DriverTest, NodesDescribeTheSceneFileInDrawingOrder) {
    auto d = showScene("shot.csb");
    const json nodes = run(*d, "nodes");
    const json* moon = nodeAt(nodes, "moon");
    const json* greeting = nodeAt(nodes, "greeting");
    const json* ok = nodeAt(nodes, "ok");
    // Stops here if a node is absent, before the pointers below are dereferenced.
    ASSERT_TRUE(moon && greeting && ok);
    EXPECT_EQ((*moon)["file"], "shot.csb");
    EXPECT_EQ((*moon)["picture"], "red.png");
    // Left, bottom, width and height: the centre is (60 + 40, 960 + 40) = (100, 1000), the point
    // where the screenshot test looks for red.
    EXPECT_EQ((*moon)["rect"], json::parse("[60.0, 960.0, 80.0, 80.0]"));
    EXPECT_EQ((*greeting)["text"], "你好，月亮");
    EXPECT_TRUE((*ok)["touchable"].get<bool>());
    EXPECT_EQ((*ok)["text"], "OK");
    EXPECT_EQ((*ok)["position"], json::parse("[320.0, 300.0]"));
    // A node's own tint, scale and turn, as the file sets them.
    const json* flipped = nodeAt(nodes, "flipped");
    ASSERT_TRUE(flipped);
    EXPECT_EQ((*flipped)["color"], json::parse("[200, 100, 50]"));
    EXPECT_EQ((*flipped)["scale"], json::parse("[-1.0, 0.5]"));
    EXPECT_EQ((*flipped)["rotation"], 30.0);
    EXPECT_EQ((*moon)["color"], json::parse("[255, 255, 255]"));
    EXPECT_EQ((*moon)["scale"], json::parse("[2.0, 2.0]"));
}

// The sprite, the Chinese label and the button land where the file puts
// them, in their own colours.
TEST_F(DriverTest, ScreenshotShowsTheSceneWhereItIsPlaced) {
    auto d = showScene("shot.csb");
    const std::string file = (dir_ / "shot.png").string();
    ASSERT_EQ(run(*d, "shot " + file), (json{{"ok", true}}));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any machine, which the
    // pixel reader below relies on.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(shot->w, 640);
    ASSERT_EQ(shot->h, 1136);
    // Design heights count up from the bottom while image rows count down from the top, so height
    // 1000 is row 1136 - 1 - 1000 = 135. Rows are stepped by pitch because they may be padded.
    auto pixel = [&](int x, int designY) {
        const auto* p = static_cast<const Uint8*>(shot->pixels) + (1136 - 1 - designY) * shot->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(pixel(100, 1000), (std::array<int, 3>{255, 0, 0})) << "the red sprite";
    EXPECT_EQ(pixel(230, 260), (std::array<int, 3>{0, 0, 255})) << "the blue button";
    EXPECT_EQ(pixel(320, 1100), (std::array<int, 3>{0, 0, 0})) << "the black backdrop";
    // Some of the label's pixels are white glyph strokes.
    int bright = 0;
    // A count over 200 by 40 pixels tolerates small shifts and soft glyph edges that an exact
    // pixel would not.
    for (int y = 680; y < 720; ++y)
        for (int x = 220; x < 420; ++x) bright += pixel(x, y)[0] > 200 ? 1 : 0;
    EXPECT_GT(bright, 200);
    // And the title is drawn in yellow over the button.
    int yellow = 0;
    // High red with low blue tells the yellow title from both white, which has high blue, and the
    // button, which has no red.
    for (int y = 280; y < 320; ++y)
        for (int x = 280; x < 360; ++x) yellow += (pixel(x, y)[0] > 200 && pixel(x, y)[2] < 80) ? 1 : 0;
    EXPECT_GT(yellow, 30);
    SDL_FreeSurface(shot);
}

TEST_F(DriverTest, AMissingSceneFileDoesNotStart) {
    auto d = showScene("nowhere.csb");
    EXPECT_FALSE(d->started());
}

}  // namespace

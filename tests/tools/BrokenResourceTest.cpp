// The real driver program plays the main road with one resource missing or
// replaced by junk: every scene file, a backdrop, the title music and a
// default table. It never crashes, answers every line with one line of
// JSON, and the log names the file.
#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// A save that holds the key, so the road reaches the keyhole and the end.
void writeSave(const fs::path& dir) {
    std::string items = "id,isGet,isUse", conditions = "id,isComplate";
    for (int id = 1001; id <= 1108; ++id) items += "\n" + std::to_string(id) + (id == 1021 ? ",1,0" : ",0,0");
    for (int id = 2001; id <= 2038; ++id) conditions += "\n" + std::to_string(id) + (id == 2001 ? ",1" : ",0");
    std::ofstream(dir / "Item.csv") << items;
    std::ofstream(dir / "Condition.csv") << conditions;
}

// Title, room, the key's close-up, round to the door, keyhole, key, out,
// the ending with its message frame, and the title again: taps at the
// places where the sound game draws them.
const char* const ROAD[] = {
    "wait 5.5", "tap 320 568", "wait 4.5", "state", "nodes",                   // into the room
    "tap 60 1078", "tap 60 1078", "wait 0.5", "state", "tap 590 838", "wait 0.5",  // the key's close-up
    "tap 550 100", "wait 0.3", "tap 550 100", "wait 0.3", "state",             // round to the door
    "tap 328 587.5", "wait 0.3", "tap 485 445", "wait 0.3", "tap 332.5 569.5", "wait 9", "state",
    "background", "foreground",                                                // leaving and coming back
    "tap 320 568", "wait 10", "state", "nodes", "wait 12",                     // out under the moon
    "tap 320 568", "wait 5.5", "tap 320 381", "wait 1.5", "state", "nodes",    // the ending's frame
    "tap 320 79", "wait 4.5", "state", "nodes"};

struct Broken {
    const char* file;  // below the resource root
    bool missing;      // or junk in its place
};

void PrintTo(const Broken& b, std::ostream* out) { *out << b.file << (b.missing ? " missing" : " junk"); }

class BrokenResourceTest : public ::testing::TestWithParam<Broken> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tovrin-broken-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "save");
        // A tree of links to the real resources, so one can be broken alone.
        const fs::path real = fs::path(TOVRIN_RESOURCES) / "res";
        for (const auto& entry : fs::recursive_directory_iterator(real)) {
            const fs::path target = dir_ / "res" / fs::relative(entry.path(), real);
            if (entry.is_directory()) {
                fs::create_directories(target);
            } else {
                fs::create_symlink(entry.path(), target);
            }
        }
        writeSave(dir_ / "save");
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// Plays the road on the resources in `dir_`; the answers, one a command.
std::vector<std::string> play(const fs::path& dir, int& status) {
    std::ofstream script(dir / "script");
    for (const char* line : ROAD) script << line << "\n";
    script.close();
    const std::string command = std::string(TOVRIN_DRIVE) + " --save-dir " + (dir / "save").string() +
                                " --resources " + dir.string() + " < " + (dir / "script").string() + " 2> " +
                                (dir / "log").string();
    std::vector<std::string> answers;
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return answers;
    std::string text;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
    status = ::pclose(out);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) answers.push_back(line);
    return answers;
}

// The road itself is right: with nothing broken it reaches every screen.
TEST_F(BrokenResourceTest, TheRoadReachesEveryScreenWhenNothingIsBroken) {
    int status = -1;
    const std::vector<std::string> answers = play(dir_, status);
    ASSERT_EQ(answers.size(), std::size(ROAD));
    std::vector<std::string> scenes, stacks;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (std::string(ROAD[i]) != "state") continue;
        const json state = json::parse(answers[i]);
        scenes.push_back(state["scene"]);
        stacks.push_back(state["stack"].dump());
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"GameScene", "GameScene", "GameScene", "GameScene", "ClearScene",
                                                "ClearScene", "TitleScene"}));
    EXPECT_EQ(stacks[3], R"(["HomeLayer","Tobira"])") << "the key has opened the door";
}

TEST_P(BrokenResourceTest, TheGamePlaysOnAndTheLogNamesTheFile) {
    const Broken& broken = GetParam();
    const fs::path file = dir_ / broken.file;
    ASSERT_TRUE(fs::is_symlink(file)) << "no such resource: " << broken.file;
    fs::remove(file);
    if (!broken.missing) std::ofstream(file, std::ios::binary) << std::string("\x89junk{\"nodes\": [\xff\n", 19);

    int status = -1;
    const std::vector<std::string> answers = play(dir_, status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the driver died: status " << status;
    EXPECT_EQ(answers.size(), std::size(ROAD)) << "one answer a command";
    for (std::size_t i = 0; i < answers.size(); ++i)
        EXPECT_TRUE(json::accept(answers[i])) << ROAD[i] << ": " << answers[i].substr(0, 200);

    std::ifstream logFile(dir_ / "log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find(file.filename().string()), std::string::npos) << "the log does not name the file";
}

std::vector<Broken> everyCase() {
    const char* files[] = {"res/TitleScene/TitleScene.csb",     "res/GameScene/GameScene.csb",
                           "res/GameScene/ItemListLayer.csb",   "res/GameScene/BonusListLayer.csb",
                           "res/GameScene/ItemViewLayer.csb",   "res/GameScene/FrameLayer.csb",
                           "res/ObjectLayers/HomeLayer.csb",    "res/ObjectLayers/Tobira.csb",
                           "res/ObjectLayers/TobiraHole.csb",   "res/ClearScene/ClearScene.csb",
                           "res/ObjectLayers/Images/home_back.jpg", "res/Sound/bgm_title.mp3",
                           "res/CsvData/Condition.csv"};
    std::vector<Broken> cases;
    for (const char* f : files) {
        cases.push_back({f, true});
        cases.push_back({f, false});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Resources, BrokenResourceTest, ::testing::ValuesIn(everyCase()), [](const auto& info) {
    std::string name = fs::path(info.param.file).filename().string() + (info.param.missing ? "_missing" : "_junk");
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace

// A player who knows the way through the room: it reads a walkthrough
// written as steps of taps (tests/data/walkthrough.txt) and plays them on a
// driver program of its own, by the player's means only — taps on what is on
// the screen, the item bar, the menu's hints, and the answers the room
// shows. It remembers nothing but what the game put on the disk: a step
// whose flags are already there is passed by, so a player started again on
// any save goes on from wherever that save left the room.
#pragma once

#include "support/ArcadePlay.h"
#include "support/DriveProcess.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace playthrough {

using json = nlohmann::json;
namespace fs = std::filesystem;

inline std::string bare(std::string text);

// A flag of the save: a condition complete, or an item got or used.
struct Flag {
    enum Kind { Complete, Got, Used } kind;
    int id;
};

// One step of the walkthrough: its title, the flags it leaves on the disk
// once done, and its lines.
struct Step {
    int line = 0;
    std::string title;
    std::vector<Flag> until;
    bool last = false;  // `until end`: the walkthrough ends with it
    std::vector<std::pair<int, std::string>> commands;  // line number, text
};

// The walkthrough's steps, from its text.
inline std::vector<Step> readWalkthrough(const fs::path& file) {
    std::ifstream in(file);
    std::vector<Step> steps;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // Comments are whole lines: node paths may hold a '#' (a node found by its tag).
        if (const auto first = text.find_first_not_of(' '); first != std::string::npos && text[first] == '#') text.clear();
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
        const auto first = text.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        text.erase(0, first);
        std::istringstream words(text);
        std::string word;
        words >> word;
        if (word == "step") {
            Step step;
            step.line = number;
            std::getline(words >> std::ws, step.title);
            steps.push_back(step);
        } else if (word == "until") {
            if (steps.empty()) throw std::runtime_error("until before any step, line " + std::to_string(number));
            for (std::string flag; words >> flag;) {
                if (flag == "end") {
                    steps.back().last = true;
                    continue;
                }
                Flag f{Flag::Complete, 0};
                if (flag.rfind("got:", 0) == 0) f = {Flag::Got, std::stoi(flag.substr(4))};
                else if (flag.rfind("used:", 0) == 0) f = {Flag::Used, std::stoi(flag.substr(5))};
                else f = {Flag::Complete, std::stoi(flag)};
                steps.back().until.push_back(f);
            }
        } else {
            if (steps.empty()) throw std::runtime_error("a command before any step, line " + std::to_string(number));
            steps.back().commands.emplace_back(number, text);
        }
    }
    return steps;
}

// The flags on the disk, read as the game wrote them.
class Disk {
public:
    explicit Disk(const fs::path& dir) {
        read(dir / "Condition.csv", [this](int id, const std::vector<int>& v) {
            if (!v.empty() && v[0]) complete.insert(id);
        });
        read(dir / "Item.csv", [this](int id, const std::vector<int>& v) {
            if (v.size() > 0 && v[0]) got.insert(id);
            if (v.size() > 1 && v[1]) used.insert(id);
        });
    }
    bool holds(const Flag& f) const {
        switch (f.kind) {
        case Flag::Complete: return complete.count(f.id) > 0;
        case Flag::Got: return got.count(f.id) > 0;
        case Flag::Used: return used.count(f.id) > 0;
        }
        return false;
    }
    bool holdsAll(const std::vector<Flag>& flags) const {
        return std::all_of(flags.begin(), flags.end(), [this](const Flag& f) { return holds(f); });
    }
    std::set<int> complete, got, used;

private:
    static void read(const fs::path& file, const std::function<void(int, const std::vector<int>&)>& row) {
        std::ifstream in(file);
        std::string line;
        std::getline(in, line);  // the header
        while (std::getline(in, line)) {
            std::istringstream cells(line);
            std::string cell;
            std::vector<int> values;
            int id = 0;
            for (bool first = true; std::getline(cells, cell, ','); first = false) {
                if (first) id = std::atoi(cell.c_str());
                else values.push_back(std::atoi(cell.c_str()));
            }
            if (id) row(id, values);
        }
    }
};

// What the player sees after every command: the driver's state and the
// folder of saves, so that a test can replay the game from any of them.
struct Moment {
    std::string command;
    json before;  // the state before it
    json after;   // the state after it
};

class Player {
public:
    Player(std::string program, fs::path saveDir, fs::path walkthrough)
        : program_(std::move(program)), saveDir_(std::move(saveDir)), steps_(readWalkthrough(walkthrough)) {}

    // Called after every command with what it was and the state after it.
    std::function<void(const Moment&)> watch;
    // Told every command that moves the game, and where each step and
    // arcade game begins and ends, as lines another player can follow.
    std::function<void(const std::string&)> log;
    // The simulated seconds played so far.
    double played = 0;
    const std::vector<Step>& steps() const { return steps_; }
    // The step being played, for messages.
    std::string where;

    void start() {
        game_ = std::make_unique<DriveProcess>(program_, saveDir_.string());
        last_ = json::parse(game_->execute("state"));
        run("wait 5.5");
        run("tap 320 568");
        run("wait 4.5");
        // Into the room, or on to the ending that a game killed before it
        // had earned.
        std::string scene = state()["scene"];
        // A game killed after its eighth rabbit goes on to the bonus ending
        // a moment after the room shows.
        for (int i = 0; i < 4 && scene == "GameScene" && last_["frozen"].get<bool>(); ++i) {
            run("wait 1");
            scene = state()["scene"];
        }
        ASSERT_TRUE(scene == "GameScene" || scene == "ClearScene") << "into the room, not " << scene;
        endingAtStart_ = scene == "ClearScene";
    }
    void kill() { game_.reset(); }
    json state() { return send("state"); }

    // Every step not yet done, in order; false as soon as one fails.
    bool playOn() {
        for (const Step& step : steps_) {
            // A step with no flags is played on every start (the tutorial,
            // which shows only on a game's first).
            if (!step.last && !step.until.empty() && Disk(saveDir_).holdsAll(step.until)) continue;
            // A game that went on to its ending by itself at the start
            // leaves only the walkthrough's end to play.
            if (!step.last && endingAtStart_) continue;
            where = "step \"" + step.title + "\" (line " + std::to_string(step.line) + ")";
            if (log) log("# step " + step.title);
            SCOPED_TRACE(where);
            // The flags count once they were on the disk at any moment of the
            // step: an ending hides the rabbits found before it.
            until_ = &step.until;
            seen_ = step.until.empty();
            for (const auto& [line, command] : step.commands) {
                SCOPED_TRACE("line " + std::to_string(line) + ": " + command);
                const int before = failures();
                perform(command);
                if (failures() > before) {
                    // What the screen showed when the way was lost.
                    send("shot " + (fs::path(TOVRIN_SHOT_DIR) / "walkthrough-lost.png").string());
                    ADD_FAILURE() << "lost at " << where << ", line " << line << ", with " << state().dump();
                    return false;
                }
            }
            until_ = nullptr;
            if (step.last) return true;
            if (!seen_) {
                ADD_FAILURE() << where << " left its flags unset";
                return false;
            }
        }
        return true;
    }

    // One line of the walkthrough.
    void perform(const std::string& command) {
        std::istringstream words(command);
        std::string verb;
        words >> verb;
        std::vector<std::string> args;
        for (std::string a; words >> a;) args.push_back(a);
        auto seconds = [&](std::size_t i, double fallback) { return args.size() > i ? std::stod(args[i]) : fallback; };
        if (verb == "face") {
            face(args.at(0));
        } else if (verb == "tap") {
            tapNode(args.at(0), args.at(1));
            wait(seconds(2, 0.3));
        } else if (verb == "use") {
            select(std::stoi(args.at(0)));
            tapNode(args.at(1), args.at(2));
            wait(seconds(3, 0.3));
        } else if (verb == "take") {
            tapNode(args.at(0), args.at(1));
            wait(0.6);
            // An item opens its picture; a hidden rabbit only counts itself.
            if (find("ItemViewLayer.csb", "itemViewLayer/close")) closeItemView();
        } else if (verb == "look") {  // an item's own close-up from the bar
            look(std::stoi(args.at(0)));
        } else if (verb == "close") {
            closeItemView();
        } else if (verb == "slide") {  // a sliding panel tapped unless it stands at x already
            const auto panel = find(args.at(0), args.at(1));
            if (panel && std::abs((*panel)["position"][0].get<float>() - std::stof(args.at(2))) > 1) {
                tapNode(args.at(0), args.at(1));
                wait(1);
            }
        } else if (verb == "wait") {
            wait(std::stod(args.at(0)));
        } else if (verb == "back") {
            tapNode("GameScene.csb", "footer/back");
            wait(0.5);
        } else if (verb == "scene") {  // the scene showing now
            EXPECT_EQ(state()["scene"], args.at(0)) << where;
        } else if (verb == "page") {  // a tutorial page, turned once fully shown
            auto page = find("TutorialLayer.csb", args.at(0));
            if (!page) return;
            for (int i = 0; i < 30 && (*page)["opacity"] != 255; ++i) {
                wait(0.1);
                page = find("TutorialLayer.csb", args.at(0));
            }
            tapNode("TutorialLayer.csb", args.at(0));
            wait(2.6);  // the page fades out, the next one in
        } else if (verb == "hint") {
            const std::string& range = args.at(0);
            const auto dash = range.find('-');
            hint(std::stoi(range.substr(0, dash)), std::stoi(range.substr(dash + 1)), args.size() > 1 ? args[1] : std::string());
        } else if (verb == "title") {  // from the title screen back into the room
            wait(5.5);
            run("tap 320 568");
            wait(4.5);
            ASSERT_EQ(state()["scene"], "GameScene") << "back in the room";
        } else if (verb == "rhythm" || verb == "catch") {
            if (log) log("# " + verb + " begins");
            verb == "rhythm" ? rhythm() : catchGame();
            if (log) log("# " + verb + " ends");
        } else if (verb == "tapat") {  // a part of a node: fractions across and up
            tapAt(args.at(0), args.at(1), std::stof(args.at(2)), std::stof(args.at(3)));
            wait(seconds(4, 0.3));
        } else {
            ADD_FAILURE() << "no such walkthrough command: " << command;
        }
    }

    // A command to the game, with `watch` told of it.
    json run(const std::string& line) {
        if (log) log(line);
        const json before = last_;
        const json answer = send(line);
        if (until_ && !seen_) seen_ = Disk(saveDir_).holdsAll(*until_);
        if (line.rfind("wait ", 0) == 0) played += std::stod(line.substr(5));
        if (line.rfind("tap ", 0) == 0) played += 2.0 / 60;
        if (watch) watch({line, before, send("state")});
        return answer;
    }

    std::map<std::string, json> nodesOf(const std::string& file) {
        std::map<std::string, json> found;
        const json listing = send("nodes");
        for (const json& n : listing["nodes"])
            if (n["file"] == file) found.emplace(n["path"].get<std::string>(), n);
        return found;
    }

private:
    static int failures() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    json send(const std::string& line) {
        const std::string answer = game_ ? game_->execute(line) : std::string();
        // TOVRIN_PLAY_LOG=1 shows the way the player went.
        if (std::getenv("TOVRIN_PLAY_LOG") && line != "nodes") std::fprintf(stderr, "> %s\n< %.300s\n", line.c_str(), answer.c_str());
        if (answer.empty()) {
            ADD_FAILURE() << "the game did not answer " << line;
            return json::object();
        }
        json parsed = json::parse(answer);
        if (line == "state") last_ = parsed;
        return parsed;
    }

    void wait(double s) {
        // Waits go in steps of a tenth of a second, so that every save the
        // game makes on the way is seen apart from the next.
        for (; s > 0.1001; s -= 0.1) run("wait 0.1");
        std::ostringstream rest;
        rest << s;
        run("wait " + rest.str());
    }

    std::optional<json> find(const std::string& file, const std::string& path) {
        const json listing = send("nodes");
        for (const json& n : listing["nodes"])
            if (n["file"] == file && n["path"] == path) return n;
        return std::nullopt;
    }
    void tapAt(const std::string& file, const std::string& path, float across, float up) {
        const auto n = find(file, path);
        if (!n) {
            ADD_FAILURE() << "no node " << file << " " << path << " on the screen";
            return;
        }
        if (!(*n)["shown"].get<bool>()) {
            ADD_FAILURE() << file << " " << path << " is not shown";
            return;
        }
        const float x = (*n)["rect"][0].get<float>() + (*n)["rect"][2].get<float>() * across;
        const float y = (*n)["rect"][1].get<float>() + (*n)["rect"][3].get<float>() * up;
        std::ostringstream tap;
        tap << "tap " << x << " " << y;
        run(tap.str());
    }
    void tapNode(const std::string& file, const std::string& path) { tapAt(file, path, 0.5f, 0.5f); }

    void closeItemView() {
        tapNode("ItemViewLayer.csb", "itemViewLayer/close");
        wait(0.5);
    }
    void toTheRoom() {
        for (int i = 0; i < 8 && state()["stack"].size() > 1; ++i) {
            if (find("ItemViewLayer.csb", "itemViewLayer/close")) closeItemView();
            else {
                tapNode("GameScene.csb", "footer/back");
                wait(0.5);
            }
        }
        ASSERT_EQ(state()["stack"], json::array({"HomeLayer"})) << "back in the room";
    }
    void face(const std::string& side) {
        toTheRoom();
        static const std::map<std::string, int> sides{{"front", 0}, {"right", 1}, {"back", 2}, {"left", 3}};
        const int want = sides.at(side);
        for (int i = 0; i < 4 && state()["side"] != want; ++i) {
            const int at = last_["side"].get<int>();
            tapNode("GameScene.csb", (want - at + 4) % 4 == 3 ? "footer/left" : "footer/right");
            wait(0.3);
        }
        ASSERT_EQ(state()["side"], want);
    }
    void select(int item) {
        const json bar = state()["bar"];
        if (last_["selected"] == item) return;
        for (std::size_t slot = 0; slot < bar.size(); ++slot)
            if (bar[slot] == item) {
                tapNode("ItemListLayer.csb", "itemList/item" + std::to_string(slot + 1));
                ASSERT_EQ(state()["selected"], item) << where;
                return;
            }
        FAIL() << item << " is not in the bar, " << where;
    }
    // An item's close-up: selected, then its slot tapped again.
    void look(int item) {
        select(item);
        const json bar = last_["bar"];
        for (std::size_t slot = 0; slot < bar.size(); ++slot)
            if (bar[slot] == item) tapNode("ItemListLayer.csb", "itemList/item" + std::to_string(slot + 1));
        wait(0.5);
        ASSERT_TRUE(find("ItemViewLayer.csb", "itemViewLayer/close")) << "the close-up of " << item;
    }

    // The hint the menu offers now, bought with the stand-in video: its text
    // must be one of the step's hints, rows `first` to `last` of the table
    // (a player may have watched the first already), and what they name (a
    // node of the room on the side faced) must be in sight.
    void hint(int first, int last, const std::string& seen) {
        if (!seen.empty()) {
            const auto n = find("HomeLayer.csb", seen);
            // Shown: a few hotspots are clear, lying on what the backdrop draws.
            EXPECT_TRUE(n && (*n)["shown"].get<bool>())
                << "hints " << first << "-" << last << " name " << seen << ", which is not in sight";
        }
        tapNode("ItemListLayer.csb", "itemList/menu");
        wait(0.6);
        tapNode("MenuLayer.csb", "hint");
        wait(1.1);
        if (find("FrameLayer.csb", "frame/Yes")) {
            tapNode("FrameLayer.csb", "frame/Yes");
            wait(1.5);
        }
        const auto text = find("HintViewLayer.csb", "hintTexture/hintText");
        EXPECT_TRUE(text.has_value()) << "no hint shown";
        // A player who watched every hint of the step before the game was
        // killed is offered the next step's.
        bool allWatched = true;
        for (int id = first; id <= last; ++id) allWatched = allWatched && watched(id);
        if (text && !allWatched) {
            const std::string shown = bare((*text)["text"].get<std::string>());
            bool ofThisStep = false;
            for (int id = first; id <= last; ++id) ofThisStep = ofThisStep || shown == hintText(id);
            EXPECT_TRUE(ofThisStep) << "the hint offered is not one of " << first << "-" << last << ": "
                                    << (*text)["text"].get<std::string>();
        }
        tapNode("HintViewLayer.csb", "hintTexture/close");
        wait(1.2);
        tapNode("MenuLayer.csb", "close");
        wait(0.6);
    }
    static std::string hintText(int id);
    // Whether the saved table marks the hint as watched: its last cell.
    bool watched(int id) const {
        std::ifstream in(saveDir_ / "Hint.csv");
        const std::string key = std::to_string(id) + ",";
        for (std::string line; std::getline(in, line);)
            if (line.rfind(key, 0) == 0) return !line.empty() && line.back() == '1';
        return false;
    }

    void rhythm() {
        EXPECT_TRUE(arcade::rhythm([this] { return send("nodes"); }, [this](const std::string& l) { run(l); }).won)
            << "the rhythm game won";
    }
    void catchGame() {
        EXPECT_TRUE(arcade::catchGame([this] { return send("nodes"); }, [this](const std::string& l) { run(l); }).won)
            << "the catch game won";
    }

    std::string program_;
    fs::path saveDir_;
    std::vector<Step> steps_;
    std::unique_ptr<DriveProcess> game_;
    json last_;
    // The flags of the step being played, and whether the disk has held them.
    const std::vector<Flag>* until_ = nullptr;
    bool seen_ = false;
    bool endingAtStart_ = false;
};

// A hint's text from its row of Hint.csv, whose last four cells are its
// picture, markers, marker keys and whether it was watched; written with
// neither line breaks nor spaces, which the hint view sets as it fits it.
inline std::string bare(std::string text) {
    for (std::size_t at; (at = text.find("\\n")) != std::string::npos;) text.erase(at, 2);
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == ' '; }), text.end());
    return text;
}

inline std::string Player::hintText(int id) {
    std::ifstream in(fs::path(TOVRIN_RESOURCES) / "res" / "CsvData" / "Hint.csv");
    const std::string key = std::to_string(id) + ",";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0) {
            std::size_t end = line.size();
            for (int cells = 0; cells < 4; ++cells) end = line.rfind(',', end - 1);
            return bare(line.substr(key.size(), end - key.size()));
        }
    return "(no hint " + std::to_string(id) + ")";
}

}  // namespace playthrough

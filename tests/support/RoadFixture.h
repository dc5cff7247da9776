// A play through the driver, as a player plays: a save of the test's own,
// the real game started on it, commands as lines, answers as JSON, and taps
// on nodes where they are on the screen.
#pragma once

#include "tools/drive/Driver.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using json = nlohmann::json;

class RoadFixture : public ::testing::Test {
protected:
    void SetUp() override {
        save_ = std::filesystem::temp_directory_path() / ("tovrin-road-" + std::to_string(::getpid()));
        std::filesystem::remove_all(save_);
        std::filesystem::create_directories(save_);
    }
    void TearDown() override {
        driver.reset();
        std::filesystem::remove_all(save_);
    }
    // A save in which the tutorial was seen, the given items are held (or
    // used) and the given conditions are complete.
    void saveWith(const std::vector<int>& held, const std::vector<int>& done, const std::vector<int>& used = {}) {
        std::string items = "id,isGet,isUse";
        for (int id = 1001; id <= 1108; ++id) {
            const bool got = std::find(held.begin(), held.end(), id) != held.end();
            const bool spent = std::find(used.begin(), used.end(), id) != used.end();
            items += "\n" + std::to_string(id) + (spent ? ",1,1" : got ? ",1,0" : ",0,0");
        }
        std::string conditions = "id,isComplate";
        for (int id = 2001; id <= 2038; ++id) {
            const bool complete = id == 2001 || std::find(done.begin(), done.end(), id) != done.end();
            conditions += "\n" + std::to_string(id) + (complete ? ",1" : ",0");
        }
        std::ofstream(save_ / "Item.csv") << items;
        std::ofstream(save_ / "Condition.csv") << conditions;
    }
    void start() {
        drive::DriverOptions options;
        options.saveDir = save_.string();
        driver = std::make_unique<drive::Driver>(options);
        ASSERT_TRUE(driver->started());
    }
    json run(const std::string& line) { return json::parse(driver->execute(line)); }
    // From the title into the room, as a player taps past it; true once
    // the play screen is up.
    bool enterTheRoom() {
        run("wait 5.5");
        run("tap 320 568");
        run("wait 4.5");
        return run("state")["scene"] == "GameScene";
    }
    // The state; the effects it reports are also kept in `heard`.
    json state() {
        json s = run("state");
        for (const auto& sound : s["sounds"]) heard.push_back(sound.get<std::string>());
        return s;
    }
    bool wasHeard(const std::string& sound) const {
        return std::find(heard.begin(), heard.end(), sound) != heard.end();
    }
    std::vector<std::string> heard;
    // The room turned one wall to the right, as the footer's arrow turns it.
    void turnRight() {
        tapNode("GameScene.csb", "footer/right");
        run("wait 0.3");
    }
    // The close-ups open, from the room up.
    json stack() { return state()["stack"]; }
    // Selects a held item by tapping its slot in the bar.
    void select(int item) {
        const json bar = state()["bar"];
        for (std::size_t slot = 0; slot < bar.size(); ++slot)
            if (bar[slot] == item) {
                tapNode("ItemListLayer.csb", "itemList/item" + std::to_string(slot + 1));
                ASSERT_EQ(state()["selected"], item);
                return;
            }
        FAIL() << item << " is not in the bar";
    }
    // The footer's back button, and the close-up's fade after it.
    void back() {
        tapNode("GameScene.csb", "footer/back");
        run("wait 0.5");
    }
    // Taps the middle of the node at the path of the file, as it is on screen now.
    void tapNode(const std::string& file, const std::string& path) {
        const json listing = run("nodes");
        for (const json& n : listing["nodes"]) {
            if (n["file"] != file || n["path"] != path) continue;
            const float x = n["rect"][0].get<float>() + n["rect"][2].get<float>() / 2;
            const float y = n["rect"][1].get<float>() + n["rect"][3].get<float>() / 2;
            run("tap " + std::to_string(x) + " " + std::to_string(y));
            return;
        }
        ADD_FAILURE() << "no node " << file << " " << path;
    }

    // The nodes of one scene file as they are on the screen now, by path.
    std::map<std::string, json> nodesOf(const std::string& file) {
        std::map<std::string, json> found;
        const json listing = run("nodes");
        for (const json& n : listing["nodes"])
            if (n["file"] == file) found.emplace(n["path"].get<std::string>(), n);
        return found;
    }

    // From the room's front with the key in the first slot: round to the
    // back wall, the exit door, its keyhole, the key turned, the door
    // opening by itself, and out through it until the ending shows.
    void walkOutWithTheKey() {
        turnRight();
        turnRight();
        EXPECT_EQ(state()["side"], 2);

        tapNode("HomeLayer.csb", "back/door");
        run("wait 0.3");
        EXPECT_EQ(stack(), json::array({"HomeLayer", "Tobira"}));
        tapNode("Tobira.csb", "front/input");
        run("wait 0.3");
        EXPECT_EQ(stack(), json::array({"HomeLayer", "Tobira", "TobiraHole"}));

        // Hold the key and turn it.
        tapNode("ItemListLayer.csb", "itemList/item1");
        EXPECT_EQ(state()["selected"], 1021);
        tapNode("TobiraHole.csb", "front/obj");
        json s = state();
        EXPECT_EQ(s["bar"][0], 0) << "the key leaves the bar at once";
        EXPECT_TRUE(s["frozen"].get<bool>());
        run("wait 5.3");
        EXPECT_EQ(stack(), json::array({"HomeLayer", "Tobira"}));
        run("wait 3.2");
        state();
        EXPECT_TRUE(wasHeard("door_open_light.mp3")) << "the key turns";
        EXPECT_TRUE(wasHeard("door_open_old.mp3")) << "the door opens by itself";

        // Through the open door.
        tapNode("Tobira.csb", "front/open");
        s = state();
        EXPECT_TRUE(s["frozen"].get<bool>());
        EXPECT_EQ(s["host"], json::array({"hideFooterBanner", "hideHeaderBanner"}));
        run("wait 7.5");
        ASSERT_EQ(state()["scene"], "ClearScene");
    }

    std::filesystem::path save_;
    std::unique_ptr<drive::Driver> driver;
};

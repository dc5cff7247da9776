// From the title into the play screen through the driver, tapping every
// button of the header and the footer.
#include "tools/drive/Driver.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using json = nlohmann::json;

TEST(PlayScreenDriveTest, TitleToPlayScreenAndEveryButton) {
    const auto save = std::filesystem::temp_directory_path() / ("tovrin-play-" + std::to_string(::getpid()));
    std::filesystem::remove_all(save);
    // The tutorial was seen (a first game has its own road).
    std::filesystem::create_directories(save);
    std::string conditions = "id,isComplate";
    for (int id = 2001; id <= 2038; ++id) conditions += "\n" + std::to_string(id) + (id == 2001 ? ",1" : ",0");
    std::ofstream(save / "Condition.csv") << conditions;
    drive::DriverOptions options;
    options.saveDir = save.string();
    drive::Driver driver(options);
    ASSERT_TRUE(driver.started());
    auto run = [&](const std::string& line) { return json::parse(driver.execute(line)); };
    auto centre = [&](const std::string& file, const std::string& path) -> std::string {
        const json listing = run("nodes");
        for (const json& n : listing["nodes"])
            if (n["file"] == file && n["path"] == path)
                return std::to_string(n["rect"][0].get<float>() + n["rect"][2].get<float>() / 2) + " " +
                       std::to_string(n["rect"][1].get<float>() + n["rect"][3].get<float>() / 2);
        ADD_FAILURE() << "no node " << file << " " << path;
        return "-1 -1";
    };

    run("wait 5.5");
    run("tap 320 568");
    run("wait 4.5");
    json s = run("state");
    ASSERT_EQ(s["scene"], "GameScene");
    EXPECT_EQ(s["stack"], json::array({"HomeLayer"}));
    EXPECT_EQ(s["bar"], json::array({0, 0, 0, 0, 0, 0}));

    run("tap " + centre("GameScene.csb", "footer/right"));
    run("wait 0.3");
    EXPECT_EQ(run("state")["side"], 1);
    run("tap " + centre("GameScene.csb", "footer/left"));
    run("wait 0.3");
    s = run("state");
    EXPECT_EQ(s["side"], 0);
    EXPECT_EQ(s["sounds"], json::array({"switching.mp3"}));

    // The back button is hidden with the room on top: a tap there does nothing.
    run("tap " + centre("GameScene.csb", "footer/back"));
    run("wait 0.3");
    EXPECT_EQ(run("state")["stack"], json::array({"HomeLayer"}));

    // Empty slots take no taps; the menu key opens the menu.
    for (int i = 1; i <= 6; ++i) run("tap " + centre("ItemListLayer.csb", "itemList/item" + std::to_string(i)));
    s = run("state");
    EXPECT_EQ(s["selected"], 0);
    EXPECT_TRUE(s["sounds"].empty());
    run("tap " + centre("ItemListLayer.csb", "itemList/menu"));
    s = run("state");
    EXPECT_EQ(s["sounds"], json::array({"yes.mp3"}));
    EXPECT_EQ(s["scene"], "GameScene");
    run("shot " + (save / "play.png").string());
    std::filesystem::remove_all(save);
}

}  // namespace

// The menu played through the driver: a hint bought with the stand-in
// video and read, and the music turned down on the settings' slider.
#include "support/RoadFixture.h"

namespace {

class MenuRoadTest : public RoadFixture {
protected:
    void enterTheRoom() {
        start();
        run("wait 5.5");
        run("tap 320 568");
        run("wait 4.5");
        ASSERT_EQ(state()["scene"], "GameScene");
    }
};

TEST_F(MenuRoadTest, AHintForAVideoThenTheMusicTurnedDown) {
    saveWith({}, {});
    enterTheRoom();
    tapNode("ItemListLayer.csb", "itemList/menu");
    run("wait 0.6");
    state();
    EXPECT_TRUE(wasHeard("yes.mp3")) << "the menu opens with its sound";
    tapNode("MenuLayer.csb", "hint");
    run("wait 1.1");
    tapNode("FrameLayer.csb", "frame/Yes");
    run("wait 1.5");
    auto hint = nodesOf("HintViewLayer.csb");
    ASSERT_TRUE(hint.count("hintTexture/hintText"));
    const std::string text = hint["hintTexture/hintText"]["text"];
    EXPECT_NE(text.find("The box on the desk has five buttons"), std::string::npos) << text;
    run("shot " + (save_ / "hint.png").string());
    tapNode("HintViewLayer.csb", "hintTexture/close");
    run("wait 1.2");
    EXPECT_TRUE(nodesOf("HintViewLayer.csb").empty());

    // The settings, over the menu: the music ball dragged to the left.
    tapNode("MenuLayer.csb", "setting");
    run("wait 1.1");
    auto settings = nodesOf("SettingLayer.csb");
    ASSERT_TRUE(settings.count("bgm"));
    const json& bar = settings["bgm"]["rect"];
    const float y = bar[1].get<float>() + bar[3].get<float>() / 2;
    const float right = bar[0].get<float>() + bar[2].get<float>() - 4, left = bar[0].get<float>() + bar[2].get<float>() * 0.3f;
    run("down " + std::to_string(right) + " " + std::to_string(y));
    for (float x = right; x > left; x -= 20) run("move " + std::to_string(x) + " " + std::to_string(y));
    run("up " + std::to_string(left) + " " + std::to_string(y));
    run("wait 0.2");
    run("shot " + (save_ / "settings.png").string());
    tapNode("SettingLayer.csb", "close");
    run("wait 1.2");
    driver.reset();  // the game ends; what it stored stays

    std::ifstream stored(save_ / "settings.json");
    const json settingsFile = json::parse(stored);
    ASSERT_TRUE(settingsFile.contains("bgm"));
    EXPECT_LT(settingsFile["bgm"].get<int>(), 50);
    EXPECT_EQ(settingsFile["bgm"].get<int>() % 10, 0);
}

}  // namespace

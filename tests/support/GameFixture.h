// The real game's resources and search paths on a simulated clock, with a
// screen of the test's own as the current one, a temporary save folder
// (starting from the default tables) and a silent but timed sound device.
#pragma once

#include "Common/Constants.h"
#include "Common/VelkScene.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Scenes/GameScene.h"
#include "support/EngineFixture.h"

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/sdl/MixerAudio.h"

#include <string>
#include <vector>

class GameFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& files = eng::Files::get();
        files.setResourceRoot(TOVRIN_RESOURCE_ROOT);
        files.clearSearchPaths();
        for (const std::string& path : Constants::SearchPath::LIST) files.addSearchPath(path);
        eng::Settings::get().open(files.writablePath() + "settings.json");
        eng::Audio::get().setBackend(eng::sdl::makeMixerAudio());
        eng::setLogSink([this](const std::string& line) { logged.push_back(line); });
        screen = eng::create<Velk::Scene>();
        scene->addChild(screen);
        SceneManager::getInstance()->currentLayer = screen;
    }

    void TearDown() override {
        SceneManager::getInstance()->currentLayer = nullptr;
        eng::setLogSink(nullptr);
        EngineFixture::TearDown();
        eng::Audio::get().setBackend(nullptr);
    }

    // The play screen from a save in which the tutorial was seen, the given
    // conditions are complete and the given items are held; its opening
    // (banners, music) has passed.
    GameScene* startPlay(const std::vector<int>& held, const std::vector<ProgressManager::ConditionType>& done = {}) {
        ProgressManager::getInstance()->complateCondition(ProgressManager::TUTORIAL_SHOWN);
        for (auto condition : done) ProgressManager::getInstance()->complateCondition(condition);
        for (int item : held) ItemManager::getInstance()->getItem(item)->obtainItem();
        eng::Director::get().replaceScene(SceneManager::getInstance()->scene(SceneManager::GAME));
        auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentLayer);
        seconds(2.5);
        sounds();
        return game;
    }

    bool loggedWith(const std::string& piece) const {
        for (const auto& line : logged)
            if (line.find(piece) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> sounds() { return eng::Audio::get().takeEffectsPlayed(); }
    // The centre of a node on the screen.
    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    void shot(const std::string& name) {
        eng::Director::get().draw(true);
        renderer_->saveScreenshot((std::filesystem::path(TOVRIN_SHOT_DIR) / (name + ".png")).string());
    }

    Velk::Scene* screen = nullptr;
    std::vector<std::string> logged;
};

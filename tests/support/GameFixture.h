// The real game's resources and search paths on a simulated clock, with a
// screen of the test's own as the current one, a temporary save folder
// (starting from the default tables) and a silent but timed sound device.
#pragma once

#include "Common/Constants.h"
#include "Common/VelkScene.h"
#include "Manager/SceneManager.h"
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

// A running engine with a screen of the test's own as the current one,
// stored settings in the temporary writable directory and the log
// collected. Subclasses say where the resources are.
#pragma once

#include "Common/VelkScene.h"
#include "Manager/SceneManager.h"
#include "support/EngineFixture.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"

#include <string>
#include <vector>

class ScreenFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Files::get().clearSearchPaths();
        useResources();
        eng::Settings::get().open(eng::Files::get().writablePath() + "settings.json");
        eng::setLogSink([this](const std::string& line) { logged.push_back(line); });
        screen = eng::create<Velk::Scene>();
        scene->addChild(screen);
        SceneManager::getInstance()->currentLayer = screen;
    }

    void TearDown() override {
        SceneManager::getInstance()->currentLayer = nullptr;
        eng::setLogSink(nullptr);
        EngineFixture::TearDown();
    }

    // Sets the resource root and search paths.
    virtual void useResources() = 0;

    bool loggedWith(const std::string& piece) const {
        for (const auto& line : logged)
            if (line.find(piece) != std::string::npos) return true;
        return false;
    }

    Velk::Scene* screen = nullptr;
    std::vector<std::string> logged;
};

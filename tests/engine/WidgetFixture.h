// A running scene drawn offscreen, with the test pictures of
// tests/data/scenes on the search path, touches that take a frame each,
// and the log collected.
#pragma once

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Textures.h"
#include "engine/sdl/Pixels.h"
#include "engine/sdl/SdlRenderer.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class WidgetFixture : public EngineFixture {
protected:
    using Phase = eng::Director::TouchPhase;

    void SetUp() override {
        EngineFixture::SetUp();
        renderer = renderer_.get();
        eng::Files::get().setResourceRoot(TOVRIN_TEST_DATA);
        eng::Files::get().clearSearchPaths();
        eng::Files::get().addSearchPath("scenes");
        eng::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }

    void TearDown() override {
        EngineFixture::TearDown();
        eng::setLogSink(nullptr);
    }

    void touch(Phase phase, float x, float y, int finger = 0) {
        eng::Director::get().queueTouch(phase, finger, {x, y});
        eng::Director::get().stepFrame();
    }
    void tap(float x, float y) {
        touch(Phase::Began, x, y);
        touch(Phase::Ended, x, y);
    }

    eng::sdl::Pixels drawn() {
        eng::Director::get().draw(true);
        return eng::sdl::Pixels::read(*renderer);
    }

    // Whether any log line holds every one of the pieces.
    bool loggedAll(const std::vector<std::string>& pieces) const {
        for (const std::string& line : logged) {
            bool all = true;
            for (const std::string& p : pieces) all = all && line.find(p) != std::string::npos;
            if (all) return true;
        }
        return false;
    }

    eng::sdl::SdlRenderer* renderer = nullptr;
    std::vector<std::string> logged;
};

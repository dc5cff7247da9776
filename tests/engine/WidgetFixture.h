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

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class WidgetFixture : public ::testing::Test {
protected:
    using Phase = eng::Director::TouchPhase;

    void SetUp() override {
        renderer = eng::sdl::SdlRenderer::offscreen();
        ASSERT_TRUE(renderer);
        eng::Director::get().setRenderer(renderer.get());
        eng::Files::get().setResourceRoot(TOVRIN_TEST_DATA);
        eng::Files::get().clearSearchPaths();
        eng::Files::get().addSearchPath("scenes");
        eng::setLogSink([this](const std::string& line) { logged.push_back(line); });
        scene = eng::Scene::create();
        eng::Director::get().runWithScene(scene);
    }

    void TearDown() override {
        eng::Director::get().reset();
        eng::Textures::get().clear();
        eng::Director::get().setRenderer(nullptr);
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

    std::unique_ptr<eng::sdl::SdlRenderer> renderer;
    eng::Scene* scene = nullptr;
    std::vector<std::string> logged;
};

// A running engine for one test: an offscreen renderer, a scene of the
// design size, a temporary writable directory and simulated time.
#pragma once

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "engine/Textures.h"
#include "engine/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

// Prepares the engine's shared Director, Files and Textures before each test and clears the
// Director and Textures after it, so a derived fixture that overrides SetUp or TearDown must call
// these too. A test moves the clock itself, through frames, seconds or the touch helpers, which
// queue one touch and then step one frame.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        renderer_ = eng::sdl::SdlRenderer::offscreen();
        eng::Director::get().setRenderer(renderer_.get());
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id together keep tests that run at the same time out of
        // each other's folders.
        writable_ = std::filesystem::temp_directory_path() /
                    ("tovrin-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(::getpid()));
        // Process ids come round again, so a folder left by a killed run could otherwise hand this
        // test old saves.
        std::filesystem::remove_all(writable_);
        eng::Files::get().setWritablePath(writable_.string());
        scene = eng::Scene::create();
        eng::Director::get().runWithScene(scene);
    }

    void TearDown() override {
        eng::Director::get().reset();
        eng::Textures::get().clear();
        // The Director was given a plain pointer, and renderer_ dies with the fixture just after
        // this.
        eng::Director::get().setRenderer(nullptr);
        std::filesystem::remove_all(writable_);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::get().stepFrame();
    }
    void seconds(double s) { eng::Director::get().advance(s); }
    void down(eng::Vec2 p, int finger = 0) { touchAt(eng::Director::TouchPhase::Began, p, finger); }
    void move(eng::Vec2 p, int finger = 0) { touchAt(eng::Director::TouchPhase::Moved, p, finger); }
    void up(eng::Vec2 p, int finger = 0) { touchAt(eng::Director::TouchPhase::Ended, p, finger); }
    // Takes two frames, one for each touch phase.
    void tap(eng::Vec2 p) {
        down(p);
        up(p);
    }

    eng::Scene* scene = nullptr;
    std::unique_ptr<eng::sdl::SdlRenderer> renderer_;
    std::filesystem::path writable_;

private:
    void touchAt(eng::Director::TouchPhase phase, eng::Vec2 p, int finger) {
        eng::Director::get().queueTouch(phase, finger, p);
        eng::Director::get().stepFrame();
    }
};

// The window's frame loop on a simulated clock: a frame every 1/60 s while
// anything moves, a sleep until the next deadline while nothing does, and
// timers and delays that still fall due on time.
#include "hosts/desktop/Window.h"

#include "engine/Action.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Textures.h"
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Time passes only in waits; the window closes at `quitAt`.
class SimulatedEvents final : public desktop::EventSource {
public:
    explicit SimulatedEvents(double quitAt) : quitAt_(quitAt) {}
    double now() override { return now_; }
    bool wait(SDL_Event& event, double seconds) override {
        waits.push_back(now_);
        const double until = std::min(now_ + seconds, quitAt_);
        now_ = until;
        if (now_ < quitAt_) return false;
        event.type = SDL_QUIT;
        return true;
    }
    bool poll(SDL_Event&) override { return false; }

    std::vector<double> waits;  // when each wait began

private:
    double now_ = 0;
    double quitAt_;
};

class Game final : public eng::Application {
public:
    explicit Game(std::function<void(eng::Scene*)> build) : build_(std::move(build)) {}
    bool didFinishLaunching() override {
        eng::Scene* scene = eng::Scene::create();
        build_(scene);
        eng::Director::get().runWithScene(scene);
        return true;
    }

private:
    std::function<void(eng::Scene*)> build_;
};

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer_ = eng::sdl::SdlRenderer::offscreen();
        eng::Director::get().setRenderer(renderer_.get());
    }
    void TearDown() override {
        eng::Director::get().reset();
        eng::Textures::get().clear();
        eng::Director::get().setRenderer(nullptr);
    }
    // Runs the loop over `seconds` of simulated time.
    void play(double seconds, std::function<void(eng::Scene*)> build) {
        Game game(std::move(build));
        ASSERT_TRUE(game.didFinishLaunching());
        events = std::make_unique<SimulatedEvents>(seconds);
        desktop::runFrames(game, nullptr, *events);
    }
    std::size_t wakesBetween(double from, double to) const {
        std::size_t n = 0;
        for (double t : events->waits) n += t >= from && t < to;
        return n;
    }

    std::unique_ptr<SimulatedEvents> events;
    std::unique_ptr<eng::sdl::SdlRenderer> renderer_;
};

constexpr double kFrame = 1.0 / 60.0;

TEST_F(FrameLoopTest, WithNothingMovingTheLoopSleepsUntilEachDeadlineAndTheyFallDueOnTime) {
    double timerAt = -1, delayAt = -1;
    std::uint64_t timerFrame = 0;
    play(10, [&](eng::Scene* scene) {
        scene->scheduleOnce([&](float) {
            timerAt = events->now();
            timerFrame = eng::Director::get().frames();
        }, 2.5f, "timer");
        scene->runAction(eng::sequence({eng::delay(4), eng::call([&] { delayAt = events->now(); })}));
    });
    // On the loop's clock and on the game's, within the frame it was due.
    EXPECT_NEAR(timerAt, 2.5, kFrame);
    EXPECT_NEAR(static_cast<double>(timerFrame), 150, 1);
    EXPECT_NEAR(delayAt, 4, kFrame);
    // Ten seconds at 60 frames a second would be 600 wake-ups.
    EXPECT_LT(events->waits.size(), 20u);
    EXPECT_LE(wakesBetween(5, 10), 1u) << "nothing is due after the delay";
}

TEST_F(FrameLoopTest, WhileSomethingMovesEveryFrameIsStepped) {
    eng::Node* moving = nullptr;
    play(3, [&](eng::Scene* scene) {
        moving = eng::Node::create();
        scene->addChild(moving);
        moving->runAction(eng::sequence({eng::delay(1), eng::fadeOut(1)}));
    });
    EXPECT_LE(wakesBetween(0, 0.99), 2u) << "the delay sleeps";
    EXPECT_NEAR(static_cast<double>(wakesBetween(1, 2)), 60, 2) << "the fade draws every frame";
    EXPECT_LE(wakesBetween(2.05, 3), 1u) << "and then it sleeps again";
}

}  // namespace

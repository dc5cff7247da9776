#include "hosts/desktop/Window.h"
#include "hosts/desktop/WebPages.h"

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Textures.h"
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

// A window that fits the screen in portrait, at the design's aspect.
SDL_Rect initialWindow() {
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = std::max(480, static_cast<int>(usable.h * 0.92));
    const int width = height * 640 / 1136;
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
}

class Loop {
public:
    Loop(eng::Application& app, SDL_Window* window, EventSource& events) : app_(app), window_(window), events_(events) {}

    int run() {
        auto& director = eng::Director::get();
        constexpr double frame = 1.0 / 60.0;
        double last = events_.now();
        bool quit = false;
        // For measuring: TOVRIN_QUIT_AFTER=first-frame, =music (the title
        // music has started), or a number of seconds.
        const char* quitAfter = std::getenv("TOVRIN_QUIT_AFTER");
        const bool quitOnFirstFrame = quitAfter && std::string(quitAfter) == "first-frame";
        const bool quitOnMusic = quitAfter && std::string(quitAfter) == "music";
        const double quitSeconds = quitAfter && !quitOnFirstFrame && !quitOnMusic ? std::atof(quitAfter) : 0;
        const double started = last;
        bool musicReported = false;
        while (!quit) {
            // While anything moves, a frame every 1/60 s; while nothing does,
            // sleep until the next timer falls due, or for ever, waking for
            // input either way.
            const double quiet = background_ ? kForever : director.quietFor();
            double wait = quiet <= 0 ? last + frame - events_.now() : quiet;
            if (quitSeconds > 0) wait = std::min(wait, started + quitSeconds - events_.now());
            SDL_Event event;
            const bool woken = events_.wait(event, std::max(0.0, wait));
            const double now = events_.now();
            if (background_) {
                last = now;
            } else {
                // Fixed steps of 1/60 s. After a sleep with nothing moving,
                // the time slept is caught up up to the deadline it slept
                // for, which nothing could have changed; otherwise a long
                // stall is not caught up frame by frame, so the game never
                // races after a pause of the process.
                const double limit = std::isinf(quiet) || quiet <= 0 ? 0.25 : std::max(0.25, quiet + frame / 2);
                const double elapsed = std::min(limit, now - last);
                if (elapsed >= frame - 0.0005) {
                    director.advance(elapsed);
                    last = now;
                }
            }
            // Input after the catching up: it belongs to the frame to come.
            if (woken) {
                quit = handle(event);
                while (!quit && events_.poll(event)) quit = handle(event);
            }
            director.draw();
            if (director.framesDrawn() > 0 && !firstFrameReported_) {
                firstFrameReported_ = true;
                report("first-frame");
                if (quitOnFirstFrame) quit = true;
            }
            if (!musicReported && eng::Audio::get().isMusicPlaying()) {
                musicReported = true;
                report("music");
                if (quitOnMusic) quit = true;
            }
            if (quitSeconds > 0 && now - started >= quitSeconds) quit = true;
        }
        if (!background_) app_.didEnterBackground();  // closing saves first
        return 0;
    }

private:
    static eng::Vec2 toDesign(float x, float y) { return {x, 1136.0f - y}; }

    // Window pixels to design points, through the letterbox.
    eng::Vec2 fingerToDesign(float nx, float ny) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        const float scale = std::min(w / 640.0f, h / 1136.0f);
        const float ox = (w - 640.0f * scale) / 2, oy = (h - 1136.0f * scale) / 2;
        return toDesign((nx * w - ox) / scale, (ny * h - oy) / scale);
    }

    bool handle(const SDL_Event& e) {
        auto& director = eng::Director::get();
        using Phase = eng::Director::TouchPhase;
        switch (e.type) {
            case SDL_QUIT: return true;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouseDown_ = true;
                director.queueTouch(Phase::Began, 0, toDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                director.queueTouch(Phase::Moved, 0, toDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
                mouseDown_ = false;
                director.queueTouch(Phase::Ended, 0, toDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Each real finger is a stream of its own, numbered after the mouse.
                auto [it, fresh] = fingers_.try_emplace(e.tfinger.fingerId, static_cast<int>(fingers_.size()) + 1);
                (void)fresh;
                const Phase phase = e.type == SDL_FINGERDOWN ? Phase::Began : e.type == SDL_FINGERUP ? Phase::Ended : Phase::Moved;
                director.queueTouch(phase, it->second, fingerToDesign(e.tfinger.x, e.tfinger.y));
                if (e.type == SDL_FINGERUP) fingers_.erase(it);
                break;
            }
            case SDL_TEXTINPUT:
                if (eng::EditBox* box = eng::EditBox::current()) box->insertText(e.text.text);
                break;
            case SDL_KEYDOWN:
                if (eng::EditBox* box = eng::EditBox::current()) {
                    if (e.key.keysym.sym == SDLK_BACKSPACE) box->deleteBackward();
                    if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) box->finishEditing();
                }
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        // A window is shown, hidden and shown again while it is
                        // first mapped; only once it has been on screen does
                        // hiding mean the player left.
                        if (exposed_) toBackground();
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN: toForeground(); break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        exposed_ = true;
                        eng::Director::get().draw(true);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: eng::Director::get().draw(true); break;
                    default: break;
                }
                break;
            default: break;
        }
        return false;
    }

    void toBackground() {
        if (background_) return;
        background_ = true;
        app_.didEnterBackground();
    }

    void toForeground() {
        if (!background_) return;
        background_ = false;
        app_.willEnterForeground();
        eng::Director::get().draw(true);
    }

    // For a benchmark that started the game: TOVRIN_REPORT_FD names a file
    // descriptor that hears one line at each moment it measures to.
    void report(const char* moment) const {
        static const int fd = [] {
            const char* env = std::getenv("TOVRIN_REPORT_FD");
            return env && *env ? std::atoi(env) : -1;
        }();
        if (fd < 0) return;
        std::string line = moment;
        if (std::string(moment) == "first-frame") {
            SDL_RendererInfo info{};
            SDL_Renderer* renderer = window_ ? SDL_GetRenderer(window_) : nullptr;
            if (renderer) SDL_GetRendererInfo(renderer, &info);
            const char* video = SDL_GetCurrentVideoDriver();
            line += std::string(" ") + (video ? video : "none") + " " + (info.name ? info.name : "none");
        }
        line += "\n";
        if (::write(fd, line.data(), line.size()) < 0) eng::log("the report could not be written");
    }

    static constexpr double kForever = std::numeric_limits<double>::infinity();
    eng::Application& app_;
    SDL_Window* window_;
    EventSource& events_;
    bool firstFrameReported_ = false;
    bool mouseDown_ = false;
    bool background_ = false;
    bool exposed_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

// The real clock and SDL's queue.
class SdlEvents final : public EventSource {
public:
    double now() override { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }
    bool wait(SDL_Event& event, double seconds) override {
        if (std::isinf(seconds)) return SDL_WaitEvent(&event) == 1;
        // Rounded up: waking a hair early would only mean a second wait.
        const double ms = std::ceil(seconds * 1000);
        return SDL_WaitEventTimeout(&event, static_cast<int>(std::clamp(ms, 0.0, 24.0 * 3600 * 1000))) == 1;
    }
    bool poll(SDL_Event& event) override { return SDL_PollEvent(&event) == 1; }
};

}  // namespace

int runFrames(eng::Application& application, SDL_Window* window, EventSource& events) {
    return Loop(application, window, events).run();
}

int runWindow(eng::Application& application) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        eng::log("no window: %s", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    const eng::SurfaceAttributes attrs = application.surfaceAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencil);

    application.willCreateView();
    const SDL_Rect r = initialWindow();
    SDL_Window* window = SDL_CreateWindow("Tovrin", r.x, r.y, r.w, r.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        eng::log("no window: %s", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    auto renderer = eng::sdl::SdlRenderer::forWindow(window);
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    eng::Director::get().setRenderer(renderer.get());
    // The computer's keyboard stands in for the phone's.
    eng::EditBox::setKeyboard([](bool open) { open ? SDL_StartTextInput() : SDL_StopTextInput(); });
    SDL_StopTextInput();
    defineWebPages();
    int code = 1;
    if (application.didFinishLaunching()) {
        if (eng::View::get().created) SDL_SetWindowTitle(window, eng::View::get().title);
        SdlEvents events;
        // Work handed over from another thread wakes a sleeping loop.
        eng::Director::get().setWakeUp([] {
            SDL_Event wake{};
            wake.type = SDL_USEREVENT;
            SDL_PushEvent(&wake);
        });
        code = runFrames(application, window, events);
        eng::Director::get().setWakeUp(nullptr);
    }
    eng::EditBox::setKeyboard(nullptr);
    eng::Host::get().undefineAll();
    eng::Director::get().reset();
    // Pictures belong to the renderer and go before it.
    eng::Textures::get().clear();
    eng::Director::get().setRenderer(nullptr);
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
}

}  // namespace desktop

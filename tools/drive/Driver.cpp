#include "tools/drive/Driver.h"

#include "tools/drive/Inspect.h"

#include "AppDelegate.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/sdl/SdlRenderer.h"
#include "hosts/desktop/SceneViewer.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace drive {
namespace {

using json = nlohmann::json;

std::string error(const std::string& what) { return json{{"error", what}}.dump(); }
std::string ok() { return json{{"ok", true}}.dump(); }

desktop::SessionOptions sessionOptions(const DriverOptions& o) {
    desktop::SessionOptions s;
    s.saveDir = o.saveDir;
    s.seed = o.seed;
    s.resourceRoot = o.resourceRoot;
    s.audioDevice = false;
    return s;
}

// Reads the rest of a line as numbers; false if any is missing or bad.
template <class... T>
bool numbers(std::istringstream& in, T&... out) {
    return (static_cast<bool>(in >> out) && ...);
}

}  // namespace

Driver::Driver(const DriverOptions& options) : session_(sessionOptions(options)) {
    if (options.scene.empty()) {
        app_ = makeGame();
    } else {
        app_ = std::make_unique<desktop::SceneViewer>(options.scene);
    }
    // The same start as the window's, so the same pictures wait ahead.
    app_->willCreateView();
    renderer_ = eng::sdl::SdlRenderer::offscreen();
    if (!renderer_) return;
    eng::Director::get().setRenderer(renderer_.get());
    started_ = app_->didFinishLaunching();
    // What the start-up did is not news to the first `state`.
    eng::Audio::get().takeEffectsPlayed();
    eng::Host::get().takeCalls();
}

Driver::~Driver() {
    eng::Director::get().reset();
    app_.reset();
}

std::string Driver::execute(const std::string& line) {
    std::istringstream in(line);
    std::string command;
    if (!(in >> command)) return error("empty command");
    if (command == "wait") {
        double seconds = 0;
        if (!numbers(in, seconds) || seconds < 0 || seconds > 24 * 3600) return error("usage: wait SECONDS");
        return wait(seconds);
    }
    if (command == "tap") {
        float x = 0, y = 0;
        if (!numbers(in, x, y)) return error("usage: tap X Y");
        return tap(x, y);
    }
    if (command == "down" || command == "move" || command == "up") {
        float x = 0, y = 0;
        int finger = 0;
        if (!numbers(in, x, y)) return error("usage: " + command + " X Y [FINGER]");
        if (!(in >> finger)) finger = 0;
        return touch(command == "down" ? 0 : command == "move" ? 1 : 2, x, y, finger);
    }
    if (command == "type") {
        std::string text;
        std::getline(in >> std::ws, text);
        return type(text);
    }
    if (command == "background") return lifecycle(true);
    if (command == "foreground") return lifecycle(false);
    if (command == "shot") {
        std::string file;
        std::getline(in >> std::ws, file);
        if (file.empty()) return error("usage: shot FILE");
        return shot(file);
    }
    if (command == "state") return state();
    if (command == "nodes") return nodes();
    return error("unknown command: " + command);
}

std::string Driver::wait(double seconds) {
    eng::Director::get().advance(seconds);
    return ok();
}

std::string Driver::touch(int phase, float x, float y, int finger) {
    using Phase = eng::Director::TouchPhase;
    const Phase p = phase == 0 ? Phase::Began : phase == 1 ? Phase::Moved : Phase::Ended;
    eng::Director::get().queueTouch(p, finger, {x, y});
    // The event is handed out at the start of the next frame.
    eng::Director::get().stepFrame();
    return ok();
}

std::string Driver::tap(float x, float y) {
    auto& director = eng::Director::get();
    director.queueTouch(eng::Director::TouchPhase::Began, 0, {x, y});
    director.stepFrame();
    director.queueTouch(eng::Director::TouchPhase::Ended, 0, {x, y});
    director.stepFrame();
    return ok();
}

std::string Driver::type(const std::string& text) {
    eng::EditBox* box = eng::EditBox::current();
    if (!box) return error("no edit box is open");
    box->insertText(text);
    box->finishEditing();
    eng::Director::get().stepFrame();
    return ok();
}

std::string Driver::lifecycle(bool background) {
    if (!app_) return error("nothing is running");
    if (background == background_) return error(background ? "already in the background" : "already in the foreground");
    background_ = background;
    if (background) {
        app_->didEnterBackground();
    } else {
        app_->willEnterForeground();
    }
    return ok();
}

std::string Driver::shot(const std::string& file) {
    eng::Director::get().draw(true);
    if (!renderer_->saveScreenshot(file)) return error("could not write " + file);
    return ok();
}

std::string Driver::state() { return describeState().dump(); }

std::string Driver::nodes() { return describeNodes().dump(); }

}  // namespace drive

/*
 * Starts the game or a single scene on an offscreen renderer, then runs commands against it one at
 * a time. execute parses a line, hands it to the matching method and returns that method's JSON
 * answer. The methods act on the shared Director, and touches and typing step frames themselves so
 * that their effect is in place before the answer. The constructor's order matters, and started()
 * must be true before commands are run.
 */
#include "tools/drive/Driver.h"

#include "tools/drive/Commands.h"
#include "tools/drive/Inspect.h"

#include "AppDelegate.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "engine/sdl/SdlRenderer.h"
#include "hosts/desktop/SceneViewer.h"

#include <nlohmann/json.hpp>

#include <variant>

namespace drive {
namespace {

using json = nlohmann::json;

// Texts from the game or the command line may hold any bytes; the answer
// stays one line of valid JSON whatever they are.
std::string error(const std::string& what) { return json{{"error", eng::escapeInvalidUtf8(what)}}.dump(); }
std::string ok() { return json{{"ok", true}}.dump(); }

// The scene option is not carried over; the constructor reads it directly to choose the app.
desktop::SessionOptions sessionOptions(const DriverOptions& o) {
    desktop::SessionOptions s;
    s.saveDir = o.saveDir;
    s.seed = o.seed;
    s.resourceRoot = o.resourceRoot;
    s.audioDevice = false;
    return s;
}

}  // namespace

// session_ is declared first, so it exists before the app is made and is destroyed after app_ and
// renderer_.
Driver::Driver(const DriverOptions& options) : session_(sessionOptions(options)) {
    if (options.scene.empty()) {
        app_ = makeGame();
    } else {
        app_ = std::make_unique<desktop::SceneViewer>(options.scene);
    }
    // The same start as the window's, so the same pictures wait ahead.
    app_->willCreateView();
    renderer_ = eng::sdl::SdlRenderer::offscreen();
    // started_ stays false here and the app is never launched. shot uses renderer_ without a
    // check, which is why started() has to be asked first.
    if (!renderer_) return;
    // The Director gets a plain pointer while renderer_ keeps ownership, so the renderer has to be
    // set before launch and outlive its use.
    eng::Director::get().setRenderer(renderer_.get());
    started_ = app_->didFinishLaunching();
    // What the start-up did is not news to the first `state`.
    eng::Audio::get().takeEffectsPlayed();
    eng::Host::get().takeCalls();
}

Driver::~Driver() {
    // Reset comes first, while the app and the renderer still exist; the remaining members go
    // after this body, renderer_ before session_.
    eng::Director::get().reset();
    app_.reset();
}

std::string Driver::execute(const std::string& line) {
    const auto parsed = parseCommand(line);
    if (const auto* fault = std::get_if<std::string>(&parsed)) return error(*fault);
    const Command& c = std::get<Command>(parsed);
    using Kind = Command::Kind;
    switch (c.kind) {
        case Kind::Wait: return wait(c.seconds);
        case Kind::Tap: return tap(c.x, c.y);
        case Kind::Down: return touch(0, c.x, c.y, c.finger);
        case Kind::Move: return touch(1, c.x, c.y, c.finger);
        case Kind::Up: return touch(2, c.x, c.y, c.finger);
        case Kind::Type: return type(c.text);
        case Kind::Background: return lifecycle(true);
        case Kind::Foreground: return lifecycle(false);
        case Kind::Shot: return shot(c.text);
        case Kind::State: return state();
        case Kind::Nodes: return nodes();
    }
    // Every Kind has a case above, so this only answers a value outside the enum.
    return error("unknown command");
}

std::string Driver::wait(double seconds) {
    eng::Director::get().advance(seconds);
    return ok();
}

std::string Driver::touch(int phase, float x, float y, int finger) {
    using Phase = eng::Director::TouchPhase;
    // Phase numbers come from execute: 0 began, 1 moved, anything else ended.
    const Phase p = phase == 0 ? Phase::Began : phase == 1 ? Phase::Moved : Phase::Ended;
    eng::Director::get().queueTouch(p, finger, {x, y});
    // The event is handed out at the start of the next frame.
    eng::Director::get().stepFrame();
    return ok();
}

std::string Driver::tap(float x, float y) {
    auto& director = eng::Director::get();
    // Press and release each get their own frame, so the game sees them apart. Finger 0 is also
    // the default of down, move and up.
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
    // Editing ends with each command, so a second "type" needs a box to be open again.
    box->finishEditing();
    eng::Director::get().stepFrame();
    return ok();
}

std::string Driver::lifecycle(bool background) {
    if (!app_) return error("nothing is running");
    // A repeated command is refused, so the app sees the two calls strictly in turn, starting with
    // background.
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
    // Draws first, so the file shows the state left by the last command.
    eng::Director::get().draw(true);
    if (!renderer_->saveScreenshot(file)) return error("could not write " + file);
    return ok();
}

// The replace handler swaps invalid UTF-8 for a replacement character where dump would otherwise
// throw, and indent -1 keeps the answer on one line.
std::string Driver::state() { return describeState().dump(-1, ' ', false, json::error_handler_t::replace); }

std::string Driver::nodes() { return describeNodes().dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace drive

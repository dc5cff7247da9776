/*
 * Points the engine's shared services (files, settings, random numbers, host, sound and pictures)
 * at one run and detaches sound, decoder and renderer when it ends. The constructor settles the
 * save folder and the resource root first, because the settings file is opened below the writable
 * path. These services are reached through get(), so two sessions alive at once would overwrite
 * each other's setup.
 */
#include "hosts/desktop/Session.h"

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Textures.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/SdlRenderer.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace desktop {
namespace {

// The error_code overloads turn a missing or unreadable folder into a plain no instead of an
// exception.
bool holdsResources(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "res", ec) && fs::exists(dir / "res" / "CsvData", ec);
}

std::string languageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // "C" and "POSIX" name no language, so the search goes on: LC_ALL=C with LANG=de_AT.UTF-8
        // gives "de".
        if (value && *value && std::string(value) != "C" && std::string(value) != "POSIX") {
            std::string code(value);
            return code.substr(0, code.find_first_of("_.@"));
        }
    }
    return "en";
}

}  // namespace

std::string Session::defaultSaveDir() {
    // A relative XDG_DATA_HOME is ignored, as if it were unset.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return (fs::path(data) / "tovrin").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "tovrin").string();
}

std::string Session::findResourceRoot() {
    std::error_code ec;
    if (const char* env = std::getenv("TOVRIN_RESOURCES"); env && fs::is_directory(env, ec)) return env;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Climbs from the program's folder, nearest first, and stops before testing the root; a failed
    // read_symlink leaves ec set and skips the climb.
    for (fs::path dir = exe.parent_path(); !ec && !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (holdsResources(dir)) return dir.string();
#ifdef TOVRIN_RESOURCE_ROOT
    if (holdsResources(TOVRIN_RESOURCE_ROOT)) return TOVRIN_RESOURCE_ROOT;
#endif
    return ".";
}

Session::Session(const SessionOptions& options) {
    saveDir_ = options.saveDir.empty() ? defaultSaveDir() : options.saveDir;
    auto& files = eng::Files::get();
    files.setResourceRoot(options.resourceRoot.empty() ? findResourceRoot() : options.resourceRoot);
    files.clearSearchPaths();
    files.setWritablePath(saveDir_);
    files.removeUnfinishedWrites();
    eng::Settings::get().open(files.writablePath() + "settings.json");
    eng::Random::get().seed(options.seed);
    eng::Host::get().setLanguage(languageFromEnvironment());
    // Without a device the sound back end still times every track, so a
    // silent run plays out exactly like a loud one.
    if (!options.audioDevice) setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::Audio::get().setBackend(eng::sdl::makeMixerAudio());
    // Pictures can be decoded ahead on a worker thread from now on, before
    // any window or renderer exists.
    eng::Textures::get().setDecoder(&eng::sdl::SdlRenderer::decode, &eng::sdl::SdlRenderer::endDecoderThread);
}

// The scene goes first, while sound and pictures are still in place; the renderer is let go only
// after the pictures.
Session::~Session() {
    eng::Director::get().reset();
    eng::Audio::get().setBackend(nullptr);
    eng::Textures::get().clear();
    eng::Textures::get().setDecoder(nullptr);
    eng::Director::get().setRenderer(nullptr);
}

}  // namespace desktop

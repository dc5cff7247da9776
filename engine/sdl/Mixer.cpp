/*
 * Looks up SDL2_mixer's functions at run time into one shared table, which get() fills on its
 * first call, from whichever thread that comes.
 */
#include "engine/sdl/Mixer.h"

#include "engine/Log.h"

#include <dlfcn.h>

#include <string>
#include <mutex>
#include <thread>

namespace eng::sdl {
namespace {

bool load(Mixer& m) {
    // Every SDL2_mixer 2.x keeps this name; the build checked its headers.
    const std::string name = "libSDL2_mixer-2.0.so.0";
    void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        log("audio: %s could not be opened (%s); the game plays in silence", name.c_str(), dlerror());
        return false;
    }
    bool complete = true;
// A missing function does not end the run, so each one is logged, yet a single gap makes the load
// fail.
#define TOVRIN_MIXER_LOAD(fn)                                            \
    m.fn = reinterpret_cast<decltype(&::fn)>(dlsym(library, #fn));       \
    if (!m.fn) log("audio: %s lacks %s", name.c_str(), #fn);             \
    complete = complete && m.fn != nullptr;
    TOVRIN_MIXER_FUNCTIONS(TOVRIN_MIXER_LOAD)
#undef TOVRIN_MIXER_LOAD
    return complete;
}

}  // namespace

const Mixer* Mixer::get() {
    static Mixer functions;
    // Made once, whichever thread comes first; the other waits.
    static const bool ready = load(functions);
    return ready ? &functions : nullptr;
}

void Mixer::openInBackground() {
    static std::once_flag once;
    // The pointer is dropped: the call is there to run the static initialisers in get().
    std::call_once(once, [] { std::thread([] { get(); }).detach(); });
}

}  // namespace eng::sdl

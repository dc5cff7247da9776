/*
 * Opens four FFmpeg libraries with dlopen and looks up each listed function in them, once per
 * process; get() hands out the table only when all were found.
 */
#include "engine/sdl/Ffmpeg.h"

#include "engine/Log.h"

#include <dlfcn.h>

#include <string>

namespace eng::sdl {
namespace {

// Two steps, so that a version macro becomes its number before # makes it text; one step would
// give the macro's name.
#define TOVRIN_STR2(x) #x
#define TOVRIN_STR(x) TOVRIN_STR2(x)

// The libraries of the version the game was built against.
void* openLibrary(const char* stem, const char* major) {
    const std::string name = std::string(stem) + ".so." + major;
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) log("audio: %s could not be opened (%s)", name.c_str(), dlerror());
    return handle;
}

bool load(Ffmpeg& f) {
    void* libraries[] = {openLibrary("libavutil", TOVRIN_STR(LIBAVUTIL_VERSION_MAJOR)),
                         openLibrary("libswresample", TOVRIN_STR(LIBSWRESAMPLE_VERSION_MAJOR)),
                         openLibrary("libavcodec", TOVRIN_STR(LIBAVCODEC_VERSION_MAJOR)),
                         openLibrary("libavformat", TOVRIN_STR(LIBAVFORMAT_VERSION_MAJOR))};
    // Checked only after all four were tried, so the log names each one that failed.
    for (void* library : libraries)
        if (!library) return false;
    auto find = [&](const char* symbol) -> void* {
        for (void* library : libraries)
            if (void* address = dlsym(library, symbol)) return address;
        log("audio: FFmpeg lacks %s", symbol);
        return nullptr;
    };
    bool complete = true;
#define TOVRIN_FFMPEG_LOAD(name)                                     \
    f.name = reinterpret_cast<decltype(&::name)>(find(#name));      \
    complete = complete && f.name != nullptr;
    TOVRIN_FFMPEG_FUNCTIONS(TOVRIN_FFMPEG_LOAD)
#undef TOVRIN_FFMPEG_LOAD
    return complete;
}

}  // namespace

const Ffmpeg* Ffmpeg::get() {
    static Ffmpeg functions;
    // A failed load is remembered too: later calls return null without trying again.
    static const bool ready = load(functions);
    return ready ? &functions : nullptr;
}

}  // namespace eng::sdl

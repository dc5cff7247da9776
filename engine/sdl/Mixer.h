// SDL_mixer's functions, opened at run time rather than linked. The mixer
// brings a score of libraries with it (synthesisers, trackers, sound
// servers); loading them is the largest share of the dynamic loader's work
// at start-up, and none of it is needed before the title's first sound. So
// the library is opened on a thread of its own while the window is made.
#pragma once

#include <SDL_mixer.h>

namespace eng::sdl {

struct Mixer {
#define TOVRIN_MIXER_FUNCTIONS(X)                                                                       \
    X(Mix_Init) X(Mix_Quit) X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_QuerySpec) X(Mix_AllocateChannels) \
    X(Mix_LoadMUS) X(Mix_FreeMusic) X(Mix_MusicDuration) X(Mix_PlayMusic) X(Mix_HaltMusic)             \
    X(Mix_PauseMusic) X(Mix_ResumeMusic) X(Mix_VolumeMusic) X(Mix_LoadWAV_RW) X(Mix_FreeChunk)         \
    X(Mix_PlayChannelTimed) X(Mix_HaltChannel) X(Mix_Volume)
#define TOVRIN_MIXER_MEMBER(name) decltype(&::name) name = nullptr;
    TOVRIN_MIXER_FUNCTIONS(TOVRIN_MIXER_MEMBER)
#undef TOVRIN_MIXER_MEMBER

    // The loaded functions, or null (logged once) when the library is not
    // on this machine: the game then plays in silence. Waits for a load
    // that openInBackground began.
    static const Mixer* get();
    // Starts loading on another thread and returns at once.
    static void openInBackground();
};

}  // namespace eng::sdl

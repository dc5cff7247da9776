// The sound back end on SDL2_mixer, with FFmpeg for what the mixer cannot
// read (AAC in MP4, ".m4a") and for measuring tracks.
//
// This header names no SDL or FFmpeg type, so that hosts and tests can use
// it like any engine header.
#pragma once

#include "engine/Audio.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng::sdl {

// Opens the audio device. When there is none (or it will not open) the back
// end still loads and measures files but plays nothing, so the game's
// answers and timing stay the same.
std::unique_ptr<AudioBackend> makeMixerAudio();

// A file's length in seconds, as its container states it; 0 when the file
// cannot be read as audio. Needs no device.
double probeDuration(const std::string& path);

// Interleaved signed 16-bit samples.
struct Pcm {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
};

// Decodes a whole file to PCM at the given rate and channel count; nothing
// when it cannot be read or holds no audio.
std::optional<Pcm> decodeAudio(const std::string& path, int rate, int channels);

}  // namespace eng::sdl

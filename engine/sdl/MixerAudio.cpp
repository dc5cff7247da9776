#include "engine/sdl/MixerAudio.h"

#include "engine/Log.h"

#include <SDL.h>

#include "engine/sdl/Ffmpeg.h"
#include "engine/sdl/Mixer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <mutex>
#include <set>

namespace eng::sdl {
namespace {

// Only called once the caller knows FFmpeg is there (see `available`).
const Ffmpeg& ff() { return *Ffmpeg::get(); }
bool available() { return Ffmpeg::get() != nullptr; }

// Enough voices for a burst of effects over one another; a play that finds
// them all busy is dropped, which is what a listener expects of a crowd.
constexpr int kChannels = 16;

// A broken file is reported by us with its name; FFmpeg's own chatter about
// it would only repeat that on standard error.
void quietFfmpeg() {
    static std::once_flag once;
    std::call_once(once, [] { ff().av_log_set_level(AV_LOG_QUIET); });
}

struct FormatClose {
    void operator()(AVFormatContext* f) const { ff().avformat_close_input(&f); }
};
struct CodecFree {
    void operator()(AVCodecContext* c) const { ff().avcodec_free_context(&c); }
};
struct SwrFree {
    void operator()(SwrContext* s) const { ff().swr_free(&s); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { ff().av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { ff().av_packet_free(&p); }
};
using Format = std::unique_ptr<AVFormatContext, FormatClose>;

Format openInput(const std::string& path) {
    if (!available()) return nullptr;
    quietFfmpeg();
    AVFormatContext* raw = nullptr;
    if (ff().avformat_open_input(&raw, path.c_str(), nullptr, nullptr) < 0) return nullptr;
    Format format(raw);
    if (ff().avformat_find_stream_info(format.get(), nullptr) < 0) return nullptr;
    return format;
}

// Nothing when the file holds no readable audio; otherwise its length in
// seconds, 0 when the container does not say.
std::optional<double> probe(const std::string& path) {
    Format format = openInput(path);
    if (!format) return std::nullopt;
    const int index = ff().av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) return std::nullopt;
    if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        return static_cast<double>(format->duration) / AV_TIME_BASE;
    const AVStream* stream = format->streams[index];
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    return 0.0;
}

std::string extension(const std::string& path) {
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

void put16(std::string& out, unsigned value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>((value >> 8) & 0xff));
}
void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// The PCM as a WAV file in memory, which the mixer reads and converts to
// the device's format itself.
std::string toWav(const Pcm& pcm) {
    const auto channels = static_cast<unsigned>(pcm.channels);
    const auto rate = static_cast<std::uint32_t>(pcm.rate);
    const auto data = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    std::string out;
    out.reserve(44 + data);
    out += "RIFF";
    put32(out, 36 + data);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // integer PCM
    put16(out, channels);
    put32(out, rate);
    put32(out, rate * channels * 2);
    put16(out, channels * 2);
    put16(out, 16);
    out += "data";
    put32(out, data);
    for (const std::int16_t s : pcm.samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

// Only called once the device is open, which needs the library.
const Mixer& mix() { return *Mixer::get(); }

// The device opens at the first sound, not when the back end is made: by
// then the window is up and the library, opened meanwhile, is ready.
class MixerAudio final : public AudioBackend {
public:
    MixerAudio() {
        Mixer::openInBackground();
        // The device is the one asked for now, even if it opens later.
        if (const char* driver = SDL_getenv("SDL_AUDIODRIVER")) driver_ = driver;
    }

    ~MixerAudio() override {
        if (device_) {
            mix().Mix_HaltMusic();
            mix().Mix_HaltChannel(-1);
            chunks_.clear();
            music_.clear();
            mix().Mix_CloseAudio();
        }
        if (subsystem_) {
            mix().Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool hasDevice() const override { return ready(); }

    bool loadMusic(const std::string& path) override {
        if (ready()) {
            if (music_.count(path)) return true;
            Mix_Music* music = mix().Mix_LoadMUS(path.c_str());
            if (!music) return false;
            music_.emplace(path, MusicPtr(music));
            return true;
        }
        // Without a device the container is the only judge of the file.
        return durations_.count(path) || probe(path).has_value();
    }

    // Asked only when a track plays once and its end matters. The
    // container's length is what both modes go by, so that a track ends on
    // the same frame with or without a device; the mixer's own measure is
    // only the fallback for a file FFmpeg cannot size.
    double musicDuration(const std::string& path) override {
        if (auto it = durations_.find(path); it != durations_.end()) return it->second;
        double seconds = probe(path).value_or(0);
        if (seconds <= 0 && ready() && music_.count(path)) seconds = std::max(0.0, mix().Mix_MusicDuration(music_.at(path).get()));
        durations_[path] = seconds;
        return seconds;
    }

    void playMusic(const std::string& path, bool loop) override {
        if (!ready()) return;
        auto it = music_.find(path);
        if (it == music_.end()) return;
        if (mix().Mix_PlayMusic(it->second.get(), loop ? -1 : 1) != 0) {
            log("audio: could not play %s (%s)", path.c_str(), SDL_GetError());
            return;
        }
        // A pause left from an earlier track must not hold the new one.
        mix().Mix_ResumeMusic();
    }
    void stopMusic() override {
        if (device_) mix().Mix_HaltMusic();
    }
    void pauseMusic() override {
        if (device_) mix().Mix_PauseMusic();
    }
    void resumeMusic() override {
        if (device_) mix().Mix_ResumeMusic();
    }
    void setMusicVolume(float volume) override {
        musicVolume_ = volume;
        if (device_) mix().Mix_VolumeMusic(toMixer(volume));
    }

    bool loadEffect(const std::string& path) override {
        if (chunks_.count(path) || silentEffects_.count(path)) return true;
        if (!ready()) {
            if (!probe(path)) return false;
            silentEffects_.insert(path);
            return true;
        }
        Mix_Chunk* chunk = nullptr;
        if (extension(path) == "m4a") {
            // The mixer has no AAC decoder: decode once to the device's rate
            // and layout, and keep the result as an ordinary chunk.
            const auto pcm = decodeAudio(path, rate_, channels_);
            if (!pcm) return false;
            const std::string wav = toWav(*pcm);
            chunk = mix().Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        } else {
            chunk = mix().Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
        }
        if (!chunk) return false;
        chunks_.emplace(path, ChunkPtr(chunk));
        return true;
    }

    void playEffect(const std::string& path) override {
        auto it = chunks_.find(path);
        if (it != chunks_.end()) mix().Mix_PlayChannelTimed(-1, it->second.get(), 0, -1);
    }
    void setEffectsVolume(float volume) override {
        effectsVolume_ = volume;
        // Every channel at once: the effects already sounding change too.
        if (device_) mix().Mix_Volume(-1, toMixer(volume));
    }
    void stopAllEffects() override {
        if (device_) mix().Mix_HaltChannel(-1);
    }

    float appliedMusicVolume() const override {
        return ready() ? static_cast<float>(mix().Mix_VolumeMusic(-1)) / MIX_MAX_VOLUME : musicVolume_;
    }
    float appliedEffectsVolume() const override {
        return ready() ? static_cast<float>(mix().Mix_Volume(-1, -1)) / MIX_MAX_VOLUME : effectsVolume_;
    }

private:
    // Opens the device on first use; false, for good, when there is none.
    bool ready() const {
        if (opened_) return device_;
        opened_ = true;
        if (!Mixer::get()) return false;
        const char* now = SDL_getenv("SDL_AUDIODRIVER");
        const std::optional<std::string> current = now ? std::optional<std::string>(now) : std::nullopt;
        auto setDriver = [](const std::optional<std::string>& d) {
            if (d) SDL_setenv("SDL_AUDIODRIVER", d->c_str(), 1);
            else ::unsetenv("SDL_AUDIODRIVER");
        };
        setDriver(driver_);
        const int initialised = SDL_InitSubSystem(SDL_INIT_AUDIO);
        setDriver(current);
        if (initialised != 0) {
            log("audio: no sound system (%s); the game plays in silence", SDL_GetError());
            return false;
        }
        subsystem_ = true;
        if ((mix().Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) log("audio: no MP3 decoder (%s)", SDL_GetError());
        if (mix().Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            log("audio: no device (%s); the game plays in silence", SDL_GetError());
            return false;
        }
        device_ = true;
        Uint16 format = 0;
        mix().Mix_QuerySpec(&rate_, &format, &channels_);
        mix().Mix_AllocateChannels(kChannels);
        // The volumes set before the device was there.
        mix().Mix_VolumeMusic(toMixer(musicVolume_));
        mix().Mix_Volume(-1, toMixer(effectsVolume_));
        return true;
    }

    static int toMixer(float volume) {
        return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }

    struct MusicFree {
        void operator()(Mix_Music* m) const { mix().Mix_FreeMusic(m); }
    };
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const { mix().Mix_FreeChunk(c); }
    };
    using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

    std::optional<std::string> driver_;
    mutable bool opened_ = false;
    mutable bool subsystem_ = false;
    mutable bool device_ = false;
    mutable int rate_ = 44100;
    mutable int channels_ = 2;
    std::map<std::string, MusicPtr> music_;
    std::map<std::string, double> durations_;
    std::map<std::string, ChunkPtr> chunks_;
    std::set<std::string> silentEffects_;  // checked but never decoded: no device
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace

std::unique_ptr<AudioBackend> makeMixerAudio() { return std::make_unique<MixerAudio>(); }

double probeDuration(const std::string& path) { return probe(path).value_or(0); }

std::optional<Pcm> decodeAudio(const std::string& path, int rate, int channels) {
    if (rate <= 0 || channels <= 0) return std::nullopt;
    Format format = openInput(path);
    if (!format) return std::nullopt;
    const AVCodec* codec = nullptr;
    const int index = ff().av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (index < 0 || !codec) return std::nullopt;

    std::unique_ptr<AVCodecContext, CodecFree> decoder(ff().avcodec_alloc_context3(codec));
    if (!decoder || ff().avcodec_parameters_to_context(decoder.get(), format->streams[index]->codecpar) < 0 ||
        ff().avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return std::nullopt;

    AVChannelLayout inLayout{};
    if (decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        ff().av_channel_layout_default(&inLayout, decoder->ch_layout.nb_channels);
    else
        ff().av_channel_layout_copy(&inLayout, &decoder->ch_layout);
    AVChannelLayout outLayout{};
    ff().av_channel_layout_default(&outLayout, channels);
    SwrContext* rawSwr = nullptr;
    const int made = ff().swr_alloc_set_opts2(&rawSwr, &outLayout, AV_SAMPLE_FMT_S16, rate, &inLayout,
                                         decoder->sample_fmt, decoder->sample_rate, 0, nullptr);
    ff().av_channel_layout_uninit(&inLayout);
    ff().av_channel_layout_uninit(&outLayout);
    std::unique_ptr<SwrContext, SwrFree> resampler(rawSwr);
    if (made < 0 || ff().swr_init(resampler.get()) < 0) return std::nullopt;

    Pcm pcm;
    pcm.rate = rate;
    pcm.channels = channels;
    // A null frame drains what the resampler still holds.
    auto convert = [&](const AVFrame* frame) {
        const int in = frame ? frame->nb_samples : 0;
        const int room = ff().swr_get_out_samples(resampler.get(), in);
        if (room <= 0) return;
        const std::size_t before = pcm.samples.size();
        pcm.samples.resize(before + static_cast<std::size_t>(room * channels));
        auto* out = reinterpret_cast<std::uint8_t*>(pcm.samples.data() + before);
        const int got = ff().swr_convert(resampler.get(), &out, room,
                                    frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr, in);
        pcm.samples.resize(before + static_cast<std::size_t>(std::max(got, 0) * channels));
    };

    std::unique_ptr<AVFrame, FrameFree> frame(ff().av_frame_alloc());
    std::unique_ptr<AVPacket, PacketFree> packet(ff().av_packet_alloc());
    if (!frame || !packet) return std::nullopt;
    auto receive = [&] {
        while (ff().avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
            convert(frame.get());
            ff().av_frame_unref(frame.get());
        }
    };
    // A damaged packet is skipped: the rest of the sound is still worth having.
    while (ff().av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == index && ff().avcodec_send_packet(decoder.get(), packet.get()) >= 0) receive();
        ff().av_packet_unref(packet.get());
    }
    ff().avcodec_send_packet(decoder.get(), nullptr);
    receive();
    convert(nullptr);
    if (pcm.samples.empty()) return std::nullopt;
    return pcm;
}

}  // namespace eng::sdl

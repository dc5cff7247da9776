// FFmpeg's decoding functions, opened on first use rather than linked: the
// game needs them only for the few sounds SDL_mixer cannot read, and
// linking them costs every start-up a third of its time in the dynamic
// loader.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace eng::sdl {

struct Ffmpeg {
#define TOVRIN_FFMPEG_FUNCTIONS(X)                                                                     \
    X(av_channel_layout_copy) X(av_channel_layout_default) X(av_channel_layout_uninit)                \
    X(av_find_best_stream) X(av_frame_alloc) X(av_frame_free) X(av_frame_unref) X(av_log_set_level)   \
    X(av_packet_alloc) X(av_packet_free) X(av_packet_unref) X(av_read_frame) X(avcodec_alloc_context3) \
    X(avcodec_free_context) X(avcodec_open2) X(avcodec_parameters_to_context) X(avcodec_receive_frame) \
    X(avcodec_send_packet) X(avformat_close_input) X(avformat_find_stream_info) X(avformat_open_input) \
    X(swr_alloc_set_opts2) X(swr_convert) X(swr_free) X(swr_get_out_samples) X(swr_init)
#define TOVRIN_FFMPEG_MEMBER(name) decltype(&::name) name = nullptr;
    TOVRIN_FFMPEG_FUNCTIONS(TOVRIN_FFMPEG_MEMBER)
#undef TOVRIN_FFMPEG_MEMBER

    // The loaded functions, or null (logged once) when the libraries are
    // not on this machine: the sounds that need them then stay silent.
    static const Ffmpeg* get();
};

}  // namespace eng::sdl

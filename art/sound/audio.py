"""What the sound build and its check share: the format and loudness targets
of every file in res/Sound, the measures they are held to, and PCM in and out
of ffmpeg.

Signals are float arrays of shape (frames, channels) at RATE, full scale 1.0.
"""

import subprocess

import numpy as np
from scipy import signal

RATE = 44100

# Loudness targets, in LUFS. Effects sit above the music so that a click or a
# chime reads clearly over a loop; the game then scales each by its own
# volume factor.
EFFECT_LUFS = -16.0
MUSIC_LUFS = -20.0
LOUDNESS_TOLERANCE = 2.0

# No decoded file may peak above this (true peak, dBTP). The build masters a
# little lower so that the encoder's overshoot stays under it.
PEAK_LIMIT_DB = -1.0
MASTER_PEAK_DB = -1.8

# An effect is heard the moment the game plays it: no more than this before
# its first sound, where "sound" is anything above SILENCE_DB.
LEAD_SILENCE_S = 0.020
SILENCE_DB = -50.0

# Effects are short, so loudness is gated over 100 ms blocks rather than
# the 400 ms of programme loudness: a 60 ms click is then measured over the
# time it sounds instead of being diluted by the silence after it.
EFFECT_BLOCK_S = 0.1
MUSIC_BLOCK_S = 0.4

BITRATE = {"music": "128k", "effect": "96k"}


def db(x):
    return 20.0 * np.log10(np.maximum(x, 1e-12))


def gain(decibels):
    return 10.0 ** (decibels / 20.0)


def _k_weighted(x):
    """The K-weighting of loudness measurement (a high shelf for the head,
    then a high pass), designed for RATE from its analogue prototype."""
    k = np.tan(np.pi * 1681.974 / RATE)
    vh, vb, q = 10 ** (3.99984 / 20), 10 ** (3.99984 / 40), 0.7071752
    a0 = 1 + k / q + k * k
    shelf_b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    shelf_a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    k = np.tan(np.pi * 38.13547 / RATE)
    q = 0.5003270
    a0 = 1 + k / q + k * k
    hp_b = [1.0, -2.0, 1.0]
    hp_a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return signal.lfilter(hp_b, hp_a, signal.lfilter(shelf_b, shelf_a, x, axis=0), axis=0)


def loudness(x, block_s):
    """Gated loudness in LUFS: K-weighted power over overlapping blocks,
    with the absolute (-70 LUFS) and relative (-10 LU) gates. A mono signal
    counts as played on both speakers, which is how the game plays it. A
    signal shorter than one block is measured as a single block."""
    y = _k_weighted(x)
    power = (y * y).sum(axis=1) * (2.0 if x.shape[1] == 1 else 1.0)
    size = min(len(power), max(1, round(block_s * RATE)))
    hop = max(1, size // 4)
    cumulative = np.concatenate([[0.0], np.cumsum(power)])
    starts = np.arange(0, len(power) - size + 1, hop)
    blocks = (cumulative[starts + size] - cumulative[starts]) / size
    blocks = blocks[-0.691 + 10 * np.log10(np.maximum(blocks, 1e-20)) > -70.0]
    if len(blocks) == 0:
        return -np.inf
    relative = -0.691 + 10 * np.log10(blocks.mean()) - 10.0
    blocks = blocks[-0.691 + 10 * np.log10(blocks) > relative]
    return -0.691 + 10 * np.log10(blocks.mean())


def true_peaks(x):
    """Each frame's peak over all channels and between the samples, as a
    DAC rebuilds the wave: the signal four times oversampled."""
    up = np.abs(signal.resample_poly(x, 4, 1, axis=0)).max(axis=1)
    return up.reshape(-1, 4).max(axis=1)


def true_peak_db(x):
    return float(db(true_peaks(x).max()))


def leading_silence_s(x):
    loud = np.flatnonzero(np.abs(x).max(axis=1) > gain(SILENCE_DB))
    return (loud[0] if len(loud) else len(x)) / RATE


def encode(x, path):
    """Writes an effect or a track: MP3 through LAME, or AAC in an MP4
    container for .m4a. -bitexact keeps the bytes the same from run to run,
    so that an unchanged sound shows no change in git."""
    kind = "music" if x.shape[1] == 2 else "effect"
    codec = ["-c:a", "aac"] if str(path).endswith(".m4a") else ["-c:a", "libmp3lame"]
    subprocess.run(
        ["ffmpeg", "-v", "error", "-y", "-f", "f32le", "-ar", str(RATE), "-ac", str(x.shape[1]), "-i", "-",
         *codec, "-b:a", BITRATE[kind], "-map_metadata", "-1", "-bitexact", str(path)],
        input=np.ascontiguousarray(x, dtype="<f4").tobytes(), check=True)


def decode(path):
    """Decodes a file as the game's decoder does, encoder delay removed."""
    channels = probe(path)["channels"]
    raw = subprocess.run(
        ["ffmpeg", "-v", "error", "-i", str(path), "-f", "f32le", "-ar", str(RATE), "-ac", str(channels), "-"],
        capture_output=True, check=True).stdout
    return np.frombuffer(raw, dtype="<f4").reshape(-1, channels).astype(np.float64)


def probe(path):
    """The container and the first audio stream's codec and layout."""
    out = subprocess.run(
        ["ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries",
         "format=format_name:stream=codec_name,channels,sample_rate,bit_rate",
         "-of", "default=noprint_wrappers=1", str(path)],
        capture_output=True, text=True, check=True).stdout
    fields = dict(line.split("=", 1) for line in out.split())
    return {"format": fields["format_name"], "codec": fields["codec_name"],
            "channels": int(fields["channels"]), "rate": int(fields["sample_rate"])}


PULSE_HOP_S = 0.01


def onset_strength(x):
    """How much new sound starts in each 10 ms step: the rise of the
    log spectrum from one step to the next, summed over frequency and with
    its slow swell taken away, so that what is left are the attacks."""
    mono = x.mean(axis=1) if x.ndim == 2 else x
    hop, size = round(PULSE_HOP_S * RATE), 2048
    count = max(0, (len(mono) - size) // hop)
    frames = np.lib.stride_tricks.as_strided(mono, (count, size), (mono.strides[0] * hop, mono.strides[0]))
    spectrum = np.log1p(1000 * np.abs(np.fft.rfft(frames * np.hanning(size), axis=1)))
    flux = np.maximum(0.0, np.diff(spectrum, axis=0)).sum(axis=1)
    swell = np.convolve(flux, np.ones(50) / 50, mode="same")
    return np.maximum(0.0, flux - swell)


def pulse(x, shortest_s=0.25, longest_s=1.6):
    """How strongly the attacks of x recur at one steady period, a beat
    a listener would tap along to: the highest peak of the attacks'
    autocorrelation (1 at no lag) between the two periods, and its period.
    The music is a loop, so it is taken as circular."""
    env = onset_strength(x)
    env = env - env.mean()
    spectrum = np.fft.rfft(env)
    ac = np.fft.irfft(spectrum * np.conj(spectrum), len(env))
    ac = ac / ac[0]
    lo, hi = round(shortest_s / PULSE_HOP_S), round(longest_s / PULSE_HOP_S)
    k = lo + int(np.argmax(ac[lo:hi]))
    return float(ac[k]), k * PULSE_HOP_S

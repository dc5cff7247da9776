"""Remakes res/Sound: renders the scores, synthesises the effects, masters
each to its loudness target and encodes it.

    build.py [FILE ...]    every sound, or only the named files (yes.mp3 ...)
"""

import sys
import zlib
from pathlib import Path

import numpy as np
from scipy import ndimage

import audio
import effects
import music
import scores

OUT = Path(__file__).resolve().parents[2] / "res" / "Sound"

MUSIC = {track.name + ".mp3": track for track in scores.TRACKS.values()}
SOUNDS = sorted([*MUSIC, *effects.EFFECTS])
LOOPS = {name for name, track in MUSIC.items() if track.loop}


def limit(x, ceiling, wrap):
    """Holds the true peak at ceiling with a gain that dips smoothly
    around each peak (over 3 ms) and is 1 elsewhere. A loop is treated as
    circular, so the gain at its end matches the gain at its start."""
    width = round(0.003 * audio.RATE)
    mode = "wrap" if wrap else "nearest"
    needed = np.minimum(1.0, ceiling / np.maximum(audio.true_peaks(x), 1e-12))
    # Take the lowest gain needed within `width` of each sample, then
    # average over half that: the average only sees values at most as high
    # as each sample needs, so no peak slips through.
    held = ndimage.minimum_filter1d(needed, 2 * width + 1, mode=mode)
    return x * ndimage.uniform_filter1d(held, width + 1, mode=mode)[:, None]


def master(x, target, block_s, ceiling, wrap):
    """Brings x to the target loudness with its true peak under the ceiling
    (dBTP), limiting only the few peaks that stand in the way."""
    for _ in range(6):
        x = x * audio.gain(target - audio.loudness(x, block_s))
        if audio.true_peak_db(x) <= ceiling:
            return x
        x = limit(x, audio.gain(ceiling - 0.2), wrap)
    return x * audio.gain(min(0.0, ceiling - audio.true_peak_db(x)))


def trim(x):
    """Cuts what is inaudible before and after an effect (x peaks at 1), so
    it sounds the moment the game plays it and holds no dead tail."""
    level = np.abs(x).max(axis=1)
    first = np.flatnonzero(level > audio.gain(audio.SILENCE_DB - 10))[0]
    last = np.flatnonzero(level > audio.gain(-70.0))[-1] + 1
    x = x[first:last].copy()
    fade = min(len(x), round(0.005 * audio.RATE))
    x[len(x) - fade:] *= np.linspace(1.0, 0.0, fade)[:, None]
    return x


def source(name):
    """The sound before mastering, and how it is mastered."""
    if name in MUSIC:
        return music.render(MUSIC[name]), audio.MUSIC_LUFS, audio.MUSIC_BLOCK_S
    rng = np.random.default_rng(zlib.crc32(name.encode()))
    x = effects.EFFECTS[name](rng)[:, None]
    return trim(x / np.abs(x).max()), audio.EFFECT_LUFS, audio.EFFECT_BLOCK_S


def make(name):
    """Masters and encodes one sound. The encoder shifts a sound a little:
    it loses a fraction of a dB of loudness, and a sharp transient can come
    out higher than it went in. So the decoded file is measured and, when it
    misses, mastered again with the aim and the ceiling moved by the miss."""
    x, target, block_s = source(name)
    aim, ceiling = target, audio.MASTER_PEAK_DB
    for _ in range(4):
        mastered = master(x, aim, block_s, ceiling, wrap=name in LOOPS)
        audio.encode(mastered, OUT / name)
        decoded = audio.decode(OUT / name)
        over = audio.true_peak_db(decoded) - (audio.PEAK_LIMIT_DB - 0.1)
        short = target - audio.loudness(decoded, block_s)
        if over <= 0 and abs(short) <= 0.2:
            break
        ceiling -= max(0.0, over)
        aim += short
    return mastered


def main(names):
    unknown = sorted(set(names) - set(SOUNDS))
    if unknown:
        sys.exit(f"no such sound: {' '.join(unknown)} (the sounds are: {' '.join(SOUNDS)})")
    OUT.mkdir(parents=True, exist_ok=True)
    # One at a time: FluidSynth and the encoder each take a core, and the
    # machine is shared with compiles.
    for name in names or SOUNDS:
        x = make(name)
        print(f"{name:28} {len(x) / audio.RATE:6.2f} s")


if __name__ == "__main__":
    main(sys.argv[1:])

"""Checks every file in res/Sound as the game will meet it: decoded by
ffmpeg to PCM, then held to the targets in audio.py.

    check.py [--spectrograms DIR]   also draw each sound's spectrogram (sox)

Prints a line per file and a closing count; exits non-zero on any failure.
"""

import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np
from scipy.io import wavfile

import audio
from build import LOOPS, MUSIC, OUT, SOUNDS

SIZE_LIMIT = 6 * 1024 * 1024
# Music under a game of timing keeps no beat of its own: the rhythm game's
# partner kneads in a loop the music cannot follow, and a beat in the
# music would lead the player's taps astray (see audio.pulse; a drum
# pattern scores above 0.5, the room's calm music about 0.3).
UNPULSED = {"bgm_game1.mp3": 0.2}


def container_faults(path, info):
    head = path.read_bytes()[:12]
    if path.suffix == ".mp3":
        framed = head[:3] == b"ID3" or (head[0] == 0xFF and head[1] & 0xE0 == 0xE0)
        if not framed or info["format"] != "mp3" or info["codec"] != "mp3":
            return [f"not MP3 ({info['format']}/{info['codec']})"]
    elif head[4:8] != b"ftyp" or "mp4" not in info["format"] or info["codec"] != "aac":
        return [f"not AAC in MP4 ({info['format']}/{info['codec']})"]
    return []


def seam_step(x):
    """How far the last sample of a loop is from its first, against the
    largest steps inside the music: a click at the seam stands out."""
    step = np.abs(x[0] - x[-1]).max()
    typical = np.percentile(np.abs(np.diff(x, axis=0)).max(axis=1), 99.9)
    return step, typical


def check(name):
    """The measured values and the list of faults of one file."""
    path = OUT / name
    if not path.is_file():
        return {}, ["missing"]
    try:
        info = audio.probe(path)
        x = audio.decode(path)
    except (subprocess.CalledProcessError, KeyError, ValueError):
        return {}, ["does not decode"]
    faults = container_faults(path, info)
    is_music = name in MUSIC
    if info["rate"] != audio.RATE:
        faults.append(f"{info['rate']} Hz")
    if is_music and info["channels"] != 2:
        faults.append("music not stereo")
    if len(x) == 0 or np.abs(x).max() < audio.gain(audio.SILENCE_DB):
        return {}, faults + ["silent"]
    target, block = (audio.MUSIC_LUFS, audio.MUSIC_BLOCK_S) if is_music else (audio.EFFECT_LUFS, audio.EFFECT_BLOCK_S)
    m = {"seconds": len(x) / audio.RATE, "lufs": audio.loudness(x, block), "peak": audio.true_peak_db(x),
         "lead": audio.leading_silence_s(x)}
    if abs(m["lufs"] - target) > audio.LOUDNESS_TOLERANCE:
        faults.append(f"loudness {m['lufs']:.1f} LUFS, target {target:.0f}")
    if m["peak"] > audio.PEAK_LIMIT_DB:
        faults.append(f"true peak {m['peak']:.2f} dBTP")
    if not is_music and m["lead"] > audio.LEAD_SILENCE_S:
        faults.append(f"{m['lead'] * 1000:.0f} ms of silence before it sounds")
    if name in UNPULSED:
        m["pulse"], period = audio.pulse(x)
        if m["pulse"] > UNPULSED[name]:
            faults.append(f"a beat every {period:.2f} s (pulse {m['pulse']:.2f}, at most {UNPULSED[name]:.2f})")
    if name in LOOPS:
        # The decoder must give back exactly the loop, or the game hears a
        # gap (encoder padding) or a jump (a lost piece) at every seam.
        expected = round(MUSIC[name].seconds * audio.RATE)
        if abs(len(x) - expected) > 1:
            faults.append(f"{len(x)} frames decoded, the loop is {expected}")
        step, typical = seam_step(x)
        m["seam"] = step
        if step > typical:
            faults.append(f"a step of {step:.4f} at the seam (99.9% of steps are under {typical:.4f})")
    return m, faults


def spectrogram(name, folder):
    x = audio.decode(OUT / name)
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        wavfile.write(wav.name, audio.RATE, x.astype(np.float32))
        subprocess.run(["sox", wav.name, "-n", "remix", "-", "spectrogram", "-t", name,
                        "-o", str(Path(folder) / (Path(name).stem + ".png"))], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--spectrograms", metavar="DIR")
    args = parser.parse_args()
    passed = failed = 0
    extra = sorted(p.name for p in OUT.glob("*") if p.name not in SOUNDS) if OUT.is_dir() else []
    for name in SOUNDS:
        m, faults = check(name)
        figures = (f"{m['seconds']:6.2f} s {m['lufs']:6.1f} LUFS {m['peak']:6.2f} dBTP "
                   f"{m['lead'] * 1000:4.0f} ms lead" if m else "")
        if "seam" in m:
            figures += f"  seam step {m['seam']:.4f}"
        if "pulse" in m:
            figures += f"  pulse {m['pulse']:.2f}"
        print(f"{'ok  ' if not faults else 'FAIL'} {name:26} {figures}  {'; '.join(faults)}".rstrip())
        passed, failed = (passed + 1, failed) if not faults else (passed, failed + 1)
        if args.spectrograms and m:
            Path(args.spectrograms).mkdir(parents=True, exist_ok=True)
            spectrogram(name, args.spectrograms)
    size = sum(p.stat().st_size for p in OUT.glob("*")) if OUT.is_dir() else 0
    for fault, bad in ((f"files that no recipe makes: {' '.join(extra)}", extra),
                       (f"res/Sound holds {size / 1e6:.2f} MB, over {SIZE_LIMIT / 1e6:.1f}", size > SIZE_LIMIT)):
        if bad:
            print("FAIL " + fault)
            failed += 1
    print(f"res/Sound: {size / 1e6:.2f} MB")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

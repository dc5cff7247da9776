"""Turns a score (see scores.py) into audio: a standard MIDI file played by
FluidSynth through the General MIDI sound font.

Notation, one string per part, read left to right:
  D5:2      a note and its length in beats; the length carries over to the
            following notes until another is given
  D3+A3:4   a chord
  r:1       a rest
  ^D5 _D5   a note played harder / softer than the part's velocity
  wood      on the drum channel, a name from DRUMS
  |         a bar line; it must fall on a bar, which catches a slip of the
            pen before it becomes a lopsided loop (a note may be held across
            bar lines, and a long note may stand for several bars)
"""

import os
import re
import subprocess
import tempfile
from dataclasses import dataclass

import mido
import numpy as np

from audio import RATE

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 480
DRUM_CHANNEL = 9

# General MIDI programs, counted from 0 as they go into the file.
CELESTA, GLOCKENSPIEL, MUSIC_BOX, TUBULAR_BELLS = 8, 9, 10, 14
STRINGS, SLOW_STRINGS = 48, 49
FLUTE, PAN_FLUTE, SHAKUHACHI = 73, 75, 77
WARM_PAD = 89
SHAMISEN, KOTO, KALIMBA = 106, 107, 108
TINKER_BELL, TAIKO = 112, 116

# The drum channel's General MIDI keys that the scores use.
DRUMS = {"clap": 39, "stick": 37, "tamb": 54, "hiwood": 76, "lowood": 77, "claves": 75,
         "shaker": 70, "tri": 81, "crash": 49}

_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCENT = {"^": 18, "_": -18, "": 0}


@dataclass
class Part:
    name: str
    program: int | None  # None for the drum channel
    notes: str
    velocity: int = 80
    volume: int = 100  # channel volume, CC 7
    pan: int = 64  # CC 10, 0 left to 127 right
    reverb: int = 40  # reverb send, CC 91
    humanize: float = 1.0  # scale of the small timing and velocity drift


@dataclass
class Track:
    name: str
    tempo: float  # beats per minute
    meter: int  # beats per bar
    parts: list[Part]
    loop: bool  # a loop wraps its tail onto its start; a one-shot ends in silence
    tail_s: float = 6.0  # rendered past the last bar for the reverb to ring out
    seed: int = 0

    @property
    def seconds(self):
        return self.beats() * 60.0 / self.tempo

    def beats(self):
        return max(parse(p, self.meter)[1] for p in self.parts)


def midi_pitch(name):
    """'A4' -> 69, 'C#5' -> 73, 'Bb3' -> 58; a drum name -> its key."""
    if name in DRUMS:
        return DRUMS[name]
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", name)
    if not m:
        raise ValueError(f"not a pitch: {name!r}")
    step, accidental, octave = m.groups()
    return 12 * (int(octave) + 1) + _STEPS[step] + {"#": 1, "b": -1, "": 0}[accidental]


def parse(part, meter):
    """A part's notes as (start beat, length in beats, [pitches], velocity),
    and the part's length in beats."""
    events, beat, length = [], 0.0, 1.0
    for token in part.notes.split():
        if token == "|":
            if abs(beat / meter - round(beat / meter)) > 1e-6:
                raise ValueError(f"{part.name}: a bar line at beat {beat}, inside bar {int(beat // meter) + 1}")
            continue
        m = re.fullmatch(r"([\^_]?)([^:]+)(?::([\d.]+))?", token)
        if not m:
            raise ValueError(f"{part.name} at beat {beat}: bad token {token!r}")
        accent, body, given = m.groups()
        length = float(given) if given else length
        if body != "r":
            pitches = [midi_pitch(p) for p in body.split("+")]
            events.append((beat, length, pitches, part.velocity + _ACCENT[accent]))
        beat += length
    if abs(beat / meter - round(beat / meter)) > 1e-6:
        raise ValueError(f"{part.name} ends at beat {beat}, inside a bar")
    return events, beat


def write_midi(track, path):
    """One MIDI track per part, plus a conductor track whose last event sits
    at the end of the tail so that the renderer keeps going until the reverb
    has died away."""
    rng = np.random.default_rng(track.seed)
    song = mido.MidiFile(ticks_per_beat=TICKS)
    total_beats = track.seconds * track.tempo / 60.0 + track.tail_s * track.tempo / 60.0
    conductor = mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=round(60e6 / track.tempo))])
    song.tracks.append(conductor)
    melodic = iter(c for c in range(16) if c != DRUM_CHANNEL)
    for part in track.parts:
        channel = DRUM_CHANNEL if part.program is None else next(melodic)
        timed = [(0, mido.Message("control_change", channel=channel, control=c, value=v))
                 for c, v in ((7, part.volume), (10, part.pan), (91, part.reverb), (93, 0))]
        if part.program is not None:
            timed.append((0, mido.Message("program_change", channel=channel, program=part.program)))
        for start, length, pitches, velocity in parse(part, track.meter)[0]:
            # A player's hands are not a clock: notes drift by a few
            # milliseconds and a few steps of velocity.
            on = max(0, round((start + rng.normal(0, 0.012 * part.humanize)) * TICKS))
            off = max(on + 1, round((start + length) * TICKS) - 10)
            for pitch in pitches:
                v = int(np.clip(velocity + rng.normal(0, 4 * part.humanize), 1, 127))
                timed.append((on, mido.Message("note_on", channel=channel, note=pitch, velocity=v)))
                timed.append((off, mido.Message("note_off", channel=channel, note=pitch, velocity=0)))
        song.tracks.append(_delta_track(timed))
    conductor.append(mido.Message("control_change", channel=0, control=91, value=track.parts[0].reverb,
                                  time=round(total_beats * TICKS)))
    song.save(path)


def _delta_track(timed):
    # Note-offs sort before note-ons at the same tick, so a repeated pitch
    # is struck again rather than cut off.
    timed.sort(key=lambda e: (e[0], e[1].type == "note_on"))
    out, now = mido.MidiTrack(), 0
    for tick, message in timed:
        out.append(message.copy(time=tick - now))
        now = tick
    return out


def render_midi(path):
    """Plays a MIDI file through FluidSynth into float samples (stereo).
    Float output cannot clip, so the synth's gain is left moderate and the
    level is set in mastering. The synth's own chorus is off: it smears the
    plucked instruments."""
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "out.raw")
        subprocess.run(["fluidsynth", "-n", "-i", "-q", "-C", "0", "-R", "1", "-g", "0.4", "-r", str(RATE),
                        "-O", "float", "-T", "raw", "-F", raw, SOUND_FONT, path],
                       check=True, stdout=subprocess.DEVNULL)
        return np.fromfile(raw, dtype="<f4").reshape(-1, 2).astype(np.float64)


def render(track):
    """A track's audio. A loop comes back exactly one loop long with what
    rings past its end laid over its start, as it would sound coming round
    again, so that the seam has neither a click nor a drop in the reverb.
    A one-shot keeps its tail and fades the last of it to silence."""
    with tempfile.TemporaryDirectory() as tmp:
        mid = os.path.join(tmp, track.name + ".mid")
        write_midi(track, mid)
        x = render_midi(mid)
    length = round(track.seconds * RATE)
    if track.loop:
        looped = x[:length].copy()
        tail = x[length:length * 2]
        looped[:len(tail)] += tail
        return looped
    end = np.flatnonzero(np.abs(x).max(axis=1) > 1e-4)[-1] + 1
    x = x[:end]
    fade = min(len(x), round(0.5 * RATE))
    x[-fade:] *= np.linspace(1.0, 0.0, fade)[:, None] ** 2
    return x

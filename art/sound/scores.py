"""The game's four pieces of music, as scores (notation in music.py).

All of them keep to the yo scale, the five-note scale of Japanese folk song
(on D: D E G A B; on G: G A C D E), so that koto and shakuhachi sound at
home; only the fanfare's last chord reaches outside it, for brightness.
"""

import numpy as np

from music import (CELESTA, FLUTE, KALIMBA, KOTO, PAN_FLUTE, SHAKUHACHI, SHAMISEN, SLOW_STRINGS, STRINGS,
                   TAIKO, TINKER_BELL, WARM_PAD, Part, Track)


def arpeggio(chords, pattern):
    """Plays each chord (a bar, lowest note first) through a rhythm of
    'index:beats' steps, the way a koto player rolls a chord across the
    strings. Several patterns can be given, one per chord, as a list."""
    patterns = pattern if isinstance(pattern, list) else [pattern] * len(chords)
    bars = []
    for chord, steps in zip(chords, patterns):
        notes = chord.split()
        tokens = []
        for step in steps.split():
            index, _, beats = step.partition(":")
            tokens.append(notes[int(index)] + (":" + beats if beats else ""))
        bars.append(" ".join(tokens))
    return " | ".join(bars) + " |"


def repeat(notes, times):
    return " ".join([notes] * times)


def rests(bars):
    return repeat("r:4 |", bars)


# --- Title: a moonlit night, koto rolling under a shakuhachi song. ---------
# 20 bars at 66 bpm, 73 s. The last bar rests on A, which leads back to the
# D that opens the loop.

_TITLE_CHORDS = ("D D G G Em Em A A "  # the koto alone, then the song
                 "G A Bm Em G A D D "  # the song climbs and comes home
                 "G Em A A").split()  # a short coda that turns back to D
_KOTO_VOICING = {"D": "D3 A3 D4 E4", "G": "G3 D4 A4 B4", "Em": "E3 B3 D4 G4", "A": "A3 E4 A4 B4",
                 "Bm": "B3 D4 A4 B4"}
_STRING_VOICING = {"D": "D3+A3+E4", "G": "G2+D3+B3", "Em": "E3+B3+G4", "A": "A2+E3+B3", "Bm": "B2+D3+A3"}
_ROLL = "0:.5 1 2 3:1 2:.5 1:1"  # up the chord and back, unhurried
_FLOW = "0:.5 1 2 3 2 1 2 3"  # even eighths when the song climbs

TITLE = Track(
    name="bgm_title", tempo=66, meter=4, loop=True, seed=1,
    parts=[
        Part("koto", KOTO, velocity=72, volume=100, pan=50, reverb=60, notes=arpeggio(
            [_KOTO_VOICING[c] for c in _TITLE_CHORDS],
            ["0:.25 1 2 3:3.25"] + [_ROLL] * 7 + [_FLOW] * 8 + [_ROLL] * 3 + ["0:1 1 2 3"])),
        Part("strings", SLOW_STRINGS, velocity=48, volume=72, pan=64, reverb=70, humanize=0.3,
             notes=" ".join(_STRING_VOICING[c] + ":4 |" for c in _TITLE_CHORDS)),
        Part("shakuhachi", SHAKUHACHI, velocity=76, volume=80, pan=72, reverb=75, notes="""
            r:4 | r:4 | r:4 | r:2 A4:1 B4 |
            D5:3 B4:1 | A4:2 G4:1 E4 | A4:4 | r:2 B4:1 D5 |
            E5:3 D5:1 | B4:2 A4:1 B4 | D5:4 | r:1 E5:1 D5 B4 |
            A4:2 B4:1 D5 | E5:2 G5:1 E5 | D5:4 | r:4 |
            B4:3 A4:1 | G4:2 E4:1 G4 | A4:4 | r:4 |"""),
        # The pan flute answers the song where it breathes.
        Part("pan flute", PAN_FLUTE, velocity=58, volume=80, pan=40, reverb=80, notes="""
            r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | r:4 |
            r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | r:1 E5:1 D5 B4 |
            r:4 | r:4 | r:4 | r:2 E5:1 D5 |"""),
        # A few high glints, the moon on the paper screens.
        Part("celesta", CELESTA, velocity=46, volume=90, pan=90, reverb=90, notes="""
            r:4 | r:4 | r:4 | r:3 D6:1 | r:4 | r:4 | r:4 | r:2 B5:.5 D6 E6:1 |
            r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | r:3 A6:1 |
            r:4 | r:4 | r:4 | r:4 |"""),
    ])


# --- Game: company for an hour of thinking. ----------------------------------
# 28 bars at 60 bpm, 112 s: a warm pad changing every 16 s, a koto that
# speaks a few notes and leaves long silences, a kalimba's drops of water.
# Nothing swells, so no moment draws the ear away from the room.

_GAME_CHORDS = ["G2+D3+A3", "C3+G3+D4+E4", "A2+E3+G3+C4", "D3+G3+A3", "E3+D4+G4", "C3+G3+D4+E4", "D3+G3+A3"]

GAME = Track(
    name="bgm_game", tempo=60, meter=4, loop=True, seed=2,
    parts=[
        Part("pad", WARM_PAD, velocity=44, volume=78, pan=64, reverb=80, humanize=0.0,
             notes=" ".join(chord + ":16 |" for chord in _GAME_CHORDS)),
        Part("koto bass", KOTO, velocity=56, volume=90, pan=58, reverb=60, notes="""
            G2:8 r:8 | C3:8 r:8 | A2:8 r:8 | D3:8 r:8 | E3:8 r:8 | C3:8 r:8 | D3:8 r:8 |"""),
        Part("koto", KOTO, velocity=60, volume=92, pan=48, reverb=70, notes="""
            D4:1 G4:1 A4:2 | r:4 | r:2 E4:1 D4:1 | r:4 |
            r:1 G4:1 E4:1 D4:1 | C4:3 r:1 | r:4 | r:3 G3:1 |
            A3:1 C4:1 E4:2 | r:4 | G4:1 E4:1 D4:2 | r:4 |
            r:2 D4:1 G4:1 | A4:4 | r:4 | r:2 C5:1 A4:1 |
            G4:2 E4:2 | r:4 | r:1 D4:1 E4:1 G4:1 | A4:3 r:1 |
            r:4 | E4:1 D4:1 C4:2 | r:4 | r:4 |
            D4:1 A3:1 D4:1 E4:1 | r:4 | G4:2 A4:2 | r:4 |"""),
        Part("kalimba", KALIMBA, velocity=50, volume=100, pan=84, reverb=85, notes="""
            r:4 | r:2 D5:1 G5:1 | r:4 | r:4 |
            r:4 | r:4 | E5:1 G5:1 r:2 | r:4 |
            r:4 | r:2 C5:1 E5:1 | r:4 | r:4 |
            r:4 | r:4 | r:2 A5:1 G5:1 | r:4 |
            r:4 | r:2 E5:1 D5:1 | r:4 | r:4 |
            r:4 | r:4 | r:1 G5:1 E5:1 C5:1 | r:4 |
            r:4 | r:2 A4:1 D5:1 | r:4 | r:4 |"""),
    ])


# --- Mini-game: a festival night without a beat. ---------------------------
# 12 bars of 4 s (written at 60 bpm, so a beat is a second), 48 s. The
# mini-games' partners keep loops of their own (the rhythm game's rabbit
# kneads for 2.4 s, or 1.5 s, and now and then pauses), so the music keeps
# none: no drum pattern, no riff on the beat. It stays lively by its
# texture: the koto throws up quick rolls at uneven moments, the shamisen
# answers with flourishes, the flute sings in free time over soft strings,
# bells glint, and the taiko only swells in soft rolls at the ends of the
# phrases. `audio.pulse` measures what is left of a beat; the check holds
# it low.

_NIGHT_CHORDS = "D D G D D Em G A Em G A D".split()
_ROLL_TONES = {"D": "D4 E4 A4 D5 E5 A5", "G": "D4 G4 A4 B4 D5 G5", "A": "E4 A4 B4 D5 E5 A5",
               "Em": "E4 G4 B4 D5 E5 G5"}
_PAD = {"D": "D3+A3+E4", "G": "G2+D3+B3", "A": "A2+E3+B3", "Em": "E3+B3+G4"}
_BELLS = {"D": "A5 D6 E6", "G": "B5 D6 G6", "A": "A5 B5 E6", "Em": "G5 B5 E6"}


def _hundredths(length):
    return f"{length / 100:g}"


def scattered(chords, seed, figure, gaps):
    """One bar per chord, each filled with figures (a list of (pitch,
    length in hundredths of a beat) from `figure(rng, chord)`) started
    after uneven rests drawn from `gaps`, so that no two bars, and no two
    figures in a bar, start on one grid. Seeded: the same notes each time."""
    rng = np.random.default_rng(seed)
    bars = []
    for chord in chords:
        tokens, t, end = [], 0, 400
        while True:
            gap = int(rng.choice(gaps))
            notes = figure(rng, chord)
            span = sum(n for _, n in notes)
            if t + gap + span > end:
                break
            tokens.append(f"r:{_hundredths(gap)}")
            tokens += [f"{p}:{_hundredths(n)}" for p, n in notes]
            t += gap + span
        if end > t:
            tokens.append(f"r:{_hundredths(end - t)}")
        bars.append(" ".join(tokens) + " |")
    return " ".join(bars)


def _koto_roll(rng, chord):
    """A quick roll up (or down) the chord, its last note left to ring."""
    tones = _ROLL_TONES[chord].split()
    n = int(rng.integers(3, 7))
    start = int(rng.integers(0, len(tones) - 2))
    picked = [tones[(start + k) % len(tones)] for k in range(n)]
    if rng.random() < 0.35:
        picked.reverse()
    step = int(rng.choice([9, 11, 13]))
    return [(p, step) for p in picked[:-1]] + [(picked[-1], int(rng.choice([35, 50, 70])))]


def _shamisen_flourish(rng, chord):
    """A plucked turn round a chord tone: a few quick notes, one held."""
    tones = _ROLL_TONES[chord].split()[1:5]
    k = int(rng.integers(0, len(tones) - 1))
    a, b = tones[k], tones[k + 1]
    fast = int(rng.choice([10, 12]))
    return [(b, fast), (a, fast), (b, fast), (tones[max(0, k - 1)], int(rng.choice([60, 90])))]


def _bell(rng, chord):
    return [(str(rng.choice(_BELLS[chord].split())), int(rng.choice([80, 120])))]


# Soft taiko rolls that swell and fade at the end of each four-bar phrase.
_SWELL = "r:2.3 " + " ".join(["_D2:.1"] * 6 + ["D2:.1"] * 4 + ["_D2:.1"] * 4 + ["_D2:.3"]) + " |"

GAME1 = Track(
    name="bgm_game1", tempo=60, meter=4, loop=True, seed=3, tail_s=5.0,
    parts=[
        Part("strings", SLOW_STRINGS, velocity=50, volume=80, pan=64, reverb=70, humanize=0.0,
             notes=" ".join(_PAD[c] + ":4 |" for c in _NIGHT_CHORDS)),
        Part("koto", KOTO, velocity=70, volume=105, pan=40, reverb=55, humanize=0.5,
             notes=scattered(_NIGHT_CHORDS, 31, _koto_roll, [11, 19, 31, 47, 67])),
        Part("shamisen", SHAMISEN, velocity=74, volume=100, pan=86, reverb=40, humanize=0.5,
             notes=rests(2) + " " + scattered(_NIGHT_CHORDS[2:], 32, _shamisen_flourish, [60, 90, 130, 170])),
        Part("flute", FLUTE, velocity=80, volume=82, pan=70, reverb=60, humanize=0.5, notes="""
            r:4 | r:1.5 A5:.75 B5:.35 D6:1.4 | E6:1.2 D6:.3 B5:.5 A5:2 | r:.6 G5:.4 A5:.3 B5:.7 A5:2 |
            D6:1.7 E6:.3 D6:.35 B5:1.65 | A5:.55 B5:.45 G5:1 E5:2 | r:.8 D5:.4 E5:.4 G5:.9 A5:1.5 |
            B5:.35 A5:.35 G5:.3 A5:3 | r:1.2 E6:.5 G6:.3 E6:.5 D6:1.5 | B5:.7 D6:.3 B5:.4 A5:.6 G5:2 |
            A5:.9 B5:.3 D6:.4 E6:2.4 | D6:.6 B5:.4 A5:1 r:2 |"""),
        Part("bells", CELESTA, velocity=44, volume=90, pan=100, reverb=85, humanize=0.5,
             notes=scattered(_NIGHT_CHORDS, 33, _bell, [110, 170, 250, 330])),
        Part("taiko", TAIKO, velocity=62, volume=70, pan=64, reverb=60, humanize=0.4,
             notes=" ".join([rests(3), _SWELL] * 3)),
    ])


# --- Stage clear: a fanfare that ends. ---------------------------------------
# A koto sweeps up the scale, the flute calls over IV and V, and everything
# lands together on a bright D major chord with one last taiko stroke.

STAGE_CLEAR = Track(
    name="stageclear", tempo=100, meter=4, loop=False, seed=4, tail_s=2.5,
    parts=[
        Part("koto", KOTO, velocity=88, volume=120, pan=50, reverb=50, humanize=0.3, notes="""
            D4:.25 E4 G4 A4 B4 D5 E5 G5 A5 B5 D6:.5 r:1 |
            G3+D4+B4:2 A3+E4+A4:2 |
            D3:.125 A3 D4 F#4 A4:3.5 |"""),
        Part("flute", FLUTE, velocity=92, volume=80, pan=70, reverb=55, humanize=0.3, notes="""
            r:3 A5:.5 B5 | D6:1 B5:.5 D6 E6:1 D6:.5 E6 | ^D6:3 r:1 |"""),
        Part("shakuhachi", SHAKUHACHI, velocity=80, volume=88, pan=40, reverb=55, humanize=0.3, notes="""
            r:3 A4:.5 B4 | D5:1 B4:.5 D5 E5:1 D5:.5 E5 | ^D5:3 r:1 |"""),
        Part("strings", STRINGS, velocity=76, volume=92, pan=64, reverb=60, humanize=0.2, notes="""
            r:4 | G3+D4+B4:2 A3+E4+C#5:2 | D3+A3+D4+F#4+A4:3 r:1 |"""),
        Part("taiko", TAIKO, velocity=104, volume=110, pan=64, reverb=40, humanize=0.3, notes="""
            r:3 D2:.5 D2 | ^D2:1 D2:.5 D2 ^D2:1 D2:.5 D2 | ^D2:1 r:3 |"""),
        Part("bells", TINKER_BELL, velocity=70, volume=110, pan=90, reverb=70, humanize=0.3, notes="""
            r:4 | r:4 | D6+A6:3 r:1 |"""),
    ])

TRACKS = {t.name: t for t in (TITLE, GAME, GAME1, STAGE_CLEAR)}

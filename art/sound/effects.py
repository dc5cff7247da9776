"""The game's sound effects, each made from code: struck modes for wood and
metal, shaped noise for paper and cloth, FM for bells, square waves for the
arcade cabinet, and one General MIDI shamisen.

Each recipe returns a mono signal at any level; the build masters it. Every
recipe draws its randomness from the generator it is given, seeded from the
file name, so a rebuild gives the same sound.
"""

import numpy as np

import music
from audio import RATE
from dsp import (bandpass, bell, click, decay, envelope, fade_out, glide, highpass, layer, lowpass, mix, modes, noise,
                 peak1, resonate, room, scatter, square, sweep, times, tone, wobble)

EFFECTS = {}


def effect(name):
    def register(recipe):
        EFFECTS[name] = recipe
        return recipe
    return register


def note(name):
    return 440.0 * 2 ** ((music.midi_pitch(name) - 69) / 12)


# --- Buttons -------------------------------------------------------------------

@effect("yes.mp3")
def yes(rng):
    # Two quick rising notes, bright: a fifth up, "pi-pon".
    first = bell(note("E6"), 0.07, ratio=2.0, index=1.2, tau=0.05)
    second = bell(note("B6"), 0.22, ratio=2.0, index=1.5, tau=0.07)
    return room(mix(0.3, (0, 0.4 * click(rng)), (0, first), (0.055, second)), rng, wet=0.08)


@effect("no.mp3")
def no(rng):
    # Lower and falling, rounder (fewer upper partials), so it reads as
    # "back" without sounding like an error.
    first = bell(note("E5"), 0.08, ratio=1.0, index=0.6, tau=0.05)
    second = bell(note("A4"), 0.22, ratio=1.0, index=0.5, tau=0.07)
    return room(mix(0.3, (0, 0.2 * click(rng, 2500)), (0, first), (0.06, second)), rng, wet=0.08)


@effect("switching.mp3")
def switching(rng):
    # A soft whoosh as the view slides, ending in a light click as it settles.
    d = 0.2
    air = lowpass(sweep(noise(d, rng), glide(600, 2500, d), q=5.0), 5000, order=4)
    air *= envelope(d, (0, 0.35), (0.13, 1.0), (d, 0.0))
    tick = modes(0.05, [(2600, 0.008, 1.0), (4100, 0.005, 0.5)], rng)
    return mix(0.26, (0, air), (0.175, 0.8 * tick))


@effect("title_btn.mp3")
def title_btn(rng):
    # A gentle temple-garden bell: harmonic FM, a soft strike, a long ring,
    # with a quiet octave below for warmth.
    ring = bell(note("A5"), 1.3, ratio=2.0, index=1.8, tau=0.45, index_tau=0.08)
    warm = 0.35 * bell(note("A4"), 1.3, ratio=3.0, index=0.8, tau=0.35)
    return fade_out(room(ring + warm, rng, size=0.4, wet=0.15), 0.3)


@effect("vanity_btn.mp3")
def vanity_btn(rng):
    # A key of the answer panel: a wooden "pok" with a hint of pitch.
    body = modes(0.12, [(190, 0.022, 0.6), (1250, 0.012, 1.0), (2900, 0.006, 0.5)], rng)
    return room(layer(body, 0.5 * click(rng, 3000)), rng, wet=0.08)


@effect("decision3.mp3")
def decision3(rng):
    # The arcade cabinet's start button: a square-wave arpeggio up an octave.
    steps = [note(n) for n in ("C6", "E6", "G6")]
    out = mix(0.4, *[(i * 0.045, square(f, 0.05) * decay(0.05, 0.04)) for i, f in enumerate(steps)])
    last = square(note("C7") * (1 + 0.01 * np.sin(2 * np.pi * 14 * times(0.26))), 0.26) * decay(0.26, 0.1)
    return lowpass(mix(0.4, (0, out), (0.135, last)), 6000)


# --- Rewards and verdicts ----------------------------------------------------

@effect("correct.mp3")
def correct(rng):
    # A lock gives way: three bell notes climbing a major chord, the last
    # ringing longest, and a shimmer above it.
    notes = [(0.0, "D6", 0.25), (0.09, "F#6", 0.3), (0.18, "A6", 0.55), (0.27, "D7", 0.7)]
    chime = mix(1.3, *[(t, bell(note(n), 1.0, ratio=3.0, index=1.3, tau=tau)) for t, n, tau in notes])
    shimmer = scatter(1.0, 25, lambda r: 0.05 * bell(r.uniform(3500, 6000), 0.15, tau=0.04), rng,
                      density=envelope(1.0, (0, 0), (0.25, 1), (1.0, 0)))
    return fade_out(room(chime + mix(1.3, (0.2, shimmer)), rng, size=0.35), 0.25)


@effect("greate.mp3")
def greate(rng):
    # A step of a puzzle done: a rolled, bright chord of bells over a soft
    # wooden "pon", warmer and fuller than the lock's chime.
    roll = [(0.0, "G5"), (0.035, "B5"), (0.07, "D6"), (0.105, "G6")]
    chord = mix(1.5, *[(t, bell(note(n), 1.3, ratio=2.0, index=2.2, tau=0.5)) for t, n in roll])
    wood = modes(0.3, [(note("G3"), 0.08, 1.0), (note("G4"), 0.05, 0.4)], rng)
    sparkle = scatter(0.9, 30, lambda r: 0.1 * bell(r.uniform(4000, 7000), 0.12, tau=0.03), rng,
                      density=envelope(0.9, (0, 1), (0.9, 0)))
    return fade_out(room(chord + 0.6 * mix(1.5, (0, wood)) + mix(1.5, (0.1, sparkle)), rng, size=0.4), 0.3)


@effect("itemGet.mp3")
def item_get(rng):
    # Something found: a glockenspiel run up the scale, bar modes (1, 2.76,
    # 5.4 times the note) rather than bells, and a sprinkle of glints.
    def bar(freq):
        return modes(0.8, [(freq, 0.3, 1.0), (2.76 * freq, 0.08, 0.35), (5.4 * freq, 0.03, 0.15)], rng)
    run = [note(n) for n in ("D6", "E6", "G6", "A6", "D7")]
    notes = mix(1.1, *[(i * 0.055, bar(f) * (0.6 if i < 4 else 1.0)) for i, f in enumerate(run)])
    glints = scatter(0.7, 35, lambda r: 0.06 * bell(r.uniform(5000, 8000), 0.1, tau=0.025), rng)
    return fade_out(room(notes + mix(1.1, (0.22, glints)), rng, size=0.3), 0.25)


@effect("incorrect.mp3")
def incorrect(rng):
    # A wrong code: a low buzz, twice, short. Two detuned saw-like tones
    # beat against each other, and a low pass keeps it from stinging.
    def buzz():
        d = 0.14
        raw = sum(np.tanh(3 * tone(f, d)) + 0.5 * np.tanh(3 * tone(2 * f, d)) for f in (110, 116.5))
        return lowpass(raw, 1400) * envelope(d, (0, 0), (0.004, 1), (0.11, 0.9), (d, 0))
    return mix(0.36, (0, buzz()), (0.2, buzz()))


@effect("clap.m4a")
def clap(rng):
    # A mini-game won: a small crowd clapping. Each of a dozen people claps
    # at a steady pace of their own, with hands of their own (the colour of
    # the noise), and they stop one by one.
    d = 2.2
    claps = []
    for person in range(12):
        pace, level, centre = rng.uniform(0.16, 0.23), rng.uniform(0.4, 1.0), rng.uniform(900, 2200)
        stop = rng.uniform(1.3, d)
        t = 0.0 if person == 0 else rng.uniform(0, 0.12)  # someone claps at once
        while t < stop:
            hands = bandpass(noise(0.03, rng), centre * 0.6, centre * 1.6, order=3) * decay(0.03, 0.006)
            claps.append((t, level * rng.uniform(0.7, 1.0) * hands))
            t += pace * rng.uniform(0.92, 1.08)
    return fade_out(room(mix(d, *claps), rng, size=0.3, wet=0.2), 0.3)


# --- Paper, cloth and food -----------------------------------------------------

@effect("cutting_a_paper.mp3")
def cutting_a_paper(rng):
    # A cutter slicing the tape of a box: a rasping hiss whose grain is the
    # blade catching fibres, with the blade's ring rising as it runs.
    d = 0.55
    fibres = np.abs(wobble(d, 180, rng)) ** 1.5
    hiss = bandpass(noise(d, rng), 1800, 8000) * (0.3 + fibres)
    ring = sweep(noise(d, rng), glide(2500, 3800, d), q=12)
    shape = envelope(d, (0, 0.5), (0.02, 1), (0.45, 0.9), (d, 0))
    return room((hiss + 0.8 * ring) * shape, rng, wet=0.1)


@effect("paper-take2.mp3")
def paper_take(rng):
    # The memo pad sliding: paper over paper, airy, a smooth rise and fall.
    d = 0.34
    rub = bandpass(noise(d, rng), 900, 7000) * (0.7 + 0.3 * np.abs(wobble(d, 60, rng)))
    return room(rub * envelope(d, (0, 0.3), (0.1, 1), (0.22, 0.8), (d, 0)), rng, wet=0.08)


@effect("paper-round1.mp3")
def paper_round(rng):
    # A page crumpled into a ball: crackles in three squeezes of the hand.
    d = 0.75
    def crackle(r):
        n = r.uniform(0.001, 0.006)
        return r.uniform(0.2, 1.0) * highpass(noise(n, r), r.uniform(1500, 4000)) * decay(n, n / 3)
    squeezes = envelope(d, (0, 1), (0.15, 0.7), (0.25, 0.2), (0.32, 1), (0.45, 0.4), (0.52, 0.9), (d, 0))
    crackles = scatter(d, 220, crackle, rng, density=squeezes)
    rustle = bandpass(noise(d, rng), 600, 5000) * squeezes * 0.08
    return room(mix(d, (0, 0.8 * crackle(rng)), (0, crackles)) + rustle, rng, wet=0.1)


@effect("cushion.mp3")
def cushion(rng):
    # A hand patting a floor cushion: a muffled thump and a little rustle.
    d = 0.25
    thump = lowpass(noise(d, rng), 350, order=4) * decay(d, 0.035, attack=0.004)
    body = tone(glide(95, 65, d), d) * decay(d, 0.05, attack=0.003)
    rustle = bandpass(noise(d, rng), 1500, 6000) * decay(d, 0.06, attack=0.005) * 0.1
    return room(thump * 2 + body + rustle, rng, wet=0.08)


@effect("ramen.mp3")
def ramen(rng):
    # Chopsticks tap the bowl, then the soba is slurped: three pulls of
    # wet, bubbling air whose pitch climbs as the noodles come up.
    def slurp(d):
        bubbles = 0.2 + np.abs(wobble(d, 60, rng)) ** 2
        air = lowpass(sweep(noise(d, rng), glide(600, 2200, d), q=6.0), 3500, order=4) * bubbles
        return air * envelope(d, (0, 0.2), (0.05, 1), (d * 0.8, 0.8), (d, 0))
    taps = [modes(0.06, [(2300, 0.01, 1.0), (3700, 0.006, 0.6)], rng) for _ in range(2)]
    return room(mix(1.25, (0, 0.6 * taps[0]), (0.09, 0.45 * taps[1]),
                    (0.22, slurp(0.32)), (0.58, slurp(0.26)), (0.88, slurp(0.34))), rng, wet=0.1)


@effect("mens-ou1.mp3")
def mochi(rng):
    # The rabbits' mallet comes down on the mochi: a heavy, soft-edged thud
    # into dough, the mallet's wood knocking, and a sticky pull as it lifts.
    d = 0.55
    thud = tone(glide(110, 55, 0.25), 0.25) * decay(0.25, 0.07, attack=0.003)
    squash = lowpass(noise(0.12, rng), 900, order=3) * decay(0.12, 0.03, attack=0.002)
    knock = modes(0.1, [(420, 0.025, 1.0), (980, 0.015, 0.5)], rng)
    pull = lowpass(sweep(noise(0.1, rng), glide(300, 1200, 0.1), q=4), 1500, order=4)
    pull *= envelope(0.1, (0, 0), (0.04, 1), (0.1, 0))
    return room(mix(d, (0, thud), (0, 1.5 * squash), (0, 0.4 * knock), (0.2, 0.25 * pull)), rng, size=0.3)


# --- Doors, drawers, lids and latches ------------------------------------------

def _creak(d, pitch, rng, roughness=0.06):
    """Stick-slip friction in a hinge: a train of tiny snaps whose rate
    wanders (heard as the creak's pitch, with its harmonics above it),
    ringing the door's wooden modes."""
    rate = pitch * (1 + roughness * wobble(d, 5, rng))
    phase = np.cumsum(rate) / RATE
    snaps = np.zeros(len(phase))
    edges = np.flatnonzero(np.diff(np.floor(phase)))
    snaps[edges] = rng.uniform(0.6, 1.0, len(edges))
    snaps = lowpass(snaps, 4000)
    return sum(a * resonate(snaps, f, q) for f, q, a in ((430, 4, 1.0), (980, 5, 0.8), (1750, 6, 0.5), (2600, 7, 0.3)))


@effect("door_open_old.mp3")
def door_open_old(rng):
    # An old wooden door: a long, wavering creak that climbs and sags as the
    # door swings, then the soft knock of it coming to rest.
    d = 1.5
    pitch = envelope(d, (0, 180), (0.3, 320), (0.6, 260), (0.9, 420), (1.2, 300), (d, 220))
    creak = _creak(d, pitch, rng) * envelope(d, (0, 0.5), (0.05, 1), (0.5, 0.8), (0.62, 0.3), (0.75, 1),
                                             (1.2, 0.9), (d, 0))
    rest = modes(0.3, [(120, 0.06, 1.0), (310, 0.04, 0.6), (720, 0.02, 0.3)], rng)
    return room(mix(1.75, (0, creak), (1.45, 1.2 * rest)), rng, size=0.4, wet=0.18)


@effect("door_open.mp3")
def door_open(rng):
    # A small door: its latch clicks, then a short, higher creak.
    latch = modes(0.08, [(1900, 0.015, 1.0), (3300, 0.01, 0.6), (5100, 0.006, 0.3)], rng)
    d = 0.45
    creak = _creak(d, envelope(d, (0, 380), (0.2, 520), (d, 450)), rng)
    creak *= envelope(d, (0, 0.2), (0.1, 1), (0.3, 0.7), (d, 0))
    return room(mix(0.62, (0, layer(latch, click(rng))), (0.12, 0.5 * creak)), rng, wet=0.12)


@effect("door_open_light.mp3")
def door_open_light(rng):
    # A key turned in the lock: a small click as the wards catch, a scrape,
    # and the bolt drawing back with a solid clack.
    def metal(scale):
        return modes(0.2, [(2150 * scale, 0.03, 1.0), (3450 * scale, 0.02, 0.7), (5200 * scale, 0.012, 0.5),
                           (7700 * scale, 0.008, 0.3), (320, 0.02, 0.6)], rng)
    scrape = bandpass(noise(0.12, rng), 2000, 6000) * envelope(0.12, (0, 0), (0.06, 1), (0.12, 0)) * 0.15
    turn = layer(0.5 * metal(1.1), click(rng))
    bolt = layer(metal(0.9), click(rng))
    return room(mix(0.5, (0, turn), (0.05, scrape), (0.18, bolt)), rng, wet=0.12)


@effect("door_close_light.m4a")
def door_close_light(rng):
    # A light wooden lid: one knock and the small bounce after it.
    def knock():
        return modes(0.22, [(220, 0.04, 1.0), (530, 0.025, 0.7), (1100, 0.015, 0.45), (2300, 0.008, 0.25)], rng)
    return room(mix(0.3, (0, layer(knock(), 0.3 * click(rng, 2000))), (0.045, 0.25 * knock())), rng, wet=0.1)


@effect("drawer-open1.m4a")
def drawer_open(rng):
    # A wooden drawer or panel sliding in its runners: a rumbling rub with
    # a stick-slip judder, stopping with a light bump.
    d = 0.45
    judder = 0.4 + np.abs(wobble(d, 35, rng))
    rub = lowpass(noise(d, rng), 1500) * judder
    rub = resonate(rub, 260, 3) + 0.7 * resonate(rub, 720, 4) + 0.2 * rub
    rub *= envelope(d, (0, 0.5), (0.03, 1), (0.35, 0.8), (d, 0.1))
    bump = modes(0.15, [(180, 0.04, 1.0), (470, 0.02, 0.5)], rng)
    return room(mix(0.6, (0, rub), (0.43, 1.3 * bump)), rng, wet=0.12)


@effect("locker.mp3")
def locker(rng):
    # The carrier's catch: a springy metal latch, click-clack.
    def latch(scale):
        return modes(0.15, [(1800 * scale, 0.03, 1.0), (3600 * scale, 0.02, 0.6), (5000 * scale, 0.012, 0.4),
                            (240, 0.02, 0.5)], rng)
    catch = layer(latch(1.0), click(rng))
    clack = layer(0.7 * latch(1.25), click(rng))
    return room(mix(0.36, (0, catch), (0.07, clack)), rng, wet=0.12)


@effect("screw.m4a")
def screw(rng):
    # A screwdriver backing a screw out: a few ratchet clicks, quickening,
    # and the screw's small ring as it comes free.
    at = [0.0, 0.1, 0.19, 0.27, 0.34, 0.4]
    def tick(i):
        pawl = modes(0.05, [(2900 + 300 * (i % 2), 0.006, 1.0), (4800, 0.004, 0.4)], rng)
        return layer(pawl, 0.4 * click(rng))
    ticks = [(t, tick(i)) for i, t in enumerate(at)]
    free = modes(0.35, [(4200, 0.08, 0.6), (6800, 0.05, 0.4), (9100, 0.03, 0.2)], rng)
    return room(mix(0.85, *ticks, (0.5, free)), rng, wet=0.1)


@effect("dial.m4a")
def dial(rng):
    # A shamisen string slipped off its peg: the catch of the string, then
    # the short twang of it going slack: the General MIDI shamisen, cut off
    # early as a string that loses its tension stops ringing.
    pluck = music.render(music.Track(
        name="dial", tempo=120, meter=1, loop=False, tail_s=0.3,
        parts=[music.Part("shamisen", music.SHAMISEN, notes="E5:.5 r:.5", velocity=100, reverb=10, humanize=0)]))
    twang = fade_out(pluck.mean(axis=1)[:round(0.4 * RATE)], 0.15)
    snap = modes(0.03, [(3100, 0.004, 1.0), (5300, 0.003, 0.5)], rng)
    return mix(0.42, (0, peak1(snap) * 0.5), (0.008, peak1(twang)))


# --- Things that fly, fall and burst ------------------------------------------

@effect("cracker2.mp3")
def cracker(rng):
    # The balloon bursts: a sharp crack, the low punch of air, and a spray
    # of rubber scraps and confetti settling.
    d = 0.9
    crack = highpass(noise(0.05, rng), 500) * decay(0.05, 0.006)
    punch = tone(glide(80, 40, 0.15), 0.15) * decay(0.15, 0.05, attack=0.001)
    hiss = bandpass(noise(0.4, rng), 1500, 9000) * decay(0.4, 0.09)
    confetti = scatter(0.6, 60, lambda r: r.uniform(0.1, 0.4) * highpass(noise(0.004, r), 3000)
                       * decay(0.004, 0.001), rng, density=envelope(0.6, (0, 1), (0.6, 0)))
    return room(mix(d, (0, 2.5 * crack), (0, 1.2 * punch), (0.01, 0.4 * hiss), (0.12, confetti)),
                rng, size=0.35, wet=0.2)


@effect("table-tennis-racket1.mp3")
def table_tennis(rng):
    # Ball on racket: the hollow "pok" of the celluloid shell over the dull
    # knock of the wooden blade.
    ball = modes(0.1, [(1150, 0.007, 1.0), (2450, 0.004, 0.6), (5200, 0.002, 0.3)], rng)
    blade = modes(0.1, [(640, 0.012, 0.7), (1500, 0.006, 0.3)], rng)
    return room(layer(ball + blade, 0.5 * click(rng, 3000)), rng, wet=0.15)


@effect("insert_coin.mp3")
def insert_coin(rng):
    # A coin into the cabinet's slot: it strikes the metal lip with a bright
    # clink, rattles down the chute in quickening bounces and drops in.
    def clink(level, scale):
        return level * modes(0.3, [(3500 * scale, 0.12, 1.0), (5900 * scale, 0.08, 0.6), (8100 * scale, 0.05, 0.35),
                                   (10600 * scale, 0.03, 0.2)], rng)
    bounces = [(0.0, 1.0, 1.0), (0.16, 0.45, 1.02), (0.27, 0.3, 0.98), (0.34, 0.2, 1.01), (0.38, 0.12, 1.0)]
    thud = lowpass(noise(0.08, rng), 600) * decay(0.08, 0.02) * 0.6
    return room(mix(0.85, *[(t, layer(clink(a, s), a * click(rng))) for t, a, s in bounces], (0.5, thud)), rng,
                size=0.3, wet=0.15)


@effect("collision.mp3")
def collision(rng):
    # A hit in the mini-game: a crunchy noise burst and a falling square
    # tone, with a few star-like blips scattering downward.
    d = 0.35
    burst = lowpass(noise(0.1, rng), 5000) * decay(0.1, 0.025)
    drop = square(glide(900, 140, 0.14), 0.14) * decay(0.14, 0.06)
    stars = mix(d, *[(0.03 + 0.045 * i, 0.3 * square(f, 0.04) * decay(0.04, 0.02))
                     for i, f in enumerate((2637, 2093, 1760, 1319))])
    return lowpass(mix(d, (0, burst), (0, 0.7 * drop), (0, stars)), 7000)


@effect("blink1.mp3")
def blink1(rng):
    # A soft pop, like a bubble: a quick downward pitch drop.
    d = 0.08
    pop = tone(glide(900, 240, 0.05), d) * decay(d, 0.018, attack=0.001)
    return layer(pop, 0.2 * click(rng, 2000))


@effect("scissors.mp3")
def scissors(rng):
    # Scissors through the rope: the blades hiss against each other, the
    # fibres give with a dull tick, and the blades meet with a bright snip.
    d = 0.3
    slide = bandpass(noise(0.09, rng), 4000, 9000) * envelope(0.09, (0, 0.3), (0.08, 1), (0.09, 0))
    fibre = lowpass(noise(0.03, rng), 1200) * decay(0.03, 0.006)
    snip = modes(0.2, [(3100, 0.02, 1.0), (4700, 0.015, 0.7), (6300, 0.01, 0.5)], rng)
    return room(mix(d, (0, 0.5 * slide), (0.07, 0.6 * fibre), (0.085, layer(snip, click(rng)))), rng, wet=0.1)

"""Building blocks for the synthesised effects: tones, noise, envelopes,
filters, struck resonances and a small room. Everything is mono, a 1-D
float array at RATE."""

import numpy as np
from scipy import signal

from audio import RATE


def times(duration):
    return np.arange(round(duration * RATE)) / RATE


def decay(duration, tau, attack=0.0005):
    """A struck envelope: a short linear rise, then exponential decay."""
    t = times(duration)
    return np.minimum(1.0, t / attack) * np.exp(-t / tau)


def envelope(duration, *points):
    """Straight lines through (time, level) points, held at the ends."""
    at, level = zip(*points)
    return np.interp(times(duration), at, level)


def glide(start, end, duration):
    """A frequency that slides from start to end, evenly in pitch."""
    return start * (end / start) ** (times(duration) / duration)


def tone(freq, duration, phase=0.0):
    """A sine; freq may be a number or a curve from glide(), which holds
    its last value if the tone outlasts it."""
    n = len(times(duration))
    freq = np.atleast_1d(freq)[:n]
    freq = np.pad(freq, (0, n - len(freq)), mode="edge")
    return np.sin(phase + 2 * np.pi * np.cumsum(freq) / RATE)


def square(freq, duration, softness=8):
    """A square wave with its edges rounded (a few harmonics only), the
    sound of a small game machine without the harshness of aliasing."""
    return np.tanh(softness * tone(freq, duration)) / np.tanh(softness)


def noise(duration, rng):
    return rng.standard_normal(len(times(duration)))


def wobble(duration, rate, rng):
    """A slow random wander with unit deviation, changing about `rate`
    times a second: the unevenness of a hand, a hinge or a slurp."""
    w = lowpass(noise(duration, rng), rate)
    return w / w.std()


def _sos(kind, freq, order):
    return signal.butter(order, freq, btype=kind, fs=RATE, output="sos")


def lowpass(x, freq, order=2):
    return signal.sosfilt(_sos("lowpass", freq, order), x)


def highpass(x, freq, order=2):
    return signal.sosfilt(_sos("highpass", freq, order), x)


def bandpass(x, low, high, order=2):
    return signal.sosfilt(_sos("bandpass", [low, high], order), x)


def resonate(x, freq, q):
    """Rings x through one narrow resonance, as a body rings at its modes."""
    b, a = signal.iirpeak(freq, q, fs=RATE)
    return signal.lfilter(b, a, x)


def sweep(x, freqs, q):
    """A band pass whose centre follows freqs (one value per sample): a
    state-variable filter, retuned every sample, for whooshes and slurps."""
    out = np.empty_like(x)
    low = band = 0.0
    damping = 1.0 / q
    for i, (sample, f) in enumerate(zip(x, freqs)):
        g = 2.0 * np.sin(np.pi * min(f, RATE / 6) / RATE)
        high = sample - low - damping * band
        band += g * high
        low += g * band
        out[i] = band
    return out


def modes(duration, partials, rng):
    """A struck object as a sum of decaying sines: (freq, tau, amplitude)
    per mode, each with a random phase so that no two strikes are alike."""
    t = times(duration)
    out = np.zeros_like(t)
    for freq, tau, amp in partials:
        out += amp * np.sin(2 * np.pi * freq * t + rng.uniform(0, 2 * np.pi)) * np.exp(-t / tau)
    return _ends(out, 0.0003)


def bell(freq, duration, ratio=1.4, index=3.0, tau=0.5, index_tau=0.15):
    """Frequency modulation: a modulator at ratio x freq whose depth dies
    faster than the tone, so the strike is bright and the ring is pure.
    A ratio that is not a whole number gives a bell's inharmonic partials."""
    t = times(duration)
    modulator = index * np.exp(-t / index_tau) * np.sin(2 * np.pi * ratio * freq * t)
    return _ends(np.sin(2 * np.pi * freq * t + modulator) * np.exp(-t / tau), 0.002)


def _ends(x, attack):
    """A struck sound's edges: a rise over `attack` seconds, and a 10 ms
    fade at the end so that a sound cut shorter than its ring does not click."""
    t = np.arange(len(x)) / RATE
    return x * np.minimum(1.0, t / attack) * np.minimum(1.0, (t[-1] - t) / 0.01 + 1e-9)


def click(rng, bright=4000.0, duration=0.004):
    """A tiny broadband tick, the contact at the start of a strike."""
    return highpass(noise(duration, rng), bright) * decay(duration, duration / 4)


def mix(duration, *events):
    """Lays (start time, sound) events on a silent track of the duration."""
    out = np.zeros(len(times(duration)))
    for start, sound in events:
        i = round(start * RATE)
        n = min(len(sound), len(out) - i)
        out[i:i + n] += sound[:n]
    return out


def layer(*sounds):
    """Sounds that start together, summed over the longest."""
    return mix(max(len(s) for s in sounds) / RATE, *[(0, s) for s in sounds])


def scatter(duration, rate, grain, rng, density=None):
    """Grains at random times (a Poisson process of `rate` per second,
    scaled by an optional density curve over the duration), each made by
    grain(rng): crackles, rattles, a crowd's claps."""
    events, t = [], 0.0
    while True:
        t += rng.exponential(1.0 / rate)
        if t >= duration:
            break
        weight = 1.0 if density is None else density[min(len(density) - 1, round(t * RATE))]
        if rng.random() < weight:
            events.append((t, grain(rng)))
    return mix(duration, *events)


def room(x, rng, size=0.25, wet=0.12):
    """A small wooden room: the sound plus a short, dark, decaying tail."""
    tail = lowpass(noise(size, rng), 5000) * decay(size, size / 6)
    tail /= np.sqrt(np.sum(tail ** 2))
    dry = np.concatenate([x, np.zeros(len(tail))])
    return dry * (1 - wet) + wet * signal.fftconvolve(dry, tail)[:len(dry)]


def fade_out(x, duration):
    n = min(len(x), round(duration * RATE))
    x = x.copy()
    x[len(x) - n:] *= np.linspace(1.0, 0.0, n) ** 2
    return x


def peak1(x):
    return x / np.max(np.abs(x))

#!/usr/bin/env python3
"""The game's sound effects and music, synthesized from scratch.

    sound_synth.py PRESET OUT.wav      render one preset to a mono 16-bit WAV
    sound_synth.py --list              the presets

build_assets.py runs this for every `synth:PRESET` line of sounds.txt and then
sets the clip's level with sox, so levels live in the table and the timbres
here. Each clip is normalised to a peak of -1 dBFS before writing.

Plain python, no libraries: the samples are lists of floats and the heavy
lifting is done with map() and itertools over whole lists, which keeps a minute
of music to a few seconds of work. Nothing here is random from run to run:
noise comes from seeded generators, so an unchanged preset renders the same
bytes and the cache can trust it.
"""

from __future__ import annotations

import array
import math
import random
import sys
import wave
from itertools import accumulate, repeat
from operator import add, mul, sub
from typing import Callable, Iterable, Sequence

RATE = 44100
NYQUIST_GUARD = 19000.0  # partials above this are left out

# The music holds nothing above a few kilohertz that a child would miss, so
# it is rendered at half rate (half the work) and sox brings it up to the
# game's rate.
PRESET_RATES = {"main_acustic": 22050, "bt_music": 22050}


def set_rate(rate: int) -> None:
    global RATE, NYQUIST_GUARD
    RATE = rate
    NYQUIST_GUARD = min(19000.0, 0.43 * rate)

Samples = list  # list[float]

# ------------------------------------------------------------- primitives ---


def silence(seconds: float) -> Samples:
    return [0.0] * int(round(seconds * RATE))


def scaled(x: Iterable[float], g: float) -> Samples:
    return list(map(mul, x, repeat(g)))


def sine(freq: float, n: int, phase: float = 0.0) -> Samples:
    w = 2 * math.pi * freq / RATE
    if phase:
        return list(map(math.sin, map(add, map(mul, range(n), repeat(w)), repeat(phase))))
    return list(map(math.sin, map(mul, range(n), repeat(w))))


def decay(n: int, tau: float) -> Samples:
    """exp(-t/tau), built by repeated multiplication."""
    r = math.exp(-1.0 / (tau * RATE))
    return list(accumulate(repeat(r, n - 1), mul, initial=1.0))


def ramp(n: int, start: float, end: float) -> Samples:
    if n <= 1:
        return [end] * n
    step = (end - start) / (n - 1)
    return list(accumulate(repeat(step, n - 1), add, initial=start))


def adsr(n: int, attack: float, dec: float, sustain: float, release: float) -> Samples:
    """Attack, decay to the sustain level, hold, release; the release ends at n."""
    a = min(n, int(attack * RATE))
    r = min(n - a, int(release * RATE))
    d = min(n - a - r, int(dec * RATE))
    s = n - a - r - d
    return ramp(a, 0.0, 1.0) + ramp(d, 1.0, sustain) + [sustain] * s + ramp(r, sustain, 0.0)


def apply(x: Samples, env: Sequence[float]) -> Samples:
    return list(map(mul, x, env))


def fade_edges(x: Samples, fade_in: float = 0.002, fade_out: float = 0.01) -> Samples:
    """Short linear edges so that a clip starts and stops without a click."""
    n = len(x)
    a = min(n, int(fade_in * RATE))
    b = min(n - a, int(fade_out * RATE))
    env = ramp(a, 0.0, 1.0) + [1.0] * (n - a - b) + ramp(b, 1.0, 0.0)
    return apply(x, env)


def partials(freq: float, seconds: float, parts: Sequence[tuple[float, float, float]], attack: float = 0.003) -> Samples:
    """A struck or plucked tone: partials (ratio, amplitude, decay time) summed.
    A partial is only computed until it has died away by 70 dB."""
    n = int(seconds * RATE)
    out = [0.0] * n
    for ratio, amp, tau in parts:
        f = freq * ratio
        if f >= NYQUIST_GUARD or amp == 0:
            continue
        m = min(n, int(8 * tau * RATE) + 1)
        r = math.exp(-1.0 / (tau * RATE))
        env = accumulate(repeat(r, m - 1), mul, initial=amp)
        out[:m] = map(add, out[:m], map(mul, sine(f, m), env))
    return fade_edges(out, attack, 0.02)


def glide(f0: float, f1: float, n: int) -> Samples:
    """A sine gliding exponentially from f0 to f1 over n samples."""
    if n <= 0:
        return []
    k = (f1 / f0) ** (1.0 / max(1, n - 1))
    freqs = accumulate(repeat(k, n - 1), mul, initial=f0 * 2 * math.pi / RATE)
    return list(map(math.sin, accumulate(freqs, add)))


def noise(n: int, seed: int) -> Samples:
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def lowpass(x: Samples, cutoff: float | Sequence[float]) -> Samples:
    """One-pole lowpass; cutoff may change sample by sample (a sweep)."""
    out = [0.0] * len(x)
    y = 0.0
    if isinstance(cutoff, (int, float)):
        a = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
        for i, v in enumerate(x):
            y += a * (v - y)
            out[i] = y
        return out
    for i, (v, c) in enumerate(zip(x, cutoff)):
        y += (1.0 - math.exp(-2 * math.pi * c / RATE)) * (v - y)
        out[i] = y
    return out


def highpass(x: Samples, cutoff: float) -> Samples:
    low = lowpass(x, cutoff)
    return list(map(sub, x, low))


def peak(x: Sequence[float]) -> float:
    return max(max(x, default=0.0), -min(x, default=0.0))


def normalise(x: Samples, level: float = 1.0) -> Samples:
    p = peak(x)
    return scaled(x, level / p) if p > 0 else x


class Mix:
    """A buffer that clips are added into at given times. A looping mix wraps
    whatever rings past its end back onto its start, so it loops seamlessly."""

    def __init__(self, seconds: float, loop: bool = False) -> None:
        self.buf = [0.0] * int(round(seconds * RATE))
        self.loop = loop

    def add(self, at: float, x: Sequence[float], gain: float = 1.0) -> None:
        n = len(self.buf)
        start = int(round(at * RATE))
        pos = 0
        while pos < len(x):
            if start >= n:
                if not self.loop:
                    self.buf.extend([0.0] * (start + len(x) - pos - n))
                    n = len(self.buf)
                else:
                    start %= n
            take = min(len(x) - pos, n - start)
            part = x[pos : pos + take] if gain == 1.0 else scaled(x[pos : pos + take], gain)
            self.buf[start : start + take] = map(add, self.buf[start : start + take], part)
            pos += take
            start += take


def _comb(x: Samples, delay: int, g: float) -> Samples:
    # y[n] = x[n] + g*y[n-D], a block of D samples at a time.
    y = x[:delay]
    for s in range(delay, len(x), delay):
        prev = y[s - delay : s]
        y.extend(map(add, x[s : s + delay], map(mul, prev, repeat(g))))
    return y


def _allpass(x: Samples, delay: int, g: float) -> Samples:
    # y[n] = -g*x[n] + x[n-D] + g*y[n-D]
    y = scaled(x[:delay], -g)
    for s in range(delay, len(x), delay):
        blk = x[s : s + delay]
        m = len(blk)
        y.extend(
            map(add, map(add, scaled(blk, -g), x[s - delay : s - delay + m]), scaled(y[s - delay : s - delay + m], g))
        )
    return y


def reverb(x: Samples, wet: float, size: float = 1.0, tone: float = 5000.0, loop: bool = False, tail: float = 1.5) -> Samples:
    """A small Schroeder room: four combs into two allpasses, fed a darkened
    copy so the tail is warm. A looping clip is run twice through it and the
    second pass kept, so its start already carries the tail of its end."""
    n = len(x)
    if loop:
        src = x + x
    else:
        src = x + [0.0] * int(tail * RATE)
    send = lowpass(src, tone)
    combs = [(1557, 0.80), (1617, 0.79), (1491, 0.81), (1422, 0.78)]
    acc = [0.0] * len(send)
    for d, g in combs:
        acc = list(map(add, acc, _comb(send, int(d * size), g)))
    acc = _allpass(_allpass(acc, 556, 0.5), 441, 0.5)
    out = list(map(add, src, scaled(acc, wet / len(combs))))
    return out[n:] if loop else out


# ------------------------------------------------------------ instruments ---

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hz(note: str | float) -> float:
    """'A4' is 440 Hz; sharps '#' and flats 'b' follow the letter."""
    if isinstance(note, (int, float)):
        return float(note)
    semis = NOTE_INDEX[note[0]]
    rest = note[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = semis + 12 * (int(rest) + 1)
    return 440.0 * 2 ** ((midi - 69) / 12)


_cache: dict[tuple, Samples] = {}


def cached(kind: str, *args) -> Callable[[Callable[[], Samples]], Samples]:
    def run(make: Callable[[], Samples]) -> Samples:
        key = (kind,) + args
        if key not in _cache:
            _cache[key] = make()
        return _cache[key]

    return run


def pluck(note: str | float, seconds: float = 1.8, bright: float = 0.5) -> Samples:
    """A nylon-string pluck: harmonics shaped by the plucking point, the high
    ones dying first, and a soft finger noise at the start."""
    f = hz(note)

    def make() -> Samples:
        p = 0.18 + 0.1 * (1 - bright)  # plucking point along the string
        parts = []
        for k in range(1, 12):
            amp = abs(math.sin(k * math.pi * p)) / k ** (1.6 - 0.6 * bright)
            tau = 1.3 / (1 + 0.55 * (k - 1)) * (220 / max(f, 110)) ** 0.3
            parts.append((k * (1 + 0.0004 * k * k), amp, tau))
        tone = partials(f, seconds, parts, attack=0.004)
        thump = lowpass(noise(int(0.012 * RATE), int(f)), 1800)
        head = apply(thump, ramp(len(thump), 0.25, 0.0))
        tone[: len(head)] = map(add, tone[: len(head)], head)
        return normalise(tone)

    return cached("pluck", f, seconds, bright)(make)


def music_box(note: str | float, seconds: float = 2.0) -> Samples:
    """A music-box tine: a clear fundamental, a faint octave and the tine's own
    high overtone that rings only for a moment."""
    f = hz(note)
    return cached("box", f, seconds)(
        lambda: normalise(partials(f, seconds, [(1, 1.0, 0.9), (2, 0.12, 0.35), (5.93, 0.18, 0.05), (3.0, 0.04, 0.2)], 0.002))
    )


def bell(note: str | float, seconds: float = 1.2, ring: float = 0.45) -> Samples:
    """A glockenspiel bar: the inharmonic overtones of a free bar."""
    f = hz(note)
    return cached("bell", f, seconds, ring)(
        lambda: normalise(
            partials(f, seconds, [(1, 1.0, ring), (2.756, 0.35, ring * 0.45), (5.404, 0.16, ring * 0.22), (8.933, 0.06, ring * 0.12)], 0.001)
        )
    )


def flute(note: str | float, seconds: float, attack: float = 0.02, release: float = 0.08) -> Samples:
    """A round, breathy-free ocarina tone for melodies and the uh-oh."""
    f = hz(note)

    def make() -> Samples:
        n = int(seconds * RATE)
        tone = [0.0] * n
        for k, amp in ((1, 1.0), (2, 0.22), (3, 0.12), (4, 0.04), (5, 0.03)):
            if f * k < NYQUIST_GUARD:
                tone = list(map(add, tone, scaled(sine(f * k, n), amp)))
        return normalise(apply(tone, adsr(n, attack, 0.08, 0.75, release)))

    return cached("flute", f, seconds, attack, release)(make)


def horn(note: str | float, seconds: float) -> Samples:
    """A soft brass-like voice for fanfares: many harmonics, the upper ones
    swelling in a little after the note starts."""
    f = hz(note)

    def make() -> Samples:
        n = int(seconds * RATE)
        tone = [0.0] * n
        for k in range(1, 9):
            if f * k >= NYQUIST_GUARD:
                break
            swell = adsr(n, 0.015 + 0.01 * k, 0.1, 0.8 / (1 + 0.15 * k), 0.08)
            tone = list(map(add, tone, apply(sine(f * k, n), scaled(swell, 1.0 / k**1.3))))
        return normalise(tone)

    return cached("horn", f, seconds)(make)


def bass(note: str | float, seconds: float) -> Samples:
    f = hz(note)

    def make() -> Samples:
        n = int(seconds * RATE)
        tone = list(map(add, sine(f, n), scaled(sine(2 * f, n), 0.3)))
        tone = list(map(add, tone, scaled(sine(3 * f, n), 0.1)))
        env = apply(decay(n, 0.35), adsr(n, 0.006, 0.05, 0.9, 0.04))
        return normalise(apply(tone, env))

    return cached("bass", f, seconds)(make)


def kick() -> Samples:
    def make() -> Samples:
        n = int(0.28 * RATE)
        body = apply(glide(140, 48, n), decay(n, 0.09))
        return normalise(fade_edges(body, 0.001, 0.02))

    return cached("kick")(make)


def hat(seed: int = 7, seconds: float = 0.05) -> Samples:
    def make() -> Samples:
        n = int(seconds * RATE)
        return normalise(apply(highpass(noise(n, seed), 6500), decay(n, seconds / 4)))

    return cached("hat", seed, seconds)(make)


def clap() -> Samples:
    def make() -> Samples:
        n = int(0.16 * RATE)
        body = lowpass(highpass(noise(n, 21), 900), 4000)
        env = [0.0] * n
        for t in (0.0, 0.008, 0.017):  # a few hands, just apart
            s = int(t * RATE)
            env[s:] = map(add, env[s:], decay(n - s, 0.025 if t < 0.017 else 0.05))
        return normalise(apply(body, env))

    return cached("clap")(make)


def woodblock(note: str | float, seconds: float = 0.09) -> Samples:
    f = hz(note)

    def make() -> Samples:
        n = int(seconds * RATE)
        tone = list(map(add, sine(f, n), scaled(sine(f * 2.41, n), 0.35)))
        click = lowpass(noise(n, 3), 3000)
        tone = list(map(add, tone, scaled(apply(click, decay(n, 0.003)), 0.5)))
        return normalise(fade_edges(apply(tone, decay(n, 0.018)), 0.0005, 0.01))

    return cached("wood", f, seconds)(make)


def whoosh(seconds: float, f0: float, f1: float, seed: int = 11) -> Samples:
    """Air rushing past: noise through a lowpass sweeping up and back."""
    n = int(seconds * RATE)
    sweep = [f0 * (f1 / f0) ** math.sin(math.pi * i / n) for i in range(n)]
    body = highpass(lowpass(noise(n, seed), sweep), 300)
    env = [math.sin(math.pi * i / n) ** 2 for i in range(n)]
    return normalise(apply(body, env))


def finish(x: Samples, level_db: float = -1.0) -> Samples:
    """Every clip leaves here: no DC, clean edges, one peak level."""
    x = highpass(x, 25)
    return normalise(fade_edges(x, 0.001, 0.02), 10 ** (level_db / 20))


# ---------------------------------------------------------------- effects ---


def p_click() -> Samples:
    # A soft wooden tick; buttons play it at a random pitch, so keep it plain.
    n = int(0.06 * RATE)
    tick = list(map(add, scaled(sine(1900, n), 0.6), scaled(sine(3100, n), 0.25)))
    tick = apply(tick, decay(n, 0.006))
    snap = apply(lowpass(highpass(noise(n, 5), 1500), 6000), decay(n, 0.002))
    return finish(list(map(add, tick, scaled(snap, 0.4))))


def p_pup() -> Samples:
    # A bubble: a quick upward glide, then a smaller, higher one.
    def bubble(f0: float, f1: float, seconds: float) -> Samples:
        n = int(seconds * RATE)
        return apply(glide(f0, f1, n), apply(decay(n, seconds / 3), adsr(n, 0.004, 0.0, 1.0, 0.01)))

    m = Mix(0.2)
    m.add(0.0, bubble(320, 980, 0.09))
    m.add(0.055, bubble(600, 1500, 0.06), 0.45)
    return finish(m.buf)


def p_true() -> Samples:
    # Three bells up the major chord and the octave on top.
    m = Mix(1.0)
    for i, note in enumerate(("C6", "E6", "G6")):
        m.add(0.07 * i, bell(note, 0.8, 0.35), 0.7)
    m.add(0.21, bell("C7", 0.8, 0.4), 0.6)
    m.add(0.21, music_box("C5", 0.8), 0.35)
    return finish(reverb(m.buf, 0.25, tail=0.4))


def p_false() -> Samples:
    # "Uh-oh": two round, low notes falling a minor third, the second a
    # little longer and sagging at its end. Kind, not alarming.
    m = Mix(0.75)
    m.add(0.0, flute("D4", 0.2, 0.015, 0.06), 0.9)
    second = flute("B3", 0.42, 0.02, 0.2)
    n = len(second)
    sag = glide(hz("B3"), hz("B3") * 0.97, n)
    fund = apply(sag, adsr(n, 0.02, 0.08, 0.75, 0.2))
    m.add(0.24, list(map(add, scaled(second, 0.6), scaled(fund, 0.4))), 0.9)
    return finish(lowpass(m.buf, 2500))


def p_star() -> Samples:
    # A run of bells up the G chord, then twinkles scattered above it.
    m = Mix(1.3)
    for i, note in enumerate(("G6", "B6", "D7", "G7")):
        m.add(0.045 * i, bell(note, 0.9, 0.3), 0.6)
    rng = random.Random(42)
    pent = ["D7", "E7", "G7", "A7", "B7", "D8"]
    for i in range(9):
        m.add(0.2 + 0.07 * i + rng.uniform(0, 0.03), bell(rng.choice(pent), 0.5, 0.15), 0.35 - 0.025 * i)
    return finish(reverb(m.buf, 0.35, tail=0.3))


def p_ding_s() -> Samples:
    m = Mix(0.7)
    m.add(0.0, bell("A6", 0.7, 0.3), 0.8)
    m.add(0.0, music_box("A5", 0.7), 0.3)
    return finish(m.buf)


def p_achiev() -> Samples:
    # A little fanfare: horn pickup up the chord to a held top note over a
    # held chord, and a sparkle when it lands.
    m = Mix(1.6)
    for i, note in enumerate(("G4", "C5", "E5")):
        m.add(0.11 * i, horn(note, 0.14), 0.7)
    for note in ("C4", "E4", "G4"):
        m.add(0.33, horn(note, 0.9), 0.35)
    m.add(0.33, horn("G5", 0.9), 0.75)
    for i, note in enumerate(("C7", "E7", "G7")):
        m.add(0.35 + 0.05 * i, bell(note, 0.7, 0.25), 0.25)
    return finish(reverb(m.buf, 0.3, tail=0.3))


def p_winner() -> Samples:
    # The win jingle, C major, about three seconds: a bouncing melody on
    # bells and horn over plucked chords, landing on a held chord.
    beat = 0.15
    m = Mix(3.2)
    melody = [("C5", 1), ("E5", 1), ("G5", 1), ("C6", 2), ("A5", 1), ("C6", 2),
              ("G5", 1), ("E5", 1), ("G5", 2), ("F5", 1), ("A5", 1), ("B5", 1), ("D6", 1), ("C6", 6)]
    t = 0.0
    for note, beats in melody:
        length = min(1.2, beats * beat + 0.25)
        m.add(t, bell(note, 1.0, 0.35), 0.45)
        m.add(t, horn(hz(note) / 2, length), 0.35)
        t += beats * beat
    chords = [(0.0, ("C4", "E4", "G4")), (0.6, ("F3", "A3", "C4")), (1.2, ("C4", "E4", "G4")),
              (1.5, ("F3", "A3", "D4")), (1.8, ("G3", "B3", "D4")), (2.1, ("C4", "E4", "G4", "C5"))]
    for at, notes in chords:
        for i, note in enumerate(notes):
            m.add(at + 0.012 * i, pluck(note, 1.2), 0.3)
    for i, note in enumerate(("E7", "G7", "C8")):
        m.add(2.15 + 0.06 * i, bell(note, 0.8, 0.3), 0.2)
    return finish(reverb(m.buf, 0.3, tail=0.2)[: int(3.2 * RATE)])


def p_winner_short() -> Samples:
    m = Mix(1.1)
    for i, note in enumerate(("G5", "C6", "E6")):
        m.add(0.08 * i, bell(note, 0.8, 0.3), 0.55)
    for note in ("G6", "C7"):
        m.add(0.24, bell(note, 0.85, 0.4), 0.5)
    for note in ("C4", "G4", "C5", "E5"):
        m.add(0.24, pluck(note, 0.85), 0.3)
    return finish(reverb(m.buf, 0.25, tail=0.2)[: int(1.1 * RATE)])


def p_spark_open() -> Samples:
    # The intro's magic: a soft chord swells while bells glitter upward
    # through a pentatonic scale, then everything settles.
    seconds = 2.2
    n = int(seconds * RATE)
    m = Mix(seconds)
    pad = [0.0] * n
    for note, amp in (("C4", 0.5), ("G4", 0.4), ("E5", 0.3), ("B5", 0.12)):
        f = hz(note)
        pad = list(map(add, pad, scaled(list(map(add, sine(f, n), scaled(sine(f * 1.003, n, 1.0), 0.7))), amp)))
    swell = [math.sin(math.pi * min(1.0, i / (0.9 * n))) ** 2 for i in range(n)]
    m.add(0.0, apply(pad, swell), 0.06)
    scale = ["C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7", "G7", "A7", "C8"]
    rng = random.Random(3)
    for i in range(22):
        pos = i / 21
        note = scale[min(len(scale) - 1, int(pos * len(scale)))]
        at = 0.05 + 1.25 * pos**0.8 + rng.uniform(0, 0.02)
        m.add(at, bell(note, 0.9, 0.28), 0.28 * (1 - 0.4 * pos))
    m.add(1.35, bell("C7", 0.85, 0.5), 0.3)
    m.add(1.35, music_box("C6", 0.85), 0.25)
    return finish(reverb(m.buf, 0.5, size=1.2, tail=0.1)[:n])


def p_waiting() -> Samples:
    # Tick-tock for the countdown screen: exactly two seconds, loops cleanly.
    m = Mix(2.0, loop=True)
    for i in range(4):
        m.add(0.5 * i, woodblock("E6" if i % 2 == 0 else "A5"), 0.8 if i % 2 == 0 else 0.6)
        m.add(0.5 * i + 0.25, woodblock("A5", 0.05), 0.15)
    return finish(lowpass(m.buf, 5000))


def p_start() -> Samples:
    # Ready, go: a quick rising sweep into a bright chord.
    m = Mix(1.1)
    n = int(0.22 * RATE)
    sweep = apply(glide(380, 1250, n), ramp(n, 0.2, 1.0))
    m.add(0.0, fade_edges(sweep, 0.005, 0.01), 0.35)
    for note in ("C5", "E5", "G5"):
        m.add(0.22, horn(note, 0.5), 0.35)
    for note in ("C6", "G6", "C7"):
        m.add(0.22, bell(note, 0.85, 0.35), 0.4)
    m.add(0.22, kick(), 0.4)
    return finish(reverb(m.buf, 0.25, tail=0.1)[: int(1.1 * RATE)])


def p_nextr() -> Samples:
    # On to the next round: a whoosh, then a two-note chime.
    m = Mix(1.1)
    m.add(0.0, whoosh(0.55, 500, 5000), 0.5)
    m.add(0.42, bell("E6", 0.6, 0.3), 0.5)
    m.add(0.56, bell("A6", 0.55, 0.35), 0.55)
    return finish(reverb(m.buf, 0.25, tail=0.1)[: int(1.1 * RATE)])


def p_s_c() -> Samples:
    # A short confirm. The final screen plays it at pitches from 0.3 upward,
    # so it is high and clean (no overtone that would alias when sped up).
    n = int(0.3 * RATE)
    tone = partials(hz("G6"), 0.3, [(1, 1.0, 0.09), (2.756, 0.25, 0.03), (2.0, 0.1, 0.05)], 0.001)
    return finish(tone[:n])


# ------------------------------------------------------------------ music ---


def _arpeggio(m: Mix, at: float, chord: Sequence[str], step: float, pattern: Sequence[int], gain: float) -> None:
    for i, idx in enumerate(pattern):
        accent = 1.0 if i == 0 else (0.75 if i % 2 == 0 else 0.6)
        m.add(at + i * step, pluck(chord[idx], 1.9 if i == 0 else 1.4), gain * accent)


def p_main_acustic() -> Samples:
    # The menu music, about a minute, C major at 80 beats a minute: a nylon
    # guitar rolling through the chords and a music box singing over it.
    # It fades in from a lone arpeggio and rings out into silence, so a new
    # play after a pause starts as gently as the first.
    beat = 0.75
    bar = 4 * beat
    chords = {
        "C": ("C3", "G3", "C4", "E4", "G4"),
        "Am": ("A2", "E3", "A3", "C4", "E4"),
        "F": ("F2", "C3", "F3", "A3", "C4"),
        "G": ("G2", "D3", "G3", "B3", "D4"),
        "Em": ("E2", "B2", "E3", "G3", "B3"),
        "Dm": ("D3", "A3", "D4", "F4", "A4"),
    }
    # One chord a bar, or two given as a pair of half bars.
    progression = ["C", "G",
                   "C", "Am", "F", "G", "C", "Am", ("F", "G"), "C",
                   "F", "C", "G", "Am", "F", "C", ("Dm", "G"), "C"]
    melody_a = [
        [("E5", 2), ("G5", 1), ("E5", 1)],
        [("A5", 2), ("G5", 1), ("E5", 1)],
        [("F5", 1), ("A5", 1), ("C6", 1), ("A5", 1)],
        [("G5", 3), ("D5", 1)],
        [("E5", 2), ("G5", 1), ("E5", 1)],
        [("A5", 2), ("C6", 1), ("B5", 1)],
        [("A5", 1), ("F5", 1), ("D5", 1), ("B4", 1)],
        [("C5", 4)],
    ]
    melody_b = [
        [("C6", 2), ("A5", 1), ("F5", 1)],
        [("G5", 2), ("E5", 1), ("C5", 1)],
        [("D5", 1), ("G5", 1), ("B5", 2)],
        [("A5", 3), ("E5", 1)],
        [("F5", 1), ("A5", 1), ("C6", 1), ("A5", 1)],
        [("G5", 1), ("E5", 1), ("C5", 1), ("E5", 1)],
        [("D5", 2), ("B4", 1), ("D5", 1)],
        [("C5", 4)],
    ]
    bars = len(progression)
    m = Mix(bars * bar + bar + 3.0)
    pattern = (0, 1, 2, 3, 4, 3, 2, 1)
    for b, chord in enumerate(progression):
        at = b * bar
        if isinstance(chord, tuple):
            _arpeggio(m, at, chords[chord[0]], beat / 2, pattern[:4], 0.5)
            _arpeggio(m, at + 2 * beat, chords[chord[1]], beat / 2, pattern[:4], 0.5)
        else:
            _arpeggio(m, at, chords[chord], beat / 2, pattern, 0.5)
    for section, first_bar in ((melody_a, 2), (melody_b, 10)):
        for i, notes in enumerate(section):
            assert sum(d for _, d in notes) == 4, f"bar {first_bar + i} does not fill four beats"
            t = (first_bar + i) * bar
            for note, beats in notes:
                m.add(t, music_box(note, min(2.4, beats * beat + 1.2)), 0.42)
                t += beats * beat
    # The last bar: one slow roll up the C chord and two soft notes on top.
    end = bars * bar
    for i, note in enumerate(("C3", "G3", "C4", "E4", "G4", "C5")):
        m.add(end + 0.09 * i, pluck(note, 3.2), 0.45)
    m.add(end + 0.6, music_box("G5", 2.5), 0.3)
    m.add(end + 1.2, music_box("C6", 3.0), 0.32)
    out = reverb(m.buf, 0.35, size=1.1, tone=4000, tail=0.5)
    total = int((bars * bar + bar + 2.5) * RATE)
    out = out[:total]
    fade = int(2.0 * RATE)
    out[-fade:] = apply(out[-fade:], [math.cos(0.5 * math.pi * i / fade) ** 2 for i in range(fade)])
    lead_in = int(0.4 * RATE)
    out[:lead_in] = apply(out[:lead_in], ramp(lead_in, 0.0, 1.0))
    return finish(out)


def p_bt_music() -> Samples:
    # The match music: G major, 128 beats a minute, twenty bars that loop
    # without a seam. Bouncing bass, off-beat guitar, a soft ocarina tune and
    # light drums; four bars of groove, then the tune twice eight bars.
    beat = 60 / 128
    eighth = beat / 2
    bar = 4 * beat
    chords = {
        "G": ("G3", "B3", "D4"), "D": ("F#3", "A3", "D4"), "Em": ("G3", "B3", "E4"),
        "C": ("G3", "C4", "E4"), "Am": ("A3", "C4", "E4"),
    }
    roots = {"G": "G2", "D": "D2", "Em": "E2", "C": "C2", "Am": "A2"}
    progression = ["G", "D", "Em", "C",
                   "G", "D", "Em", "C", "G", "D", "Em", "C",
                   "C", "D", "G", "Em", "C", "D", "G", "G"]
    # Melody in eighths: (note or None for a rest, length in eighths).
    tune = [
        [("G4", 1), ("A4", 1), ("B4", 2), ("D5", 2), ("B4", 2)],
        [("A4", 1), ("B4", 1), ("A4", 2), ("F#4", 2), ("D4", 2)],
        [("E4", 1), ("F#4", 1), ("G4", 2), ("B4", 2), ("G4", 2)],
        [("C5", 2), ("B4", 2), ("A4", 4)],
        [("G4", 1), ("A4", 1), ("B4", 2), ("D5", 2), ("G5", 2)],
        [("F#5", 1), ("E5", 1), ("D5", 2), ("A4", 2), ("F#4", 2)],
        [("E4", 1), ("G4", 1), ("B4", 1), ("E5", 1), ("D5", 2), ("B4", 2)],
        [("C5", 2), ("E5", 2), ("D5", 4)],
        [("E5", 2), ("E5", 1), ("D5", 1), ("C5", 2), ("E5", 2)],
        [("D5", 2), ("D5", 1), ("C5", 1), ("B4", 2), ("A4", 2)],
        [("B4", 2), ("B4", 1), ("C5", 1), ("D5", 2), ("B4", 2)],
        [("G4", 1), ("A4", 1), ("B4", 1), ("G4", 1), ("E4", 4)],
        [("E5", 2), ("E5", 1), ("D5", 1), ("C5", 2), ("E5", 2)],
        [("F#5", 2), ("E5", 1), ("D5", 1), ("E5", 2), ("F#5", 2)],
        [("G5", 2), ("D5", 2), ("B4", 2), ("G4", 2)],
        [("G4", 4), (None, 4)],
    ]
    bars = len(progression)
    m = Mix(bars * bar, loop=True)
    for b, name in enumerate(progression):
        at = b * bar
        root = roots[name]
        for i in range(8):
            # Octave-bouncing bass, a little lighter on the off-beats.
            note = root if i % 2 == 0 else hz(root) * 2
            m.add(at + i * eighth, bass(note, eighth * 0.9), 0.5 if i % 2 == 0 else 0.35)
            if i % 2 == 1:
                for k, c in enumerate(chords[name]):
                    m.add(at + i * eighth + 0.008 * k, pluck(c, eighth * 0.8, bright=0.8), 0.16)
            m.add(at + i * eighth, hat(7 + i % 3), 0.06 if i % 2 == 0 else 0.1)
        for i in (0, 2):
            m.add(at + i * beat, kick(), 0.5)
        for i in (1, 3):
            m.add(at + i * beat, clap(), 0.16)
    for i, notes in enumerate(tune):
        assert sum(d for _, d in notes) == 8, f"tune bar {i} does not fill eight eighths"
        t = (4 + i) * bar
        for note, eighths in notes:
            if note is not None:
                length = eighths * eighth * 0.92
                m.add(t, flute(note, length, 0.012, 0.05), 0.42)
                m.add(t, bell(hz(note) * 2, min(0.6, length + 0.2), 0.15), 0.05)
            t += eighths * eighth
    out = reverb(m.buf, 0.22, size=0.8, tone=4500, loop=True)
    out = highpass(out, 25)
    return normalise(out, 10 ** (-1 / 20))  # no edge fades: it must loop


PRESETS: dict[str, Callable[[], Samples]] = {
    "click": p_click,
    "pup": p_pup,
    "true": p_true,
    "false": p_false,
    "star": p_star,
    "ding_s": p_ding_s,
    "achiev": p_achiev,
    "winner": p_winner,
    "winner_short": p_winner_short,
    "spark_open": p_spark_open,
    "waiting": p_waiting,
    "start": p_start,
    "nextr": p_nextr,
    "s_c": p_s_c,
    "main_acustic": p_main_acustic,
    "bt_music": p_bt_music,
}


def write_wav(path: str, x: Samples) -> None:
    if x and (max(x) > 1.0 or min(x) < -1.0):
        x = [max(-1.0, min(1.0, v)) for v in x]
    pcm = array.array("h", map(round, map(mul, x, repeat(32767))))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def main(argv: list[str]) -> int:
    if argv == ["--list"]:
        print("\n".join(PRESETS))
        return 0
    if len(argv) != 2 or argv[0] not in PRESETS:
        print(f"usage: sound_synth.py PRESET OUT.wav (presets: {', '.join(PRESETS)})", file=sys.stderr)
        return 2
    set_rate(PRESET_RATES.get(argv[0], 44100))
    write_wav(argv[1], PRESETS[argv[0]]())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

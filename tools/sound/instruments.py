"""Voices. Each takes a frequency and how long the note is held, and returns the whole note."""

from functools import lru_cache

import numpy as np

from synth import TAU, fade, noise, pan, phase, ramp, seeded, strike, timeline


def _ringing(t, frequency, partials):
    """A sum of decaying sines, given as (frequency ratio, level, decay time)."""
    return sum(
        level * np.sin(TAU * frequency * ratio * t) * np.exp(-t / decay)
        for ratio, level, decay in partials
        if frequency * ratio < 18000
    )


@lru_cache(maxsize=None)
def pad(frequency, held):
    """Warm stereo strings: a steady centre between two quieter, detuned voices."""
    rng = seeded("pad", round(frequency))
    t = timeline(held + 1.1)
    cycle = np.linspace(0, 1, 2049)
    note = np.zeros((2, len(t)))
    for cents, position, level in ((-7, -0.9, 0.55), (0, 0, 1), (6, 0.9, 0.55)):
        wave = sum(
            np.sin(TAU * (k * cycle + rng.random())) / k / np.hypot(1, k * frequency / 3000)
            * ramp((18000 - k * frequency) / 5000)  # a soft edge to the sheen
            for k in range(1, int(18000 / frequency))
        )
        wander = 0.0012 * np.sin(TAU * (rng.uniform(0.15, 0.4) * t + rng.random()))
        turns = phase(frequency * 2 ** (cents / 1200) * (1 + wander)) / TAU
        note += pan(level * np.interp(turns % 1, cycle, wave), position)
    return fade(note, 0.8, 1.3)


@lru_cache(maxsize=None)
def pluck(frequency, held):
    """A nylon string, whose upper partials die first."""
    t = timeline(held + 0.9)
    partials = [
        (k * (1 + 0.00008 * k * k), np.sin(0.66 * k) / k**1.45, 0.8 / k**0.85) for k in range(1, 25)
    ]
    return fade(_ringing(t, frequency, partials), 0.004, 0.8)


@lru_cache(maxsize=None)
def keys(frequency, held):
    """A mellow electric piano."""
    t = timeline(held + 0.45)
    angle = TAU * frequency * t
    body = np.sin(angle + (0.45 + 0.95 * np.exp(-t / 0.35)) * np.sin(angle))
    tine = _ringing(t, frequency, ((1.002, 0.3, 1.6), (4, 0.08, 0.12), (7, 0.025, 0.04)))
    return fade(body * np.exp(-t / 1.25) + tine, 0.005, 0.45)


@lru_cache(maxsize=None)
def bell(frequency, held):
    """A small glass bell."""
    t = timeline(held + 1.2)
    partials = ((1, 1, 0.9), (2.003, 0.25, 0.5), (3.01, 0.1, 0.25), (4.17, 0.05, 0.12))
    return fade(_ringing(t, frequency, partials), 0.003, 1.1)


@lru_cache(maxsize=None)
def mallet(frequency, held):
    """A wooden bar under a soft beater."""
    t = timeline(held + 0.4)
    partials = ((1, 1, 0.28), (2, 0.12, 0.12), (3.98, 0.22, 0.05), (9.2, 0.04, 0.015))
    return fade(_ringing(t, frequency, partials), 0.002, 0.35)


@lru_cache(maxsize=None)
def flute(frequency, held):
    """A breathy lead whose vibrato arrives late."""
    seconds = held + 0.16
    t = timeline(seconds)
    angle = phase(frequency * (1 + 0.004 * ramp((t - 0.2) / 0.7) * np.sin(TAU * 4.8 * t)))
    tone = sum(level * np.sin(k * angle) for k, level in enumerate((1, 0.28, 0.13, 0.04, 0.015), 1))
    breath = noise(seeded("flute", round(frequency)), seconds, frequency, 4 * frequency)
    return fade((tone + 0.025 * breath) * (0.6 + 0.4 * np.exp(-t / 1.2)), 0.07, 0.24)


@lru_cache(maxsize=None)
def bass(frequency, held):
    """A round bass with enough overtones to carry on a small speaker."""
    t = timeline(held + 0.06)
    partials = ((1, 1, 2.2), (2, 0.5, 1.3), (3, 0.22, 0.7), (4, 0.1, 0.35), (5, 0.04, 0.2))
    return fade(_ringing(t, frequency, partials), 0.014, 0.14)


@lru_cache(maxsize=None)
def drum(frequency, _held):
    """A felt-beaten skin that settles on its pitch."""
    t = timeline(0.5)
    angle = phase(frequency * (1 + 0.9 * np.exp(-t / 0.022)))
    skin = np.sin(angle) * np.exp(-t / 0.11) + 0.3 * np.sin(1.59 * angle) * np.exp(-t / 0.05)
    felt = noise(seeded("drum"), 0.5, 200, 1200) * np.exp(-t / 0.015)
    return fade(skin + 0.1 * felt, 0.003, 0.15)


@lru_cache(maxsize=None)
def brush(frequency, held):
    """Noise around the pitch: a shaker when high and short, a brushed snare when lower."""
    t = timeline(0.35)
    hiss = noise(seeded("brush", round(frequency)), 0.35, 0.6 * frequency, 1.8 * frequency, order=3)
    return fade(hiss * strike(t, 0.01, min(0.06, held / 6)), 0.001, 0.1)

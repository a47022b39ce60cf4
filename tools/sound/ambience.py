"""Stereo background loops. Their lengths differ, so together they seldom repeat."""

import numpy as np

from synth import (
    TAU, add, band, drift, fade, noise, pan, phase, reverb, samples, seeded, swept_noise, timeline,
)  # fmt: skip


def wind():
    """Gusts that brighten as they rise, each reaching the right ear a moment after the left."""
    rng = seeded("wind")
    seconds = 36
    gusts = drift(rng, seconds, 0.2) + 0.15 * drift(rng, seconds, 1.2)
    sides = []
    for lag in (0, 0.4):
        gust = np.roll(gusts, samples(lag))
        rush = swept_noise(rng, 430 * 2 ** (0.8 * gust), 1.6)
        whistle = swept_noise(rng, 720 * 2 ** (0.45 * gust), 0.2)
        leaves = noise(rng, seconds, 1200, 3800)
        rumble = noise(rng, seconds, 50, 170)
        sides.append(2 ** (0.7 * gust) * (rush + 2**gust * (0.17 * whistle + 0.08 * leaves)))
        sides[-1] += 0.4 * rumble
    return np.array(sides)


def _syllable(seconds, contour, warble=0):
    t = timeline(seconds)
    knots = np.linspace(0, seconds, len(contour))
    pitch = np.polyval(np.polyfit(knots, contour, len(contour) - 1), t)
    angle = phase(pitch * (1 + warble * np.sin(TAU * 42 * t)))
    return fade(np.sin(angle) + 0.05 * np.sin(2 * angle), 0.3 * seconds, 0.55 * seconds)


def _whistler(rng):
    pitch = rng.uniform(2500, 2800)
    yield _syllable(0.3, pitch * np.array([0.97, 1.03, 1])), 0.38
    for _ in range(rng.integers(1, 4)):
        yield 0.8 * _syllable(0.2, pitch * np.array([0.86, 0.8, 0.81])), 0.27


def _warbler(rng):
    for _ in range(rng.integers(5, 10)):
        seconds = rng.uniform(0.06, 0.17)
        contour = rng.uniform(1900, 3100) * rng.uniform(0.85, 1.18, 3)
        sound = _syllable(seconds, contour, rng.choice([0, 0, 0.04]))
        yield rng.uniform(0.5, 1) * sound, seconds + rng.uniform(0.02, 0.09)


def _triller(rng):
    count = rng.integers(8, 15)
    for index in range(count):
        swell = np.sin(np.pi * (index + 1) / (count + 1))
        yield 0.6 * swell * _syllable(0.045, np.array([4100, 3300, 3000]) - 35 * index), 0.072


def _dove(rng):
    pitch = rng.uniform(520, 560)
    for seconds, step in ((0.25, 0.34), (0.5, 0.75), (0.3, 0.45), (0.3, 0.4)):
        yield 0.45 * _syllable(seconds, pitch * np.array([0.94, 1.06, 0.95])), step


def birds():
    """Six birds, each calling from its own perch."""
    rng = seeded("birds")
    seconds = 47
    track = np.zeros((2, samples(seconds)))
    for song, position, level, calls in (
        (_whistler, -0.6, 0.8, 5),
        (_warbler, 0.5, 1, 7),
        (_triller, 0.8, 0.7, 4),
        (_warbler, -0.8, 0.35, 9),
        (_whistler, 0.2, 0.25, 6),
        (_dove, -0.3, 0.7, 3),
    ):
        offset = rng.random()
        for call in range(calls):
            time = (call + offset + rng.uniform(0, 0.5)) * seconds / calls
            force = level * rng.uniform(0.6, 1)
            for sound, step in song(rng):
                add(track, pan(force * sound, position), time)
                time += step
    return track + 0.8 * reverb(track, 1.6)


def crickets():
    """A few near crickets over the shimmer of a far field."""
    rng = seeded("crickets")
    seconds = 29
    track = np.zeros((2, samples(seconds)))
    t = timeline(0.022)
    for pitch, chirps, pulses, position, level in (
        (3700, 47, 4, -0.6, 1),
        (4150, 59, 3, 0.7, 0.6),
        (3300, 37, 5, 0.2, 0.5),
        (2650, 53, 6, -0.2, 0.35),
        (4400, 71, 3, -0.9, 0.25),
    ):
        mood = np.clip(0.7 + drift(rng, seconds, 0.15), 0, 1)
        offset = rng.random()
        for chirp in range(chirps):
            start = (chirp + offset + rng.uniform(0, 0.08)) * seconds / chirps
            force = level * mood[samples(start) % len(mood)]
            # No cricket sings twice at quite one pitch, which would ring as a single line.
            sweep = pitch * rng.uniform(0.96, 1.04) * (1.015 - 1.4 * t)
            pulse = pan(fade(np.sin(phase(sweep)), 0.008, 0.013), position)
            for index in range(pulses):
                swell = np.sin(np.pi * (index + 1) / (pulses + 1))
                spacing = 0.032 + rng.uniform(-0.003, 0.003)
                add(track, force * swell * pulse, start + spacing * index)
    for side, flutter in zip(track, (31, 37)):
        shimmer = 1 + 0.5 * np.sin(TAU * flutter * timeline(seconds))
        side += 0.018 * shimmer * noise(rng, seconds, 3200, 3900, order=6)
    return band(track + 0.7 * reverb(track, 1.3), high=6000)

"""Mono effects. The pitched ones keep to notes that suit the keys of all the music."""

import numpy as np

from instruments import bell, keys, mallet
from synth import (
    RATE, TAU, add, band, drift, fade, hertz, noise, phase, ramp, reverb, samples, seeded, strike,
    swept_noise, timeline,
)  # fmt: skip


def _finish(sound, hall=0.0, hall_seconds=1.0):
    """Adds a little space, trims rumble and fizz, and ends in silence."""
    length = len(sound)
    # Padding keeps the circular filters from wrapping the tail onto the attack.
    padded = np.pad(fade(sound, 0.0005, 0.01), (0, samples(hall_seconds + 0.2)))
    padded = band(padded + hall * reverb(padded, hall_seconds), 35, 7500)
    return fade(padded[:length], 0.001, 0.3 * length / RATE)


def _thump(t, start, end, decay):
    """A sine that drops in pitch: the weight of a bang."""
    return np.sin(phase(end + (start - end) * np.exp(-3 * t / decay))) * strike(t, 0.003, decay)


def _blast(rng, seconds, decay, brightness):
    """A burst of noise that darkens as it dies."""
    t = timeline(seconds)
    layers = ((45, 220, 0.8, 1), (180, 750, 0.85, 0.7), (600, 2000, 0.5 * brightness, 0.35),
              (1800, 5000, 0.25 * brightness, 0.14))  # fmt: skip
    burst = sum(
        level * noise(rng, seconds, low, high) * strike(t, 0.003, decay * life)
        for low, high, level, life in layers
    )
    return np.tanh(0.6 * burst * (1 + 0.35 * drift(rng, seconds, 22)))


def _scatter(rng, seconds, count, start, end, pitches, ring):
    """Small ticks that thin out over time: sparks when short, shards when they ring."""
    track = np.zeros(samples(seconds))
    t = timeline(7 * ring)
    for progress in rng.random(count) ** 1.5:
        angle = TAU * rng.uniform(*pitches) * t
        tick = (np.sin(angle) + 0.5 * np.sin(1.47 * angle)) * strike(t, 0.0006, ring)
        force = rng.uniform(0.3, 1) * (1 - 0.85 * progress)
        add(track, force * tick, start + progress * (end - start))
    return track


def _run(track, voice, notes, start, step, held, force=1.0):
    for index, note in enumerate(notes.split()):
        add(track, force * voice(hertz(note), held), start + index * step)


def engine():
    """A loop: a soft, even roar with a little flutter."""
    rng = seeded("engine")
    seconds = 6
    rumble = noise(rng, seconds, 45, 160) * (1 + 0.2 * drift(rng, seconds, 9))
    roar = noise(rng, seconds, 160, 650) * (1 + 0.4 * drift(rng, seconds, 30))
    hiss = noise(rng, seconds, 700, 2600) * (1 + 0.6 * drift(rng, seconds, 55))
    return band(0.8 * rumble + roar + 0.27 * hiss, high=6000)


def click():
    t = timeline(0.09)
    knock = _thump(t, 1150, hertz("G5"), 0.012) + 0.4 * _thump(t, 480, hertz("G4"), 0.018)
    tick = noise(seeded("click"), 0.09, 1500, 4000) * strike(t, 0.0008, 0.003)
    return _finish(knock + 0.12 * tick)


def countdown():
    """Short enough to end before the next beat of the count."""
    t = timeline(0.28)
    angle = TAU * hertz("A5") * t
    tone = np.sin(angle) + 0.3 * np.sin(angle / 2) + 0.1 * np.sin(2 * angle)
    return _finish(tone * strike(t, 0.005, 0.07), 0.2, 0.5)


def trigger():
    track = np.zeros(samples(1))
    _run(track, mallet, "D5 A5 D6", 0, 0.055, 0.3)
    return _finish(track + 0.4 * _thump(timeline(1), 330, hertz("D3"), 0.06), 0.6)


def success():
    track = np.zeros(samples(3))
    _run(track, mallet, "G4 C5 D5 G5", 0, 0.1, 0.3)
    _run(track, bell, "C6 G6", 0.4, 0.2, 0.8, 0.55)
    _run(track, keys, "C4 G4 C5 E5", 0.4, 0.018, 1.6, 0.4)
    return _finish(track, 0.8, 2)


def explosion():
    """The rocket's crash: a blast, a second one from the tank, and falling shards."""
    rng = seeded("explosion")
    seconds = 2.8
    sound = _blast(rng, seconds, 0.55, 1) + 0.7 * _thump(timeline(seconds), 150, 44, 0.26)
    add(sound, 0.45 * fade(_blast(rng, 1.5, 0.3, 0.8), 0.004, 0.5), 0.16)
    sound += 0.11 * _scatter(rng, seconds, 34, 0.12, 1.7, (700, 2600), 0.022)
    return _finish(sound, 0.5, 1.8)


def explosion_small():
    rng = seeded("explosion-small")
    seconds = 1.1
    sound = _blast(rng, seconds, 0.19, 1.1) + 0.6 * _thump(timeline(seconds), 230, 70, 0.09)
    sound += 0.08 * _scatter(rng, seconds, 12, 0.06, 0.55, (900, 2600), 0.008)
    return _finish(sound, 0.4, 0.9)


def enemy_launch():
    """Pitched low, because the game plays it about a fifth faster."""
    rng = seeded("enemy-launch")
    t = timeline(1.1)
    rise = ramp(t / 0.6)
    jet = 0.45 * swept_noise(rng, 300 * 4**rise, 1.2) + 0.16 * np.sin(phase(170 * 2.2**rise))
    return _finish(jet * strike(t, 0.09, 0.28) + 0.7 * _thump(t, 210, 85, 0.06), 0.35)


def cannon():
    rng = seeded("cannon")
    t = timeline(0.9)
    barrel = 0.3 * noise(rng, 0.9, 260, 380, order=4) * strike(t, 0.004, 0.09)
    return _finish(0.8 * _blast(rng, 0.9, 0.1, 0.9) + _thump(t, 290, 72, 0.1) + barrel, 0.45, 0.9)


def _shimmer(rng, pitches, t):
    angle = phase(pitches * (1 + 0.015 * np.sin(TAU * 26 * t)))
    tone = np.sin(angle) + 0.5 * np.sin(1.5 * angle) + 0.25 * np.sin(2.01 * angle)
    return tone + 0.4 * swept_noise(rng, 1.5 * pitches, 0.8)


def teleport_in():
    """Rises for the 0.2 s that pass before the jump."""
    t = timeline(0.6)
    sweep = _shimmer(seeded("teleport-in"), hertz("D4") * 4 ** ramp(t / 0.25), t)
    return _finish(sweep * ramp(t / 0.1) * ramp((0.27 - t) / 0.11), 0.7, 0.7)


def teleport_out():
    t = timeline(1.1)
    sweep = _shimmer(seeded("teleport-out"), hertz("D4") * 4 ** np.exp(-t / 0.08), t)
    sound = sweep * strike(t, 0.012, 0.14)
    _run(sound, mallet, "D6 A5 D5", 0.04, 0.06, 0.3, 0.4)
    return _finish(sound, 0.8)


def firework_launch(variant):
    """A pop from the tube and a receding whoosh with a faint whistle."""
    rng = seeded("firework-launch", variant)
    seconds, pitch, whistle = ((0.9, 700, 0.02), (1.1, 900, 0.1), (1, 560, 0.05))[variant - 1]
    t = timeline(seconds)
    climb = pitch * 2.2 ** (1 - np.exp(-t / 0.35))
    trail = 0.24 * swept_noise(rng, climb, 1) + whistle * np.sin(phase(climb))
    pop = 0.7 * _thump(t, 0.45 * pitch, 120, 0.035) + 0.5 * _blast(rng, seconds, 0.04, 0.7)
    return _finish(pop + trail * strike(t, 0.07, 0.3), 0.35)


def firework_burst(variant):
    """A far report and its crackle, dull enough to be played much faster without turning shrill."""
    rng = seeded("firework-burst", variant)
    seconds, decay, sparks = ((1.7, 0.2, 25), (1.9, 0.13, 110), (1.8, 0.16, 60))[variant - 1]
    sound = _blast(rng, seconds, decay, 0.9) + 0.55 * _thump(timeline(seconds), 190, 68, decay / 2)
    sound += 0.22 * _scatter(rng, seconds, sparks, 0.2, seconds - 0.5, (1000, 2600), 0.0018)
    return _finish(sound, 0.7, 1.6)

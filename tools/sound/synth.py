"""Signal building blocks. Mono signals have shape (n,), stereo signals (2, n)."""

import zlib

import numpy as np
from scipy import fft, ndimage

RATE = 44100
TAU = 2 * np.pi
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def seeded(*key):
    """A random generator that depends on nothing but the key."""
    return np.random.default_rng(zlib.crc32(" ".join(map(str, key)).encode()))


def samples(seconds):
    return int(round(seconds * RATE))


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(level_db):
    return 10 ** (level_db / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-10))


def hertz(note):
    """The frequency of a note name such as 'A4', 'Bb2' or 'C#5'."""
    accidental = {"": 0, "#": 1, "b": -1}[note[1:-1]]
    semitone = _SEMITONES[note[0]] + accidental + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def phase(frequencies):
    """The phase of an oscillator that follows one frequency per sample."""
    return TAU * np.cumsum(frequencies) / RATE


def ramp(x):
    """A smooth step from 0 (x <= 0) to 1 (x >= 1)."""
    return np.sin(np.pi / 2 * np.clip(x, 0, 1)) ** 2


def strike(t, attack, decay):
    """The envelope of something hit: a quick rise and an exponential fall."""
    return ramp(t / attack) * np.exp(-t / decay)


def fade(signal, rise, fall):
    """Takes both ends of a signal to exactly zero."""
    t = np.arange(signal.shape[-1]) / RATE
    return signal * ramp(t / rise) * ramp(t[::-1] / fall)


def band(signal, low=None, high=None, order=2):
    """A zero-phase Butterworth filter. It is circular, so a loop stays a loop."""
    length = signal.shape[-1]
    f = np.maximum(fft.rfftfreq(length, 1 / RATE), 1e-3)
    response = np.ones_like(f)
    if low:
        response /= np.sqrt(1 + (low / f) ** (2 * order))
    if high:
        response /= np.sqrt(1 + (f / high) ** (2 * order))
    return fft.irfft(fft.rfft(signal) * response, length)


def shelf(signal, corner, level_db):
    """Lifts (or lowers) all above the corner frequency by `level_db`. Circular, like `band`."""
    length = signal.shape[-1]
    ratio = (fft.rfftfreq(length, 1 / RATE) / corner) ** 2
    response = 1 + (gain(level_db) - 1) * ratio / (1 + ratio)
    return fft.irfft(fft.rfft(signal) * response, length)


def noise(rng, seconds, low=None, high=None, order=2):
    """Loopable filtered noise with an RMS of 1."""
    signal = band(rng.standard_normal(samples(seconds)), low, high, order)
    return signal / signal.std()


def swept_noise(rng, centres, octaves):
    """Loopable noise in a band `octaves` wide that follows one centre frequency per sample."""
    seconds = len(centres) / RATE
    result = np.zeros(len(centres))
    pitch = np.log2(centres)
    for step in np.arange(pitch.min() - octaves, pitch.max() + octaves, octaves / 2):
        weight = np.exp(-(((pitch - step) / (octaves / 2)) ** 2))
        half = 2 ** (octaves / 4)
        result += weight * noise(rng, seconds, 2**step / half, 2**step * half, order=4)
    return result / result.std()


def drift(rng, seconds, speed):
    """A loopable random curve within -1..1 that moves at up to about `speed` hertz."""
    curve = noise(rng, seconds, 0.5 / seconds, speed, order=4)
    return curve / np.abs(curve).max()


def pan(signal, position):
    """Places a mono signal between left (-1) and right (1) at constant power."""
    angle = (position + 1) * np.pi / 4
    return np.outer([np.cos(angle), np.sin(angle)], signal)


def add(track, signal, seconds):
    """Mixes a signal in at a time; whatever passes the end wraps round to the start."""
    start = samples(seconds) % track.shape[-1]
    fits = min(signal.shape[-1], track.shape[-1] - start)
    track[..., start : start + fits] += signal[..., :fits]
    track[..., : signal.shape[-1] - fits] += signal[..., fits:]


def echo(track, seconds, feedback):
    """Circular stereo echoes that bounce from side to side."""
    source = band(track.mean(axis=0), 250, 2800)
    result = track.copy()
    for repeat in range(1, 5):
        result[repeat % 2] += np.roll(source, samples(seconds * repeat)) * feedback**repeat
    return result


def reverb(signal, seconds, shared=0.2):
    """The wet signal of a hall that takes `seconds` to fall 60 dB. Circular, like `band`.

    The two sides hear two halls that differ only in their grain; `shared` of each is heard on the
    other side as well, which keeps the stereo image wide without turning it hollow."""
    if signal.ndim == 1:
        return _convolve(signal, _hall(seconds, "centre"))
    left, right = 0.7 * signal + 0.3 * signal[::-1]
    halls = _stereo_hall(seconds)
    left, right = _convolve(left, halls[0]), _convolve(right, halls[1])
    return np.array([left + shared * right, right + shared * left]) / np.hypot(1, shared)


def _hall(seconds, side):
    rng = seeded("hall", side)
    t = timeline(seconds)
    response = np.zeros(len(t))
    bands = ((180, 900, 1, 1), (900, 2800, 0.8, 1), (2800, 6500, 0.45, 0.8),
             (6500, 12000, 0.3, 0.45))  # fmt: skip
    for low, high, life, level in bands:
        response += level * noise(rng, seconds, low, high) * gain(-60 * t / (seconds * life))
    response *= ramp((t - 0.012) / 0.03)
    return response / np.sqrt(np.sum(response**2)) * 0.5


def _stereo_hall(seconds):
    """A hall for each side, brought to the same power in every 40 Hz of the spectrum."""
    spectra = fft.rfft([_hall(seconds, "left"), _hall(seconds, "right")])
    width = max(1, round(40 * seconds))  # bins are 1 / seconds apart
    power = ndimage.uniform_filter1d(np.abs(spectra) ** 2, width, axis=1, mode="nearest")
    spectra *= np.sqrt(power.mean(axis=0) / np.maximum(power, 1e-30))
    # Evening out the spectra smears a little of each hall round its ends, which the envelope clears.
    t = timeline(seconds)
    return fft.irfft(spectra, len(t)) * ramp((t - 0.012) / 0.03) * ramp((seconds - t) / 0.05)


def _convolve(signal, response):
    return fft.irfft(fft.rfft(signal) * fft.rfft(response, len(signal)), len(signal))


def loudness_curve(signal):
    """Power in 0.4 s windows, weighted like the ear: less bass, more treble."""
    channels = np.atleast_2d(signal)
    power = np.sum(band(channels, 60, order=1) ** 2 + 1.5 * band(channels, 1700) ** 2, axis=0)
    return ndimage.uniform_filter1d(power, samples(0.4), mode="constant")[:: samples(0.02)]


def loudness(signal):
    """The loudness, in decibels close to LUFS, of the stretches in which a signal sounds."""
    power = loudness_curve(signal)
    return 10 * np.log10(power[power > 0.1 * power.mean()].mean())


def at_loudness(signal, level_db):
    return signal * gain(level_db - loudness(signal))


def limit(signal, ceiling_db):
    """Dips the level smoothly around each peak above the ceiling. Circular, like `band`."""
    peaks = np.abs(np.atleast_2d(signal)).max(axis=0)
    allowed = gain(ceiling_db) / np.maximum(peaks, gain(ceiling_db))
    window = samples(0.02)
    allowed = ndimage.minimum_filter1d(allowed, 2 * window + 1, mode="wrap")
    for _ in range(2):
        allowed = ndimage.uniform_filter1d(allowed, window, mode="wrap")
    return signal * allowed

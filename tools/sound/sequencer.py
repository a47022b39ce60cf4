"""Turns written bars into a mixed stereo loop. Everything is in four-four time.

Bars are separated by '|'. A melody bar holds 'note:beats' items, with '-' as a rest. A harmony bar
holds chord names that share it equally. A figure is one bar of equal steps, repeated over the
harmony: a digit picks a note of the chord (0 is its bass), '.' rests and '_' holds the note before.
"""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from synth import add, at_loudness, echo, hertz, pan, reverb, samples, seeded, shelf

BEATS_PER_BAR = 4


@dataclass(frozen=True)
class Channel:
    voice: Callable
    level: float  # loudness while it plays, in decibels relative to the other channels
    position: float = 0
    spread: float = 0  # how far successive notes stray from that position
    hall: float = 0.6
    echo: float = 0


def _bars(text):
    return [bar.split() for bar in text.split("|")]


class Song:
    def __init__(self, name, tempo, bars, chords, channels):
        self._rng = seeded(name)
        self._beat = 60 / tempo
        self._chords = {chord: notes.split() for chord, notes in chords.items()}
        self._channels = channels
        self._length = samples(bars * BEATS_PER_BAR * self._beat)
        self._notes = {channel: [] for channel in channels}

    def melody(self, channel, first_bar, text, force=1.0, octave=0, semitones=0):
        for bar, items in enumerate(_bars(text), first_bar):
            beat = 0
            for item in items:
                note, beats = item.split(":")
                if note != "-":
                    frequency = hertz(note) * 2 ** (octave + semitones / 12)
                    self._play(channel, bar, beat, frequency, float(beats), force)
                beat += float(beats)
            if beat != BEATS_PER_BAR:
                raise ValueError(f"bar {bar} of '{channel}' has {beat} beats")

    def sustain(self, channel, first_bar, harmony, force=1.0, octave=0):
        """Holds each chord, without its bass note."""
        for bar, names in enumerate(_bars(harmony), first_bar):
            beats = BEATS_PER_BAR / len(names)
            for index, name in enumerate(names):
                for note in self._chords[name][1:]:
                    self._play(channel, bar, index * beats, hertz(note) * 2**octave, beats, force)

    def figure(self, channel, first_bar, harmony, steps, force=1.0, octave=0):
        for bar, names in enumerate(_bars(harmony), first_bar):
            for digit, beat, beats, accent in self._steps(steps):
                chord = self._chords[names[int(beat * len(names) / BEATS_PER_BAR)]]
                frequency = hertz(chord[int(digit)]) * 2**octave
                self._play(channel, bar, beat, frequency, beats, force * accent)

    def rhythm(self, channel, bars, note, steps, force=1.0):
        """Repeats a figure on one note; here a digit is the strength of the stroke, up to 9."""
        for bar in bars:
            for digit, beat, beats, _ in self._steps(steps):
                self._play(channel, bar, beat, hertz(note), beats, force * int(digit) / 9)

    def mix(self, hall_seconds, air_db=8):
        """The channels with their hall, and some air above them."""
        dry = np.zeros((2, self._length))
        send = np.zeros_like(dry)
        for name, channel in self._channels.items():
            if self._notes[name]:
                track = self._render(channel, self._notes[name])
                dry += track
                send += channel.hall * track
        return shelf(dry + reverb(send, hall_seconds), 6000, air_db)

    @staticmethod
    def _steps(steps):
        step = BEATS_PER_BAR / len(steps)
        for index, symbol in enumerate(steps):
            if symbol.isdigit():
                rest = steps[index + 1 :]
                count = 1 + len(rest) - len(rest.lstrip("_"))
                beat = index * step
                yield symbol, beat, count * step, 1 if beat % 2 == 0 else 0.78

    def _play(self, channel, bar, beat, frequency, beats, force):
        # A player is never exactly on time, nor twice equally strong.
        start = (bar * BEATS_PER_BAR + beat) * self._beat + self._rng.uniform(0, 0.008)
        force *= self._rng.uniform(0.88, 1)
        self._notes[channel].append((start, frequency, beats * self._beat, force))

    def _render(self, channel, notes):
        track = np.zeros((2, self._length))
        for start, frequency, held, force in notes:
            sound = force * channel.voice(frequency, held)
            if sound.ndim == 1:
                sound = pan(sound, channel.position + channel.spread * self._rng.uniform(-1, 1))
            add(track, sound, start)
        if channel.echo:
            track = echo(track, 0.75 * self._beat, channel.echo)
        return at_loudness(track, channel.level)

#!/usr/bin/env python3
"""Renders the game's clips, encodes them, and checks what a decoder gets back."""

import argparse
import subprocess
import sys
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Callable

import numpy as np

import ambience
import effects
import scores
from synth import RATE, band, decibels, gain, limit, loudness, loudness_curve, samples

ASSETS = Path(__file__).resolve().parents[2] / "assets" / "audio"
PEAK_DB = -3.0
LIMITER_DB = -4.0  # encoding moves the peaks a little
SEAM_RATIO = 2.0


@dataclass(frozen=True)
class Clip:
    recipe: Callable
    level: float  # loudness of a loop as a whole, or of the loudest moment of a single sound
    loops: bool = False
    centred: bool = False  # its two sides brought to one loudness


CLIPS = {
    "music/menu": Clip(scores.menu, -19, loops=True, centred=True),
    "music/flight": Clip(scores.flight, -17, loops=True, centred=True),
    # The game plays these at full volume and the flight theme at 0.7, hence the lower levels.
    **{f"music/dark-{n}": Clip(partial(scores.dark, n), 0.3 * n - 21.1, loops=True, centred=True)
       for n in (1, 2, 3, 4)},
    "ambience/wind": Clip(ambience.wind, -30, loops=True),
    "ambience/birds": Clip(ambience.birds, -29, loops=True),
    "ambience/crickets": Clip(ambience.crickets, -31, loops=True, centred=True),
    "effects/engine": Clip(effects.engine, -22, loops=True),
    "effects/click": Clip(effects.click, -28),
    "effects/countdown": Clip(effects.countdown, -21),
    "effects/trigger": Clip(effects.trigger, -19),
    "effects/success": Clip(effects.success, -16),
    "effects/explosion": Clip(effects.explosion, -18),
    "effects/explosion-small": Clip(effects.explosion_small, -19),
    "effects/enemy-launch": Clip(effects.enemy_launch, -18),
    "effects/cannon": Clip(effects.cannon, -20),
    "effects/teleport-in": Clip(effects.teleport_in, -20),
    "effects/teleport-out": Clip(effects.teleport_out, -20),
    **{f"effects/firework-launch-{n}": Clip(partial(effects.firework_launch, n), -24) for n in (1, 2, 3)},
    **{f"effects/firework-burst-{n}": Clip(partial(effects.firework_burst, n), -21) for n in (1, 2, 3)},
}  # fmt: skip


def render(clip):
    signal = np.atleast_2d(clip.recipe())
    if clip.centred:
        sides = np.array([loudness(side) for side in signal])
        signal = signal * gain(sides.mean() - sides)[:, np.newaxis]
    level = loudness(signal) if clip.loops else 10 * np.log10(loudness_curve(signal).max())
    return limit(signal * gain(clip.level - level), LIMITER_DB)


def encode(signal, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(signal.T * 32767).astype("<i2").tobytes()
    # A fixed stream serial number makes the same samples give the same file.
    command = ["oggenc", "--quiet", "--quality=6", "--serial=1", "--raw", f"--raw-rate={RATE}"]
    command += [f"--raw-chan={len(signal)}", f"--output={path}", "-"]
    subprocess.run(command, input=pcm, check=True)


def decode(path, channels):
    command = ["oggdec", "--quiet", "--raw", "--output", "-", str(path)]
    pcm = subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, channels).T / 32768


def seam_ratio(signal):
    """The treble at the loop point against the treble around it; a click is well above 1."""
    span, near = samples(0.5), samples(0.001)
    joined = np.concatenate([signal[:, -span:], signal[:, :span]], axis=1)
    treble = np.abs(band(joined, 4000, order=4)).max(axis=0)
    before, after = treble[span // 2 : span - near], treble[span + near : -span // 2]
    return treble[span - near : span + near].max() / max(before.max(), after.max(), gain(-80))


def make(name, directory):
    """Writes one clip, prints its measurements and says whether they are acceptable."""
    clip, path = CLIPS[name], directory / f"{name}.ogg"
    source = render(clip)
    encode(source, path)
    signal = decode(path, len(source))
    peak = decibels(np.abs(signal).max())
    seam = seam_ratio(signal) if clip.loops else 0
    good = peak <= PEAK_DB and seam <= SEAM_RATIO and signal.shape == source.shape
    line = f"{name:26}{signal.shape[1] / RATE:7.2f} s  peak {peak:5.1f}"
    line += f"  rms {decibels(signal.std()):5.1f}"
    if clip.loops:
        step = decibels(np.abs(signal[:, 0] - signal[:, -1]).max())
        line += f"  seam step {max(step, -96):5.1f}  ratio {seam:.2f}"
    print(line if good else line + "  FAILED", flush=True)
    return good


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("prefixes", nargs="*", default=[""], help="such as music/dark or effects")
    parser.add_argument("--output", type=Path, default=ASSETS, help="default: assets/audio")
    arguments = parser.parse_args()
    names = [name for name in CLIPS if name.startswith(tuple(arguments.prefixes))]
    if not names:
        parser.error("no clip has such a name")
    results = [make(name, arguments.output) for name in names]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())

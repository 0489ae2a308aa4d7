"""The instruments. Each shapes a Tone into samples; the fades at both ends are added for it, so none can click."""
from dataclasses import dataclass
from typing import Callable

import numpy as np

RATE = 44100
_HIGHEST_PARTIAL = 9000  # Hertz; nothing above it is generated, which keeps every sound soft.


class Tone:
    """One note being sounded: its times `t`, its `hertz` at each, and the waves that can be built on them."""

    def __init__(self, pitch, held, release):
        self.held = held
        self.t = np.arange(int((held + release) * RATE)) / RATE
        self.hertz = 440 * 2 ** ((np.interp(self.t, (0, held), pitch) - 69) / 12)
        self.random = np.random.default_rng(int(pitch[0] * 1000 + held * 100))

    def phase(self, bend=1):
        return 2 * np.pi * np.cumsum(self.hertz * bend) / RATE

    def vibrato(self, depth, rate=5.2):
        """A bend that sets in gradually, as a player's does."""
        return 1 + depth * np.minimum(self.t / 0.5, 1) * np.sin(2 * np.pi * rate * self.t)

    def decay(self, seconds):
        return np.exp(-self.t / seconds)

    def swell(self, peak):
        """Rises to 1 at the fraction `peak` of the note, and is back at 0 when it ends."""
        return np.interp(self.t, (0, self.held * peak, self.t[-1]), (0, 1, 0)) ** 2

    def partials(self, amplitudes, bend=1):
        """The sum of sines for {ratio to the pitch: amplitude}."""
        phase, highest = self.phase(bend), _HIGHEST_PARTIAL / self.hertz.max()
        return sum(level * np.sin(ratio * phase) for ratio, level in amplitudes.items() if ratio <= max(highest, 1))

    def noise(self, width):
        """A band of noise that follows the pitch; `width` is its share of the frequency."""
        spectrum = np.fft.rfft(self.random.standard_normal(len(self.t)))
        spectrum *= np.exp(-(np.fft.rfftfreq(len(self.t), 1 / RATE) / (width * self.hertz.mean())) ** 2)
        band = np.fft.irfft(spectrum, len(self.t))
        return 0.5 * band / band.std() * np.sin(self.phase())


@dataclass(frozen=True)
class Instrument:
    shape: Callable
    attack: float
    release: float
    usual_pitch: int

    def play(self, pitch, seconds):
        tone = Tone(pitch, seconds, self.release)
        rise = np.minimum(tone.t / min(self.attack, seconds), 1)
        fall = np.clip((tone.t[-1] - tone.t) / self.release, 0, 1)
        return self.shape(tone) * np.sin(rise * np.pi / 2) ** 2 * fall ** 2


INSTRUMENTS = {}


def _instrument(attack, release, usual_pitch=62):
    def register(shape):
        INSTRUMENTS[shape.__name__] = Instrument(shape, attack, release, usual_pitch)
        return shape

    return register


@_instrument(attack=0.004, release=0.7)
def harp(tone):
    return tone.partials({n: tone.decay(0.8 / n ** 0.8) / n ** 1.7 for n in range(1, 9)})


@_instrument(attack=0.003, release=0.12)
def lute(tone):
    return tone.partials({n: tone.decay(0.4 / n ** 0.7) * abs(np.sin(n * 0.7)) / n for n in range(1, 11)})


@_instrument(attack=0.003, release=0.9)
def bell(tone):
    return tone.partials({1: tone.decay(0.6), 2: 0.25 * tone.decay(0.3), 4: 0.12 * tone.decay(0.12), 5.4: 0.06 * tone.decay(0.05)})


@_instrument(attack=0.006, release=1.2)
def gong(tone):
    return tone.partials({0.5: 0.4 * tone.decay(1.2), 1: tone.decay(0.9), 1.19: 0.4 * tone.decay(0.6),
                          2: 0.5 * tone.decay(0.5), 3.01: 0.25 * tone.decay(0.3), 4.2: 0.15 * tone.decay(0.15)})


@_instrument(attack=0.002, release=0.15)
def marimba(tone):
    return tone.partials({1: tone.decay(0.16), 4: 0.3 * tone.decay(0.03), 9.2: 0.08 * tone.decay(0.01)})


@_instrument(attack=0.05, release=0.16)
def flute(tone):
    body = tone.partials({1: 0.8, 2: 0.2, 3: 0.08, 4: 0.02}, tone.vibrato(0.005))
    return (body + tone.noise(0.8) * (0.015 + 0.05 * tone.decay(0.06))) * (0.7 + 0.3 * tone.decay(0.6))


@_instrument(attack=0.04, release=0.18)
def horn(tone):
    brightness = 0.62 - 0.35 * tone.decay(0.04) - 0.12 * (1 - tone.decay(0.7))
    return 0.6 * tone.partials({n: brightness ** (n - 1) for n in range(1, 9)}, tone.vibrato(0.003))


def _ensemble(tone, amplitudes):
    """Three players, never quite in tune with one another."""
    return sum(tone.partials(amplitudes, detune * tone.vibrato(0.002, rate)) * share
               for detune, rate, share in ((1, 5.1, 0.4), (0.9965, 4.4, 0.2), (1.004, 5.8, 0.2)))


@_instrument(attack=0.35, release=0.6)
def strings(tone):
    return _ensemble(tone, {n: 1 / n ** 1.5 for n in range(1, 9)})


@_instrument(attack=0.15, release=0.5)
def choir(tone):
    return _ensemble(tone, {1: 1, 2: 0.5, 3: 0.2, 4: 0.04, 6: 0.03})


@_instrument(attack=0.008, release=0.12)
def bass(tone):
    return tone.partials({1: tone.decay(1.2), 2: 0.5 * tone.decay(0.6), 3: 0.25 * tone.decay(0.3), 4: 0.1 * tone.decay(0.15)})


@_instrument(attack=0.006, release=0.04)
def bubble(tone):
    return tone.partials({1: 1, 2: 0.1})


@_instrument(attack=0.002, release=0.25, usual_pitch=38)
def drum(tone):
    skin = tone.partials({1: tone.decay(0.13), 1.6: 0.3 * tone.decay(0.06), 2.3: 0.2 * tone.decay(0.04)}, 1 + tone.decay(0.018))
    return skin + 0.25 * tone.noise(6) * tone.decay(0.015)


@_instrument(attack=0.002, release=0.1, usual_pitch=93)
def snare(tone):
    return tone.noise(1.2) * tone.decay(0.045) + 0.5 * tone.partials({1 / 8: tone.decay(0.03)})


@_instrument(attack=0.012, release=0.05, usual_pitch=114)
def shaker(tone):
    return tone.noise(0.35) * tone.decay(0.03)


@_instrument(attack=0.004, release=0.05, usual_pitch=84)
def whoosh(tone):
    return tone.noise(0.55) * tone.swell(0.45)


@_instrument(attack=0.004, release=0.25, usual_pitch=48)
def burst(tone):
    return tone.noise(1.5) * tone.decay(tone.held / 2.5)


@_instrument(attack=0.01, release=0.1, usual_pitch=96)
def crackle(tone):
    sparks = np.convolve(tone.random.random(len(tone.t)) < 45 / RATE, np.hanning(RATE // 150), "same")
    return tone.noise(0.8) * sparks * tone.decay(tone.held)

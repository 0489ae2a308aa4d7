"""Plays a score: places the notes, adds the room and sets the level."""
import numpy as np

from .instruments import INSTRUMENTS, RATE

PEAK_LIMIT = 0.7
_LOUDNESS_WINDOW = int(0.2 * RATE)
_SILENCE = 0.001
_FADE = int(0.02 * RATE)


def render(score):
    """Stereo samples, shaped (frames, 2). Music's last frame leads straight into its first."""
    samples = _add_room(_place_notes(score), score)
    if score.bars:
        samples = _wrap(samples, round(score.bars * score.beats * 60 / score.tempo * RATE))
    samples *= min(10 ** (score.level / 20) / _loudness(samples), PEAK_LIMIT / np.abs(samples).max())
    return samples if score.bars else _trim(samples)


def _place_notes(score):
    beat, played, events = 60 / score.tempo, {}, []
    random = np.random.default_rng(0)
    for track in score.tracks:
        angle = (track.pan + 1) * np.pi / 4
        sides = track.gain * np.array([np.cos(angle), np.sin(angle)])
        for note in track.notes:
            key = (track.instrument, note.pitch, note.length)
            if key not in played:
                played[key] = INSTRUMENTS[track.instrument].play(note.pitch, note.length * beat)
            # No player strikes twice alike.
            touch, delay = (random.uniform(0.85, 1), random.uniform(0, 0.006)) if score.bars else (1, 0)
            events.append((round((note.start * beat + delay) * RATE), played[key], sides * note.strength * touch))
    samples = np.zeros((max(start + len(wave) for start, wave, _ in events), 2))
    for start, wave, sides in events:
        samples[start:start + len(wave)] += wave[:, None] * sides
    return samples


def _add_room(dry, score):
    """Convolves with noise that dies away by 60 dB in `room` seconds, and is duller than the direct sound."""
    t = np.arange(int(score.room * RATE)) / RATE
    envelope = 10 ** (-3 * t / score.room) * np.clip((t - 0.012) / 0.02, 0, 1)
    length = len(dry) + len(t)
    size = 1 << length.bit_length()
    dullness = 1 / (1 + (np.fft.rfftfreq(size, 1 / RATE) / 4000) ** 2)
    random, sides = np.random.default_rng(1), []
    for side in dry.T:
        echoes = random.standard_normal(len(t)) * envelope
        room = np.fft.rfft(echoes / np.linalg.norm(echoes), size) * dullness
        sides.append(np.fft.irfft(np.fft.rfft(side, size) * (1 + score.reverb * room), size)[:length])
    return np.stack(sides, axis=1)


def _wrap(samples, length):
    """Whatever still rings at the end of the loop sounds over its beginning."""
    return np.pad(samples, ((0, -len(samples) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)


def _loudness(samples):
    """The root mean square of the loudest moment."""
    energy = np.cumsum(np.pad((samples ** 2).mean(axis=1), _LOUDNESS_WINDOW))
    return np.sqrt((energy[_LOUDNESS_WINDOW:] - energy[:-_LOUDNESS_WINDOW]).max() / _LOUDNESS_WINDOW)


def _trim(samples):
    samples = samples[:np.flatnonzero(np.abs(samples).max(axis=1) > _SILENCE)[-1] + _FADE]
    samples[-_FADE:] *= np.linspace(1, 0, _FADE)[:, None]
    return samples

"""Reads a score. docs/sound.md describes the language."""
import re
from dataclasses import dataclass, field

from ..errors import ContentError
from .instruments import INSTRUMENTS

_SEMITONES = dict(zip("cdefgab", (0, 2, 4, 5, 7, 9, 11)))
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_PITCH = re.compile(r"([a-g])([#b]?)(\d)")
_CHORD = re.compile(r"([A-G])([#b]?)(m|sus|)")
_THIRDS = {"": 4, "m": 3, "sus": 5}
_REPEAT = re.compile(r"(.+)\*(\d+)")
_COMMENT = re.compile(r"(^|\s)#.*")
_LOWEST_ROOT = 45  # Roots lie between a2 and g#3, before a track's shift.
_SOFT = 0.55
_BEAT_TOLERANCE = 1e-6


@dataclass
class Note:
    """Times are in beats and pitches in MIDI numbers; the pitch glides from the first to the second."""

    start: float
    length: float
    pitch: tuple
    strength: float


@dataclass
class Track:
    instrument: str
    gain: float = 1
    pan: float = 0
    step: float = 1
    shift: float = 0
    notes: list = field(default_factory=list)
    end: float = 0


@dataclass
class Score:
    tempo: float = 60
    beats: float = 4
    bars: float = 0  # Not 0 for music, which loops after that many.
    reverb: float = 0.15
    room: float = 0.8
    level: float = -20
    tracks: list = field(default_factory=list)


def read_score(path):
    reader = _Reader()
    for number, text in _statements(path.read_text(encoding="utf-8")):
        try:
            reader.read(text.split())
        except ValueError as error:
            raise ContentError.at(path, number, str(error)) from None
    if not any(track.notes for track in reader.score.tracks):
        raise ContentError.at(path, None, "the score has no notes")
    return reader.score


def _statements(text):
    """(line number, text); an indented line continues the statement before it."""
    statements = []
    for number, line in enumerate(text.splitlines(), 1):
        line = _COMMENT.sub("", line)
        if line[:1].isspace() and statements:
            statements[-1][1] += line
        elif line.strip():
            statements.append([number, line])
    return statements


class _Reader:
    def __init__(self):
        self.score = Score()
        self._phrases = {}
        self._chords = []

    def read(self, words):
        keyword, *rest = words
        if keyword == "score":
            if self._set_options(self.score, ("tempo", "beats", "bars", "reverb", "room", "level"), rest):
                raise ValueError("a score line holds only options")
        elif keyword == "chords":
            self._chords += [self._chord(word) for word in self._expand(rest) if word != "|"]
        elif keyword.startswith("$"):
            self._phrases[keyword] = self._expand(rest)
        elif keyword in INSTRUMENTS:
            track = Track(keyword)
            self._play(track, self._expand(self._set_options(track, ("gain", "pan", "step", "shift"), rest)))
            self.score.tracks.append(track)
        else:
            raise ValueError(f"{keyword} is no statement or instrument")

    @staticmethod
    def _set_options(target, names, words):
        """Applies the name=value words and returns the others."""
        for name, value in (word.split("=", 1) for word in words if "=" in word):
            if name not in names:
                raise ValueError(f"{name} is not one of {', '.join(names)}")
            if name in ("tempo", "beats", "room", "step") and float(value) <= 0:
                raise ValueError(f"{name} must be positive")
            setattr(target, name, float(value))
        return [word for word in words if "=" not in word]

    def _expand(self, words):
        expanded = []
        for word in words:
            word, count = repeat.groups() if (repeat := _REPEAT.fullmatch(word)) else (word, 1)
            if word.startswith("$") and word not in self._phrases:
                raise ValueError(f"the phrase {word} is not defined above")
            expanded += self._phrases.get(word, [word]) * int(count)
        return expanded

    @staticmethod
    def _chord(word):
        """The pitch of each degree."""
        if not (match := _CHORD.fullmatch(word)):
            raise ValueError(f"{word} is not a chord")
        root = _LOWEST_ROOT + (_SEMITONES[match[1].lower()] + _ACCIDENTALS[match[2]] - _LOWEST_ROOT) % 12
        third = root + _THIRDS[match[3]]
        return {"1": root, "3": third, "5": root + 7, "8": root + 12, "10": third + 12, "12": root + 19}

    def _play(self, track, words):
        held, beats = [], self.score.beats
        for word in words:
            if word == "|":
                if abs(track.end - round(track.end / beats) * beats) > _BEAT_TOLERANCE:
                    raise ValueError(f"a bar line falls inside bar {int(track.end // beats) + 1}")
                continue
            if word == "-":
                for note in held:
                    note.length += track.step
            else:
                held = [] if word == "." else self._notes(word, track)
                track.notes += held
            track.end += track.step
        if self.score.bars and track.end > self.score.bars * beats + _BEAT_TOLERANCE:
            raise ValueError("the track is longer than the loop")

    def _notes(self, word, track):
        notes = []
        for part in word.removesuffix("?").split("+"):
            first, _, last = part.partition(">")
            pitch = tuple(self._pitch(name, track) + track.shift for name in (first, last or first))
            notes.append(Note(track.end, track.step, pitch, _SOFT if word.endswith("?") else 1))
        return notes

    def _pitch(self, name, track):
        if match := _PITCH.fullmatch(name):
            return 12 * (int(match[3]) + 1) + _SEMITONES[match[1]] + _ACCIDENTALS[match[2]]
        if name == "x":
            return INSTRUMENTS[track.instrument].usual_pitch
        bar = int(track.end / self.score.beats + _BEAT_TOLERANCE)
        if bar < len(self._chords) and name in self._chords[bar]:
            return self._chords[bar][name]
        raise ValueError(f"{name} in bar {bar + 1} is no note, nor a degree of that bar's chord")

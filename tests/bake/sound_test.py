"""The score language and the synthesiser, checked by measurement."""
import tempfile
import unittest
from pathlib import Path

import numpy as np

from bake.errors import ContentError
from bake.sound.instruments import INSTRUMENTS, RATE
from bake.sound.mixer import PEAK_LIMIT, render
from bake.sound.score import read_score


class SoundTest(unittest.TestCase):
    def score(self, text):
        path = Path(self.enterContext(tempfile.TemporaryDirectory())) / "tune.score"
        path.write_text(text)
        return read_score(path)

    def test_a_degree_sounds_at_its_chords_pitch(self):
        samples = render(self.score("chords F#m\nbubble shift=12 3"))[:RATE, 0]
        self.assertEqual(np.abs(np.fft.rfft(samples)).argmax(), 440)

    def test_every_instrument_starts_and_ends_in_silence_under_the_peak_limit(self):
        for name in INSTRUMENTS:
            with self.subTest(name):
                samples = np.abs(render(self.score(f"score level=0\n{name} step=0.2 x")))
                self.assertAlmostEqual(samples.max(), PEAK_LIMIT)
                self.assertLess(max(samples[:2].max(), samples[-2:].max()), 0.002)

    def test_a_loop_has_its_exact_length_and_rings_across_its_seam(self):
        samples = render(self.score("score tempo=240 bars=1\nharp . . . d3"))[:, 0]
        self.assertEqual(len(samples), RATE)
        self.assertGreater(np.abs(samples[:200]).max(), 0.02)
        self.assertLessEqual(abs(samples[0] - samples[-1]), np.abs(np.diff(samples[-400:])).max())

    def test_faults_name_their_line(self):
        for text, fault in [("harp d4 d4 |", "inside bar 1"), ("kazoo d4", "kazoo"), ("harp h4", "h4"),
                            ("harp $tune", "not defined"), ("harp step=0 d4", "positive"), ("harp d4*5", "longer")]:
            with self.subTest(text), self.assertRaisesRegex(ContentError, f"tune.score:2: .*{fault}"):
                self.score(f"score bars=1\n{text}")

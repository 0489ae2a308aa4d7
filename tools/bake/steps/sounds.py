"""Synthesises every score and encodes it as Ogg Vorbis."""
from pathlib import Path

from ..files import digest, files_under, run_filter
from ..sound import mixer
from ..sound.instruments import RATE
from ..sound.score import read_score

_ENCODER = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=5", "--serial=1", "-"]
_CODE = digest(_ENCODER, *(path.read_bytes() for path in files_under(Path(mixer.__file__).parent, "*.py")))


def bake(job):
    def encode(path):
        samples = mixer.render(read_score(path))
        return run_filter(_ENCODER, (samples * 32767).round().astype("<i2").tobytes(), path)

    paths = files_under(job.source / "sounds", "*.score")
    clips = job.map(lambda path: job.cache.get(digest(_CODE, path.read_bytes()), lambda: encode(path)), paths)
    return {f"resources/Audio/{path.stem}.ogg": clip for path, clip in zip(paths, clips)}

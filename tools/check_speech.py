#!/usr/bin/env python3
"""Checks the built speech clips against what the voice itself said.

    python3 tools/check_speech.py [--assets build/assets]

Every line of speech.txt and of the two word tables is said once more by
festival, and its raw output is set beside the clip the build made of it:

  - the opening: the part before the voice reaches its full level (an f, an h,
    the hiss of an s) must be as long in the clip as in the raw output, less a
    margin; a trim that eats a quiet consonant makes "fé" sound like "é";
  - the end: the clip must have died away, with nothing near its full level
    in its last END_QUIET_S, rather than stop dead on a vowel. A stop's sound
    ("b", "t") is its release and is let off this rule.

Prints the figures of the worst clips; exit status 0 when every clip passes.
"""

from __future__ import annotations

import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
ROOT = TOOLS.parent
sys.path.insert(0, str(TOOLS))
import build_assets  # noqa: E402
import festival_speech  # noqa: E402

WINDOW_S = 0.005
FULL_DB = 10.0  # the opening ends at the first window this close to the voiced level
START_DB = 40.0  # and starts at the first of two windows this close to it
OPENING_MARGIN_S = 0.015
END_NEAR_DB = 6.0  # "near its full level"
END_QUIET_S = 0.05


def decode(path: Path, out: Path) -> list[float]:
    build_assets.run(["sox", "-R", str(path), "-r", "44100", "-c", "1", "-b", "16", str(out), "highpass", "70"])
    x, _ = build_assets.read_wav(out)
    return x


def windows(x: list[float]) -> tuple[float, list[float]]:
    level = build_assets.voiced_level(x, 44100)
    return level, build_assets.window_db(x, 44100, WINDOW_S)


def first_full(level: float, db: list[float]) -> int:
    return next((i for i, v in enumerate(db) if v >= level - FULL_DB), 0)


def opening_lost_s(raw: list[float], built: list[float]) -> float:
    """How much of the voice's opening the clip lacks. The two are lined up on
    the moment each first reaches full level, which a cut and a gain leave in
    place; what of the raw voice lies before the clip's first sample is lost."""
    level_r, db_r = windows(raw)
    level_b, db_b = windows(built)
    begins = first_full(level_r, db_r) - first_full(level_b, db_b)  # the clip's start, in raw windows
    first = next((i for i in range(len(db_r) - 1) if min(db_r[i], db_r[i + 1]) >= level_r - START_DB), 0)
    return max(0, begins - first) * WINDOW_S


def loud_tail_s(x: list[float]) -> float:
    """How long before the clip's end its last window near full level ends."""
    level, db = windows(x)
    last = max((i for i, v in enumerate(db) if v >= level - END_NEAR_DB), default=-1)
    return len(x) / 44100 - (last + 1) * WINDOW_S


def speech_lines(src: Path) -> list[tuple[str, str, str]]:
    """(clip, text, where) of every line festival says for the build."""
    _, words = build_assets.content_table_lines(src)
    tasks = build_assets.exercise_lines(src, src.parent / "exercises")[1]
    lines = []
    for line in build_assets.read_table(src / "speech.txt") + tasks + words:
        name, text = line.text.split(None, 1)
        if not (src / "recordings" / f"{name}.ogg").is_file():
            lines.append((name, text, line.where))
    return lines


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--src", type=Path, default=ROOT / "assets")
    parser.add_argument("--assets", type=Path, default=ROOT / "build" / "assets")
    args = parser.parse_args(argv)

    lines = speech_lines(args.src)
    problems: list[str] = []
    rows: list[tuple[float, float, str]] = []
    with tempfile.TemporaryDirectory() as tmp_dir:
        tmp = Path(tmp_dir)
        utterances = [
            festival_speech.Utterance(text, tmp / f"{i}.wav", slow=name.startswith(("ltr_", "hlaska_")))
            for i, (name, text, _) in enumerate(lines)
        ]
        try:
            festival_speech.speak(utterances, tmp)
        except festival_speech.SpeechError as e:
            print(f"FAIL: festival: {e}")
            return 1
        for (name, text, where), u in zip(lines, utterances):
            clip = args.assets / "sounds" / f"{name}.ogg"
            if not clip.is_file():
                problems.append(f"{where}: {clip} is not built")
                continue
            try:
                raw = decode(u.wav, tmp / "raw.wav")
                built = decode(clip, tmp / "built.wav")
                lost = opening_lost_s(raw, built)
                tail = loud_tail_s(built)
            except (build_assets.BuildError, subprocess.SubprocessError) as e:
                problems.append(f"{where}: {name}: {e}")
                continue
            rows.append((lost, tail, name))
            if lost > OPENING_MARGIN_S:
                problems.append(f"{where}: {name} ('{text}') opens {lost * 1000:.0f} ms shorter than the voice said it")
            is_stop = u.sound is not None and u.sound[-1] not in festival_speech.SOUND_HELD
            if tail < END_QUIET_S and not is_stop:
                problems.append(f"{where}: {name} ('{text}') is still near full level {tail * 1000:.0f} ms before its end")

    print(f"speech clips checked: {len(rows)}")
    if rows:
        worst_open = max(rows)
        worst_tail = min(rows, key=lambda r: r[1])
        print(f"largest opening loss: {worst_open[0] * 1000:.0f} ms ({worst_open[2]}); "
              f"shortest quiet end: {worst_tail[1] * 1000:.0f} ms ({worst_tail[2]})")
    for p in problems:
        print(f"FAIL: {p}")
    if problems:
        print(f"{len(problems)} problem(s)")
        return 1
    print("OK")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

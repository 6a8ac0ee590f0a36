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
    ("b", "t") is its release and is let off this rule;
  - the lead: the voice begins at most LEAD_MAX_S into the clip (the build's pad
    and the consonant's own rise), never after faint noise or the silent closure
    of a stop ("ka" once opened on 150 ms of it);
  - the stops: a voiceless stop's sound ("p", "t", "ť", "k") is heard for at
    least STOP_HEARD_S, and t and ť, which a child must tell apart, differ in
    their spectra by STOP_APART_DB at least, ť the brighter by STOP_BRIGHTER_HZ.

Prints the figures of the worst clips; exit status 0 when every clip passes.
"""

from __future__ import annotations

import argparse
import cmath
import math
import subprocess
import sys
import tempfile
from dataclasses import dataclass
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
LEAD_MAX_S = 0.1
# A stop is heard where it is within STOP_HEARD_DB of its voiced level; its spectrum
# is the mean of those stretches of STOP_FFT samples, in STOP_BANDS bands from
# STOP_LOW_HZ to STOP_HIGH_HZ (the voice holds nothing above), each in dB of the whole.
STOP_HEARD_S = 0.09
STOP_HEARD_DB = 40.0
STOP_APART_DB = 6.5  # the RMS of the bands' differences
STOP_BRIGHTER_HZ = 600.0
STOP_FFT = 512
STOP_BANDS, STOP_LOW_HZ, STOP_HIGH_HZ = 12, 300.0, 8000.0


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
    # Faint noise or a stop's closure before the voice is no part of its opening.
    first = build_assets.voice_onset(db_r, level_r, START_DB, WINDOW_S) or 0
    return max(0, begins - first) * WINDOW_S


def loud_tail_s(x: list[float]) -> float:
    """How long before the clip's end its last window near full level ends."""
    level, db = windows(x)
    last = max((i for i, v in enumerate(db) if v >= level - END_NEAR_DB), default=-1)
    return len(x) / 44100 - (last + 1) * WINDOW_S


def lead_s(x: list[float]) -> float:
    """How far into the clip its voice begins."""
    level, db = windows(x)
    onset = build_assets.voice_onset(db, level, START_DB, WINDOW_S)
    return (onset if onset is not None else len(db)) * WINDOW_S


def _fft(a: list[complex]) -> list[complex]:
    n = len(a)
    if n == 1:
        return a
    even, odd = _fft(a[0::2]), _fft(a[1::2])
    turned = [cmath.exp(-2j * math.pi * k / n) * odd[k] for k in range(n // 2)]
    return [even[k] + turned[k] for k in range(n // 2)] + [even[k] - turned[k] for k in range(n // 2)]


@dataclass
class StopSound:
    heard_s: float  # from the first to the last stretch within STOP_HEARD_DB of its level
    bands_db: list[float]
    centroid_hz: float


def stop_sound(x: list[float], rate: int = 44100) -> StopSound:
    level = build_assets.voiced_level(x, rate)
    n = STOP_FFT
    hann = [0.5 - 0.5 * math.cos(2 * math.pi * i / n) for i in range(n)]
    power = [0.0] * (n // 2)
    heard = []
    for start in range(0, len(x) - n + 1, n // 4):
        part = x[start:start + n]
        if 10 * math.log10(sum(v * v for v in part) / n + 1e-12) < level - STOP_HEARD_DB:
            continue
        heard.append(start)
        for k, v in enumerate(_fft([complex(v * w) for v, w in zip(part, hann)])[: n // 2]):
            power[k] += abs(v) ** 2
    hz = [k * rate / n for k in range(n // 2)]
    edges = [STOP_LOW_HZ * (STOP_HIGH_HZ / STOP_LOW_HZ) ** (i / STOP_BANDS) for i in range(STOP_BANDS + 1)]
    bands = [sum(p for p, f in zip(power, hz) if edges[i] <= f < edges[i + 1]) for i in range(STOP_BANDS)]
    total = sum(bands) or 1e-12
    in_range = [(p, f) for p, f in zip(power, hz) if STOP_LOW_HZ <= f < STOP_HIGH_HZ]
    centroid = sum(p * f for p, f in in_range) / (sum(p for p, _ in in_range) or 1e-12)
    heard_s = (heard[-1] + n - heard[0]) / rate if heard else 0.0
    return StopSound(heard_s, [10 * math.log10(b / total + 1e-12) for b in bands], centroid)


def spectral_distance_db(a: StopSound, b: StopSound) -> float:
    return math.sqrt(sum((p - q) ** 2 for p, q in zip(a.bands_db, b.bands_db)) / len(a.bands_db))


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


def check_stops(stops: dict[str, tuple[str, StopSound]]) -> list[str]:
    """Prints the stops' figures; the problems with them."""
    problems = []
    for phone, (name, sound) in sorted(stops.items()):
        print(f"stop {name}: heard {sound.heard_s * 1000:.0f} ms, centroid {sound.centroid_hz:.0f} Hz")
        if sound.heard_s < STOP_HEARD_S:
            problems.append(f"{name}: the stop is heard for {sound.heard_s * 1000:.0f} ms, "
                            f"under {STOP_HEARD_S * 1000:.0f}: too short to tell it from another")
    if "t" in stops and "t~" in stops:
        (t_name, t), (tj_name, tj) = stops["t"], stops["t~"]
        apart = spectral_distance_db(t, tj)
        print(f"{t_name} against {tj_name}: {apart:.1f} dB apart, centroids {t.centroid_hz:.0f} and {tj.centroid_hz:.0f} Hz")
        if apart < STOP_APART_DB or tj.centroid_hz - t.centroid_hz < STOP_BRIGHTER_HZ:
            problems.append(f"{t_name} and {tj_name} are too alike: {apart:.1f} dB apart (at least {STOP_APART_DB}), "
                            f"{tj.centroid_hz - t.centroid_hz:.0f} Hz brighter (at least {STOP_BRIGHTER_HZ:.0f})")
    else:
        problems.append("the sounds of t and ť (/t/ and /t~/) are not both in the tables")
    return problems


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--src", type=Path, default=ROOT / "assets")
    parser.add_argument("--assets", type=Path, default=ROOT / "build" / "assets")
    args = parser.parse_args(argv)

    lines = speech_lines(args.src)
    problems: list[str] = []
    rows: list[tuple[float, float, str]] = []
    stops: dict[str, tuple[str, StopSound]] = {}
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
            lead = lead_s(built)
            if lead > LEAD_MAX_S:
                problems.append(f"{where}: {name} ('{text}') begins {lead * 1000:.0f} ms into the clip")
            if u.sound is not None and len(u.sound) == 1 and u.sound[0] in festival_speech.VOICELESS_STOPS:
                stops[u.sound[0]] = (name, stop_sound(built))
            if lost > OPENING_MARGIN_S:
                problems.append(f"{where}: {name} ('{text}') opens {lost * 1000:.0f} ms shorter than the voice said it")
            is_stop = u.sound is not None and u.sound[-1] not in festival_speech.SOUND_HELD
            if tail < END_QUIET_S and not is_stop:
                problems.append(f"{where}: {name} ('{text}') is still near full level {tail * 1000:.0f} ms before its end")

    print(f"speech clips checked: {len(rows)}")
    problems += check_stops(stops)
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

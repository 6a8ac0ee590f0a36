#!/usr/bin/env python3
"""Builds the runtime asset folder from the source tables in assets/.

    build_assets.py --src assets --out build/assets [--tool path/to/asset_tool]
                    [--exercises exercises]

Tables (one asset a line, '#' starts a comment):
  fonts.txt     NAME FILE PIXEL_SIZE
  pictures.txt  NAME SOURCE[,SOURCE...] [frames=N] [origin=center|X,Y] [size=WxH]
                SOURCE is svg:FILE, png:FILE or emoji:HEX[-HEX...]
  sounds.txt    NAME file:FILE | NAME sox:EFFECTS... | NAME synth:PRESET [EFFECTS...]
                synth: renders a preset of tools/sound_synth.py, then runs
                the sox EFFECTS on it
  speech.txt    NAME<TAB>SPOKEN TEXT, said by festival's Czech voice
                (tools/festival_speech.py); clips of both tables go to sounds/
                assets/recordings/NAME.ogg, when present, replaces the clip
  files.txt     FILE    (copied as it is)
With --exercises, every exercise of its list brings its list picture (spr_ex_ID from
its folder's picture.svg) and its task clip (ukol_ID, its row's task sentence); see
tools/exercise_rows.py.

The game reads only out/manifest.txt, so that file is removed first and written
last: a build that fails part way leaves no manifest at all rather than one that
names pictures which were never made.

Every output is remembered in out/.cache.json under a hash of everything it is
made from (its table line, the bytes of its sources, the asset_tool binary when
that is used). Outputs whose hash is unchanged are not made again.
"""

from __future__ import annotations

import argparse
import array
import concurrent.futures
import hashlib
import itertools
import json
import math
import operator
import os
import re
import unicodedata
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import wave
from dataclasses import dataclass, field
from itertools import repeat
from pathlib import Path
from typing import Callable

TOOLS = Path(__file__).resolve().parent
sys.path.insert(0, str(TOOLS))
import exercise_rows  # noqa: E402
import festival_speech  # noqa: E402
import sound_synth  # noqa: E402

SYNTH = TOOLS / "sound_synth.py"
# The synthesizer and the speech clips' trim and level are plain Python arithmetic over
# every sample; PyPy makes the same bytes in a quarter of the time (the music: 7.5 s
# against 1.7 s), so they run there when PyPy is installed (see Shapers). The rest of
# this step mostly starts programs, which CPython does more cheaply (posix_spawn).
SYNTH_PYTHON = shutil.which("pypy3") or sys.executable
SPEAKER = TOOLS / "festival_speech.py"

# Raise when a change here alters what an existing table line produces, so
# every cached output is made again.
PIPELINE_VERSION = "1"

MANIFEST = "manifest.txt"
CACHE = ".cache.json"
RESERVED = {MANIFEST, CACHE}

NAME_RE = re.compile(r"^[A-Za-z0-9_]+$")
FILE_RE = re.compile(r"^[A-Za-z0-9_.+-]+(/[A-Za-z0-9_.+-]+)*$")
HEX_RE = re.compile(r"^[0-9A-Fa-f]{1,6}(-[0-9A-Fa-f]{1,6})*$")
SIZE_RE = re.compile(r"^([0-9]+)x([0-9]+)$")
ORIGIN_RE = re.compile(r"^(-?[0-9]+),(-?[0-9]+)$")

EMOJI_DEFAULT_SIZE = (128, 128)
EMOJI_FONT_NAME = "emoji"

# Generated clips share one format so the mixer never has to convert.
SOX_RATE = "44100"
SOX_CHANNELS = "1"
SOX_VORBIS_QUALITY = "5"


class TableError(Exception):
    """A line of a source table that cannot be used; names the file and line."""

    def __init__(self, where: str, message: str) -> None:
        super().__init__(f"{where}: {message}")


class BuildError(Exception):
    pass


@dataclass
class Line:
    table: Path
    number: int
    tokens: list[str]
    text: str  # the line without its comment, for lines that keep free text

    @property
    def where(self) -> str:
        return f"{self.table}:{self.number}"

    def error(self, message: str) -> TableError:
        return TableError(self.where, message)


@dataclass
class Job:
    """One file in out/: how to make it, and the hash of what it is made from."""

    output: str  # relative to out/
    line: Line
    key: str
    make: Callable[[Path, Path], dict]  # (temp output path, scratch dir) -> meta
    meta: dict = field(default_factory=dict)
    speech: festival_speech.Utterance | None = None  # said by festival before make()
    weight: int = 0  # the heavier, the earlier it is made


@dataclass
class Context:
    src: Path
    out: Path
    tool: Path | None
    hashes: dict[Path, str] = field(default_factory=dict)
    lock: threading.Lock = field(default_factory=threading.Lock)

    def file_hash(self, path: Path) -> str:
        path = path.resolve()
        with self.lock:
            cached = self.hashes.get(path)
        if cached is not None:
            return cached
        digest = hashlib.sha256()
        with open(path, "rb") as f:
            for chunk in iter(lambda: f.read(1 << 20), b""):
                digest.update(chunk)
        value = digest.hexdigest()
        with self.lock:
            self.hashes[path] = value
        return value

    def require_tool(self, line: Line) -> Path:
        if self.tool is None:
            raise line.error("this picture needs asset_tool; pass --tool")
        if not self.tool.is_file():
            raise line.error(f"asset_tool not found at {self.tool}")
        return self.tool


def make_key(*parts: str) -> str:
    digest = hashlib.sha256()
    for part in (PIPELINE_VERSION,) + parts:
        digest.update(part.encode())
        digest.update(b"\0")
    return digest.hexdigest()


# ---------------------------------------------------------------- tables ----


def strip_comment(raw: str) -> str:
    # '#' opens a comment only at the start of a word, so a value such as a
    # file name may still contain one.
    match = re.search(r"(^|\s)#", raw)
    return raw[: match.start()] if match else raw


def read_table(path: Path) -> list[Line]:
    if not path.exists():
        return []
    lines = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, start=1):
            text = strip_comment(raw.rstrip("\n")).strip()
            if text:
                lines.append(Line(path, number, text.split(), text))
    return lines


def table_fields(line: Line) -> list[str]:
    return [f.strip() for f in (line.text.split("\t") if "\t" in line.text else line.tokens)]


def picture_word_lines(path: Path) -> tuple[list[Line], list[Line]]:
    """The picture-word table gives every word a picture and a spoken clip; they are
    made from its rows, so the table stays the one place a word is written."""
    pictures, speech = [], []
    for line in read_table(path):
        fields = table_fields(line)
        if len(fields) not in (4, 5):
            raise line.error("expected: LETTER<TAB>WORD<TAB>PICTURE<TAB>CLIP[<TAB>SPOKEN]")
        _, word, picture, clip = fields[:4]
        spoken = fields[4] if len(fields) == 5 else word
        source = picture if picture.startswith("svg:") else f"emoji:{picture}"
        sprite = "spr_" + clip
        pictures.append(Line(path, line.number, [sprite, source, "size=256x256"],
                             f"{sprite} {source} size=256x256"))
        speech.append(Line(path, line.number, [clip] + spoken.split(), f"{clip}\t{spoken}"))
    return pictures, speech


def word_clip_name(word: str) -> str:
    """word_ + the word in lower case without its marks: the clip names stay ASCII."""
    plain = "".join(c for c in unicodedata.normalize("NFD", word) if not unicodedata.combining(c))
    return "word_" + plain.lower().replace(" ", "_")


def letter_word_lines(path: Path, picture_path: Path) -> list[Line]:
    """A clip for every letter word, word_ + the word in lower case. A word that
    is also a picture word keeps the one clip; the two tables must then agree on
    how it is said."""
    said = {}
    for line in picture_word_lines(picture_path)[1]:
        clip, text = line.text.split("\t", 1)
        said[clip] = text.lower()
    speech = []
    for line in read_table(path):
        fields = table_fields(line)
        if len(fields) not in (2, 3):
            raise line.error("expected: LETTER<TAB>WORD[<TAB>SPOKEN]")
        word = fields[1]
        spoken = fields[2] if len(fields) == 3 else word.lower()
        clip = word_clip_name(word)
        if clip in said:
            if said[clip] != spoken.lower():
                raise line.error(f"{word} is said '{spoken}' here but '{said[clip]}' in {picture_path.name}")
            continue
        said[clip] = spoken.lower()
        speech.append(Line(path, line.number, [clip] + spoken.split(), f"{clip}\t{spoken}"))
    return speech


def content_table_lines(src: Path) -> tuple[list[Line], list[Line]]:
    """The pictures and clips of both content tables, and of the marked letters' own two
    (Č, Ř, Š, …, CH: the same formats in files of their own). A word in two tables keeps
    one clip."""
    pictures, speech = picture_word_lines(src / "picture_words.txt")
    speech += letter_word_lines(src / "letter_words.txt", src / "picture_words.txt")
    marked_pictures, marked_speech = picture_word_lines(src / "picture_words_hacky.txt")
    pictures += marked_pictures
    known = {line.text.split("\t", 1)[0] for line in speech}
    for line in marked_speech + letter_word_lines(src / "letter_words_hacky.txt", src / "picture_words_hacky.txt"):
        clip = line.text.split("\t", 1)[0]
        if clip not in known:
            known.add(clip)
            speech.append(line)
    return pictures, speech


def exercise_lines(src: Path, exercise_dir: Path) -> tuple[list[Line], list[Line]]:
    """The list picture and the task clip of every listed exercise, as table lines
    that name the exercise's row, so an error points at the folder it comes from."""
    pictures, speech = [], []
    for row in exercise_rows.exercises(exercise_dir):
        source = "svg:" + os.path.relpath(row.picture, src)
        tokens = [row.sprite, source] + exercise_rows.PICTURE_OPTIONS
        pictures.append(Line(row.row, row.task_line, tokens, " ".join(tokens)))
        speech.append(Line(row.row, row.task_line, [row.clip] + row.spoken.split(), f"{row.clip}\t{row.spoken}"))
    return pictures, speech


def check_name(line: Line, name: str, seen: dict[str, Line], kind: str) -> None:
    if not NAME_RE.match(name):
        raise line.error(f"bad {kind} name '{name}': use letters, digits and '_'")
    if name in seen:
        raise line.error(f"{kind} '{name}' is already defined at {seen[name].where}")
    seen[name] = line


def source_file(ctx: Context, line: Line, rel: str) -> Path:
    path = Path(rel)
    if not path.is_absolute():
        path = ctx.src / path
    if not path.is_file():
        raise line.error(f"file not found: {path}")
    return path


def parse_int(line: Line, text: str, what: str, low: int, high: int) -> int:
    if not re.fullmatch(r"-?[0-9]+", text):
        raise line.error(f"bad {what} '{text}': expected a whole number")
    value = int(text)
    if not low <= value <= high:
        raise line.error(f"{what} {value} is outside {low}..{high}")
    return value


# ---------------------------------------------------------------- helpers ---


def run(cmd: list[str]) -> str:
    # A program named by its full path, with the descriptors left as they are (every one
    # this process opens is closed on exec anyway), is started with posix_spawn instead of
    # a fork of this whole process: the step starts some 800 programs.
    found = shutil.which(cmd[0])
    try:
        if found is None:
            raise FileNotFoundError(cmd[0])
        done = subprocess.run([found] + cmd[1:], capture_output=True, text=True, check=False, close_fds=False)
    except FileNotFoundError:
        raise BuildError(f"program not found: {cmd[0]}") from None
    if done.returncode != 0:
        detail = (done.stderr or done.stdout).strip()
        raise BuildError(f"{Path(cmd[0]).name} failed ({done.returncode}): {detail}")
    return done.stdout


def png_size(path: Path) -> tuple[int, int]:
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise BuildError(f"not a PNG file: {path}")
    width, height = struct.unpack(">II", head[16:24])
    return width, height


def ogg_vorbis_length(path: Path) -> tuple[int, int]:
    """(samples, rate) of an Ogg Vorbis file, read from its pages: the rate from the
    identification header, the length from the last page's granule position."""
    data = path.read_bytes()
    rate = 0
    last = -1
    at = 0
    while at + 27 <= len(data):
        if data[at : at + 4] != b"OggS":
            raise BuildError(f"{path}: not an Ogg file (no page at byte {at})")
        granule = struct.unpack_from("<q", data, at + 6)[0]
        count = data[at + 26]
        body = at + 27 + count
        size = sum(data[at + 27 : body])
        if rate == 0 and data[body : body + 7] == b"\x01vorbis":
            rate = struct.unpack_from("<I", data, body + 12)[0]
        if granule != -1:
            last = granule
        at = body + size
    if rate == 0:
        raise BuildError(f"{path}: no Vorbis stream")
    return max(0, last), rate


def sound_duration_ms(path: Path) -> int:
    # What soxi -D says (seconds printed with six decimals), without a process a clip.
    samples, rate = ogg_vorbis_length(path)
    seconds = float(f"{samples / rate:f}")
    if seconds <= 0:
        raise BuildError(f"{path} has no audio")
    return round(seconds * 1000)


def copy_to(path: Path) -> Callable[[Path, Path], dict]:
    def make(tmp: Path, _scratch: Path) -> dict:
        shutil.copyfile(path, tmp)
        return {}

    return make


# ----------------------------------------------------------------- fonts ----


@dataclass
class FontEntry:
    name: str
    output: str
    size: int
    path: Path


def parse_fonts(ctx: Context, lines: list[Line]) -> tuple[list[FontEntry], dict[str, Job]]:
    entries: list[FontEntry] = []
    jobs: dict[str, Job] = {}
    seen: dict[str, Line] = {}
    origin_of: dict[str, Path] = {}
    for line in lines:
        if len(line.tokens) != 3:
            raise line.error("expected: NAME FILE PIXEL_SIZE")
        name, rel, size_text = line.tokens
        check_name(line, name, seen, "font")
        path = source_file(ctx, line, rel)
        size = parse_int(line, size_text, "pixel size", 1, 1000)
        if path.suffix.lower() not in (".ttf", ".otf", ".ttc"):
            raise line.error(f"{path} is not a font file (.ttf, .otf or .ttc)")
        output = f"fonts/{path.name}"
        if not FILE_RE.match(path.name):
            raise line.error(f"font file name '{path.name}' may hold only letters, digits and . _ + -")
        earlier = origin_of.setdefault(output, path.resolve())
        if earlier != path.resolve():
            raise line.error(f"{path} and {earlier} would both be copied to {output}")
        if output not in jobs:
            jobs[output] = Job(output, line, make_key("font", ctx.file_hash(path)), copy_to(path))
        entries.append(FontEntry(name, output, size, path))
    return entries, jobs


# -------------------------------------------------------------- pictures ----


@dataclass
class FrameSource:
    kind: str  # svg, png, emoji
    value: str  # file path for svg/png, code points for emoji
    path: Path | None


def parse_picture(ctx: Context, line: Line, emoji_font: Path | None) -> Job:
    name = line.tokens[0]
    if len(line.tokens) < 2:
        raise line.error("expected: NAME SOURCE [frames=N] [origin=center|X,Y] [size=WxH]")
    options: dict[str, str] = {}
    for token in line.tokens[2:]:
        key, sep, value = token.partition("=")
        if not sep or key not in ("frames", "origin", "size"):
            raise line.error(f"unknown option '{token}' (known: frames=N, origin=center|X,Y, size=WxH)")
        if key in options:
            raise line.error(f"option '{key}' given twice")
        options[key] = value

    sources: list[FrameSource] = []
    for item in line.tokens[1].split(","):
        kind, sep, value = item.partition(":")
        if not sep or not value:
            raise line.error(f"bad source '{item}': expected svg:FILE, png:FILE or emoji:HEX")
        if kind in ("svg", "png"):
            sources.append(FrameSource(kind, value, source_file(ctx, line, value)))
        elif kind == "emoji":
            if not HEX_RE.match(value):
                raise line.error(f"bad emoji '{value}': expected hex code points joined with '-', e.g. 1F98A")
            if emoji_font is None:
                raise line.error(f"emoji pictures need a font named '{EMOJI_FONT_NAME}' in fonts.txt")
            sources.append(FrameSource(kind, value.upper(), None))
        else:
            raise line.error(f"unknown source kind '{kind}' in '{item}' (known: svg, png, emoji)")

    frames = len(sources)
    if "frames" in options:
        frames = parse_int(line, options["frames"], "frames", 1, 1024)
        if len(sources) > 1 and frames != len(sources):
            raise line.error(f"frames={frames} but {len(sources)} sources are listed")
        if frames > 1 and sources[0].kind == "emoji":
            raise line.error("a single emoji cannot be cut into frames")
    # A single source with frames=N is already a strip of N frames.
    per_source_frames = frames if len(sources) == 1 else 1

    size: tuple[int, int] | None = None
    if "size" in options:
        match = SIZE_RE.match(options["size"])
        if not match:
            raise line.error(f"bad size '{options['size']}': expected WxH, e.g. 128x128")
        size = (int(match.group(1)), int(match.group(2)))
        if not all(1 <= v <= 8192 for v in size):
            raise line.error(f"size {options['size']} is outside 1x1..8192x8192")

    origin = options.get("origin", "center")
    fixed_origin: tuple[int, int] | None = None
    if origin != "center":
        match = ORIGIN_RE.match(origin)
        if not match:
            raise line.error(f"bad origin '{origin}': expected center or X,Y")
        fixed_origin = (int(match.group(1)), int(match.group(2)))

    uses_tool = len(sources) > 1 or any(s.kind == "emoji" for s in sources) or (
        size is not None and any(s.kind == "png" for s in sources)
    )
    tool = ctx.require_tool(line) if uses_tool else None

    key_parts = ["picture", " ".join(line.tokens)]
    for s in sources:
        if s.path is not None:
            key_parts.append(ctx.file_hash(s.path))
    if any(s.kind == "emoji" for s in sources):
        assert emoji_font is not None
        key_parts.append(ctx.file_hash(emoji_font))
    if tool is not None:
        key_parts.append(ctx.file_hash(tool))

    def make_frame(s: FrameSource, index: int, scratch: Path) -> Path:
        target = scratch / f"{name}.{index}.png"
        want = (size[0] * per_source_frames, size[1]) if size else None
        if s.kind == "svg":
            cmd = ["rsvg-convert"]
            if want:
                cmd += ["-w", str(want[0]), "-h", str(want[1])]
            run(cmd + ["-o", str(target), str(s.path)])
            return target
        if s.kind == "png":
            assert s.path is not None
            if want is None or png_size(s.path) == want:
                return s.path
            assert tool is not None
            run([str(tool), "scale", str(s.path), str(want[0]), str(want[1]), str(target)])
            return target
        assert tool is not None and emoji_font is not None
        w, h = size or EMOJI_DEFAULT_SIZE
        run([str(tool), "emoji", str(emoji_font), s.value, str(w), str(h), str(target)])
        return target

    def make(tmp: Path, scratch: Path) -> dict:
        made = [make_frame(s, i, scratch) for i, s in enumerate(sources)]
        if len(made) == 1:
            shutil.copyfile(made[0], tmp)
        else:
            first = png_size(made[0])
            for s, path in zip(sources[1:], made[1:]):
                if png_size(path) != first:
                    w, h = png_size(path)
                    raise BuildError(
                        f"frame {s.kind}:{s.value} is {w}x{h} but the first frame is {first[0]}x{first[1]};"
                        " frames of a strip must have one size (give size=WxH)"
                    )
            assert tool is not None
            run([str(tool), "strip", str(tmp)] + [str(p) for p in made])
        width, height = png_size(tmp)
        if width % frames != 0:
            raise BuildError(f"picture is {width} px wide, which does not split into {frames} frames")
        frame_w = width // frames
        x, y = fixed_origin if fixed_origin else (frame_w // 2, height // 2)
        return {"frames": frames, "w": frame_w, "h": height, "x": x, "y": y}

    return Job(f"pictures/{name}.png", line, make_key(*key_parts), make)


def parse_pictures(ctx: Context, lines: list[Line], emoji_font: Path | None) -> list[tuple[str, Job]]:
    seen: dict[str, Line] = {}
    result = []
    for line in lines:
        check_name(line, line.tokens[0], seen, "picture")
        result.append((line.tokens[0], parse_picture(ctx, line, emoji_font)))
    return result


# ---------------------------------------------------------------- sounds ----

# Speech, every clip the same way: converted and cleared of rumble by sox, its
# silence trimmed (see shape_speech), then one loudness for all (see
# even_speech), so that a letter queued after a prompt is heard as loud as the
# prompt. A narrator's recording goes through the same steps and so sits at
# the same level. Effects and music are set lower in sounds.txt.
SPEECH_PREPARE = "gain -6 highpass 70 rate -v 44100 gain -n -3".split()
# The trim. Its threshold sits far under the voice, since an opening f or h is
# 40 dB quieter than the vowel after it; a window must be followed by a
# second one above it, so that a lone click in the silence does not count.
# And the voice must rise out of it: within SPEECH_RISE_S it comes within
# SPEECH_RISE_DB of its level. Faint noise before an affricate's hiss, or the
# clicks in a stop's closure ("ka" opens on a silent k), sit above the threshold
# for a few hundred ms and never rise; an f or an s rises within a few ms.
SPEECH_TRIM_DB = 46.0  # under the voiced level
SPEECH_TRIM_WINDOW_S = 0.005
SPEECH_RISE_DB = 30.0
SPEECH_RISE_S = 0.03
SPEECH_KEEP_BEFORE_S = 0.03  # kept before the first crossing: the consonant's own rise
SPEECH_KEEP_AFTER_S = 0.02
# A voice that stops dead (still this close to its level in its last 20 ms) is
# faded out over FADE_OUT; one that already dies away keeps its end.
SPEECH_ABRUPT_DB = 20.0
SPEECH_FADE_OUT_S = 0.07
SPEECH_PAD_S = (0.02, 0.03)
SPEECH_LEVEL_DB = -14.0  # the RMS of the voiced part of every clip
SPEECH_CEILING_DB = -2.0  # peaks are held under this; Vorbis adds a few tenths
SPEECH_WINDOW_S = 0.02
SPEECH_VOICED_DB = 20.0  # windows this far under the loudest one are pauses


def read_wav(path: Path) -> tuple[list[float], int]:
    with wave.open(str(path), "rb") as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            raise BuildError(f"{path}: expected 16-bit mono")
        pcm = array.array("h", w.readframes(w.getnframes()))
        rate = w.getframerate()
    if sys.byteorder == "big":
        pcm.byteswap()
    return list(map(operator.truediv, pcm, repeat(32768.0))), rate


def write_wav(path: Path, samples: list[float], rate: int) -> None:
    values = list(map(round, map(operator.mul, samples, repeat(32768.0))))
    if values and (max(values) > 32767 or min(values) < -32768):
        values = [max(-32768, min(32767, v)) for v in values]
    pcm = array.array("h", values)
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


def voiced_level(x: list[float], rate: int) -> float:
    """RMS in dB of the windows that carry the voice, pauses left out: a
    clip's whole RMS would make a word with a pause in it sound too quiet."""
    n = max(1, int(SPEECH_WINDOW_S * rate))
    energies = [sum(map(operator.mul, x[i : i + n], x[i : i + n])) / n for i in range(0, len(x) - n + 1, n)]
    if not energies or max(energies) <= 0:
        raise BuildError("the clip is silent")
    floor = max(energies) * 10 ** (-SPEECH_VOICED_DB / 10)
    voiced = [e for e in energies if e >= floor]
    return 10 * math.log10(sum(voiced) / len(voiced))


def limit(x: list[float], rate: int, ceiling: float) -> list[float]:
    """Holds peaks under the ceiling: the gain dips just before a peak and
    recovers over 40 ms, so the few loud glitches of a diphone voice are
    pulled down without pumping the words around them."""
    # A clip has many samples: whole lists go through map, the envelope's two passes
    # skip what stays at 1 and use no call a sample. The arithmetic is the plain
    # loop's (min(a, b) is a unless b < a), so the samples come out the same.
    peaks = list(itertools.compress(itertools.count(), map(ceiling.__lt__, map(abs, x))))
    if not peaks:
        return x
    n = len(x)
    need = [1.0] * n
    reach = max(1, int(0.001 * rate))
    for i in peaks:
        lo, hi = max(0, i - reach), min(n, i + reach + 1)
        need[lo:hi] = map(min, need[lo:hi], repeat(ceiling / abs(x[i])))
    release = 1 - math.exp(-1 / (0.04 * rate))
    attack = 1 - math.exp(-1 / (0.001 * rate))
    # Up to the first dip the envelope is 1, and 1 + (1 - 1) * release is 1 again.
    first = max(0, peaks[0] - reach)
    env = need[: first + 1]
    prev = env[-1]
    for own in itertools.islice(need, first + 1, None):
        rec = prev + (1 - prev) * release
        prev = rec if rec < own else own
        env.append(prev)
    # Backwards, below the first dip: once the attack has climbed back to exactly 1,
    # every earlier sample stays 1.
    prev = env[-1]
    for i in range(n - 2, -1, -1):
        own = env[i]
        rec = prev + (1 - prev) * attack
        prev = rec if rec < own else own
        env[i] = prev
        if i < first and prev == 1.0:
            break
    y = list(map(operator.mul, x, env))
    if max(y) > ceiling or min(y) < -ceiling:
        y = [min(ceiling, max(-ceiling, v)) for v in y]
    return y


def window_db(x: list[float], rate: int, window_s: float) -> list[float]:
    n = max(1, int(window_s * rate))
    return [
        10 * math.log10(sum(map(operator.mul, x[i : i + n], x[i : i + n])) / n + 1e-12)
        for i in range(0, len(x) - n + 1, n)
    ]


def fade(x: list[float], start: int, end: int, rising: bool) -> None:
    n = max(1, end - start)
    for i in range(max(0, start), min(end, len(x))):
        t = (i - start) / n
        x[i] *= math.sin(0.5 * math.pi * (t if rising else 1 - t))


def voice_onset(db: list[float], level: float, under_db: float, window_s: float) -> int | None:
    """The window where the voice begins: the first of two at most under_db under
    its level from which it rises within SPEECH_RISE_DB of it in SPEECH_RISE_S."""
    reach = max(1, round(SPEECH_RISE_S / window_s))
    floor = level - under_db
    for i in range(len(db) - 1):
        if db[i] >= floor and db[i + 1] >= floor and max(db[i : i + reach + 1]) >= level - SPEECH_RISE_DB:
            return i
    return None


def shape_speech(x: list[float], rate: int) -> list[float]:
    """The voice with its silence trimmed, faded in and out and padded."""
    level = voiced_level(x, rate)
    db = window_db(x, rate, SPEECH_TRIM_WINDOW_S)
    n = max(1, int(SPEECH_TRIM_WINDOW_S * rate))
    over = [v >= level - SPEECH_TRIM_DB for v in db]
    loud = [i for i in range(len(over) - 1) if over[i] and over[i + 1]]
    onset = voice_onset(db, level, SPEECH_TRIM_DB, SPEECH_TRIM_WINDOW_S)
    if not loud or onset is None:
        raise BuildError("the clip is silent")
    voice_start, voice_end = onset * n, (loud[-1] + 2) * n
    start = max(0, voice_start - int(SPEECH_KEEP_BEFORE_S * rate))
    end = min(len(x), voice_end + int(SPEECH_KEEP_AFTER_S * rate))
    y = x[start:end]
    voice_end -= start
    fade(y, 0, int(0.005 * rate), True)
    last = db[max(0, loud[-1] + 2 - int(0.02 / SPEECH_TRIM_WINDOW_S)) : loud[-1] + 2]
    if max(last) >= level - SPEECH_ABRUPT_DB:
        fade(y, voice_end - int(SPEECH_FADE_OUT_S * rate), voice_end, False)
        y[voice_end:] = [0.0] * (len(y) - voice_end)
    else:
        fade(y, voice_end, len(y), False)
    before, after = (int(s * rate) for s in SPEECH_PAD_S)
    return [0.0] * before + y + [0.0] * after


def level_speech(prepared: Path, level: Path) -> None:
    x, rate = read_wav(prepared)
    x = shape_speech(x, rate)
    gain = 10 ** ((SPEECH_LEVEL_DB - voiced_level(x, rate)) / 20)
    x = limit(list(map(operator.mul, x, repeat(gain))), rate, 10 ** (SPEECH_CEILING_DB / 20))
    write_wav(level, x, rate)


class Shapers:
    """The trim and level of the speech clips, a loop over every sample, done in PyPy (the
    same arithmetic, so the same bytes, in a fraction of the time): one PyPy process for
    each thread of the pool, started at its first clip and fed one clip a line."""

    def __init__(self, python: str) -> None:
        self.python = python
        self.mine = threading.local()
        self.started: list[subprocess.Popen] = []
        self.lock = threading.Lock()

    def level(self, prepared: Path, level: Path) -> None:
        worker = getattr(self.mine, "worker", None)
        if worker is None:
            worker = subprocess.Popen([self.python, __file__, SHAPE_WORKER], stdin=subprocess.PIPE,
                                      stdout=subprocess.PIPE, text=True)
            self.mine.worker = worker
            with self.lock:
                self.started.append(worker)
        assert worker.stdin is not None and worker.stdout is not None
        try:
            worker.stdin.write(f"{prepared}\t{level}\n")
            worker.stdin.flush()
            answer = worker.stdout.readline()
        except OSError as e:
            answer = str(e)
        if answer != "ok\n":
            raise BuildError(answer.strip() or f"{self.python} stopped while shaping a clip")

    def close(self) -> None:
        for worker in self.started:
            if worker.stdin:
                worker.stdin.close()
            worker.wait()


SHAPE_WORKER = "--shape-worker"
shapers: Shapers | None = None


def shape_worker() -> int:
    """The loop of a Shapers process: PREPARED<TAB>LEVEL in, ok (or the fault) out."""
    for request in sys.stdin:
        prepared, level = request.rstrip("\n").split("\t")
        try:
            level_speech(Path(prepared), Path(level))
            answer = "ok"
        except (BuildError, OSError, ValueError, wave.Error) as e:
            answer = f"{e}".replace("\n", " ") or type(e).__name__
        print(answer, flush=True)
    return 0


def even_speech(source: Path, tmp: Path, scratch: Path) -> dict:
    prepared = scratch / "prepared.wav"
    run(["sox", "-R", str(source), "-r", SOX_RATE, "-c", SOX_CHANNELS, "-b", "16", str(prepared)] + SPEECH_PREPARE)
    level = scratch / "level.wav"
    if shapers is not None:
        shapers.level(prepared, level)
    else:
        level_speech(prepared, level)
    return sox_convert(level, tmp, [])


def sox_convert(source: Path, tmp: Path, effects: list[str]) -> dict:
    run(
        ["sox", "-R", str(source), "-r", SOX_RATE, "-c", SOX_CHANNELS, "-C", SOX_VORBIS_QUALITY]
        + ["-t", "ogg", str(tmp)]
        + effects
    )
    return {"ms": sound_duration_ms(tmp)}


def parse_sound(ctx: Context, line: Line, recordings: Path) -> Job:
    if len(line.tokens) < 2:
        raise line.error("expected: NAME file:FILE, NAME sox:EFFECTS... or NAME synth:PRESET [EFFECTS...]")
    name = line.tokens[0]
    source = line.text.split(None, 1)[1]
    output = f"sounds/{name}.ogg"

    make: Callable[[Path, Path], dict]
    source_path: Path | None = None
    effects: list[str] = []
    preset = ""
    if source.startswith("file:"):
        if len(line.tokens) != 2:
            raise line.error("expected: NAME file:FILE")
        source_path = source_file(ctx, line, source[len("file:"):])
        key = make_key("sound-file", source_path.suffix.lower(), ctx.file_hash(source_path))
    elif source.startswith("sox:"):
        effects = source[len("sox:"):].split()
        if not effects:
            raise line.error("sox: needs the effects that make the clip, e.g. sox:synth 0.3 sine 440")
        key = make_key("sound-sox", " ".join(effects))
    elif source.startswith("synth:"):
        preset, *effects = source[len("synth:"):].split()
        if not preset:
            raise line.error("synth: needs a preset of tools/sound_synth.py, e.g. synth:click")
        if preset not in sound_synth.PRESETS:
            raise line.error(f"tools/sound_synth.py has no preset '{preset}'")
        # The generator's own bytes are part of the key: a retuned melody or
        # timbre makes its clips again.
        key = make_key("sound-synth", preset, " ".join(effects), ctx.file_hash(SYNTH))
    else:
        raise line.error(f"unknown sound source '{line.tokens[1]}' (known: file:FILE, sox:EFFECTS, synth:PRESET)")

    recording = recordings / f"{name}.ogg"
    if recording.is_file():
        # A real recording always wins over the generated stand-in; the line is
        # still checked above so it keeps working once the recording goes.
        source_path = recording
        key = make_key("sound-file", ".ogg", ctx.file_hash(recording))

    if source_path is not None:
        path = source_path

        def make(tmp: Path, _scratch: Path) -> dict:
            if path.suffix.lower() == ".ogg":
                shutil.copyfile(path, tmp)
            else:
                run(["sox", "-R", str(path), "-C", SOX_VORBIS_QUALITY, "-t", "ogg", str(tmp)])
            return {"ms": sound_duration_ms(tmp)}

    elif preset:

        def make(tmp: Path, scratch: Path) -> dict:
            wav = scratch / f"{name}.wav"
            # A process of its own, so that two clips really render at once.
            run([SYNTH_PYTHON, str(SYNTH), preset, str(wav)])
            return sox_convert(wav, tmp, effects)

    else:

        def make(tmp: Path, _scratch: Path) -> dict:
            run(
                ["sox", "-R", "-r", SOX_RATE, "-c", SOX_CHANNELS, "-n"]
                + ["-r", SOX_RATE, "-c", SOX_CHANNELS, "-C", SOX_VORBIS_QUALITY, "-t", "ogg", str(tmp)]
                + effects
            )
            return {"ms": sound_duration_ms(tmp)}

    # Rendered music takes seconds, an effect a fraction of one.
    weight = (2 if preset in sound_synth.PRESET_RATES else 1) if preset and source_path is None else 0
    return Job(output, line, key, make, weight=weight)


def parse_speech_line(ctx: Context, line: Line, recordings: Path) -> Job:
    parts = line.text.split(None, 1)
    if len(parts) != 2:
        raise line.error("expected: NAME<TAB>SPOKEN TEXT")
    name, text = parts
    problem = festival_speech.check_text(text)
    if problem:
        raise line.error(problem)
    output = f"sounds/{name}.ogg"
    effects = " ".join(SPEECH_PREPARE) + (
        f" trim={SPEECH_TRIM_DB}/{SPEECH_TRIM_WINDOW_S}/{SPEECH_KEEP_BEFORE_S}/{SPEECH_KEEP_AFTER_S}"
        f" rise={SPEECH_RISE_DB}/{SPEECH_RISE_S}"
        f" end={SPEECH_ABRUPT_DB}/{SPEECH_FADE_OUT_S} pad={SPEECH_PAD_S}"
        f" level={SPEECH_LEVEL_DB}/{SPEECH_CEILING_DB}/{SPEECH_VOICED_DB}"
    )

    recording = recordings / f"{name}.ogg"
    if recording.is_file():
        path = recording
        key = make_key("speech-recording", ctx.file_hash(recording), effects)
        return Job(output, line, key, lambda tmp, scratch: even_speech(path, tmp, scratch))

    # Letters and syllables are said slowly; main() has festival speak all
    # pending lines in one go and fills in utterance.wav before make() runs.
    utterance = festival_speech.Utterance(text, Path(), slow=name.startswith(("ltr_", "hlaska_")))
    pace = "slow" if utterance.slow else "plain"
    # The voice's settings and its festival script live in festival_speech.py,
    # so its bytes are part of the key as well.
    key = make_key("speech", text, pace, festival_speech.SETTINGS, ctx.file_hash(SPEAKER), effects)

    def make(tmp: Path, scratch: Path) -> dict:
        return even_speech(utterance.wav, tmp, scratch)

    return Job(output, line, key, make, speech=utterance)


def parse_sounds(ctx: Context, sound_lines: list[Line], speech_lines: list[Line]) -> list[tuple[str, Job]]:
    """Both tables make clips in sounds/, so their names share one space."""
    recordings = ctx.src / "recordings"
    seen: dict[str, Line] = {}
    result = []
    for line in sound_lines:
        check_name(line, line.tokens[0], seen, "sound")
        result.append((line.tokens[0], parse_sound(ctx, line, recordings)))
    for line in speech_lines:
        check_name(line, line.tokens[0], seen, "sound")
        result.append((line.tokens[0], parse_speech_line(ctx, line, recordings)))
    if recordings.is_dir():
        for f in sorted(recordings.iterdir()):
            if f.suffix == ".ogg" and f.stem not in seen:
                print(f"warning: {f} replaces no clip of sounds.txt or speech.txt, so it is not used", file=sys.stderr)
    return result


class Progress:
    """'progress: KIND N/M' lines for ./play, one a finished clip or picture."""

    def __init__(self, todo: list[Job]) -> None:
        self.totals = {kind: sum(1 for j in todo if self.kind(j) == kind) for kind in ("clips", "pictures")}
        self.counts = {kind: 0 for kind in self.totals}

    @staticmethod
    def kind(job: Job) -> str:
        return {"sounds": "clips", "pictures": "pictures"}.get(job.output.split("/")[0], "")

    def done(self, job: Job) -> None:
        kind = self.kind(job)
        if kind:
            self.counts[kind] += 1
            print(f"progress: {kind} {self.counts[kind]}/{self.totals[kind]}", flush=True)


def count_voices(scratch: Path, total: int, stop: threading.Event) -> None:
    """Festival says every line in one run: its progress is the WAV files written so far."""
    shown = -1
    while True:
        stopped = stop.wait(0.5)
        said = sum(1 for _ in scratch.glob("*.wav"))
        if said != shown:
            print(f"progress: voices {said}/{total}", flush=True)
            shown = said
        if stopped:
            return


def speak_pending(jobs: list[Job], work: Path, parallel: int = 1) -> list[str]:
    """Has festival say every speech line about to be made, in `parallel` runs side by
    side (each says every n-th line); the failures."""
    if not jobs:
        return []
    scratch = Path(tempfile.mkdtemp(dir=work, prefix="speech-"))
    for i, job in enumerate(jobs):
        assert job.speech is not None
        job.speech.wav = scratch / f"{i}.wav"
    stop = threading.Event()
    counter = threading.Thread(target=count_voices, args=(scratch, len(jobs), stop), daemon=True)
    counter.start()
    try:
        festival_speech.check_voice(scratch)
        said = [j.speech for j in jobs if j.speech is not None]
        parts = [said[k::parallel] for k in range(max(1, min(parallel, len(said))))]
        folders = []
        for k in range(len(parts)):
            folders.append(scratch / f"run-{k}")
            folders[-1].mkdir()
        with concurrent.futures.ThreadPoolExecutor(max_workers=len(parts)) as pool:
            for run in [pool.submit(festival_speech.speak, part, folder) for part, folder in zip(parts, folders)]:
                run.result()
    except festival_speech.SpeechError as e:
        blamed = next((j for j in jobs if e.utterance is not None and j.speech is e.utterance), None)
        if blamed is not None:
            return [f"error: {blamed.line.where}: cannot say '{blamed.speech.text}': {e}"]
        return [f"error: {jobs[0].line.table}: {e}"]
    finally:
        stop.set()
        counter.join()
    return []


# ----------------------------------------------------------------- files ----


def parse_files(ctx: Context, lines: list[Line]) -> list[tuple[str, Job]]:
    seen: dict[str, Line] = {}
    result = []
    for line in lines:
        if len(line.tokens) != 1:
            raise line.error("expected: FILE (one path relative to assets/)")
        rel = line.tokens[0]
        if not FILE_RE.match(rel) or any(part in (".", "..") for part in rel.split("/")):
            raise line.error(f"bad file '{rel}': a relative path without '..' made of letters, digits and . _ + -")
        if rel in RESERVED:
            raise line.error(f"'{rel}' is the pipeline's own file")
        if rel in seen:
            raise line.error(f"'{rel}' is already listed at {seen[rel].where}")
        seen[rel] = line
        path = source_file(ctx, line, rel)
        result.append((rel, Job(rel, line, make_key("file", ctx.file_hash(path)), copy_to(path))))
    return result


# ------------------------------------------------------------------ build ---


def atomic_write(path: Path, text: str) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=path.parent, prefix=f".{path.name}.")
    try:
        # mkstemp makes the file private; every user of an install reads these.
        os.fchmod(fd, 0o644)
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(tmp, path)
    except BaseException:
        Path(tmp).unlink(missing_ok=True)
        raise


def load_cache(out: Path) -> dict[str, dict]:
    try:
        data = json.loads((out / CACHE).read_text(encoding="utf-8"))
        outputs = data.get("outputs", {})
        return outputs if isinstance(outputs, dict) else {}
    except (OSError, ValueError, AttributeError):
        return {}


def save_cache(out: Path, outputs: dict[str, dict]) -> None:
    atomic_write(out / CACHE, json.dumps({"outputs": outputs}, indent=1, sort_keys=True) + "\n")


def build_one(job: Job, out: Path, work: Path) -> dict:
    scratch = Path(tempfile.mkdtemp(dir=work))
    try:
        tmp = scratch / ("result" + Path(job.output).suffix)
        meta = job.make(tmp, scratch)
        target = out / job.output
        target.parent.mkdir(parents=True, exist_ok=True)
        os.replace(tmp, target)
        return meta
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def remove_stale(out: Path, old: dict[str, dict], current: set[str]) -> None:
    # Only files this pipeline made itself are ever removed.
    root = out.resolve()
    for rel in sorted(set(old) - current):
        path = (out / rel).resolve()
        if root not in path.parents:
            continue
        path.unlink(missing_ok=True)
        parent = path.parent
        while parent != root:
            try:
                parent.rmdir()
            except OSError:
                break
            parent = parent.parent


def main(argv: list[str]) -> int:
    if argv == [SHAPE_WORKER]:
        return shape_worker()
    global shapers
    if SYNTH_PYTHON != sys.executable:
        shapers = Shapers(SYNTH_PYTHON)
    try:
        return build(argv)
    finally:
        if shapers is not None:
            shapers.close()


def build(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description="Build the runtime asset folder from assets/.")
    parser.add_argument("--src", required=True, type=Path, help="source folder (assets/)")
    parser.add_argument("--out", required=True, type=Path, help="runtime folder to fill")
    parser.add_argument("--tool", type=Path, help="asset_tool binary, for emoji and frame strips")
    parser.add_argument("--exercises", type=Path, help="exercises folder: each listed exercise's picture and task clip")
    # Every core the build may use: VRINDLA_JOBS when the caller caps it (./play, ./test),
    # else the cores this process may run on (taskset), not every core of the machine.
    cores = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count()  # PyPy has no affinity
    default_jobs = int(os.environ.get("VRINDLA_JOBS", "0") or 0) or cores or 1
    parser.add_argument("--jobs", type=int, default=default_jobs, help="parallel jobs")
    parser.add_argument("--force", action="store_true", help="ignore the cache and make everything")
    args = parser.parse_args(argv)

    src: Path = args.src
    out: Path = args.out
    if not src.is_dir():
        print(f"error: source folder not found: {src}", file=sys.stderr)
        return 1
    out.mkdir(parents=True, exist_ok=True)
    (out / MANIFEST).unlink(missing_ok=True)
    for leftover in out.glob(".work-*"):  # from a run that was killed
        shutil.rmtree(leftover, ignore_errors=True)
    ctx = Context(src, out, args.tool.resolve() if args.tool else None)

    try:
        fonts, font_jobs = parse_fonts(ctx, read_table(src / "fonts.txt"))
        emoji_font = next((f.path for f in fonts if f.name == EMOJI_FONT_NAME), None)
        word_pictures, word_speech = content_table_lines(src)
        exercise_pictures, exercise_speech = exercise_lines(src, args.exercises) if args.exercises else ([], [])
        pictures = parse_pictures(ctx, read_table(src / "pictures.txt") + exercise_pictures + word_pictures, emoji_font)
        sounds = parse_sounds(ctx, read_table(src / "sounds.txt"),
                              read_table(src / "speech.txt") + exercise_speech + word_speech)
        files = parse_files(ctx, read_table(src / "files.txt"))
    except (TableError, exercise_rows.RowError) as e:
        print(f"error: {e}", file=sys.stderr)
        return 1

    jobs: dict[str, Job] = {}
    for job in list(font_jobs.values()) + [j for _, j in pictures + sounds + files]:
        if job.output in jobs:
            print(
                f"error: {job.line.where}: {job.output} is also made by {jobs[job.output].line.where}",
                file=sys.stderr,
            )
            return 1
        jobs[job.output] = job

    old_cache = load_cache(out)
    cache: dict[str, dict] = {}
    todo: list[Job] = []
    for job in jobs.values():
        entry = old_cache.get(job.output)
        if (
            not args.force
            and isinstance(entry, dict)
            and entry.get("key") == job.key
            and isinstance(entry.get("meta"), dict)
            and (out / job.output).is_file()
        ):
            job.meta = entry["meta"]
            cache[job.output] = entry
        else:
            todo.append(job)

    failures: list[str] = []

    def finish(job: Job, future: concurrent.futures.Future) -> None:
        progress.done(job)
        try:
            job.meta = future.result()
        except (BuildError, OSError) as e:
            failures.append(f"error: {job.line.where}: cannot make {job.output}: {e}")
            return
        cache[job.output] = {"key": job.key, "meta": job.meta}
        print(f"  made {job.output}", flush=True)

    if todo:
        with tempfile.TemporaryDirectory(dir=out, prefix=".work-") as work_dir:
            work = Path(work_dir)
            progress = Progress(todo)
            speech = [job for job in todo if job.speech is not None]
            # The longest to make start first, so that none is left running alone at
            # the end; festival speaks meanwhile, and its clips follow once it has.
            others = sorted((job for job in todo if job.speech is None), key=lambda job: -job.weight)
            with (
                concurrent.futures.ThreadPoolExecutor(max_workers=1) as voice,
                concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool,
            ):
                speaking = voice.submit(speak_pending, speech, work, max(1, args.jobs))
                running = {pool.submit(build_one, job, out, work): job for job in others}
                waiting = set(running) | {speaking}
                while waiting:
                    finished, waiting = concurrent.futures.wait(waiting, return_when=concurrent.futures.FIRST_COMPLETED)
                    for future in finished:
                        if future is not speaking:
                            finish(running[future], future)
                            continue
                        spoken = future.result()
                        failures += spoken
                        for job in speech if not spoken else []:
                            made = pool.submit(build_one, job, out, work)
                            running[made] = job
                            waiting.add(made)
    # Kept even after a failure, so the next run redoes only what failed. Entries
    # of outputs that are no longer listed stay until a successful run removes
    # the files themselves.
    save_cache(out, {**{k: v for k, v in old_cache.items() if k not in jobs}, **cache})
    if failures:
        for message in sorted(failures):
            print(message, file=sys.stderr)
        return 1

    lines = [f"font {f.name} {f.output} {f.size}" for f in fonts]
    for name, job in pictures:
        m = job.meta
        lines.append(f"sprite {name} {job.output} {m['frames']} {m['w']} {m['h']} {m['x']} {m['y']}")
    lines += [f"sound {name} {job.output} {job.meta['ms']}" for name, job in sounds]
    lines += [f"file {name}" for name, _ in files]
    atomic_write(out / MANIFEST, "\n".join(lines) + "\n")

    remove_stale(out, old_cache, set(jobs))
    save_cache(out, cache)
    print(f"assets: {len(todo)} made, {len(jobs) - len(todo)} up to date, {len(lines)} in the manifest")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

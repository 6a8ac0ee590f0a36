"""Speaks the lines of assets/speech.txt with festival's Czech voice.

All clips of a build are spoken by one festival process: starting festival and
loading its Czech lexicon takes far longer than saying a word, so a clip at a
time would spend most of the build waiting for festival to start.

The voice is tuned here for a child listening:
  - prosody is not randomised, so a line always sounds the same and the cache
    can trust it;
  - a vowel written alone is read as its sound; festival would spell it ("a"
    would become the letter name, "ú" would become "dlouhé ú"), but the table
    writes every letter name out in full;
  - slow lines (letters and syllables) are said a little slower and their
    last sound, when it can be held, is drawn out, as a teacher does when
    saying a letter to the class; "zet" or "er" end as they are;
  - every line's last sound, when it can be held, is given TAIL seconds more,
    which the build fades out: the voice stops a vowel dead, and a fade of
    what is already there would shorten it;
  - the voice has no diphone from a pause into a long vowel, and stands
    silence in for it, so a line that opens with á, é, í, ó, ú, ů or ý is said
    after a carrier word and cut at the glottal stroke before the vowel, where
    the voice falls silent;
  - a text written as /PHONES/ is a letter's sound as a primer teaches it,
    never its name: the phones (the voice's own names, space-separated) are
    said as a word before "e" and cut where the e begins. A sound that can be
    held (m, s, ř, ch) is held for HOLD seconds; a stop (b, t, ď) is cut at
    its release, so the child hears a short "b", not "bé";
  - a voiceless stop (p, t, ť, k) alone is only a click of a few milliseconds,
    too short for t and ť to be told apart: its release is followed by a
    breath of STOP_TAIL seconds, noise coloured by the release itself and
    dying away, the way a teacher says "t" at the blackboard without a vowel.
"""

from __future__ import annotations

import array
import math
import random
import re
import subprocess
import sys
import wave
from dataclasses import dataclass, field
from pathlib import Path

VOICE = "czech_dita"
# festival-czech reads and writes ISO-8859-2, not UTF-8.
ENCODING = "iso-8859-2"

# Vowels as sounds. The table writes letter names out, so festival's own
# letter spelling must never step in.
VOWEL_PHONES = {
    "a": "a", "á": "a:", "e": "e", "é": "e:", "i": "i", "í": "i:", "o": "o",
    "ó": "o:", "u": "u", "ú": "u:", "ů": "u:", "y": "i", "ý": "i:",
}

# festival-czech turns the voice up by 1.8, which clips many words; sox sets
# the level afterwards anyway.
VOLUME = 0.8

TEMPO_PROMPT = 1.1  # festival's Duration_Stretch: above 1 is slower
TEMPO_SLOW = 1.3

# A slow line's last sound is drawn out when it can be held: a vowel, or a
# consonant such as l, m, s. It is stretched by FINAL_STRETCH but kept at
# least as long as the floor of its kind, so "i" is not shorter than "a".
# The floors keep short and long vowels apart ("ba" against "bá"), which in
# Czech tell words apart.
FINAL_STRETCH = 1.5
SHORT_VOWELS = ("a", "e", "i", "o", "u")
LONG_VOWELS = ("a:", "e:", "i:", "o:", "u:")
FLOOR_SHORT, FLOOR_LONG, FLOOR_CONSONANT = 0.25, 0.38, 0.18
HELD_CONSONANTS = ("l", "m", "n", "n~", "f", "s", "s~", "z", "z~", "ch", "h", "j", "v", "r", "r~*")
TAIL = 0.06

# Letter sounds.
PHONES = (
    "a", "a:", "b", "c", "c~", "ch", "d", "d~", "dz", "dz~", "e", "e:", "f", "g", "h", "i", "i:", "j",
    "k", "l", "m", "n", "n~", "o", "o:", "p", "r", "r~", "s", "s~", "t", "t~", "u", "u:", "v", "z", "z~",
)
# Affricates are held on their hiss, as a primer says "ccc".
SOUND_HELD = HELD_CONSONANTS + ("r~", "c", "c~", "dz", "dz~")
HOLD = 0.42
# A voiceless stop keeps only this much before its release: its closure is
# silence, with now and then a click of the voice in it.
STOP_CLOSURE = 0.04
VOICELESS_STOPS = ("p", "t", "t~", "k")
# The breath after a voiceless stop's release: this long, falling by STOP_TAIL_FALL_DB.
# The release is found as the part of the cut within STOP_BURST_DB of its loudest ms.
STOP_TAIL = 0.08
STOP_TAIL_FALL_DB = 30.0
STOP_BURST_DB = 20.0
SOUND_VOWEL = "e"  # what a sound is said before, and cut from
SOUND_RE = re.compile(r"^/([a-z~:* ]+)/$")

# The carrier before a line that opens with a long vowel: "am", whose m the voice
# closes into the glottal stroke it puts before a word-initial vowel.
CARRIER_WORD = "vrindlanosnik"
CARRIER_PHONES = ("a", "m")
NO_ONSET = tuple("áéíóúůýÁÉÍÓÚŮÝ")

# How a clip sounds besides its text; part of every speech cache key (with the
# bytes of this file), so changing any of it makes the clips again.
SETTINGS = (
    f"voice={VOICE} volume={VOLUME} tempo={TEMPO_PROMPT}/{TEMPO_SLOW} final={FINAL_STRETCH}"
    f" floors={FLOOR_SHORT}/{FLOOR_LONG}/{FLOOR_CONSONANT} held={HELD_CONSONANTS}"
    f" vowels={sorted(VOWEL_PHONES.items())} randomize=nil tail={TAIL} hold={HOLD}/{STOP_CLOSURE}/{SOUND_HELD}"
    f" stop_tail={STOP_TAIL}/{STOP_TAIL_FALL_DB}/{STOP_BURST_DB}"
    f" sound_vowel={SOUND_VOWEL} carrier={CARRIER_PHONES}"
)

MISSING_HELP = (
    "speech clips need festival with the Czech voice " + VOICE + "; install the Debian packages"
    " festival, festival-czech and festvox-czech-dita (tools/setup.sh does)"
)


class SpeechError(Exception):
    def __init__(self, message: str, utterance: "Utterance | None" = None) -> None:
        super().__init__(message)
        self.utterance = utterance  # the one festival stopped at, when known


@dataclass
class Utterance:
    text: str
    wav: Path
    slow: bool
    warnings: list[str] = field(default_factory=list)  # festival's, about this line

    @property
    def sound(self) -> tuple[str, ...] | None:
        """The phones of a letter sound (a text written /PHONES/), else None."""
        match = SOUND_RE.match(self.text)
        return tuple(match.group(1).split()) if match else None

    @property
    def carried(self) -> bool:
        return self.sound is None and self.text.startswith(NO_ONSET)


def check_text(text: str) -> str | None:
    """Why festival could not say the text, or None when it can."""
    if text.startswith("/"):
        match = SOUND_RE.match(text)
        phones = match.group(1).split() if match else []
        unknown = [p for p in phones if p not in PHONES]
        if not phones or unknown:
            return f"a sound is /PHONES/ with phones of the voice ({' '.join(PHONES)}); not: {' '.join(unknown) or text}"
        return None
    try:
        text.encode(ENCODING)
    except UnicodeEncodeError as e:
        return f"'{text[e.start:e.end]}' cannot be given to the Czech voice (it reads {ENCODING} only)"
    if any(ord(c) < 32 for c in text):
        return "control characters in the text"
    return None


def _scheme_string(text: str) -> str:
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


_PRELUDE = """
(voice_{voice})
(set! czech-randomize nil)
(set! czech-volume-scale* {volume})
(mapcar
 (lambda (entry)
   (lex.add.entry (list (car entry) nil (list (list (cdr entry) 0))))
   (lex.add.entry (list (car entry) 'sym (list (list (cdr entry) 0)))))
 '({vowels}))
(defvar vrindla-final-stretch 1.0)
(defvar vrindla-hold 0)
(lex.add.entry '("{carrier}" nil ((({carrier_phones}) 0))))
(define (vrindla-max a b) (if (> a b) a b))
(define (vrindla-final-length name dur)
  (let ((longer (* dur vrindla-final-stretch)))
    (cond
     ((member_string name '({short})) (vrindla-max longer {floor_short}))
     ((member_string name '({long})) (vrindla-max longer {floor_long}))
     ((member_string name '({held})) (vrindla-max longer {floor_consonant}))
     (t dur))))
(define (vrindla-lengthen seg delta)
  (while seg
    (item.set_feat seg 'end (+ (item.feat seg 'end) delta))
    (set! seg (item.next seg))))
(define (vrindla-last-phone utt)
  (let ((seg (utt.relation.last utt 'Segment)))
    (while (and seg (string-equal (item.name seg) "#"))
      (set! seg (item.prev seg)))
    seg))
(define (vrindla-duration utt)
  (czech-duration utt)
  (if (> vrindla-hold 0)
      ;; a letter sound: its last phone before the cut-off vowel
      (let ((seg (item.prev (vrindla-last-phone utt))))
        (if (member_string (item.name seg) '({sound_held}))
            (vrindla-lengthen seg (- vrindla-hold (- (item.feat seg 'end) (item.feat seg 'start))))))
      (let ((seg (vrindla-last-phone utt)))
        (if seg
            (let ((dur (- (item.feat seg 'end) (item.feat seg 'start))))
              (let ((delta (- (vrindla-final-length (item.name seg) dur) dur)))
                (if (or (member_string (item.name seg) '({short} {long}))
                        (member_string (item.name seg) '({held})))
                    (set! delta (+ delta {tail})))
                (vrindla-lengthen seg delta))))))
  utt)
(define (vrindla-marks utt marks)
  ;; each phone's name, start and end, for the cuts made afterwards
  (let ((f (fopen marks "w")))
    (mapcar
     (lambda (seg)
       (format f "%s %f %f\n" (item.name seg) (item.feat seg 'start) (item.feat seg 'end)))
     (utt.relation.items utt 'Segment))
    (fclose f)))
(Parameter.set 'Duration_Method vrindla-duration)
(define (vrindla-say text wav tempo final hold marks)
  (format stderr "vrindla-line %s\n" wav)
  (Parameter.set 'Duration_Stretch tempo)
  (set! vrindla-final-stretch final)
  (set! vrindla-hold hold)
  (let ((utt (utt.synth (eval (list 'Utterance 'Text text)))))
    (vrindla-marks utt marks)
    (utt.save.wave utt wav 'riff)))
"""


def _phones(names: tuple[str, ...]) -> str:
    return " ".join(f'"{p}"' for p in names)


def _script(utterances: list[Utterance]) -> str:
    vowels = " ".join(f'("{k}" {v})' for k, v in VOWEL_PHONES.items())
    prelude = _PRELUDE.format(
        voice=VOICE, volume=VOLUME, vowels=vowels, short=_phones(SHORT_VOWELS), long=_phones(LONG_VOWELS),
        held=_phones(HELD_CONSONANTS), floor_short=FLOOR_SHORT, floor_long=FLOOR_LONG,
        floor_consonant=FLOOR_CONSONANT, tail=TAIL, sound_held=_phones(SOUND_HELD),
        carrier=CARRIER_WORD, carrier_phones=" ".join(CARRIER_PHONES),
    )
    lines = [prelude]
    for i, u in enumerate(utterances):
        tempo, final = (TEMPO_SLOW, FINAL_STRETCH) if u.slow else (TEMPO_PROMPT, 1.0)
        text, hold = u.text, 0
        if u.sound is not None:
            # A word of its own for each sound, so no entry of the lexicon is touched.
            word = "vrindlazvuk" + "".join(chr(ord("a") + int(d)) for d in str(i))
            phones = " ".join(u.sound + (SOUND_VOWEL,))
            lines.append(f"(lex.add.entry '(\"{word}\" nil ((({phones}) 0))))")
            text, hold, final = word, HOLD, 1.0
        elif u.carried:
            text = CARRIER_WORD + " " + text
        lines.append(
            f"(vrindla-say {_scheme_string(text)} {_scheme_string(str(u.wav))} {tempo} {final} {hold}"
            f" {_scheme_string(str(_marks(u)))})"
        )
    return "\n".join(lines) + "\n"


def _marks(u: Utterance) -> Path:
    return u.wav.with_suffix(".marks")


def read_marks(u: Utterance) -> list[tuple[str, float, float]]:
    """The phones festival said for the utterance: (name, start s, end s)."""
    marks = []
    for line in _marks(u).read_text(encoding=ENCODING).splitlines():
        name, start, end = line.split()
        marks.append((name, float(start), float(end)))
    return marks


def _read(path: Path) -> tuple[array.array, int]:
    with wave.open(str(path), "rb") as w:
        pcm = array.array("h", w.readframes(w.getnframes()))
        rate = w.getframerate()
    if sys.byteorder == "big":
        pcm.byteswap()
    return pcm, rate


def _write(path: Path, pcm: array.array, rate: int) -> None:
    if sys.byteorder == "big":
        pcm = array.array("h", pcm)
        pcm.byteswap()
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


def _fade(pcm: array.array, start: int, end: int, rising: bool) -> None:
    n = max(1, end - start)
    for i in range(start, min(end, len(pcm))):
        t = (i - start) / n
        g = math.sin(0.5 * math.pi * (t if rising else 1 - t))
        pcm[i] = int(pcm[i] * g)


def _rms(pcm: "array.array | list[float]", start: int, end: int) -> float:
    part = pcm[max(0, start):max(start + 1, end)]
    return math.sqrt(sum(v * v for v in part) / max(1, len(part)))


def stop_breath(pcm: array.array, rate: int, seed: int) -> list[float]:
    """The breath that follows a voiceless stop's release (pcm: the closure's end and
    the release, up to where the vowel began). White noise run through the release
    itself has the release's spectrum, so a t breathes like a t and a ť like a ť; it
    starts as loud as the release ends and falls away."""
    ms = max(1, rate // 1000)
    energies = [_rms(pcm, i, i + ms) for i in range(0, len(pcm) - ms + 1, ms)]
    if not energies or max(energies) <= 0:
        return []
    floor = max(energies) * 10 ** (-STOP_BURST_DB / 20)
    burst = next(i for i, e in enumerate(energies) if e >= floor) * ms
    release = [float(v) for v in pcm[burst:]]
    if len(release) < 2 * ms:
        return []
    length = int(STOP_TAIL * rate)
    noise_rng = random.Random(seed)
    noise = [noise_rng.gauss(0.0, 1.0) for _ in range(length + len(release))]
    taps = release[::-1]
    breath = [sum(a * b for a, b in zip(noise[i:i + len(taps)], taps)) for i in range(length)]
    # As loud at its start as the release's last 3 ms; the fall is exponential.
    gain = _rms(release, len(release) - 3 * ms, len(release)) / max(1e-9, _rms(breath, 0, 5 * ms))
    fall = STOP_TAIL_FALL_DB / 20 / max(1, length)
    return [v * gain * 10 ** (-fall * i) for i, v in enumerate(breath)]


def _cut(u: Utterance) -> None:
    """Keeps only the part of a carried line or a sound that the child hears."""
    marks = read_marks(u)
    pcm, rate = _read(u.wav)
    if u.carried:
        # The quietest 2 ms inside the glottal stroke: the voice is silent there.
        stroke = next((m for m in marks if m[0] == "_"), None)
        if stroke is None:
            raise SpeechError(f"the carrier of '{u.text}' did not end in a glottal stroke", u)
        step = max(1, rate // 500)
        lo, hi = int(stroke[1] * rate), int(stroke[2] * rate) + step
        best = min(range(lo, max(lo + 1, hi - step)), key=lambda i: sum(v * v for v in pcm[i:i + step]))
        out = pcm[best:]
        _fade(out, 0, step, True)
    else:
        phones = [m for m in marks if m[0] != "#"]
        last = phones[-2]  # the sound's last phone, before the vowel that is cut off
        end = int(last[2] * rate)
        start = 0
        breath: list[float] = []
        if last[0] in SOUND_HELD:
            fade = int(0.07 * rate)
        else:
            fade = int(0.005 * rate)
            if len(phones) == 2 and last[0] in VOICELESS_STOPS:
                start = max(0, end - int(STOP_CLOSURE * rate))
                breath = stop_breath(pcm[start:end], rate, seed=sum(map(ord, last[0])))
                fade = int(0.02 * rate)
        out = pcm[start:end]
        if breath:
            out.extend(max(-32768, min(32767, round(v))) for v in breath)
        _fade(out, 0, int(0.003 * rate), True)
        _fade(out, max(0, len(out) - fade), len(out), False)
    _write(u.wav, array.array("h", out), rate)


def _festival(script: Path) -> subprocess.CompletedProcess:
    try:
        return subprocess.run(["festival", "-b", str(script)], capture_output=True, check=False)
    except FileNotFoundError:
        raise SpeechError(f"festival is not installed: {MISSING_HELP}") from None


def check_voice(scratch: Path) -> None:
    """Fails with a plain message when festival or the Czech voice is missing."""
    script = scratch / "voice.scm"
    script.write_text(f"(voice_{VOICE})\n", encoding="ascii")
    done = _festival(script)
    if done.returncode != 0:
        detail = done.stderr.decode(ENCODING, "replace").strip().splitlines()
        raise SpeechError(f"festival cannot load the voice {VOICE} ({' / '.join(detail[:1])}): {MISSING_HELP}")


def speak(utterances: list[Utterance], scratch: Path) -> None:
    """Writes every utterance's WAV file in one run of festival."""
    if not utterances:
        return
    script = scratch / "speech.scm"
    try:
        script.write_bytes(_script(utterances).encode(ENCODING))
    except UnicodeEncodeError:
        raise SpeechError(f"festival cannot write into {scratch}: its path is not {ENCODING}") from None
    done = _festival(script)
    missing = [u for u in utterances if not u.wav.is_file() or u.wav.stat().st_size <= 44]
    if done.returncode != 0 or missing:
        detail = done.stderr.decode(ENCODING, "replace").strip().splitlines()
        raise SpeechError(
            f"festival failed: {' / '.join(detail[-3:]) or 'no message'}", missing[0] if missing else None
        )
    by_wav = {str(u.wav): u for u in utterances}
    current = None
    for line in done.stderr.decode(ENCODING, "replace").splitlines():
        if line.startswith("vrindla-line "):
            current = by_wav.get(line[len("vrindla-line "):])
        elif current is not None and line.strip():
            current.warnings.append(line.strip())
    for u in utterances:
        # A missing diphone is said as silence, which no later step can mend.
        stand_in = [w for w in u.warnings if "default diphone" in w]
        if stand_in:
            raise SpeechError(f"the voice lacks a sound of it ({stand_in[0]})", u)
        if u.sound is not None or u.carried:
            _cut(u)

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
    saying a letter to the class; "zet" or "er" end as they are.
"""

from __future__ import annotations

import subprocess
from dataclasses import dataclass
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

# How a clip sounds besides its text; part of every speech cache key (with the
# bytes of this file), so changing any of it makes the clips again.
SETTINGS = (
    f"voice={VOICE} volume={VOLUME} tempo={TEMPO_PROMPT}/{TEMPO_SLOW} final={FINAL_STRETCH}"
    f" floors={FLOOR_SHORT}/{FLOOR_LONG}/{FLOOR_CONSONANT} held={HELD_CONSONANTS}"
    f" vowels={sorted(VOWEL_PHONES.items())} randomize=nil"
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


def check_text(text: str) -> str | None:
    """Why festival could not say the text, or None when it can."""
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
(define (vrindla-max a b) (if (> a b) a b))
(define (vrindla-final-length name dur)
  (let ((longer (* dur vrindla-final-stretch)))
    (cond
     ((member_string name '({short})) (vrindla-max longer {floor_short}))
     ((member_string name '({long})) (vrindla-max longer {floor_long}))
     ((member_string name '({held})) (vrindla-max longer {floor_consonant}))
     (t dur))))
(define (vrindla-duration utt)
  (czech-duration utt)
  (if (> vrindla-final-stretch 1.0)
      (let ((seg (utt.relation.last utt 'Segment)))
        (while (and seg (string-equal (item.name seg) "#"))
          (set! seg (item.prev seg)))
        (if seg
            (let ((dur (- (item.feat seg 'end) (item.feat seg 'start))))
              (let ((delta (- (vrindla-final-length (item.name seg) dur) dur)))
                (while seg
                  (item.set_feat seg 'end (+ (item.feat seg 'end) delta))
                  (set! seg (item.next seg))))))))
  utt)
(Parameter.set 'Duration_Method vrindla-duration)
(define (vrindla-say text wav tempo final)
  (Parameter.set 'Duration_Stretch tempo)
  (set! vrindla-final-stretch final)
  (utt.save.wave (utt.synth (eval (list 'Utterance 'Text text))) wav 'riff))
"""


def _phones(names: tuple[str, ...]) -> str:
    return " ".join(f'"{p}"' for p in names)


def _script(utterances: list[Utterance]) -> str:
    vowels = " ".join(f'("{k}" {v})' for k, v in VOWEL_PHONES.items())
    prelude = _PRELUDE.format(
        voice=VOICE, volume=VOLUME, vowels=vowels, short=_phones(SHORT_VOWELS), long=_phones(LONG_VOWELS),
        held=_phones(HELD_CONSONANTS), floor_short=FLOOR_SHORT, floor_long=FLOOR_LONG,
        floor_consonant=FLOOR_CONSONANT,
    )
    lines = [prelude]
    for u in utterances:
        tempo, final = (TEMPO_SLOW, FINAL_STRETCH) if u.slow else (TEMPO_PROMPT, 1.0)
        lines.append(f"(vrindla-say {_scheme_string(u.text)} {_scheme_string(str(u.wav))} {tempo} {final})")
    return "\n".join(lines) + "\n"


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

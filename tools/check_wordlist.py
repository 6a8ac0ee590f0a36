#!/usr/bin/env python3
"""Sanity checks for the game's word list (assets/spell.dll).

The game picks its spelling words from this file, so a stray capital,
a duplicate or a word the spell-checker does not know shows up in front
of a child. Run this after every edit of the list:

    python3 tools/check_wordlist.py [path/to/spell.dll]

Exit status is 0 when every rule holds, 1 otherwise.
"""

import os
import shutil
import subprocess
import sys
import unicodedata

CZECH_LETTERS = set("abcdefghijklmnopqrstuvwxyzáčďéěíňóřšťúůýž")
DIACRITIC_LETTERS = set("áčďéěíňóřšťúůýž")
# The rounds that ask for a letter need enough words to draw from;
# q, w and x are not used because native Czech words hardly have them.
REQUIRED_LETTERS = [c for c in "abcdefghijklmnopqrstuvwxyz" if c not in "qwx"]

MIN_WORDS = 2000
MIN_SHORT = 300          # words of at most SHORT_LEN characters
SHORT_LEN = 4
MIN_PLAIN = 300          # words without any diacritics
MIN_PER_LETTER = 20
# Words a first-grade teacher struck out: slang, words a child of five does not know.
STRUCK = {"šlapky", "blinkr", "hníst", "vlažný", "kočí", "stoh", "hbitý", "hoch", "jiřina"}
# Words spelled two ways: the list keeps the shorter (unaccented) form only.
ONE_SPELLING = {"balón": "balon", "bonbón": "bonbon", "citrón": "citron", "vagón": "vagon", "balkón": "balkon"}
# The word exercises' levels draw words of at most this many letters.
LEVELS = {1: 4, 2: 6, 3: 25}


def base_letter(ch):
    """'č' -> 'c', 'ů' -> 'u'; plain letters are returned unchanged."""
    decomposed = unicodedata.normalize("NFD", ch)
    return decomposed[0]


def hunspell_rejects(words):
    """Words the Czech hunspell dictionary does not accept, or None when
    hunspell or the dictionary is not installed."""
    if shutil.which("hunspell") is None:
        return None
    if not any(os.path.exists(os.path.join(d, "cs_CZ.dic"))
               for d in ("/usr/share/hunspell", "/usr/share/myspell")):
        return None
    proc = subprocess.run(
        ["hunspell", "-d", "cs_CZ", "-l", "-i", "UTF-8"],
        input="\n".join(words) + "\n",
        capture_output=True, text=True, encoding="utf-8", check=False)
    if proc.returncode != 0 and not proc.stdout:
        return None
    return sorted(set(proc.stdout.split()))


def check(path):
    problems = []
    with open(path, "rb") as f:
        raw = f.read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        print(f"FAIL: not valid UTF-8: {e}")
        return 1
    if text.startswith("\ufeff"):
        problems.append("file starts with a byte-order mark")
    if "\r" in text:
        problems.append("file contains carriage returns")
    if not text.endswith("END\n"):
        problems.append('last line must be exactly "END" followed by a newline')

    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or lines[-1] != "END":
        problems.append('missing "END" terminator line')
        words = lines
    else:
        words = lines[:-1]
    if "END" in words:
        problems.append('"END" appears before the last line')

    seen = set()
    for n, w in enumerate(words, start=1):
        if w == "":
            problems.append(f"line {n}: empty line")
            continue
        if unicodedata.normalize("NFC", w) != w:
            problems.append(f"line {n}: {w!r} is not NFC-normalised")
        bad = sorted(set(c for c in w if c not in CZECH_LETTERS))
        if bad:
            problems.append(f"line {n}: {w!r} has characters {''.join(bad)!r}")
        if w in seen:
            problems.append(f"line {n}: duplicate {w!r}")
        if w in STRUCK:
            problems.append(f"line {n}: {w!r} is not a word for a young child")
        if w in ONE_SPELLING:
            problems.append(f"line {n}: {w!r}: the list spells it {ONE_SPELLING[w]!r}")
        seen.add(w)

    total = len(words)
    short = sum(1 for w in words if len(w) <= SHORT_LEN)
    plain = sum(1 for w in words if not any(c in DIACRITIC_LETTERS for c in w))
    per_letter = {c: 0 for c in REQUIRED_LETTERS}
    for w in words:
        for c in set(base_letter(ch) for ch in w):
            if c in per_letter:
                per_letter[c] += 1
    lengths = {}
    for w in words:
        lengths[len(w)] = lengths.get(len(w), 0) + 1

    if total < MIN_WORDS:
        problems.append(f"only {total} words, need at least {MIN_WORDS}")
    if short < MIN_SHORT:
        problems.append(f"only {short} words of <= {SHORT_LEN} letters, "
                        f"need {MIN_SHORT}")
    if plain < MIN_PLAIN:
        problems.append(f"only {plain} words without diacritics, need {MIN_PLAIN}")
    for c, k in per_letter.items():
        if k < MIN_PER_LETTER:
            problems.append(f"letter {c!r} appears in only {k} words, "
                            f"need {MIN_PER_LETTER}")

    rejects = hunspell_rejects(words)
    if rejects is None:
        print("note: hunspell with cs_CZ not available, dictionary check skipped")
    elif rejects:
        problems.append(f"hunspell rejects {len(rejects)} words: "
                        + " ".join(rejects))

    rarest = min(per_letter, key=lambda c: per_letter[c])
    print(f"words:               {total}")
    print(f"<= {SHORT_LEN} letters:        {short}")
    print(f"without diacritics:  {plain}")
    print(f"rarest letter:       {rarest} ({per_letter[rarest]} words)")
    print("per letter:          " + " ".join(
        f"{c}={per_letter[c]}" for c in REQUIRED_LETTERS))
    print("by length:           " + " ".join(
        f"{k}:{lengths[k]}" for k in sorted(lengths)))
    for level, most in LEVELS.items():
        fit = [w for w in words if len(w) <= most]
        bare = sum(1 for w in fit if not any(c in DIACRITIC_LETTERS for c in w))
        print(f"level {level} (<= {most:2}):     {len(fit)} words, {bare} without diacritics, "
              f"{len(fit) - bare} with")
    if rejects is not None:
        print(f"hunspell rejects:    {len(rejects)}")

    if problems:
        for p in problems:
            print("FAIL: " + p)
        return 1
    print("OK")
    return 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "assets", "spell.dll")
    path = sys.argv[1] if len(sys.argv) > 1 else default
    return check(path)


if __name__ == "__main__":
    sys.exit(main())

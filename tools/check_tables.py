#!/usr/bin/env python3
"""Checks the picture-word and letter-word tables (assets/picture_words.txt,
assets/letter_words.txt).

The letter rounds count on these tables having a fixed shape: two pictures
for every letter, a set mix of long, short and accented words, a picture
the emoji font really has (or a drawing of the project's), a clip name the
sound build can make, and a spoken form for every word that Czech would not
read letter by letter. A slip in one row shows up in front of a child, so
run this after every edit:

    python3 tools/check_tables.py [PICTURE_WORDS [LETTER_WORDS]]

Exit status is 0 when every rule holds, 1 otherwise.
"""

import os
import re
import struct
import sys
import unicodedata

from check_wordlist import hunspell_rejects  # the same dictionary check as the word list

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_PICTURES = os.path.join(ROOT, "assets", "picture_words.txt")
DEFAULT_LETTERS = os.path.join(ROOT, "assets", "letter_words.txt")
MARKED_PICTURES = os.path.join(ROOT, "assets", "picture_words_hacky.txt")
MARKED_LETTERS_TABLE = os.path.join(ROOT, "assets", "letter_words_hacky.txt")
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"

BASE_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
ACCENTED = set("áčďéěíňóřšťúůýž")
LOWER_LETTERS = set("abcdefghijklmnopqrstuvwxyz") | ACCENTED

# Picture words: the rounds lay out and voice exactly this mix. Q has one: a child
# meets it in "aquapark" and in no other word it knows.
PICTURES_PER_LETTER = 2
PICTURES_FIXED = {"Q": 1}
PICTURE_MIN_LEN, PICTURE_MAX_LEN = 3, 10
PICTURE_ACCENTED = 21
PICTURE_THREE_LETTER = 6
PICTURE_TWO_WORD = 1
# No Czech word starts with these, so their rows may need loan words the
# dictionary does not know.
PICTURE_FOREIGN = set("QWXY")

# Letter words.
LETTER_MIN_WORDS, LETTER_MAX_WORDS = 3, 7
LETTER_MAX_LEN = 10
LETTER_TOTAL = 145
LETTER_FIXED = {"Q": 2, "W": 3}
LETTER_FOREIGN = set("QWX")
# "Find every A" is only a game when some words hold the letter more than once.
MIN_REPEATED = 10

# A word needs a spoken form when Czech would not read it as written: these
# letters are not Czech ones, no Czech word begins with y, and Czech writes
# no doubled consonant inside a word ("pizza" is said [pica]).
FOREIGN_LETTERS = set("qwx")
DOUBLED = re.compile(r"([bcdfghjklmnprstvzčďňřšťž])\1")
SPOKEN = re.compile(r"^[a-záčďéěíňóřšťúůýž]+( [a-záčďéěíňóřšťúůýž]+)*$")
# Before i and í Czech softens d, t and n (divadlo is said [ďivadlo]); loan words keep
# them hard, so their spoken form writes y ("dynosaurus"). Every table word with di, ti
# or ni is judged here, one way or the other.
SOFTENING = re.compile(r"[dtn][ií]")
SAID_HARD = {"dinosaurus", "lokomotiva"}
SAID_SOFT = {"divadlo", "hodiny", "zelenina"}
# Words that were here and are no words for a five-year-old: foods, animals and
# brands a child has not met (and the Czech voice misreads), and a syringe, which
# frightens small children. They stay out of every table.
NOT_A_CHILDS_WORD = {"quesadilla", "quinoa", "squash", "wifi", "wapiti", "xerox", "youtuber", "yetti", "injekce"}
# Letters no word a five-year-old knows begins with: their picture words hold the
# letter somewhere ("X jako taxi").
HELD_INSIDE = set("QWXY")

EMOJI_HEX = re.compile(r"^[0-9A-F]{2,6}(-[0-9A-F]{2,6})*$")
DRAWING = re.compile(r"^svg:(pictures/words/[a-z0-9_]+\.svg)$")
CLIP_NAME = re.compile(r"^word_[a-z]+(_[a-z]+)*$")
# Joiners and selectors have no picture of their own.
INVISIBLE = {0x200D, 0xFE0E, 0xFE0F}


class Report:
    def __init__(self):
        self.problems = []
        self.notes = []

    def fail(self, where, message):
        self.problems.append(f"{where}: {message}")

    def note(self, message):
        self.notes.append(message)


def read_table(path, report):
    """Rows as (line number, fields) and the exception words from the
    '# exceptions:' comment. None when the file cannot be used at all."""
    name = os.path.basename(path)
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError as e:
        report.fail(name, f"cannot read: {e}")
        return None
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        report.fail(name, f"not valid UTF-8: {e}")
        return None
    if text.startswith("\ufeff"):
        report.fail(name, "starts with a byte-order mark")
    if "\r" in text:
        report.fail(name, "contains carriage returns")
    if text and not text.endswith("\n"):
        report.fail(name, "last line has no newline")
    if unicodedata.normalize("NFC", text) != text:
        report.fail(name, "not in NFC form (accents must be precomposed)")

    rows, exceptions = [], []
    for number, line in enumerate(text.split("\n"), 1):
        if line.startswith("#"):
            body = line[1:].strip()
            if body.lower().startswith("exceptions:"):
                exceptions += body.split(":", 1)[1].split()
            continue
        if not line.strip():
            continue
        if line != line.strip():
            report.fail(f"{name}:{number}", "leading or trailing white space")
        rows.append((number, line.split("\t")))
    return rows, exceptions


def needs_spoken_form(word):
    """Why Czech would not read the word as it is written, or None."""
    lower = word.lower()
    foreign = sorted(set(lower) & FOREIGN_LETTERS)
    if foreign:
        return f"it holds {', '.join(foreign)}"
    if any(w.startswith("y") for w in lower.split()):
        return "it begins with y"
    doubled = DOUBLED.search(lower)
    if doubled:
        return f"it doubles {doubled.group(1)}"
    if lower in SAID_HARD:
        return "a loan word: its di, ti or ni is said hard"
    return None


def check_childs_word(where, word, report):
    if word.lower() in NOT_A_CHILDS_WORD:
        report.fail(where, f"{word!r} is no word a five-year-old knows; use one the child knows that holds the letter")


def check_spoken(where, word, spoken, report):
    reason = needs_spoken_form(word)
    lower = word.lower()
    if SOFTENING.search(lower) and lower not in SAID_HARD | SAID_SOFT:
        report.fail(where, f"{word!r}: is its di, ti or ni said soft or hard? List it in SAID_SOFT or SAID_HARD")
    if lower in SAID_HARD and spoken is not None and SOFTENING.search(spoken):
        report.fail(where, f"spoken form {spoken!r} of {word!r} still softens: write y")
    if spoken is None:
        if reason:
            report.fail(where, f"{word!r} needs a spoken form: {reason}")
        return
    if not SPOKEN.match(spoken):
        report.fail(where, f"spoken form {spoken!r} must be lower-case Czech words")
    elif needs_spoken_form(spoken):
        report.fail(where, f"spoken form {spoken!r} is itself not read as written: {needs_spoken_form(spoken)}")
    elif not reason:
        report.fail(where, f"{word!r} is read as it is written; drop its spoken form {spoken!r}")


def strip_accents(word):
    decomposed = unicodedata.normalize("NFD", word)
    return "".join(c for c in decomposed if not unicodedata.combining(c))


def clip_for(word):
    return "word_" + strip_accents(word).lower().replace(" ", "_")


def font_codepoints(path):
    """Code points the font's cmap maps, or None when the font is missing
    or unreadable. Only the cmap is read: a sequence's ligature is not
    checked here, only that each of its parts has a glyph."""
    try:
        with open(path, "rb") as f:
            data = f.read()
        count = struct.unpack(">H", data[4:6])[0]
        tables = {}
        for i in range(count):
            tag, _, offset, _ = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            tables[tag] = offset
        base = tables[b"cmap"]
        subtables = struct.unpack(">H", data[base + 2:base + 4])[0]
        points = set()
        for i in range(subtables):
            _, _, rel = struct.unpack(">HHI", data[base + 4 + 8 * i:base + 12 + 8 * i])
            st = base + rel
            fmt = struct.unpack(">H", data[st:st + 2])[0]
            if fmt == 12:
                groups = struct.unpack(">I", data[st + 12:st + 16])[0]
                for g in range(groups):
                    first, last, _ = struct.unpack(">III", data[st + 16 + 12 * g:st + 28 + 12 * g])
                    points.update(range(first, last + 1))
            elif fmt == 4:
                seg2 = struct.unpack(">H", data[st + 6:st + 8])[0]
                ends = struct.unpack(f">{seg2 // 2}H", data[st + 14:st + 14 + seg2])
                starts = struct.unpack(f">{seg2 // 2}H", data[st + 16 + seg2:st + 16 + 2 * seg2])
                for first, last in zip(starts, ends):
                    if first != 0xFFFF:
                        points.update(range(first, last + 1))
        return points
    except (OSError, KeyError, struct.error):
        return None


def check_spelling(name, words, exceptions, allowed, report):
    """words: {word: letter}. Exceptions are honoured only for words that
    allowed(word, letter) admits, and a stale exception is an error so the
    list never hides a real typo later."""
    for word in exceptions:
        if word not in words:
            report.fail(name, f"exception {word!r} is not in the table")
        elif not allowed(word, words[word]):
            report.fail(name, f"exception {word!r} is not a word of a foreign letter")
    tokens = sorted({t for w in words for t in w.split()})
    rejected = hunspell_rejects(tokens)
    if rejected is None:
        report.note(f"{name}: hunspell cs_CZ not available, spelling not checked")
        return
    excused = {t for w in exceptions if w in words and allowed(w, words[w]) for t in w.split()}
    clean = True
    for word in sorted(words):
        bad = [t for t in word.split() if t in rejected and t not in excused]
        if bad:
            clean = False
            report.fail(name, f"hunspell cs_CZ rejects {' '.join(bad)!r} in {word!r}")
    for word in exceptions:
        if word in words and not any(t in rejected for t in word.split()):
            report.fail(name, f"exception {word!r} is accepted by hunspell; drop it from the list")
    if clean:
        report.note(f"{name}: hunspell cs_CZ accepts every word but the listed exceptions "
                    f"({' '.join(exceptions) or 'none'})")


def check_pictures(path, report):
    name = os.path.basename(path)
    table = read_table(path, report)
    if table is None:
        return None
    rows, exceptions = table
    per_letter = {c: [] for c in BASE_LETTERS}
    words, clips, emojis, said = {}, {}, {}, {}
    font = font_codepoints(EMOJI_FONT)
    if font is None:
        report.note(f"{name}: emoji font {EMOJI_FONT} not readable, pictures not looked up")

    for number, fields in rows:
        where = f"{name}:{number}"
        if len(fields) not in (4, 5):
            report.fail(where, f"expected 4 or 5 TAB-separated fields, found {len(fields)}")
            continue
        letter, word, emoji, clip = fields[:4]
        spoken = fields[4] if len(fields) == 5 else None
        if letter not in BASE_LETTERS or len(letter) != 1:
            report.fail(where, f"letter {letter!r} is not a capital A..Z")
            continue
        per_letter[letter].append(word)

        if letter in HELD_INSIDE:
            if not word or letter.lower() not in word.lower():
                report.fail(where, f"{word!r} does not hold the letter {letter}")
        elif not word or word[0] != letter:
            report.fail(where, f"{word!r} does not begin with the letter {letter} itself")
        parts = word.split(" ")
        if len(parts) > 2 or any(not p for p in parts):
            report.fail(where, f"{word!r} must be one word or two joined by a single space")
        rest = word[1:].replace(" ", "")
        if any(c not in LOWER_LETTERS for c in rest):
            report.fail(where, f"{word!r}: after the capital only lower-case Czech letters may follow")
        if not PICTURE_MIN_LEN <= len(word) <= PICTURE_MAX_LEN:
            report.fail(where, f"{word!r} is {len(word)} characters, outside "
                               f"{PICTURE_MIN_LEN}..{PICTURE_MAX_LEN}")
        if word in words:
            report.fail(where, f"{word!r} is listed twice")
        words[word] = letter
        check_childs_word(where, word, report)
        check_spoken(where, word, spoken, report)
        said[clip_for(word)] = (spoken or word).lower()

        drawing = DRAWING.match(emoji)
        if drawing:
            if not os.path.isfile(os.path.join(os.path.dirname(path), drawing.group(1))):
                report.fail(where, f"drawing {drawing.group(1)} does not exist")
        elif not EMOJI_HEX.match(emoji):
            report.fail(where, f"picture {emoji!r} is neither upper-case hex code points joined by '-'"
                               " nor svg:pictures/words/NAME.svg")
        else:
            points = [int(p, 16) for p in emoji.split("-")]
            if any(p > 0x10FFFF or 0xD800 <= p <= 0xDFFF for p in points):
                report.fail(where, f"picture {emoji!r} holds an invalid code point")
            elif font is not None:
                missing = [f"{p:04X}" for p in points if p not in INVISIBLE and p not in font]
                if missing:
                    report.fail(where, f"emoji font has no glyph for {' '.join(missing)}")
        if emoji in emojis:
            report.fail(where, f"picture {emoji} already shows {emojis[emoji]!r}")
        emojis[emoji] = word

        if not CLIP_NAME.match(clip):
            report.fail(where, f"clip {clip!r} is not word_ and a lower-case ASCII slug")
        elif clip != clip_for(word):
            report.fail(where, f"clip {clip!r} should be {clip_for(word)!r}")
        if clip in clips:
            report.fail(where, f"clip {clip!r} is also used by {clips[clip]!r}")
        clips[clip] = word

    for letter, listed in per_letter.items():
        expected = PICTURES_FIXED.get(letter, PICTURES_PER_LETTER)
        if len(listed) != expected:
            report.fail(name, f"letter {letter} has {len(listed)} words, expected {expected}")

    all_words = list(words)
    accented = [w for w in all_words if any(c in ACCENTED for c in w.lower())]
    three = [w for w in all_words if len(w) == 3]
    two_word = [w for w in all_words if " " in w]
    for label, found, expected in (("with accented letters", accented, PICTURE_ACCENTED),
                                   ("of three letters", three, PICTURE_THREE_LETTER),
                                   ("of two words", two_word, PICTURE_TWO_WORD)):
        if len(found) != expected:
            report.fail(name, f"{len(found)} words {label}, expected {expected}: {' '.join(found)}")

    check_spelling(name, words, exceptions,
                   lambda w, letter: letter in PICTURE_FOREIGN, report)
    return {"rows": len(rows), "accented": len(accented), "three": len(three),
            "two_word": len(two_word), "letters": {c: len(v) for c, v in per_letter.items()},
            "said": said}


def check_letters(path, report, picture_spoken):
    """picture_spoken: {clip: what is said} of the picture words, which share
    their clips with letter words of the same spelling."""
    name = os.path.basename(path)
    table = read_table(path, report)
    if table is None:
        return None
    rows, exceptions = table
    per_letter = {}
    words = {}
    repeated = 0
    previous_letter = None
    spoken_of = dict(picture_spoken)

    for number, fields in rows:
        where = f"{name}:{number}"
        if len(fields) not in (2, 3):
            report.fail(where, f"expected LETTER<TAB>WORD[<TAB>SPOKEN], found {len(fields)} fields")
            continue
        letter, word = fields[:2]
        spoken = fields[2] if len(fields) == 3 else None
        if letter not in BASE_LETTERS or len(letter) != 1:
            report.fail(where, f"letter {letter!r} is not a capital A..Z")
            continue
        if letter != previous_letter and letter in per_letter:
            report.fail(where, f"the words of {letter} must stand together")
        previous_letter = letter
        listed = per_letter.setdefault(letter, [])
        if not re.fullmatch(r"[A-Z]+", word):
            report.fail(where, f"{word!r} must be upper-case A..Z only, without diacritics")
        if len(word) > LETTER_MAX_LEN:
            report.fail(where, f"{word!r} is longer than {LETTER_MAX_LEN} letters")
        if letter not in word:
            report.fail(where, f"{word!r} does not contain {letter}")
        elif letter in "CH" and "CH" in word:
            report.fail(where, f"{word!r}: its CH is a letter of its own, not the {letter} looked for")
        elif word.count(letter) > 1:
            repeated += 1
        if word in listed:
            report.fail(where, f"{word!r} is listed twice for {letter}")
        listed.append(word)
        check_childs_word(where, word, report)
        check_spoken(where, word, spoken, report)
        clip = "word_" + word.lower()
        said = (spoken or word).lower()
        if clip in spoken_of and spoken_of[clip] != said:
            report.fail(where, f"{word!r} is said {said!r} here but {spoken_of[clip]!r} elsewhere")
        spoken_of.setdefault(clip, said)
        words.setdefault(word.lower(), letter)

    for letter, listed in per_letter.items():
        count = len(listed)
        expected = LETTER_FIXED.get(letter)
        if expected is not None:
            if count != expected:
                report.fail(name, f"letter {letter} has {count} words, expected exactly {expected}")
        elif not LETTER_MIN_WORDS <= count <= LETTER_MAX_WORDS:
            report.fail(name, f"letter {letter} has {count} words, outside "
                              f"{LETTER_MIN_WORDS}..{LETTER_MAX_WORDS}")

    for letter in BASE_LETTERS:
        if letter not in per_letter:
            report.fail(name, f"letter {letter} has no line")
    total = sum(len(v) for v in per_letter.values())
    if total != LETTER_TOTAL:
        report.fail(name, f"{total} words in all, expected {LETTER_TOTAL}")
    if repeated < MIN_REPEATED:
        report.fail(name, f"only {repeated} words hold their letter more than once, "
                          f"expected at least {MIN_REPEATED}")

    check_spelling(name, words, exceptions,
                   lambda w, _letter: any(c in w.upper() for c in LETTER_FOREIGN), report)
    return {"total": total, "repeated": repeated,
            "letters": {c: len(per_letter.get(c, [])) for c in BASE_LETTERS}}


# ---- The marked letters' own tables (Č, Ř, Š, …, CH): one picture word each, which
# begins with its letter where a word a child knows does and holds it otherwise, and 3
# to 7 letter words with their marks, CH counted as one letter.
MARKED = ["Á", "Č", "Ď", "É", "Ě", "CH", "Í", "Ň", "Ó", "Ř", "Š", "Ť", "Ú", "Ů", "Ý", "Ž"]
# A Czech word a five-year-old knows starts with these; for the rest it holds them.
MARKED_FIRST = {"Č", "CH", "Ř", "Š", "Ú", "Ž"}
UPPER_CZECH = re.compile(r"^[A-ZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]+$")


def units(word):
    """The letters of an upper-case word, CH one of them."""
    out, k = [], 0
    while k < len(word):
        if word[k:k + 2] == "CH":
            out.append("CH")
            k += 2
        else:
            out.append(word[k])
            k += 1
    return out


def check_marked(pictures_path, letters_path, report, spoken_of):
    """spoken_of: {clip: what is said} of the base tables; a marked word sharing a clip
    must be said the same."""
    name = os.path.basename(pictures_path)
    table = read_table(pictures_path, report)
    if table is None:
        return None
    rows, _ = table
    seen = {}
    said = dict(spoken_of)
    words = {}
    for number, fields in rows:
        where = f"{name}:{number}"
        if len(fields) not in (4, 5):
            report.fail(where, f"expected 4 or 5 TAB-separated fields, found {len(fields)}")
            continue
        letter, word, picture, clip = fields[:4]
        if letter not in MARKED:
            report.fail(where, f"{letter!r} is not a marked letter or CH")
            continue
        if letter in seen:
            report.fail(where, f"{letter} has a second picture word")
        seen[letter] = word
        first = units(word.upper())
        if letter in MARKED_FIRST and first[0] != letter:
            report.fail(where, f"{word!r} does not begin with {letter}")
        elif letter not in units(word.upper()):
            report.fail(where, f"{word!r} does not hold {letter}")
        if not DRAWING.match(picture) or not os.path.isfile(os.path.join(os.path.dirname(pictures_path),
                                                                            DRAWING.match(picture).group(1))):
            report.fail(where, f"picture {picture!r} is not a drawing of the project's that exists")
        if clip != clip_for(word):
            report.fail(where, f"clip {clip!r} should be {clip_for(word)!r}")
        if clip in said and said[clip] != word.lower():
            report.fail(where, f"{word!r} shares the clip {clip} with a word said {said[clip]!r}")
        said[clip] = word.lower()
        words[word] = letter
    for letter in MARKED:
        if letter not in seen:
            report.fail(name, f"letter {letter} has no picture word")

    lname = os.path.basename(letters_path)
    table = read_table(letters_path, report)
    if table is None:
        return None
    rows, _ = table
    per_letter = {}
    letter_words = {}
    for number, fields in rows:
        where = f"{lname}:{number}"
        if len(fields) != 2:
            report.fail(where, f"expected LETTER<TAB>WORD, found {len(fields)} fields")
            continue
        letter, word = fields
        if letter not in MARKED:
            report.fail(where, f"{letter!r} is not a marked letter or CH")
            continue
        if not UPPER_CZECH.match(word) or len(units(word)) > LETTER_MAX_LEN:
            report.fail(where, f"{word!r} must be upper-case Czech letters, at most {LETTER_MAX_LEN}")
        if letter not in units(word):
            report.fail(where, f"{word!r} does not hold {letter}")
        per_letter.setdefault(letter, []).append(word)
        clip = clip_for(word)
        if clip in said and said[clip] != word.lower():
            report.fail(where, f"{word!r} shares the clip {clip} with a word said {said[clip]!r}")
        said[clip] = word.lower()
        letter_words[word.lower()] = letter
    for letter in MARKED:
        count = len(per_letter.get(letter, []))
        if not LETTER_MIN_WORDS <= count <= LETTER_MAX_WORDS:
            report.fail(lname, f"letter {letter} has {count} words, outside {LETTER_MIN_WORDS}..{LETTER_MAX_WORDS}")
    check_spelling(name, words, [], lambda w, l: False, report)
    check_spelling(lname, letter_words, [], lambda w, l: False, report)
    return {"pictures": len(seen), "words": sum(len(v) for v in per_letter.values())}


def main(argv):
    pictures = argv[1] if len(argv) > 1 else DEFAULT_PICTURES
    letters = argv[2] if len(argv) > 2 else DEFAULT_LETTERS
    report = Report()
    pic = check_pictures(pictures, report)
    let = check_letters(letters, report, pic["said"] if pic else {})
    marked = None
    if len(argv) <= 1:
        base_said = dict(pic["said"]) if pic else {}
        if let is not None:
            with open(letters, encoding="utf-8") as f:
                for line in f:
                    fields = line.rstrip("\n").split("\t")
                    if len(fields) >= 2 and not line.startswith("#"):
                        base_said.setdefault("word_" + fields[1].lower(), (fields[2] if len(fields) == 3 else fields[1]).lower())
        marked = check_marked(MARKED_PICTURES, MARKED_LETTERS_TABLE, report, base_said)

    if pic:
        print(f"{os.path.basename(pictures)}: {pic['rows']} rows, {pic['accented']} accented, "
              f"{pic['three']} of three letters, {pic['two_word']} of two words")
    if let:
        counts = " ".join(f"{c}{n}" for c, n in let["letters"].items())
        print(f"{os.path.basename(letters)}: {let['total']} words, "
              f"{let['repeated']} with a repeated letter; per letter: {counts}")
    if marked:
        print(f"marked letters: {marked['pictures']} picture words, {marked['words']} letter words")
    for note in report.notes:
        print(f"note: {note}")
    for problem in report.problems:
        print(f"FAIL: {problem}")
    if report.problems:
        print(f"{len(report.problems)} problem(s)")
        return 1
    print("OK")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

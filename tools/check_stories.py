#!/usr/bin/env python3
"""The eight stories of assets/stories/: their page counts, format and limits, and
every word through the Czech dictionary.

A story is one file, one page a line; inside a page "*" ends a line of text and "**"
ends a paragraph. The reader lays pages out with fixed advances and relies on these
limits: at most 7 lines and 186 characters a page (markers and spaces included), at
most 35 characters a line, only Czech letters, the space and . , ! ? : „ “, no page
empty or beginning or ending with a marker, never three markers in a row, single
spaces and none next to a marker. A line must also end before the page's fold: its
pen, advanced 55 a character, 35 a space and 25 back before "." and ",", stays
within WIDEST (an upper bound: the reader sets each letter as wide as it is, and its
own test checks the drawn tiles). A paragraph ("**") starts a sentence: never with a
small letter, and never inside a quotation (after a „ whose “ has not come yet). A
"protože" clause never stands alone as a sentence, and the phrases a teacher struck
out (STRUCK) do not come back.

    python3 tools/check_stories.py [assets/stories]

Exit code 0 when every story passes, 1 otherwise, naming each fault.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_wordlist import hunspell_rejects  # noqa: E402

PAGES = {1: 13, 2: 9, 3: 13, 4: 8, 5: 8, 6: 9, 7: 12, 8: 15}
MAX_LINES = 7
MAX_PAGE = 186
MAX_LINE = 35
WIDEST = 1650
LETTERS = set("AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ")
ALLOWED = LETTERS | {c.lower() for c in LETTERS} | set(" .,!?:„“*")
WORD = re.compile(r"[^\W\d_]+", re.UNICODE)
# Phrases a Czech first-grade teacher struck out, and what the stories say instead.
STRUCK = {
    "si u louže": "si k louži",
    "po svém": "svým tempem",
    "spíž zmenšila": "zásob ubylo",
    "hezky poprosí": "(Míša se omluvil, neprosil)",
}


def pen_width(line):
    pen, i = 0, 0
    while i < len(line):
        c = line[i]
        if c == " ":
            pen += 35
        else:
            if c in ".,":
                pen -= 25
            if c.upper() == "C" and i + 1 < len(line) and line[i + 1].upper() == "H":
                i += 1
                pen += 55
            pen += 55
        i += 1
    return pen


def page_faults(page):
    faults = []
    if not page:
        return ["empty page"]
    if len(page) > MAX_PAGE:
        faults.append(f"{len(page)} characters (at most {MAX_PAGE})")
    bad = sorted(set(c for c in page if c not in ALLOWED))
    if bad:
        faults.append("characters not allowed: " + " ".join(repr(c) for c in bad))
    if page.startswith("*") or page.endswith("*"):
        faults.append("begins or ends with a marker")
    if "***" in page:
        faults.append("three markers in a row")
    if "  " in page or " *" in page or "* " in page or page != page.strip():
        faults.append("a double space, or a space next to a marker or at an end")
    quoted = 0
    for n, paragraph in enumerate(page.split("**")):
        first = next((c for c in paragraph if c.isalpha()), "")
        if n > 0 and first.islower():
            faults.append(f"a paragraph begins with a small letter: {paragraph[:30]}")
        if n > 0 and quoted > 0:
            faults.append(f"a paragraph begins inside a quotation: {paragraph[:30]}")
        quoted += paragraph.count("„") - paragraph.count("“")
    flat = re.sub(r"\*+", " ", page)
    for phrase, better in STRUCK.items():
        if phrase in flat:
            faults.append(f'"{phrase}": write "{better}"')
    for sentence in re.split(r"(?<=[.!?])[“]?\s+", flat):
        if re.match(r"[„]?Protože\b", sentence) and "," not in sentence:
            faults.append(f'a "protože" clause standing alone: {sentence}')
    lines = re.split(r"\*\*?", page)
    if len(lines) > MAX_LINES:
        faults.append(f"{len(lines)} lines (at most {MAX_LINES})")
    for line in lines:
        if len(line) > MAX_LINE:
            faults.append(f"line of {len(line)} characters (at most {MAX_LINE}): {line}")
        if pen_width(line) > WIDEST:
            faults.append(f"line {pen_width(line)} wide (at most {WIDEST}): {line}")
    return faults


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "stories")
    problems, words = [], []
    for k, count in PAGES.items():
        path = os.path.join(folder, f"pohadka_{k}.txt")
        try:
            with open(path, encoding="utf-8") as f:
                text = f.read()
        except (OSError, UnicodeDecodeError) as e:
            problems.append(f"story {k}: {e}")
            continue
        pages = [p.strip() for p in text.split("\n")]
        if pages and pages[-1] == "":
            pages.pop()  # the file's own last line end
        if len(pages) != count:
            problems.append(f"story {k}: {len(pages)} pages, the library expects {count}")
        for n, page in enumerate(pages, 1):
            problems += [f"story {k} page {n}: {fault}" for fault in page_faults(page)]
            words += WORD.findall(page)
    rejects = hunspell_rejects(sorted(set(words)))
    if rejects is None:
        print("note: hunspell with cs_CZ not available, dictionary check skipped")
    elif rejects:
        problems.append(f"hunspell rejects {len(rejects)} words: " + " ".join(rejects))
    for p in problems:
        print("FAIL: " + p)
    print(f"stories: {len(PAGES)}, words: {len(words)}, different words: {len(set(words))}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

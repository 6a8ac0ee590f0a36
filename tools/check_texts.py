#!/usr/bin/env python3
"""Every text the game shows or speaks, run through the Czech dictionary.

The texts are the string literals of the game's sources that hold a word a person
reads: a literal that is only a name (a screen, a picture, a clip, a font: lower case,
no spaces) or that goes to the diagnostic log is passed over. The spoken prompts of
assets/speech.txt are read too. A word the dictionary does not know fails the check,
unless it is one of the few listed below. Two rules a dictionary cannot see are checked
in every Czech text too: a question of two choices takes a comma before "nebo" ("Je to i,
nebo l?"), "ale" always takes one, and quotations use the Czech marks „ and “, never
straight quotes; an ellipsis is one character "…", never three full stops; and the
slips a teacher struck out (STRUCK) do not come back.

    python3 tools/check_texts.py [--text TEXT ...]

With --text only the given texts are checked, as if the game showed them.

Exit code 0 when every word is known (or hunspell with its Czech dictionary is not
installed, which is said), 1 otherwise, naming each unknown word and where it stands.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_wordlist import hunspell_rejects  # noqa: E402

GAME_DIRS = ["core", "language", "ui", "exercises", "tournament", "stories", "achievements", "about"]

# Words the game shows on purpose that the dictionary does not know.
ACCEPTED = {
    "Vrindla",  # the game's name
    "VRINDLA",  # the same, in the ladder's last motto
}

# Clips whose text is a letter's name or sound, or a syllable, spelled as it is said.
SPOKEN_AS_SOUNDS = ("ltr_", "hlaska_", "syl_", "slabika_")

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
NAME_ONLY = re.compile(r"^[a-z0-9_./%:+\-]*$")
# A word, its syllables joined: "Má-ma" is read as "Máma".
WORD = re.compile(r"[^\W\d_]+(?:-[^\W\d_]+)*", re.UNICODE)
DIAGNOSTIC = re.compile(r"\blog_line\b")
# Where a literal is certainly put on the screen, whatever its letters.
SHOWN = re.compile(r"button_text|\btext\(|draw_title|\.(name|level|task) =|caption|exercise_name|exercise_text|message_box")
CZECH_ONLY = set("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ")


def words_of(text):
    return [w.replace("-", "") for w in WORD.findall(text) if len(w.replace("-", "")) > 1]


def literals(path):
    """(line number, text) of every literal that may be shown to a person."""
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            stripped = line.strip()
            if stripped.startswith(("//", "#")) or DIAGNOSTIC.search(line):
                continue
            for m in LITERAL.finditer(line):
                text = m.group(1).replace("\\n", " ")
                if not text.strip() or NAME_ONLY.match(text) or not words_of(text):
                    continue
                yield number, text, bool(SHOWN.search(line))


def spoken_prompts(root):
    path = os.path.join(root, "assets", "speech.txt")
    if not os.path.exists(path):
        return
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.startswith("#") or not line.strip():
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) >= 2 and not parts[0].startswith(SPOKEN_AS_SOUNDS):
                yield number, parts[-1], True


# Slips a Czech first-grade teacher struck out, and what the game says instead.
STRUCK = {
    "i slabika přečte": "i slabika přečtou",
    "dospěláci": "dospělí",
    "s draky se utkal": "se s draky utkal",
    "kamarádi ty": "kamarádi, ty",
    "maminko už": "maminko, už",
}

BEFORE_CHOICE = re.compile(r"[^\W\d_](\s+)nebo\b", re.UNICODE)
BEFORE_ALE = re.compile(r"[^\W\d_](\s+)ale\b", re.UNICODE)


def style_faults(text):
    """What a Czech teacher would strike out that the dictionary lets through."""
    faults = []
    for sentence in re.split(r"(?<=[.!?…])\s+", text):
        if sentence.rstrip().endswith("?") and BEFORE_CHOICE.search(sentence):
            faults.append('a question of two choices wants a comma before "nebo"')
    if BEFORE_ALE.search(text):
        faults.append('"ale" wants a comma before it')
    if '"' in text.replace('\\"', '"'):
        faults.append("straight quotes: Czech quotations use „ and “")
    for phrase, better in STRUCK.items():
        if phrase in text:
            faults.append(f'"{phrase}": write "{better}"')
    if "..." in text:
        faults.append('three full stops: the ellipsis is "…"')
    return faults


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if len(sys.argv) > 1 and sys.argv[1] == "--text":
        return check(root, [(f"--text {k + 1}", t, True) for k, t in enumerate(sys.argv[2:])])
    texts = []  # (where, text, certainly shown)
    for d in GAME_DIRS:
        for base, _, files in os.walk(os.path.join(root, d)):
            for name in sorted(files):
                if name.endswith((".cpp", ".h", ".inc")):
                    path = os.path.join(base, name)
                    texts += [(f"{os.path.relpath(path, root)}:{n}", t, sure) for n, t, sure in literals(path)]
    texts += [(f"assets/speech.txt:{n}", t, sure) for n, t, sure in spoken_prompts(root)]
    return check(root, texts)


def check(root, texts):
    all_words = sorted({w for _, t, _ in texts for w in words_of(t)} - ACCEPTED)
    rejects = hunspell_rejects(all_words)
    if rejects is None:
        print("note: hunspell with cs_CZ not available, text check skipped")
        return 0
    rejected = set(rejects)
    problems = []
    shown = 0
    for where, text, sure in texts:
        words = [w for w in words_of(text) if w not in ACCEPTED]
        known = [w for w in words if w not in rejected]
        # Czech text: it has a Czech letter, or most of its words are Czech. The rest are
        # the program's own English diagnostics and names, never shown to a child.
        if not sure and not (CZECH_ONLY & set(text)) and 2 * len(known) < len(words):
            continue
        shown += 1
        for w in words:
            if w in rejected:
                problems.append(f"unknown word: {w}  in \"{text}\"  ({where})")
        problems += [f"{fault}:  \"{text}\"  ({where})" for fault in style_faults(text)]
    print(f"texts checked: {shown}")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

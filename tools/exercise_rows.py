"""The exercises' own facts, read where they are written: the list
(exercises/exercise_list.inc, one VRINDLA_EXERCISE(folder) line per exercise in list
order) and, from each folder, its row's id and task sentence (exercise_row.cpp) and
its list picture (picture.svg). The asset build makes the picture spr_ex_ID and the
clip ukol_ID from them, so a task sentence is written once, in its row.

    python3 tools/exercise_rows.py speech    prints the task clips, NAME<TAB>SPOKEN
"""
from __future__ import annotations

import re
import sys
from dataclasses import dataclass
from pathlib import Path

LIST = "exercise_list.inc"
ROW = "exercise_row.cpp"
PICTURE = "picture.svg"
PICTURE_OPTIONS = ["size=360x300", "origin=center"]

ENTRY_RE = re.compile(r"^\s*VRINDLA_EXERCISE\(\s*([A-Za-z0-9_]+)\s*\)")
ID_RE = re.compile(r"\.id\s*=\s*([0-9]+)")
TASK_RE = re.compile(r'\.task\s*=\s*((?:"(?:[^"\\]|\\.)*"\s*)+)')
LITERAL_RE = re.compile(r'"((?:[^"\\]|\\.)*)"')
ESCAPES = {"n": "\n", '"': '"', "\\": "\\"}


class RowError(Exception):
    pass


@dataclass
class Exercise:
    folder: Path
    id: int
    task: str       # as the settings screen shows it
    task_line: int  # where the row writes it

    @property
    def row(self) -> Path:
        return self.folder / ROW

    @property
    def picture(self) -> Path:
        return self.folder / PICTURE

    @property
    def sprite(self) -> str:
        return f"spr_ex_{self.id}"

    @property
    def clip(self) -> str:
        return f"ukol_{self.id}"

    @property
    def spoken(self) -> str:
        """The task as the voice says it: one line, ending on a full stop."""
        text = " ".join(part.strip() for part in self.task.split("\n"))
        return text if text.endswith((".", "!", "?")) else text + "."


def unescape(literal: str, where: str) -> str:
    out, i = [], 0
    while i < len(literal):
        c = literal[i]
        if c == "\\":
            nxt = literal[i + 1 : i + 2]
            if nxt not in ESCAPES:
                raise RowError(f"{where}: the task sentence may escape only \\n, \\\" and \\\\")
            out.append(ESCAPES[nxt])
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_row(folder: Path) -> Exercise:
    path = folder / ROW
    if not path.is_file():
        raise RowError(f"{path}: missing (every listed exercise has its row here)")
    text = path.read_text(encoding="utf-8")
    found_id = ID_RE.search(text)
    found_task = TASK_RE.search(text)
    if not found_id or not found_task:
        raise RowError(f"{path}: expected '.id = N' and '.task = \"...\"' in the row")
    line = text.count("\n", 0, found_task.start()) + 1
    task = "".join(unescape(m.group(1), f"{path}:{line}") for m in LITERAL_RE.finditer(found_task.group(1)))
    if not (folder / PICTURE).is_file():
        raise RowError(f"{folder / PICTURE}: missing (the exercise's list picture)")
    return Exercise(folder, int(found_id.group(1)), task, line)


def exercises(exercise_dir: Path) -> list[Exercise]:
    """Every listed exercise, in list order."""
    listed = exercise_dir / LIST
    rows, ids = [], set()
    for number, raw in enumerate(listed.read_text(encoding="utf-8").splitlines(), start=1):
        match = ENTRY_RE.match(raw)
        if not match:
            continue
        row = read_row(exercise_dir / match.group(1))
        if row.id in ids:
            raise RowError(f"{listed}:{number}: exercise id {row.id} is listed twice")
        ids.add(row.id)
        rows.append(row)
    return rows


def main(argv: list[str]) -> int:
    root = Path(__file__).resolve().parent.parent
    if argv != ["speech"]:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        for row in exercises(root / "exercises"):
            print(f"{row.clip}\t{row.spoken}")
    except RowError as e:
        print(f"error: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

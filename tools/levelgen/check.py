#!/usr/bin/env python3
"""Checks the committed level texts, boss blocks and level definitions.

Usage: check.py [ASSETS_DIR]   (default: the repository's assets/). Exits 1 and lists every problem found.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from codes import BLOCK_ROWS, COLOR_ORDER, EMPTY, WIDTH, neighbours, parse_token  # noqa: E402

MAX_ROWS = 17   # the gameplay grid is 11 x 17; a text may not have more rows than that
FIELDS = ["_pathToLevelFile", "_levelFile", "_levelId", "_levelName", "_levelMaxScore", "_unlockLevelOnStart",
          "_countAvailableBalls", "_ballColorsInLevel", "levelRewards", "_ballDestroyScore",
          "_ballDestroyScaleGroup", "_ballDropScore", "_ballDropScaleGroup", "isBossLevel", "bossDifficulty"]


def split_tokens(text):
    """Line by line, each line cut at every '-'; empty pieces count (they are errors)."""
    lines = text.splitlines()
    return [piece for line in lines for piece in line.split("-")]


def read_grid_text(text, errors=None, path="<text>"):
    """Returns the rows of a text as lists of parsed cells, recording problems in errors (raises without a list)."""
    if errors is None:
        problems = []
        rows = read_grid_text(text, problems, path)
        if problems:
            raise ValueError("; ".join(problems))
        return rows
    tokens = split_tokens(text)
    if not tokens:
        errors.append("%s: no tokens" % path)
        return []
    if len(tokens) % WIDTH:
        errors.append("%s: %d tokens is not a multiple of %d" % (path, len(tokens), WIDTH))
    cells = []
    for i, tok in enumerate(tokens):
        try:
            cells.append(parse_token(tok))
        except ValueError as e:
            errors.append("%s: token %d: %s" % (path, i, e))
            cells.append(None)
    return [cells[i:i + WIDTH] for i in range(0, len(cells), WIDTH)]


def read_grid(path, errors):
    with open(path, encoding="utf-8") as f:
        return read_grid_text(f.read(), errors, path)


def unheld_balls(rows):
    """Balls that touch neither the top row nor a web ball through other balls: they would fall at once."""
    held, stack = set(), []
    for r, row in enumerate(rows):
        for c, cell in enumerate(row):
            if cell and (r == 0 or cell[1] == "Web"):
                held.add((r, c))
                stack.append((r, c))
    while stack:
        r, c = stack.pop()
        for nr, nc in neighbours(r, c, len(rows)):
            if (nr, nc) not in held and nc < len(rows[nr]) and rows[nr][nc]:
                held.add((nr, nc))
                stack.append((nr, nc))
    return [(r, c) for r, row in enumerate(rows) for c, cell in enumerate(row) if cell and (r, c) not in held]


def colours_of(rows):
    used = {cell[0] for row in rows for cell in row if cell and cell[0] != "None"}
    return [n for n in COLOR_ORDER if n in used]


def check_level(assets, number, errors):
    path = os.path.join(assets, "data", "LevelData", "%d.json" % number)
    if not os.path.exists(path):
        errors.append("%s: missing" % path)
        return
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    if list(data.keys()) != FIELDS:
        errors.append("%s: fields %s, expected %s" % (path, list(data.keys()), FIELDS))
        return
    where = path
    if data["_levelId"][:4] != "lvl_" or not data["_levelId"][4:].isdigit() or int(data["_levelId"][4:]) != number:
        errors.append("%s: id %r does not carry the number %d from the fifth character" % (where, data["_levelId"], number))
    if data["_levelName"] != str(number):
        errors.append("%s: name %r is not %r" % (where, data["_levelName"], str(number)))
    if data["_levelMaxScore"] <= 0 or data["_countAvailableBalls"] <= 0:
        errors.append("%s: maximum score and shots must be above 0" % where)
    if data["isBossLevel"] != (number % 10 == 0):
        errors.append("%s: isBossLevel must be set exactly on every tenth level" % where)
    for c in data["_ballColorsInLevel"]:
        if c not in COLOR_ORDER[1:]:
            errors.append("%s: unknown colour %r" % (where, c))
    text = os.path.join(assets, data["_pathToLevelFile"], data["_levelFile"] + ".txt")
    if not os.path.exists(text):
        errors.append("%s: level text %s not found" % (where, text))
        return
    rows = read_grid(text, errors)
    if len(rows) > MAX_ROWS:
        errors.append("%s: %d rows, at most %d" % (text, len(rows), MAX_ROWS))
    if data["isBossLevel"]:
        if any(cell for row in rows for cell in row):
            errors.append("%s: a boss level's text must hold no ball (its field comes from blocks)" % text)
        return
    if colours_of(rows) != data["_ballColorsInLevel"]:
        errors.append("%s: colours %s differ from the text's %s" % (where, data["_ballColorsInLevel"], colours_of(rows)))
    loose = unheld_balls(rows)
    if loose:
        errors.append("%s: balls held by nothing at %s" % (text, loose[:5]))


def check_block(path, block_colours, errors):
    rows = read_grid(path, errors)
    if len(rows) != BLOCK_ROWS:
        errors.append("%s: %d rows, a block has %d" % (path, len(rows), BLOCK_ROWS))
    extra = set(colours_of(rows)) - set(block_colours)
    if extra:
        errors.append("%s: colours %s are not dealt in boss levels" % (path, sorted(extra)))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    assets = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "assets")
    errors = []
    numbers = sorted(int(n[:-5]) for n in os.listdir(os.path.join(assets, "data", "LevelData")) if n.endswith(".json"))
    if numbers != list(range(1, len(numbers) + 1)) or len(numbers) < 30:
        errors.append("levels must be numbered 1..N without gaps, N >= 30; found %s" % numbers)
    boss_colours = set()
    for n in numbers:
        check_level(assets, n, errors)
        if n % 10 == 0:
            with open(os.path.join(assets, "data", "LevelData", "%d.json" % n), encoding="utf-8") as f:
                boss_colours |= set(json.load(f)["_ballColorsInLevel"])
    blocks = sorted(os.listdir(os.path.join(assets, "blocks")))
    if len([b for b in blocks if b.endswith(".txt")]) < 8:
        errors.append("fewer than eight boss blocks")
    for b in blocks:
        if b.endswith(".txt"):
            check_block(os.path.join(assets, "blocks", b), boss_colours, errors)
    for e in errors:
        print(e)
    print("%d levels, %d blocks, %d problems" % (len(numbers), len(blocks), len(errors)))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

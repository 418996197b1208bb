#!/usr/bin/env python3
"""Writes the level catalogue: assets/levels/<n>.txt, assets/blocks/<n>.txt and assets/data/LevelData/<n>.json.

Not run by the build: the committed files are what the game reads. Run it after changing a design below, then
check.py runs on the result. Usage: levelgen.py [ASSETS_DIR]
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check  # noqa: E402
from codes import BLOCK_ROWS, COLOR_CODE, EMPTY, KIND_CODE, WIDTH, neighbours  # noqa: E402

# Design letters. Lower case: a plain ball of that colour; upper case: a web ball of that colour;
# 1-8: a grass ball of colour b g y r o v p c; x: a ball coloured by the level's colouring;
# * blast, ! lightning, # rock, z ziczac (all colourless); . empty.
LETTER = {"b": "Blue", "g": "Green", "y": "Yellow", "r": "Red", "o": "Orange", "v": "Violet", "p": "Pink", "c": "Cyan"}
SPECIAL = {"*": ("None", "Blast"), "!": ("None", "Lightning"), "#": ("None", "Rock"), "z": ("None", "Ziczac")}
GRASS = "bgyrovpc"

# Shapes are written as left halves: an unshifted row gives columns 0-5 (mirrored to 11), a shifted row gives
# columns 0-4 (mirrored to 10, the 11th cell stays empty), so every shape is symmetric on the board.
SHAPES = {
    "bar": ["xxxxxx", "xxxxx", "xxxxxx", ".xxxx", "..xxxx"],
    "triangle": ["xxxxxx", "xxxxx", ".xxxxx", ".xxxx", "..xxxx", "..xxx", "...xxx", "...xx", "....xx", "....x", ".....x"],
    "heart": ["xxxxxx", "xxxx.", "xxxxxx", "xxxxx", ".xxxxx", ".xxxx", "..xxxx", "..xxx", "...xxx", "...xx", "....xx", "....x"],
    "diamond": ["xxxxxx", "....x", "...xxx", "..xxx", ".xxxxx", "xxxxx", ".xxxxx", ".xxxx", "..xxxx", "..xxx", "...xxx", "....x"],
    "arch": ["xxxxxx", "xxxxx", "xxxxxx", "xx...", "xxx...", "xx...", "xxx...", "xx...", "xx...."],
    "face": ["..xxxx", ".xxxx", "xxxxxx", "xxxxx", "xxxxxx", "xxxxx", "xxxxxx", ".xxxx", "..xxxx"],
    "columns": ["xxxxxx", "xxxxx", "x..x..", "x..x.", "x..x..", "x..x.", "x..x..", "x..x.", "x..x.."],
    "wings": ["xxxxxx", "xxxxx", "xxxx..", "xxx..", "xxx...", "xx...", "xxx...", "xx...", "x....."],
    "cup": ["xxxxxx", "x...x", "xx..xx", "x...x", "xx..xx", "xxxxx", ".xxxxx", "..xxx", "..xxxx", "..xxx"],
    "block": ["xxxxxx", "xxxxx", "xxxxxx", "xxxxx", "xxxxxx", "xxxxx", "xxxxxx", "xxxxx", "xxxxxx", "xxxxx"],
    "tower": ["xxxxxx", "xxxxx", "xxxxxx", "xxxxx", "..xxxx", "..xxx", "..xxxx", "..xxx", "..xxxx", "..xxx", "..xxxx", "..xxx", "...xxx"],
}


def unfold(halves):
    """Mirrors the left halves into full design rows of WIDTH letters."""
    rows = []
    for i, h in enumerate(halves):
        if i % 2 == 0:
            assert len(h) == 6, (i, h)
            rows.append(h + h[:5][::-1])
        else:
            assert len(h) == 5, (i, h)
            rows.append(h + h[::-1] + ".")
    return rows


def overlay(rows, marks):
    """Puts letters over a shape; marks is a list of (row, column, letter), mirrored like the shapes."""
    grid = [list(r) for r in rows]
    for r, c, letter in marks:
        mirror = (WIDTH - 1 - c) if r % 2 == 0 else (WIDTH - 2 - c)
        for cc in {c, mirror}:
            if 0 <= cc < WIDTH and grid[r][cc] != ".":
                grid[r][cc] = letter
    return ["".join(g) for g in grid]


def colouring(rows, palette, mode, seed):
    """Chooses a colour for every 'x' cell; keeps the pattern symmetric."""
    rnd = random.Random(seed)
    height = len(rows)
    out = [[None] * WIDTH for _ in range(height)]
    for r in range(height):
        for c in range(WIDTH):
            if rows[r][c] != "x":
                continue
            mirror = (WIDTH - 1 - c) if r % 2 == 0 else (WIDTH - 2 - c)
            if 0 <= mirror < c:
                out[r][c] = out[r][mirror]
                continue
            if mode == "rows":
                out[r][c] = palette[(r // 2) % len(palette)]
            elif mode == "rings":
                x = c + (0.5 if r % 2 else 0.0) - 5.0
                out[r][c] = palette[int(math.hypot(x, (r - height / 2) * 0.87) / 1.6) % len(palette)]
            elif mode == "cols":
                x = abs(c + (0.5 if r % 2 else 0.0) - 5.0)
                out[r][c] = palette[int(x / 1.5) % len(palette)]
            else:  # blobs: often take a neighbour's colour, so that groups of two to four form
                near = [out[nr][nc] for nr, nc in neighbours(r, c, height) if out[nr][nc]]
                out[r][c] = rnd.choice(near) if near and rnd.random() < 0.45 else rnd.choice(palette)
    return out


def to_tokens(rows, colours):
    lines = []
    for r, row in enumerate(rows):
        toks = []
        for c, letter in enumerate(row):
            if letter == ".":
                toks.append(EMPTY)
            elif letter == "x":
                toks.append(COLOR_CODE[colours[r][c]] + KIND_CODE["Normal"])
            elif letter in LETTER:
                toks.append(COLOR_CODE[LETTER[letter]] + KIND_CODE["Normal"])
            elif letter.lower() in LETTER:
                toks.append(COLOR_CODE[LETTER[letter.lower()]] + KIND_CODE["Web"])
            elif letter.isdigit():
                toks.append(COLOR_CODE[LETTER[GRASS[int(letter) - 1]]] + KIND_CODE["Grass"])
            else:
                col, kind = SPECIAL[letter]
                toks.append(COLOR_CODE[col] + KIND_CODE[kind])
        lines.append("-".join(toks))
    return "\n".join(lines) + "\n"


# (shape, palette letters, colouring, marks) per ordinary level. Colours: 3 in 1-3, 4 in 4-9, 5 in 11-19,
# 6 in 21-26, 7 from 27. New kinds: blast 4, lightning 6, web 8, ziczac 11, grass 12, rock 14.
LEVELS = {
    1: ("bar", "rby", "rows", []),
    2: ("triangle", "rgy", "rows", []),
    3: ("heart", "rby", "blobs", []),
    4: ("bar", "rgby", "cols", [(2, 2, "*")]),
    5: ("diamond", "rgby", "rows", [(5, 2, "*"), (8, 4, "*")]),
    6: ("triangle", "rgbo", "blobs", [(3, 4, "!"), (1, 1, "*")]),
    7: ("face", "ybro", "rings", [(4, 2, "!"), (6, 5, "*")]),
    8: ("arch", "gbyo", "blobs", [(8, 0, "G"), (7, 1, "B"), (4, 4, "*")]),
    9: ("columns", "rgbv", "rows", [(8, 0, "R"), (8, 3, "B"), (1, 2, "!")]),
    11: ("cup", "rgbyo", "blobs", [(5, 2, "z"), (7, 4, "*"), (9, 3, "Y")]),
    12: ("heart", "rgbyv", "rows", [(3, 2, "1"), (5, 3, "4"), (7, 3, "2"), (2, 5, "!")]),
    13: ("wings", "rgbyo", "blobs", [(6, 0, "R"), (8, 0, "O"), (3, 3, "3"), (4, 4, "5"), (1, 2, "*")]),
    14: ("block", "rgbyv", "blobs", [(5, 1, "#"), (5, 4, "#"), (7, 2, "*"), (9, 4, "G"), (2, 5, "!")]),
    15: ("diamond", "rgbyo", "rings", [(4, 1, "#"), (6, 2, "z"), (9, 3, "4"), (11, 4, "B")]),
    16: ("tower", "rgbyc", "blobs", [(12, 3, "C"), (8, 3, "#"), (6, 4, "*"), (3, 1, "2"), (1, 3, "!")]),
    17: ("columns", "gbyvo", "blobs", [(8, 0, "G"), (8, 3, "V"), (5, 0, "#"), (4, 3, "3"), (2, 1, "*"), (1, 4, "z")]),
    18: ("face", "rgbyp", "rings", [(3, 2, "#"), (3, 4, "!"), (6, 3, "4"), (8, 3, "P"), (5, 1, "*")]),
    19: ("cup", "rgbyc", "blobs", [(9, 3, "R"), (5, 2, "#"), (6, 1, "z"), (2, 1, "!"), (7, 4, "1")]),
    21: ("block", "rgbyvo", "blobs", [(9, 0, "R"), (9, 4, "B"), (6, 2, "#"), (4, 3, "*"), (3, 1, "6"), (1, 4, "!")]),
    22: ("tower", "rgbyop", "rows", [(12, 3, "Y"), (10, 3, "#"), (7, 2, "z"), (5, 4, "*"), (3, 0, "5"), (2, 2, "!")]),
    23: ("triangle", "rgbvoc", "blobs", [(10, 5, "C"), (6, 3, "#"), (4, 2, "*"), (3, 4, "!"), (2, 1, "8"), (1, 3, "z")]),
    24: ("arch", "rgbyop", "blobs", [(8, 0, "O"), (7, 0, "#"), (6, 1, "*"), (4, 4, "z"), (2, 2, "7"), (1, 4, "!")]),
    25: ("wings", "rgbyvc", "blobs", [(8, 0, "V"), (6, 1, "#"), (7, 1, "G"), (4, 2, "*"), (2, 3, "3"), (3, 0, "!")]),
    26: ("heart", "rgbyoc", "blobs", [(11, 4, "R"), (8, 3, "#"), (6, 2, "#"), (4, 4, "*"), (5, 1, "z"), (2, 2, "!"), (3, 3, "2")]),
    27: ("block", "rgbyvpc", "blobs", [(9, 2, "B"), (9, 4, "P"), (7, 1, "#"), (7, 4, "#"), (5, 3, "*"), (3, 2, "z"), (2, 4, "!"), (4, 0, "1")]),
    28: ("diamond", "rgbyopc", "rings", [(11, 4, "Y"), (9, 2, "#"), (6, 1, "z"), (5, 3, "*"), (3, 2, "!"), (4, 4, "6")]),
    29: ("tower", "rgbyvoc", "blobs", [(12, 3, "G"), (11, 4, "#"), (9, 3, "#"), (7, 2, "*"), (5, 4, "z"), (3, 1, "!"), (2, 3, "8"), (4, 0, "4")]),
}
BOSS = {10: 1, 20: 2, 30: 3}            # level -> bossDifficulty
BOSS_PALETTE = "rgby"                    # colours of every boss block (and so of the boss levels)
BOSS_SHOTS = {10: 40, 20: 45, 30: 50}
COLOUR_SHARE = {3: 0.34, 4: 0.40, 5: 0.46, 6: 0.52, 7: 0.56}   # shots per ball by colour count


def shots_for(balls, colours, number):
    # later levels of a tier get a little less slack
    share = COLOUR_SHARE[colours] * (1.0 - 0.01 * (number % 10))
    return max(12, int(round(balls * share)) + 3)


def max_score(balls, shots):
    # a good clear: about half the balls destroyed and half dropped at a combo stack near 2
    # (20 and 40 points), and about a third of the shots left over as 200-point bonus balls
    raw = balls * 30 + (shots // 3) * 200
    return int(math.ceil(raw / 100.0) * 100)


def level_json(number, shots, colours, score, boss):
    return {
        "_pathToLevelFile": "levels",
        "_levelFile": str(number),
        "_levelId": "lvl_%04d" % number,
        "_levelName": str(number),
        "_levelMaxScore": score,
        "_unlockLevelOnStart": number == 1,
        "_countAvailableBalls": shots,
        "_ballColorsInLevel": colours,
        "levelRewards": [],
        "_ballDestroyScore": 10,
        "_ballDestroyScaleGroup": 1,
        "_ballDropScore": 20,
        "_ballDropScaleGroup": 1,
        "isBossLevel": boss is not None,
        "bossDifficulty": boss or 0,
    }


def block_text(seed):
    """Five full rows in the boss colours, with a blast or lightning now and then."""
    rnd = random.Random(seed)
    rows = ["x" * WIDTH for _ in range(BLOCK_ROWS)]
    palette = [LETTER[ch] for ch in BOSS_PALETTE]
    cols = colouring(rows, palette, "blobs", seed)
    rows = [list(r) for r in rows]
    if seed % 3 == 0:
        rows[rnd.randrange(1, BLOCK_ROWS)][rnd.randrange(1, WIDTH - 1)] = "*"
    if seed % 4 == 1:
        rows[rnd.randrange(1, BLOCK_ROWS)][rnd.randrange(1, WIDTH - 1)] = "!"
    return to_tokens(["".join(r) for r in rows], cols)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    assets = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "assets")
    for number in range(1, 31):
        if number in BOSS:
            text = "-".join([EMPTY] * WIDTH) + "\n"   # loads cleanly and places nothing
            colours = [LETTER[ch] for ch in BOSS_PALETTE]
            shots = BOSS_SHOTS[number]
            score = 6000 + 2000 * BOSS[number]
            boss = BOSS[number]
        else:
            shape, pal, mode, marks = LEVELS[number]
            rows = overlay(unfold(SHAPES[shape]), marks)
            cols = colouring(rows, [LETTER[ch] for ch in pal], mode, number)
            text = to_tokens(rows, cols)
            grid = check.read_grid_text(text)
            colours = check.colours_of(grid)
            balls = sum(1 for row in grid for cell in row if cell)
            shots = shots_for(balls, len(colours), number)
            score = max_score(balls, shots)
            boss = None
        write(os.path.join(assets, "levels", "%d.txt" % number), text)
        data = level_json(number, shots, colours, score, boss)
        write(os.path.join(assets, "data", "LevelData", "%d.json" % number), json.dumps(data, indent=2) + "\n")
    for b in range(1, 11):
        write(os.path.join(assets, "blocks", "%d.txt" % b), block_text(b))
    return check.main([argv[0], assets])


if __name__ == "__main__":
    sys.exit(main(sys.argv))

"""Level-text codes and the hex neighbourhood used by the generator and the checker."""

WIDTH = 11          # the board's field width; every committed text is cut into rows of this many tokens
BLOCK_ROWS = 5      # rows of one boss block
EMPTY = "ZR"

# BallColor in enum order: name -> two-letter code
COLORS = [("None", "No"), ("Blue", "Bl"), ("Green", "Gr"), ("Yellow", "Ye"), ("Red", "Re"),
          ("Orange", "Or"), ("Violet", "Vi"), ("Pink", "Pi"), ("Cyan", "Cy")]
# BallType in enum order: name -> two-letter code
KINDS = [("Normal", "No"), ("Bomb", "Bo"), ("Firework", "Fi"), ("Rainbow", "Ra"), ("Ziczac", "Zi"),
         ("Blast", "Bl"), ("Rock", "Ro"), ("Lightning", "Li"), ("Web", "We"), ("Grass", "Gr")]

COLOR_CODE = dict(COLORS)
KIND_CODE = dict(KINDS)
CODE_COLOR = {c: n for n, c in COLORS}
CODE_KIND = {c: n for n, c in KINDS}
COLOR_ORDER = [n for n, _ in COLORS]


def parse_token(tok):
    """Returns (colour name, kind name) for a ball token, None for "ZR"; raises ValueError on a bad token."""
    if tok == EMPTY:
        return None
    if len(tok) != 4 or tok[:2] not in CODE_COLOR or tok[2:] not in CODE_KIND:
        raise ValueError("bad token %r" % tok)
    return CODE_COLOR[tok[:2]], CODE_KIND[tok[2:]]


def neighbours(row, col, rows, width=WIDTH):
    """Cells next to (row, col), rows counted from the top.

    The texts assume the top row is an unshifted grid row, so odd rows from the top sit half a cell to the right.
    """
    out = [(row, col - 1), (row, col + 1)]
    lo = col - 1 if row % 2 == 0 else col
    for r in (row - 1, row + 1):
        out += [(r, lo), (r, lo + 1)]
    return [(r, c) for r, c in out if 0 <= r < rows and 0 <= c < width]

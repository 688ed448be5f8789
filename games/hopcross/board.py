# SPDX-License-Identifier: MIT
"""Rules of Hop Cross, peg solitaire on the 33-hole cross-shaped board,
free of any user-interface code.

A peg jumps over an orthogonally adjacent peg into the empty hole just
beyond it, and the peg jumped over is taken off.  The game ends when no
jump is left; one peg left is a win, one peg left in the centre hole a
perfect one.
"""

SIZE = 7
CENTRE = (3, 3)
HOLES = frozenset((r, c) for r in range(SIZE) for c in range(SIZE) if 2 <= r <= 4 or 2 <= c <= 4)
STEPS = ((-1, 0), (1, 0), (0, -1), (0, 1))


class Board:
    def __init__(self, pegs=None):
        if pegs is None:
            pegs = HOLES - {CENTRE}
        pegs = set(pegs)
        if not pegs <= HOLES:
            raise ValueError(f"pegs outside the board: {sorted(pegs - HOLES)}")
        self.pegs = pegs
        self.history = []  # (from, over, to) of each jump made

    def has_peg(self, cell):
        return cell in self.pegs

    def jumps_from(self, cell):
        """The holes the peg at `cell` can jump into."""
        if cell not in self.pegs:
            return []
        r, c = cell
        targets = []
        for dr, dc in STEPS:
            over, to = (r + dr, c + dc), (r + 2 * dr, c + 2 * dc)
            if over in self.pegs and to in HOLES and to not in self.pegs:
                targets.append(to)
        return targets

    def legal_jumps(self):
        return [(cell, to) for cell in sorted(self.pegs) for to in self.jumps_from(cell)]

    def jump(self, start, to):
        """Jump the peg at `start` into the hole `to`, removing the peg between."""
        if to not in self.jumps_from(start):
            raise ValueError(f"no jump from {start} to {to}")
        over = ((start[0] + to[0]) // 2, (start[1] + to[1]) // 2)
        self.pegs -= {start, over}
        self.pegs.add(to)
        self.history.append((start, over, to))

    def undo(self):
        """Take back the last jump; returns False if there is none."""
        if not self.history:
            return False
        start, over, to = self.history.pop()
        self.pegs -= {to}
        self.pegs |= {start, over}
        return True

    def moves(self):
        """Jumps made, counting an unbroken chain of jumps by one peg as one move."""
        count, last = 0, None
        for start, _over, to in self.history:
            if start != last:
                count += 1
            last = to
        return count

    def finished(self):
        return not any(self.jumps_from(cell) for cell in self.pegs)

    def won(self):
        return len(self.pegs) == 1

    def perfect(self):
        return self.pegs == {CENTRE}


class OutOfBudget(Exception):
    """The search gave up before it could tell whether one peg can still be reached."""


class Cancelled(Exception):
    """The search was called off before it finished."""


# The eight turns and mirror images that map the cross onto itself.
SYMMETRIES = (lambda r, c: (r, c), lambda r, c: (c, r), lambda r, c: (6 - r, c), lambda r, c: (r, 6 - c),
              lambda r, c: (6 - r, 6 - c), lambda r, c: (c, 6 - r), lambda r, c: (6 - c, r),
              lambda r, c: (6 - c, 6 - r))
_CELLS = sorted(HOLES)
_INDEX = {cell: i for i, cell in enumerate(_CELLS)}
_CHUNK = 7  # a position is looked up seven holes at a time


def _outness(cell):
    return (cell[0] - 3) ** 2 + (cell[1] - 3) ** 2


def _all_jumps():
    jumps = []
    for r, c in _CELLS:
        for dr, dc in STEPS:
            over, to = (r + dr, c + dc), (r + 2 * dr, c + 2 * dc)
            if over in HOLES and to in HOLES:
                # Jumps that bring pegs in from far out come first: the outer pegs are the
                # hard ones to clear, and a line that leaves them for later rarely works.
                gain = _outness((r, c)) + _outness(over) - _outness(to)
                jumps.append((gain, 1 << _INDEX[(r, c)], 1 << _INDEX[over], 1 << _INDEX[to], (r, c), to))
    jumps.sort(key=lambda j: -j[0])
    return [j[1:] for j in jumps]


_JUMPS = _all_jumps()


def _tables(value):
    """Per chunk of holes, the sum of `value` over every set of holes in that chunk."""
    tables = []
    for first in range(0, len(_CELLS), _CHUNK):
        cells = _CELLS[first:first + _CHUNK]
        tables.append(tuple(sum(value(cells[b]) for b in range(len(cells)) if v >> b & 1)
                            for v in range(1 << len(cells))))
    return tuple(tables)


def _mask_of(cells):
    mask = 0
    for cell in cells:
        mask |= 1 << _INDEX[cell]
    return mask


# Each symmetry as tables from a chunk of a position to the bits of its image, and each pagoda
# function's images as tables of weights (below). They take a third of a second to build, so
# they are built by the first search that needs them, not when the game starts.
_IMAGES = None
_WEIGHTS = None


def _build_tables():
    global _IMAGES, _WEIGHTS
    if _WEIGHTS is None:
        _IMAGES = [_tables(lambda cell, turn=turn: 1 << _INDEX[turn(*cell)]) for turn in SYMMETRIES[1:]]
        # Set last: a search on another thread that finds it set finds both.
        _WEIGHTS = _pagoda_weights()


def _canonical(mask):
    """The least of the eight images of a position: one key for positions alike but for a turn."""
    best = mask
    for a, b, c, d, e in _IMAGES:
        image = a[mask & 127] | b[mask >> 7 & 127] | c[mask >> 14 & 127] | d[mask >> 21 & 127] | e[mask >> 28]
        if image < best:
            best = image
    return best


# Pagoda functions: weights on the holes that no jump can raise in sum (the hole jumped
# into never weighs more than the two emptied).  A position whose weight is already below
# that of every hole the last peg could stand in can never come down to one peg.  These
# were found by linear programming on positions of random play, one proving each; their
# eight images are used as well.
_PAGODAS = (
    (-3, 0, -3, 3, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 3, -3, 0, -3),
    (0, 0, 0, 0, 3, 0, -3, 3, 0, 3, 0, 3, -3, 0, 0, 0, 0, 0, 0, 0, -3, 3, 0, 3, 0, 3, -3, 0, 3, 0, 0, 0, 0),
    (-3, 3, -3, 3, 0, 3, -3, 3, 0, 3, 0, 3, -3, 0, 3, 3, 0, 3, 3, 0, -3, 3, 0, 3, 0, 3, -3, 3, 3, 3, -3, 0, -3),
    (0, 3, 0, 0, 3, 0, -3, 3, 0, 3, 0, 3, -3, 0, 0, 0, 0, 0, 0, 0, -3, 3, 0, 3, 0, 3, -3, 0, 3, 0, 0, 0, 0),
    (-3, 0, -3, 3, 3, 3, -3, 3, 0, 3, 0, 3, -3, 0, 3, 3, 3, 3, 3, 0, -3, 3, 0, 3, 0, 3, -3, 3, 3, 3, -3, 0, -3),
    (-3, 0, -3, 3, 0, 3, 0, 0, 0, 0, 0, 0, 0, 3, 0, 3, 0, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 3, -3, 0, -3),
    (-3, 0, -3, 3, 0, 3, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 0, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 3, -3, 0, -3),
    (0, 0, 0, 0, 3, 0, -3, 3, 0, 3, 0, 3, -3, 0, 0, 0, 0, 0, 0, 0, -3, 3, 0, 3, 0, 3, -3, 0, 0, 0, 0, 3, 0),
    (-3, 0, -3, 3, 3, 3, -3, 3, 0, 3, 0, 3, -3, 3, 0, 3, 0, 3, 3, 0, 0, 3, 0, 3, 0, 3, -3, 3, 3, 3, -3, 0, -3),
    (-3, 0, -3, 3, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 3, 0, 3, 0, 0, 0, 0, 0, 0, 0, 3, 0, 3, -3, 0, -3),
    (-3, 3, 0, 3, 3, 2, -3, 3, 0, 3, 2, 3, 0, 0, 3, 3, 0, 3, 3, 3, -3, 3, 0, 3, 0, 3, -3, 3, 3, 3, -3, 0, -3),
    (0, 0, 0, 0, 3, 0, -3, 3, 0, 3, 0, 3, -3, 0, 3, 0, 3, 0, 3, 0, -3, 3, 0, 3, 0, 3, -3, 0, 3, 0, 0, 0, 0),
    (-3, 0, -3, 3, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 3, 0, 3, -3, 0, -3),
    (-3, 3, -3, 3, 3, 3, -3, 3, 0, 3, 0, 3, -3, 0, 3, 3, 3, 3, 0, 3, -3, 3, 0, 3, 0, 3, -3, 3, 3, 3, -3, 3, -3),
    (-3, 0, -3, 3, 3, 3, -3, 3, 0, 3, 0, 3, -3, 0, 3, 3, 0, 3, 3, 3, -3, 3, 0, 3, 0, 3, -3, 3, 0, 3, -3, 3, -3),
    (0, 3, 0, 0, 3, 0, -3, 3, 0, 3, 0, 3, -3, 0, 0, 0, 0, 0, 0, 0, -3, 3, 0, 3, 0, 3, -3, 0, 3, 0, 0, 3, 0),
    (-3, 0, -3, 3, 3, 3, 0, 3, 0, 3, 0, 3, -3, 3, 0, 3, 0, 3, 3, 0, -3, 3, 0, 3, 0, 3, -3, 3, 3, 3, -3, 0, -3),
    (0, 3, -3, 2, 3, 3, 0, 2, 1, 3, 0, 3, -3, 0, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, -3, 0, -3),
    (0, 0, 0, 0, 3, 0, -3, 3, 0, 3, 0, 3, -3, 0, 0, 0, 0, 0, 0, 0, -3, 3, 0, 3, 0, 3, -3, 0, 3, 0, 0, 3, 0),
    (-3, 3, -3, 3, 0, 3, -3, 3, 0, 3, 0, 3, -1, 3, 3, 3, 2, 3, 3, 0, 0, 1, 0, 1, 0, 1, -1, 3, 1, 3, -3, 0, -3),
    (-3, 0, -3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 3, 0, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, -3, 0, -3),
    (-3, 0, -3, 3, 3, 3, -3, 3, 0, 3, 0, 3, -3, 3, 0, 3, 0, 3, 3, 0, -2, 3, 1, 3, 0, 3, -3, 2, 3, 3, 0, 3, -3),
    (-3, 3, -3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, -3, 3, -3),
)


def _family(mask):
    """What no jump changes about a position: for the diagonals of either direction, taken
    by their number modulo three, whether the peg counts of two of them agree in parity.  A
    jump takes one peg off each of two such diagonals and puts one on the third, so it flips
    all three parities."""
    counts = [0] * 6
    for cell in _CELLS:
        if mask >> _INDEX[cell] & 1:
            r, c = cell
            counts[(r + c) % 3] += 1
            counts[3 + (r - c) % 3] += 1
    return tuple((counts[i] + counts[i + 1]) % 2 for i in (0, 1, 3, 4))


def last_holes(pegs):
    """The holes where the last peg could stand, if these pegs can come down to one."""
    family = _family(_mask_of(pegs))
    return [cell for cell in _CELLS if _family(_mask_of([cell])) == family]


def _pagoda_weights():
    checks = set()
    for weights in _PAGODAS:
        for turn in SYMMETRIES:
            turned = [0] * len(_CELLS)
            for i, cell in enumerate(_CELLS):
                turned[_INDEX[turn(*cell)]] = weights[i]
            checks.add(tuple(turned))
    return [(w, _tables(lambda cell, w=w: w[_INDEX[cell]])) for w in sorted(checks)]



def _pagoda_says_hopeless(mask, checks):
    for (a, b, c, d, e), least in checks:
        if a[mask & 127] + b[mask >> 7 & 127] + c[mask >> 14 & 127] + d[mask >> 21 & 127] + e[mask >> 28] < least:
            return True
    return False


# Below this many pegs every position that can still come down to one peg is known
# beforehand: they are few, and found by jumping backwards from a last peg.
SMALL = 9
_small = {}


def _small_winnable(last):
    if last not in _small:
        layer = {_canonical(_mask_of([cell])) for cell in last}
        known = set(layer)
        for _ in range(SMALL - 1):
            wider = set()
            for mask in layer:
                for jumper, over, into, _cell, _to in _JUMPS:
                    if mask & into and not mask & (jumper | over):
                        wider.add(_canonical(mask ^ jumper ^ over ^ into))
            known |= wider
            layer = wider
        _small[last] = frozenset(known)
    return _small[last]


def solve(pegs, budget=100_000, hopeless=None, cancelled=None):
    """Jumps, as (from, to) pairs, that leave a single peg; None when no sequence of jumps
    can.  Depth-first search that treats turned and mirrored positions as one, cuts off
    positions a pagoda function rules out and remembers those it found hopeless.  Raises
    OutOfBudget after looking at `budget` positions without an answer, and Cancelled once
    `cancelled` (asked now and then) returns true.  Pass the same `hopeless` set again to
    go on from what an earlier search learnt.
    """
    start = _mask_of(pegs)
    last = tuple(last_holes(pegs))
    if not last:
        return None
    _build_tables()
    small = _small_winnable(last)
    # A pagoda rules a position out once it weighs less than every hole left for the last peg.
    checks = [(tables, min(w[_INDEX[h]] for h in last)) for w, tables in _WEIGHTS]
    hopeless = set() if hopeless is None else hopeless
    path = []
    looked = 0

    def search(mask, count):
        nonlocal looked
        if count <= 1:
            return count == 1
        key = _canonical(mask)
        if count <= SMALL:
            if key not in small:
                return False
        elif key in hopeless:
            return False
        else:
            looked += 1
            if looked > budget:
                raise OutOfBudget(f"no answer within {budget} positions")
            if cancelled is not None and looked % 256 == 0 and cancelled():
                raise Cancelled
            if _pagoda_says_hopeless(mask, checks):
                hopeless.add(key)
                return False
        for jumper, over, into, cell, to in _JUMPS:
            if mask & jumper and mask & over and not mask & into:
                path.append((cell, to))
                if search(mask ^ jumper ^ over ^ into, count - 1):
                    return True
                path.pop()
        if count > SMALL:
            hopeless.add(key)
        return False

    return path if search(start, len(pegs)) else None

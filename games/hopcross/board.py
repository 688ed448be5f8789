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


_INDEX = {cell: i for i, cell in enumerate(sorted(HOLES))}
# Every jump the board allows, as bits of (from, over, to) and the cells of from and to.
_JUMPS = [(1 << _INDEX[(r, c)], 1 << _INDEX[(r + dr, c + dc)], 1 << _INDEX[(r + 2 * dr, c + 2 * dc)],
           (r, c), (r + 2 * dr, c + 2 * dc))
          for (r, c) in sorted(HOLES) for dr, dc in STEPS
          if (r + dr, c + dc) in HOLES and (r + 2 * dr, c + 2 * dc) in HOLES]


def solve(pegs, budget=100_000, hopeless=None):
    """Jumps, as (from, to) pairs, that leave a single peg; None when no sequence of jumps
    can.  Depth-first search that remembers the positions it found hopeless; raises
    OutOfBudget after looking at `budget` positions without an answer.  Pass the same
    `hopeless` set again to go on from what an earlier search learnt.
    """
    start = 0
    for cell in pegs:
        start |= 1 << _INDEX[cell]
    hopeless = set() if hopeless is None else hopeless
    path = []
    looked = 0

    def search(mask):
        nonlocal looked
        if mask & (mask - 1) == 0:
            return True
        if mask in hopeless:
            return False
        looked += 1
        if looked > budget:
            raise OutOfBudget(f"no answer within {budget} positions")
        for jumper, over, into, cell, to in _JUMPS:
            if mask & jumper and mask & over and not mask & into:
                path.append((cell, to))
                if search(mask ^ jumper ^ over ^ into):
                    return True
                path.pop()
        hopeless.add(mask)
        return False

    return path if search(start) else None

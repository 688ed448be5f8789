# SPDX-License-Identifier: MIT
"""Rules of Glow Grid, free of any user-interface code.

The board is a square of lamps.  Pressing a lamp flips it and its
orthogonal neighbours; the puzzle is solved when every lamp is off.
Because pressing is addition over GF(2), whether a board can be
cleared, and with which presses, is a question of linear algebra.
"""

import random

MIN_SIZE = 3
MAX_SIZE = 9

_NEIGHBOURHOOD = ((0, 0), (-1, 0), (1, 0), (0, -1), (0, 1))


class Grid:
    """A board of `size` x `size` lamps; `lit` holds the (row, col) of each lamp that is on."""

    def __init__(self, size, lit=()):
        if not MIN_SIZE <= size <= MAX_SIZE:
            raise ValueError(f"board size must be between {MIN_SIZE} and {MAX_SIZE}, not {size}")
        self.size = size
        self.lit = set()
        for cell in lit:
            self._check(*cell)
            self.lit.add(tuple(cell))
        self.moves = 0
        self.history = []  # the cells pressed, in order

    def _check(self, row, col):
        if not (0 <= row < self.size and 0 <= col < self.size):
            raise IndexError(f"no lamp at row {row}, column {col}")

    def is_lit(self, row, col):
        return (row, col) in self.lit

    def press(self, row, col):
        """Flip the lamp at (row, col) and its neighbours; counts as one move."""
        self._check(row, col)
        self.lit ^= affected(self.size, row, col)
        self.moves += 1
        self.history.append((row, col))

    def undo(self):
        """Take back the last press (pressing twice changes nothing); returns the cell, or None."""
        if not self.history:
            return None
        row, col = self.history.pop()
        self.lit ^= affected(self.size, row, col)
        self.moves -= 1
        return row, col

    def solved(self):
        return not self.lit

    def solution(self):
        """A smallest set of presses that clears the board, or None if there is none."""
        return solve(self.size, self.lit)


def affected(size, row, col):
    """The cells whose lamps flip when (row, col) is pressed."""
    return {(row + dr, col + dc) for dr, dc in _NEIGHBOURHOOD
            if 0 <= row + dr < size and 0 <= col + dc < size}


def solve(size, lit):
    """Return a smallest set of cells to press to turn off exactly the lamps in `lit`,
    or None when that board cannot be cleared.

    Gaussian elimination over GF(2): one equation per lamp, one unknown per
    cell, each equation an integer whose bits are the unknowns plus the
    right-hand side in bit n*n.
    """
    n = size * size
    lit = set(lit)
    rows = []
    for r in range(size):
        for c in range(size):
            eq = 0
            for (ar, ac) in affected(size, r, c):  # symmetric: pressing (ar, ac) flips (r, c)
                eq |= 1 << (ar * size + ac)
            if (r, c) in lit:
                eq |= 1 << n
            rows.append(eq)

    pivots = []  # (column, row equation) in order of elimination
    rank = 0
    for col in range(n):
        bit = 1 << col
        pivot = next((i for i in range(rank, len(rows)) if rows[i] & bit), None)
        if pivot is None:
            continue
        rows[rank], rows[pivot] = rows[pivot], rows[rank]
        for i in range(len(rows)):
            if i != rank and rows[i] & bit:
                rows[i] ^= rows[rank]
        pivots.append(col)
        rank += 1

    if any(eq == 1 << n for eq in rows[rank:]):
        return None  # 0 = 1: this board has no solution

    pivot_cols = set(pivots)
    free = [col for col in range(n) if col not in pivot_cols]
    best = None
    # The null space of these boards is tiny (at most a handful of free
    # unknowns), so trying every assignment of the free ones is cheap.
    for choice in range(1 << len(free)):
        x = 0
        for k, col in enumerate(free):
            if choice >> k & 1:
                x |= 1 << col
        for i, col in enumerate(pivots):
            eq = rows[i]
            rhs = eq >> n & 1
            parity = bin(eq & x & ((1 << n) - 1)).count("1") & 1
            if rhs ^ parity:
                x |= 1 << col
        if best is None or bin(x).count("1") < bin(best).count("1"):
            best = x
    return {divmod(i, size) for i in range(n) if best >> i & 1}


def random_grid(size, rng=None, presses=None):
    """A new, unsolved puzzle that can always be cleared.

    It is made by pressing cells of a dark board, so the same presses turn it
    off again: `presses` distinct random cells, or by default each cell with an
    even chance.
    """
    rng = rng or random.Random()
    cells = [(r, c) for r in range(size) for c in range(size)]
    while True:
        grid = Grid(size)
        if presses is None:
            chosen = [cell for cell in cells if rng.random() < 0.5]
        else:
            chosen = rng.sample(cells, min(presses, len(cells)))
        for cell in chosen:
            grid.press(*cell)
        if not grid.solved():
            grid.moves = 0
            grid.history = []
            return grid

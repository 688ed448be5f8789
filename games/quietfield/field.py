# SPDX-License-Identifier: MIT
"""Rules of Quiet Field, the mine-finding puzzle, free of any user-interface code.

Mines hide under some cells of a grid.  Opening a cell shows how many of
its eight neighbours hide a mine; a cell with none opens its neighbours
by itself.  Opening a mine loses; opening every other cell wins, and then
every mine counts as flagged.  The
mines are laid only when the first cell is opened, away from it and, if
there is room, away from its neighbours too, so the first move is always
safe and usually opens an area.

A field may be dealt without guessing (noguess.py): then it can be cleared from the first
cell by reasoning alone.
"""

import random
import time

from PyQt6.QtCore import QT_TRANSLATE_NOOP  # marks the size errors' words; the window translates them

import noguess

PLAYING, WON, LOST = "playing", "won", "lost"
FLAG, QUERY = "flag", "query"  # the marks a player may put on a closed cell
MAX_ROWS, MAX_COLS = 40, 60
# How long the first opening may look for a field without guessing before it deals a classic
# one: the presets need a fraction of this; only a huge, crowded custom field runs into it.
NO_GUESS_SECONDS = 3.0


class SizeError(ValueError):
    """A field that cannot be played, said in English; `words` and `values` let a window say it
    in the player's language."""

    def __init__(self, words, **values):
        super().__init__(words.format(**values))
        self.words, self.values = words, values


def check_size(rows, cols, mines):
    """Raise ValueError, with a message a player can act on, unless a field of this size
    can be played: 2 to MAX_ROWS rows, 2 to MAX_COLS columns, and at least one mine and
    one free cell."""
    if not (2 <= rows <= MAX_ROWS and 2 <= cols <= MAX_COLS):
        raise SizeError(QT_TRANSLATE_NOOP("quietfield", "A field has 2 to {rows} rows and 2 to {cols} columns."),
                        rows=MAX_ROWS, cols=MAX_COLS)
    if not 1 <= mines <= rows * cols - 1:
        raise SizeError(QT_TRANSLATE_NOOP("quietfield", "A field of {rows} rows and {cols} columns holds 1 to {most} "
                                                        "mines."), rows=rows, cols=cols, most=rows * cols - 1)


class Field:
    def __init__(self, rows, cols, mines, rng=None, no_guess=False, seconds=NO_GUESS_SECONDS):
        """A field whose mines are laid at the first opening: with `no_guess`, such that reasoning
        alone clears it, unless none turns up within `seconds`; at random otherwise."""
        check_size(rows, cols, mines)
        self.rows, self.cols, self.mine_count = rows, cols, mines
        self._around = {}  # each cell's neighbours, as asked for
        self.rng = rng or random.Random()
        self.no_guess = no_guess
        self.seconds = seconds
        self.guess_free = False  # whether the mines laid are known to need no guess
        self.mines = None      # laid at the first opening
        self.opened = set()
        self.flags = set()
        self.queries = set()   # cells the player is unsure of; they open as any other
        self.state = PLAYING
        self.exploded = None
        self.moves = 0         # openings that changed the field; flags are free
        self.history = []      # what the field looked like before each change, for undo

    @classmethod
    def with_mines(cls, rows, cols, mines):
        """A field whose mines are already laid, at the given cells."""
        field = cls(rows, cols, len(mines))
        field.mines = set(mines)
        return field

    def cells(self):
        return ((r, c) for r in range(self.rows) for c in range(self.cols))

    def neighbours(self, row, col):
        around = self._around.get((row, col))
        if around is None:
            around = self._around[(row, col)] = [
                (r, c) for r in range(row - 1, row + 2) for c in range(col - 1, col + 2)
                if (r, c) != (row, col) and 0 <= r < self.rows and 0 <= c < self.cols]
        return around

    def _check(self, row, col):
        if not (0 <= row < self.rows and 0 <= col < self.cols):
            raise IndexError(f"no cell at row {row}, column {col}")

    def _lay_mines(self, first):
        safe = {first, *self.neighbours(*first)}
        if self.rows * self.cols - len(safe) < self.mine_count:
            safe = {first}  # too crowded to keep the neighbours clear too
        if self.no_guess:
            deadline = time.monotonic() + self.seconds
            mines = noguess.lay_mines(self.rows, self.cols, self.mine_count, first, safe, self.rng,
                                      give_up=lambda: time.monotonic() > deadline)
            if mines is not None:
                self.mines = set(mines)
                self.guess_free = True
                return
        candidates = [cell for cell in self.cells() if cell not in safe]
        self.mines = set(self.rng.sample(candidates, self.mine_count))

    def count(self, row, col):
        """How many neighbours of (row, col) hide a mine."""
        return sum(cell in self.mines for cell in self.neighbours(row, col))

    def open(self, row, col):
        """Open a cell; a cell with no mine around opens its neighbours too.
        Returns the set of cells newly opened."""
        self._check(row, col)
        before = self._snapshot()
        newly = self._open(row, col)
        self._keep(before, opening=True)
        return newly

    def _open(self, row, col):
        if self.state != PLAYING or (row, col) in self.flags or (row, col) in self.opened:
            return set()
        if self.mines is None:
            self._lay_mines((row, col))
        if (row, col) in self.mines:
            self.state = LOST
            self.exploded = (row, col)
            return set()
        newly = set()
        todo = [(row, col)]
        while todo:
            cell = todo.pop()
            if cell in self.opened or cell in self.flags:
                continue
            self.opened.add(cell)
            self.queries.discard(cell)
            newly.add(cell)
            if self.count(*cell) == 0:
                todo.extend(n for n in self.neighbours(*cell) if n not in self.opened)
        if len(self.opened) == self.rows * self.cols - self.mine_count:
            self.state = WON
            self.flags = set(self.mines)  # nothing is left to guess: show every mine flagged
        return newly

    def open_around(self, row, col):
        """On an opened number whose mines are all flagged, open the other neighbours.
        A wrong flag makes this lose, as opening the mine by hand would."""
        self._check(row, col)
        if self.state != PLAYING or (row, col) not in self.opened:
            return set()
        around = self.neighbours(row, col)
        if sum(n in self.flags for n in around) != self.count(row, col):
            return set()
        before = self._snapshot()
        newly = set()
        for n in around:
            newly |= self._open(*n)
        self._keep(before, opening=True)
        return newly

    def toggle_flag(self, row, col):
        """Mark or unmark a closed cell as a mine; returns whether it is flagged now."""
        self._check(row, col)
        if self.state != PLAYING or (row, col) in self.opened:
            return (row, col) in self.flags
        before = self._snapshot()
        self.flags ^= {(row, col)}
        self.queries.discard((row, col))
        self._keep(before, opening=False)
        return (row, col) in self.flags

    def cycle_mark(self, row, col):
        """Step the mark on a closed cell from none to a flag, to a question mark, and back
        to none; returns the mark now there (FLAG, QUERY or None)."""
        self._check(row, col)
        cell = (row, col)
        if self.state != PLAYING or cell in self.opened:
            return self.mark(row, col)
        before = self._snapshot()
        if cell in self.flags:
            self.flags.discard(cell)
            self.queries.add(cell)
        elif cell in self.queries:
            self.queries.discard(cell)
        else:
            self.flags.add(cell)
        self._keep(before, opening=False)
        return self.mark(row, col)

    def mark(self, row, col):
        cell = (row, col)
        return FLAG if cell in self.flags else QUERY if cell in self.queries else None

    def undo(self):
        """Take back the last opening or flag, a losing one included; returns whether there
        was one.  The mines stay where they were laid."""
        if not self.history:
            return False
        opened, flags, queries, self.state, self.exploded, self.moves = self.history.pop()
        self.opened, self.flags, self.queries = set(opened), set(flags), set(queries)
        return True

    def _snapshot(self):
        return (frozenset(self.opened), frozenset(self.flags), frozenset(self.queries), self.state, self.exploded,
                self.moves)

    def _keep(self, before, opening):
        if before[:5] != self._snapshot()[:5]:
            if opening:
                self.moves += 1
            self.history.append(before)

    def mines_left(self):
        """Mines not yet flagged, as the player sees it (may go below zero)."""
        return self.mine_count - len(self.flags)

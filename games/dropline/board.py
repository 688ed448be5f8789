# SPDX-License-Identifier: MIT
"""Rules of Drop Line, free of any user-interface code.

Two players take turns dropping discs into a frame of 7 columns and 6
rows; a disc falls to the lowest free cell of its column.  Whoever first
lines up four discs in a row, column or diagonal wins; a full frame
without such a line is a draw.

Positions are bitboards: bit col*7 + row (row 0 at the bottom) is one
cell, and the spare seventh bit of each column keeps lines from wrapping
from one column into the next.
"""

COLS = 7
ROWS = 6
HEIGHT = ROWS + 1  # one spare bit per column
FULL = sum(((1 << ROWS) - 1) << (c * HEIGHT) for c in range(COLS))
DIRECTIONS = (1, HEIGHT, HEIGHT - 1, HEIGHT + 1)  # vertical, horizontal, the two diagonals


def bit(row, col):
    return 1 << (col * HEIGHT + row)


def has_four(discs):
    for d in DIRECTIONS:
        pairs = discs & (discs >> d)
        if pairs & (pairs >> (2 * d)):
            return True
    return False


def four_cells(discs):
    """The cells of one line of four in `discs`, as (row, col), or an empty list."""
    for d in DIRECTIONS:
        pairs = discs & (discs >> d)
        fours = pairs & (pairs >> (2 * d))
        if fours:
            start = (fours & -fours).bit_length() - 1
            return [divmod(start + k * d, HEIGHT)[::-1] for k in range(4)]
    return []


class Board:
    def __init__(self):
        self.discs = [0, 0]   # one bitboard per player
        self.heights = [0] * COLS
        self.turn = 0          # the player to move: 0 or 1
        self.history = []      # columns played, in order
        self.winner = None

    def copy(self):
        other = Board()
        other.discs = list(self.discs)
        other.heights = list(self.heights)
        other.turn = self.turn
        other.history = list(self.history)
        other.winner = self.winner
        return other

    def at(self, row, col):
        """The player whose disc is at (row, col), row 0 at the bottom, or None."""
        b = bit(row, col)
        for player in (0, 1):
            if self.discs[player] & b:
                return player
        return None

    def is_full(self):
        return all(h == ROWS for h in self.heights)

    def over(self):
        return self.winner is not None or self.is_full()

    def is_draw(self):
        return self.winner is None and self.is_full()

    def can_drop(self, col):
        return self.winner is None and 0 <= col < COLS and self.heights[col] < ROWS

    def legal_moves(self):
        return [c for c in range(COLS) if self.can_drop(c)]

    def drop(self, col):
        """Drop the mover's disc into `col`; returns the row it lands in."""
        if not self.can_drop(col):
            raise ValueError(f"cannot drop into column {col}")
        row = self.heights[col]
        self.discs[self.turn] |= bit(row, col)
        self.heights[col] += 1
        self.history.append(col)
        if has_four(self.discs[self.turn]):
            self.winner = self.turn
        self.turn ^= 1
        return row

    def undo(self):
        """Take back the last disc dropped; returns its column."""
        if not self.history:
            raise ValueError("no move to take back")
        col = self.history.pop()
        self.heights[col] -= 1
        self.turn ^= 1
        self.discs[self.turn] &= ~bit(self.heights[col], col)
        self.winner = None  # a game ends at its first line of four
        return col

    def winning_line(self):
        if self.winner is None:
            return []
        return four_cells(self.discs[self.winner])

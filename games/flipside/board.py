# SPDX-License-Identifier: MIT
"""Rules of Flipside, the disc-flipping game on an 8x8 board, free of any
user-interface code.

Dark moves first.  A move puts a disc on an empty square so that, along
at least one of the eight directions, a run of the opponent's discs lies
between it and one of the mover's own discs; every such run flips.  A
player without a move passes; when neither can move the game ends and
the player with more discs wins.

Positions are bitboards: bit row*8 + col is one square.
"""

DARK, LIGHT = 0, 1
ALL = (1 << 64) - 1
NOT_COL0 = ALL ^ sum(1 << (r * 8) for r in range(8))
NOT_COL7 = ALL ^ sum(1 << (r * 8 + 7) for r in range(8))


# Steps between neighbouring squares: east-west, the two diagonals, north-south.
# Runs along the first three must not wrap from one row into the next, so
# only opponent discs off the outer columns may lie inside such a run.
INNER = NOT_COL0 & NOT_COL7
STEPS = ((1, INNER), (7, INNER), (9, INNER), (8, ALL))


def moves_mask(own, opp):
    """Bitboard of the squares where the side owning `own` may play."""
    moves = 0
    for d, inner in STEPS:
        o = opp & inner
        x = o & (own << d)
        x |= o & (x << d)
        x |= o & (x << d)
        x |= o & (x << d)
        x |= o & (x << d)
        x |= o & (x << d)
        moves |= x << d
        x = o & (own >> d)
        x |= o & (x >> d)
        x |= o & (x >> d)
        x |= o & (x >> d)
        x |= o & (x >> d)
        x |= o & (x >> d)
        moves |= x >> d
    return moves & ALL & ~(own | opp)


def flips(own, opp, square_bit):
    """The opponent's discs that a disc placed on `square_bit` turns over."""
    turned = 0
    for d, inner in STEPS:
        o = opp & inner
        run, x = 0, (square_bit << d) & o
        while x:
            run |= x
            x = (x << d) & o
        if run and (run << d) & own:
            turned |= run
        run, x = 0, (square_bit >> d) & o
        while x:
            run |= x
            x = (x >> d) & o
        if run and (run >> d) & own:
            turned |= run
    return turned


def bits(b):
    while b:
        low = b & -b
        yield low
        b ^= low


def square(row, col):
    return 1 << (row * 8 + col)


class Board:
    def __init__(self):
        self.discs = [square(3, 4) | square(4, 3), square(3, 3) | square(4, 4)]
        self.turn = DARK
        self.history = []   # (row, col) of each move, None for a pass
        self.movers = []    # who made each entry of history
        self._before = []   # the discs before each entry of history

    @classmethod
    def from_rows(cls, rows, turn=DARK):
        """A board drawn as eight strings of '.', 'X' (dark) and 'O' (light)."""
        board = cls()
        board.discs = [0, 0]
        for r, line in enumerate(rows):
            for c, ch in enumerate(line):
                if ch in "XO":
                    board.discs["XO".index(ch)] |= square(r, c)
        board.turn = turn
        return board

    def copy(self):
        other = Board()
        other.discs = list(self.discs)
        other.turn = self.turn
        other.history = list(self.history)
        other.movers = list(self.movers)
        other._before = list(self._before)
        return other

    def at(self, row, col):
        b = square(row, col)
        for player in (DARK, LIGHT):
            if self.discs[player] & b:
                return player
        return None

    def legal_moves(self, player=None):
        player = self.turn if player is None else player
        mask = moves_mask(self.discs[player], self.discs[player ^ 1])
        return [divmod(b.bit_length() - 1, 8) for b in bits(mask)]

    def is_legal(self, row, col):
        if not (0 <= row < 8 and 0 <= col < 8):
            return False
        return bool(moves_mask(self.discs[self.turn], self.discs[self.turn ^ 1]) & square(row, col))

    def play(self, row, col):
        """Put the mover's disc on (row, col); returns the squares flipped."""
        if not self.is_legal(row, col):
            raise ValueError(f"no legal move at row {row}, column {col}")
        me, them = self.turn, self.turn ^ 1
        b = square(row, col)
        turned = flips(self.discs[me], self.discs[them], b)
        self._record((row, col))
        self.discs[me] |= b | turned
        self.discs[them] &= ~turned
        self.turn = them
        return [divmod(x.bit_length() - 1, 8) for x in bits(turned)]

    def must_pass(self):
        return not self.legal_moves() and bool(self.legal_moves(self.turn ^ 1))

    def pass_turn(self):
        if not self.must_pass():
            raise ValueError("passing is only allowed without a legal move")
        self._record(None)
        self.turn ^= 1

    def _record(self, entry):
        self.history.append(entry)
        self.movers.append(self.turn)
        self._before.append(tuple(self.discs))

    def undo(self):
        """Take back the last move or pass; returns its history entry."""
        if not self.history:
            raise ValueError("no move to take back")
        self.discs = list(self._before.pop())
        self.turn = self.movers.pop()
        return self.history.pop()

    def over(self):
        return not self.legal_moves(DARK) and not self.legal_moves(LIGHT)

    def count(self, player):
        return self.discs[player].bit_count()

    def winner(self):
        """DARK or LIGHT once the game is over and someone has more discs; None otherwise."""
        if not self.over():
            return None
        dark, light = self.count(DARK), self.count(LIGHT)
        if dark == light:
            return None
        return DARK if dark > light else LIGHT

    def is_draw(self):
        return self.over() and self.count(DARK) == self.count(LIGHT)

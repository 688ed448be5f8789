# SPDX-License-Identifier: MIT
"""The computer player of Drop Line: negamax with alpha-beta pruning,
iterative deepening and an evaluation that counts the lines of four each
side can still complete.

Its strength is a level: the deepest search and a budget of positions
(nodes).  Neither depends on a clock, so a level plays the same moves on
an idle machine and on a busy one; only the time it takes differs."""

import random
from typing import NamedTuple

from PyQt6.QtCore import QT_TRANSLATE_NOOP  # the levels' names and words, which the window shows

from board import COLS, FULL, HEIGHT, ROWS, bit, has_four


WIN = 1_000_000
ORDER = (3, 2, 4, 1, 5, 0, 6)  # centre columns first: they take part in most lines
WEIGHTS = (0, 1, 8, 60, 0)      # value of an open line holding 0..4 of one side's discs
CHECK_EVERY = 256               # nodes between two looks at the cancel flag


class Level(NamedTuple):
    name: str
    depth: int    # plies searched at most
    nodes: int    # a deeper search that would visit more nodes in all is abandoned
    margin: int   # any move scoring within this many points of the best may be played
    # How often it plays any legal move instead of its choice, as a beginner overlooks
    # things: a one-move win or block included.
    slip: float = 0.0
    words: str = ""  # who the level suits, in the Level menu


# On one core Hard takes about a twentieth of a second of processor time for
# most moves and about a sixth at most.  Those figures are notes, not limits:
# depth and node budget alone decide how far it looks.  (Two plies more
# cost four times as much and won no more games against Medium.)
# Each level wins most games against the one below it, and a player who only takes a win and
# blocks a line of three beats Easy more often than not (test_strength_slow.py).
LEVELS = (
    Level(QT_TRANSLATE_NOOP("levels", "Easy"), 1, 1_000, 40, 0.5,
          QT_TRANSLATE_NOOP("levels", "new to the game, start here")),
    Level(QT_TRANSLATE_NOOP("levels", "Casual"), 2, 3_000, 12, 0.2, QT_TRANSLATE_NOOP("levels", "you win on Easy")),
    Level(QT_TRANSLATE_NOOP("levels", "Medium"), 3, 10_000, 4, words=QT_TRANSLATE_NOOP("levels", "you win on Casual")),
    Level(QT_TRANSLATE_NOOP("levels", "Hard"), 8, 60_000, 0, words=QT_TRANSLATE_NOOP("levels", "hard to beat")),
)
DEFAULT_LEVEL = 2  # Medium, until the player chooses


class Cancelled(Exception):
    """The search was called off before it finished."""


class Choice(NamedTuple):
    move: int
    depth: int   # depth of the deepest search that finished (0: decided without one)
    nodes: int   # nodes visited in all


BOTTOM = sum(bit(0, c) for c in range(COLS))
COLUMN = [sum(bit(r, c) for r in range(ROWS)) for c in range(COLS)]
CENTRE = COLUMN[3]
STEPS = (1, HEIGHT, HEIGHT - 1, HEIGHT + 1)  # vertical, horizontal, the two diagonals


def winning_cells(p):
    """Empty or filled cells that would complete a line of four for the discs `p`."""
    r = (p << 1) & (p << 2) & (p << 3)
    for d in STEPS[1:]:
        t = (p << d) & (p << 2 * d)
        r |= t & (p << 3 * d)
        r |= t & (p >> d)
        t = (p >> d) & (p >> 2 * d)
        r |= t & (p << d)
        r |= t & (p >> 3 * d)
    return r & FULL


def _open_lines(mine, theirs):
    """Weighted count of the lines of four that hold discs of `mine` and none of `theirs`.

    Works on all lines of one direction at once: bit s of each mask below
    stands for the line starting at cell s.  Cells outside the frame
    (the spare bit of each column) are never free, so no line wraps."""
    free = FULL & ~theirs
    score = 0
    for d in STEPS:
        open_ = free & (free >> d) & (free >> 2 * d) & (free >> 3 * d)
        a, b, c, e = mine, mine >> d, mine >> 2 * d, mine >> 3 * d
        # Add the four bits of each line in bit-sliced form: count = 4h + 2m + l.
        x1, x2 = a ^ b, a & b
        y1, y2 = c ^ e, c & e
        low, carry = x1 ^ y1, x1 & y1
        mid = x2 ^ y2 ^ carry
        high = (x2 & y2) | (carry & (x2 ^ y2))
        ones = open_ & low & ~mid & ~high
        twos = open_ & mid & ~low & ~high
        threes = open_ & mid & low
        score += (WEIGHTS[1] * ones.bit_count() + WEIGHTS[2] * twos.bit_count()
                  + WEIGHTS[3] * threes.bit_count())
    return score


def evaluate(mine, theirs):
    """Score of a position from the side owning `mine`: higher is better for it."""
    score = 3 * ((mine & CENTRE).bit_count() - (theirs & CENTRE).bit_count())
    return score + _open_lines(mine, theirs) - _open_lines(theirs, mine)


class _OverBudget(Exception):
    pass


class Search:
    def __init__(self, budget, cancelled=None):
        self.budget = budget
        self.cancelled = cancelled
        self.nodes = 0
        self.first = {}  # position -> the column that did best there last time: tried first

    def negamax(self, mine, theirs, depth, alpha, beta, ply):
        self.nodes += 1
        if self.nodes > self.budget:
            raise _OverBudget
        if self.cancelled is not None and self.nodes % CHECK_EVERY == 1 and self.cancelled():
            raise Cancelled
        playable = ((mine | theirs) + BOTTOM) & FULL
        if not playable:
            return 0  # full board: draw
        # A move that wins at once ends the search of this position.
        if winning_cells(mine) & playable:
            return WIN - ply
        if depth == 0:
            return evaluate(mine, theirs)
        # Where the other side would win at once, that square must be taken:
        # any other move loses, and two such squares lose whatever is played.
        forced = winning_cells(theirs) & playable
        if forced:
            if forced & (forced - 1):
                return -(WIN - ply - 1)
            return -self.negamax(theirs, mine | forced, depth - 1, -beta, -alpha, ply + 1)
        key = (mine, theirs)
        first = self.first.get(key)
        order = ORDER if first is None else (first,) + ORDER
        best, best_col = -WIN, None
        for c in order:
            b = playable & COLUMN[c]
            if not b or (c == first and best_col is not None):
                continue
            score = -self.negamax(theirs, mine | b, depth - 1, -beta, -alpha, ply + 1)
            if score > best:
                best, best_col = score, c
            if best > alpha:
                alpha = best
            if alpha >= beta:
                break
        self.first[key] = best_col
        return best


def analyse(board, level=LEVELS[-1], rng=None, cancelled=None):
    """The computer's choice for the player to move on `board`.

    Searches one ply deeper at a time, up to the level's depth, and keeps
    the scores of the deepest search that stayed within the node budget.
    Among the moves within the level's margin of the best score, `rng`
    (a random.Random; a fresh one if None) picks one.  `cancelled`, a
    function without arguments, is asked now and then; once it returns
    true the search stops with Cancelled."""
    moves = board.legal_moves()
    if not moves:
        raise ValueError("no legal move: the game is over")
    rng = rng or random.Random()
    if level.slip and rng.random() < level.slip:
        return Choice(rng.choice(moves), 0, 0)
    mine, theirs = board.discs[board.turn], board.discs[board.turn ^ 1]
    heights = board.heights
    for c in moves:
        if has_four(mine | bit(heights[c], c)):
            return Choice(c, 0, 0)
    search = Search(level.nodes, cancelled)
    order = [c for c in ORDER if c in moves]
    scores = {c: 0 for c in order}
    finished = 0
    empty = ROWS * COLS - sum(heights)
    try:
        for depth in range(1, min(level.depth, empty) + 1):
            new = {}
            best = -WIN - 1
            for c in order:
                # Moves that cannot come within the margin only need a bound.
                alpha = best - level.margin - 1
                b = bit(heights[c], c)
                new[c] = -search.negamax(theirs, mine | b, depth - 1, -WIN - 1, -alpha, 1)
                best = max(best, new[c])
            scores = new
            finished = depth
            order.sort(key=lambda c: -scores[c])  # stable: ties keep the centre-first order
            if abs(scores[order[0]]) >= WIN - ROWS * COLS:
                break  # the outcome is decided either way
    except _OverBudget:
        pass
    top = scores[order[0]]
    margin = level.margin if abs(top) < WIN - ROWS * COLS else 0
    candidates = [c for c in order if scores[c] >= top - margin]
    return Choice(rng.choice(candidates), finished, search.nodes)


def choose_move(board, level=LEVELS[-1], rng=None, cancelled=None):
    """The computer's column for the player to move on `board` (see analyse)."""
    return analyse(board, level, rng, cancelled).move

# SPDX-License-Identifier: MIT
"""The computer player of Flipside: negamax with alpha-beta pruning and
iterative deepening.  The evaluation weighs corners, the squares next to
empty corners, edges, mobility and, near the end, the disc count; once
the search reaches the last empty square its answer is exact.

Its strength is a level: the deepest search, a budget of positions
(nodes) and the number of empty squares from which it plays the end out
exactly.  None of them depends on a clock, so a level plays the same
moves on an idle machine and on a busy one; only the time differs."""

import random
from typing import NamedTuple

from PyQt6.QtCore import QT_TRANSLATE_NOOP  # the levels' names and words, which the window shows

from board import ALL, bits, flips, moves_mask

CORNERS = (0, 7, 56, 63)
CORNER_MASK = sum(1 << c for c in CORNERS)
# For each corner: its diagonal neighbour (X-square) and its edge neighbours (C-squares).
X_SQUARES = {0: 9, 7: 14, 56: 49, 63: 54}
C_SQUARES = {0: (1, 8), 7: (6, 15), 56: (48, 57), 63: (55, 62)}
EDGES = sum(1 << s for s in range(64) if s < 8 or s >= 56 or s % 8 in (0, 7)) & ~CORNER_MASK
WIN = 100_000
CHECK_EVERY = 128  # nodes between two looks at the cancel flag


class Level(NamedTuple):
    name: str
    depth: int    # plies searched at most in the middle game
    nodes: int    # a deeper search that would visit more nodes in all is abandoned
    margin: int   # any move scoring within this many points of the best may be played
    exact: int    # with this many empty squares or fewer, search to the end of the game
    # How often it plays any legal move instead of its choice, as a beginner overlooks
    # things: a one-move win or block included.
    slip: float = 0.0
    words: str = ""  # who the level suits, in the Level menu


# On one core Hard takes under a hundredth of a second of processor time for
# most moves and about a tenth at most, when it starts to play the end out
# exactly.  Those figures are notes, not limits: depth and node budget
# alone decide how far it looks.  (A fifth ply cost six times as much and
# did not win more games against four.)
# Each level wins most games against the one below it, and a player who takes a corner when
# one is free, else turns the most discs, beats Easy more often than not (test_strength_slow.py).
LEVELS = (
    Level(QT_TRANSLATE_NOOP("levels", "Easy"), 1, 1_000, 30, 0, 0.8,
          QT_TRANSLATE_NOOP("levels", "new to the game, start here")),
    Level(QT_TRANSLATE_NOOP("levels", "Casual"), 2, 2_000, 8, 4, 0.4, QT_TRANSLATE_NOOP("levels", "you win on Easy")),
    Level(QT_TRANSLATE_NOOP("levels", "Medium"), 2, 4_000, 2, 6, words=QT_TRANSLATE_NOOP("levels", "you win on Casual")),
    Level(QT_TRANSLATE_NOOP("levels", "Hard"), 4, 12_000, 0, 10, words=QT_TRANSLATE_NOOP("levels", "hard to beat")),
)
DEFAULT_LEVEL = 2  # Medium, until the player chooses


class Cancelled(Exception):
    """The search was called off before it finished."""


class Choice(NamedTuple):
    move: tuple   # (row, col)
    depth: int    # depth of the deepest search that finished (0: decided without one)
    nodes: int    # nodes visited in all


def evaluate(own, opp):
    empty = ALL ^ (own | opp)
    score = 30 * ((own & CORNER_MASK).bit_count() - (opp & CORNER_MASK).bit_count())
    for corner in CORNERS:
        if empty >> corner & 1:
            x = 1 << X_SQUARES[corner]
            score -= 12 * (bool(own & x) - bool(opp & x))
            for c in C_SQUARES[corner]:
                score -= 5 * (bool(own >> c & 1) - bool(opp >> c & 1))
    score += 2 * ((own & EDGES).bit_count() - (opp & EDGES).bit_count())
    mine, theirs = moves_mask(own, opp).bit_count(), moves_mask(opp, own).bit_count()
    score += 6 * (mine - theirs)
    if empty.bit_count() < 16:
        score += own.bit_count() - opp.bit_count()
    return score


def final_score(own, opp):
    diff = own.bit_count() - opp.bit_count()
    return WIN + diff if diff > 0 else -WIN + diff if diff < 0 else 0


class _OverBudget(Exception):
    pass


class Search:
    def __init__(self, budget, cancelled=None):
        self.budget = budget
        self.cancelled = cancelled
        self.nodes = 0

    def negamax(self, own, opp, depth, alpha, beta, passed=False):
        self.nodes += 1
        if self.nodes > self.budget:
            raise _OverBudget
        if self.cancelled is not None and self.nodes % CHECK_EVERY == 1 and self.cancelled():
            raise Cancelled
        moves = moves_mask(own, opp)
        if not moves:
            if passed:  # neither side can move: the game is over
                return final_score(own, opp)
            return -self.negamax(opp, own, depth, -beta, -alpha, True)
        if depth <= 0:
            return evaluate(own, opp)
        best = -WIN - 64
        # Corners first: they are the moves most likely to cut the search short.
        for part in (moves & CORNER_MASK, moves & ~CORNER_MASK):
            for m in bits(part):
                turned = flips(own, opp, m)
                score = -self.negamax(opp & ~turned, own | m | turned, depth - 1, -beta, -alpha)
                if score > best:
                    best = score
                    if score > alpha:
                        alpha = score
                        if alpha >= beta:
                            return best
        return best


def _square(m):
    return divmod(m.bit_length() - 1, 8)


def analyse(board, level=LEVELS[-1], rng=None, cancelled=None):
    """The computer's choice for the player to move on `board`; its move is
    None if that player must pass.

    Searches one ply deeper at a time, up to the level's depth (or to the
    end of the game once few squares are left), and keeps the scores of
    the deepest search that stayed within the node budget.  Among the
    moves within the level's margin of the best score, `rng` (a
    random.Random; a fresh one if None) picks one.  `cancelled`, a function
    without arguments, is asked now and then; once it returns true the
    search stops with Cancelled."""
    own, opp = board.discs[board.turn], board.discs[board.turn ^ 1]
    moves = list(bits(moves_mask(own, opp)))
    if not moves:
        return Choice(None, 0, 0)
    if len(moves) == 1:
        return Choice(_square(moves[0]), 0, 0)
    rng = rng or random.Random()
    if level.slip and rng.random() < level.slip:
        return Choice(_square(rng.choice(moves)), 0, 0)
    search = Search(level.nodes, cancelled)
    empties = 64 - (own | opp).bit_count()
    deepest = empties if empties <= level.exact else min(level.depth, empties)
    order = sorted(moves, key=lambda m: not m & CORNER_MASK)
    scores = {m: 0 for m in order}
    finished = 0
    try:
        for depth in range(1, deepest + 1):
            new = {}
            best = -WIN - 65
            for m in order:
                # Moves that cannot come within the margin only need a bound.
                alpha = best - level.margin - 1
                turned = flips(own, opp, m)
                new[m] = -search.negamax(opp & ~turned, own | m | turned, depth - 1, -WIN - 65, -alpha)
                best = max(best, new[m])
            scores = new
            finished = depth
            order.sort(key=lambda m: -scores[m])
    except _OverBudget:
        pass
    top = scores[order[0]]
    candidates = [m for m in order if scores[m] >= top - level.margin]
    return Choice(_square(rng.choice(candidates)), finished, search.nodes)


def choose_move(board, level=LEVELS[-1], rng=None, cancelled=None):
    """The computer's (row, col) for the player to move on `board`, or None if it must pass."""
    return analyse(board, level, rng, cancelled).move


# With this many empty squares or fewer, a hint plays the rest of the game out in full: a
# matter of a second or two on one core at ten empty squares, on the search thread.
HINT_EXACT = 10


def _exact(own, opp, alpha, beta, passed, search):
    """The final disc difference, from the side owning `own`, with both sides at their best
    (within alpha and beta: outside them only a bound)."""
    search.nodes += 1
    if search.cancelled is not None and search.nodes % CHECK_EVERY == 1 and search.cancelled():
        raise Cancelled
    moves = moves_mask(own, opp)
    if not moves:
        if passed:
            return own.bit_count() - opp.bit_count()
        return -_exact(opp, own, -beta, -alpha, True, search)
    children = []
    for m in bits(moves):
        turned = flips(own, opp, m)
        children.append((opp & ~turned, own | m | turned))
    if len(children) > 1 and (own | opp).bit_count() < 59:
        # The replies that leave the other side fewest moves first: they cut the search soonest.
        children.sort(key=lambda child: moves_mask(*child).bit_count())
    best = -65
    for child_own, child_opp in children:
        score = -_exact(child_own, child_opp, -beta, -alpha, False, search)
        if score > best:
            best = score
            if score > alpha:
                alpha = score
                if alpha >= beta:
                    break
    return best


def solve(board, cancelled=None):
    """{(row, col): final disc difference for the player to move after that move}, exact for
    the best moves (any others may be only a bound below the best)."""
    own, opp = board.discs[board.turn], board.discs[board.turn ^ 1]
    search = Search(None, cancelled)
    values, best = {}, -65
    for m in bits(moves_mask(own, opp)):
        turned = flips(own, opp, m)
        # A window just below the best so far: a move as good as the best gets its exact value.
        values[_square(m)] = score = -_exact(opp & ~turned, own | m | turned, -65, -(best - 1), False, search)
        best = max(best, score)
    return values


def hint(board, rng=None, cancelled=None):
    """The move to suggest to the player to move on `board` (None if they must pass): with few
    empty squares the best move by the final count, else the strongest level's choice."""
    empties = 64 - (board.discs[0] | board.discs[1]).bit_count()
    if empties > HINT_EXACT or not board.legal_moves():
        return choose_move(board, LEVELS[-1], rng, cancelled)
    values = solve(board, cancelled)
    best = max(values.values())
    return (rng or random.Random()).choice(sorted(move for move, value in values.items() if value == best))

"""The computer player of Drop Line: negamax with alpha-beta pruning,
iterative deepening under a time budget, and an evaluation that counts
the lines of four each side can still complete."""

import time

from board import COLS, DIRECTIONS, FULL, HEIGHT, ROWS, bit, has_four

WIN = 1_000_000
ORDER = (3, 2, 4, 1, 5, 0, 6)  # centre columns first: they take part in most lines
WEIGHTS = (0, 1, 8, 60, 0)      # value of an open line holding 0..4 of one side's discs


def _windows():
    lines = []
    for col in range(COLS):
        for row in range(ROWS):
            for dr, dc in ((1, 0), (0, 1), (1, 1), (-1, 1)):
                cells = [(row + k * dr, col + k * dc) for k in range(4)]
                if all(0 <= r < ROWS and 0 <= c < COLS for r, c in cells):
                    lines.append(sum(bit(r, c) for r, c in cells))
    return lines


WINDOWS = _windows()
CENTRE = sum(bit(r, 3) for r in range(ROWS))


def evaluate(mine, theirs):
    """Score of a position from the side owning `mine`: higher is better for it."""
    score = 3 * ((mine & CENTRE).bit_count() - (theirs & CENTRE).bit_count())
    for w in WINDOWS:
        a = mine & w
        b = theirs & w
        if a and not b:
            score += WEIGHTS[a.bit_count()]
        elif b and not a:
            score -= WEIGHTS[b.bit_count()]
    return score


class _OutOfTime(Exception):
    pass


class Search:
    def __init__(self, budget):
        self.deadline = time.monotonic() + budget
        self.nodes = 0

    def negamax(self, mine, theirs, heights, depth, alpha, beta, ply):
        self.nodes += 1
        if self.nodes & 1023 == 0 and time.monotonic() > self.deadline:
            raise _OutOfTime
        moves = [c for c in ORDER if heights[c] < ROWS]
        if not moves:
            return 0  # full board: draw
        # A move that wins at once ends the search of this position.
        for c in moves:
            if has_four(mine | bit(heights[c], c)):
                return WIN - ply
        if depth == 0:
            return evaluate(mine, theirs)
        best = -WIN
        for c in moves:
            b = bit(heights[c], c)
            heights[c] += 1
            score = -self.negamax(theirs, mine | b, heights, depth - 1, -beta, -alpha, ply + 1)
            heights[c] -= 1
            if score > best:
                best = score
            if best > alpha:
                alpha = best
            if alpha >= beta:
                break
        return best


def choose_move(board, budget=0.4, max_depth=42):
    """The computer's column for the player to move on `board`.

    Searches one ply deeper at a time until the time budget runs out and
    keeps the answer of the deepest search that finished."""
    moves = board.legal_moves()
    if not moves:
        raise ValueError("no legal move: the game is over")
    mine, theirs = board.discs[board.turn], board.discs[board.turn ^ 1]
    heights = list(board.heights)
    for c in moves:
        if has_four(mine | bit(heights[c], c)):
            return c
    search = Search(budget)
    order = [c for c in ORDER if c in moves]
    best = order[0]
    empty = ROWS * COLS - sum(heights)
    try:
        for depth in range(1, min(max_depth, empty) + 1):
            alpha, beta = -WIN - 1, WIN + 1
            scores = {}
            for c in order:
                b = bit(heights[c], c)
                heights[c] += 1
                scores[c] = -search.negamax(theirs, mine | b, heights, depth - 1, -beta, -alpha, 1)
                heights[c] -= 1
                alpha = max(alpha, scores[c])
            order.sort(key=lambda c: -scores[c])  # stable: ties keep the centre-first order
            best = order[0]
            if abs(scores[best]) >= WIN - 42:
                break  # the outcome is decided either way
    except _OutOfTime:
        pass
    return best

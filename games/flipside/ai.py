"""The computer player of Flipside: negamax with alpha-beta pruning and
iterative deepening under a time budget.  The evaluation weighs corners,
the squares next to empty corners, edges, mobility and, near the end,
the disc count; once the search reaches the last empty square its
answer is exact."""

import time

from board import ALL, bits, flips, moves_mask

CORNERS = (0, 7, 56, 63)
CORNER_MASK = sum(1 << c for c in CORNERS)
# For each corner: its diagonal neighbour (X-square) and its edge neighbours (C-squares).
X_SQUARES = {0: 9, 7: 14, 56: 49, 63: 54}
C_SQUARES = {0: (1, 8), 7: (6, 15), 56: (48, 57), 63: (55, 62)}
EDGES = sum(1 << s for s in range(64) if s < 8 or s >= 56 or s % 8 in (0, 7)) & ~CORNER_MASK
WIN = 100_000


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


class _OutOfTime(Exception):
    pass


class Search:
    def __init__(self, budget):
        self.deadline = time.monotonic() + budget
        self.nodes = 0

    def negamax(self, own, opp, depth, alpha, beta, passed=False):
        self.nodes += 1
        if self.nodes & 255 == 0 and time.monotonic() > self.deadline:
            raise _OutOfTime
        moves = moves_mask(own, opp)
        if not moves:
            if passed:  # neither side can move: the game is over
                diff = own.bit_count() - opp.bit_count()
                return WIN + diff if diff > 0 else -WIN + diff if diff < 0 else 0
            return -self.negamax(opp, own, depth, -beta, -alpha, True)
        if depth <= 0:
            return evaluate(own, opp)
        best = -WIN - 64
        # Corners first: they are the moves most likely to cut the search short.
        ordered = [m for m in bits(moves & CORNER_MASK)] + [m for m in bits(moves & ~CORNER_MASK)]
        for m in ordered:
            turned = flips(own, opp, m)
            score = -self.negamax(opp & ~turned, own | m | turned, depth - 1, -beta, -alpha)
            if score > best:
                best = score
                if score > alpha:
                    alpha = score
                    if alpha >= beta:
                        break
        return best


def choose_move(board, budget=0.4, max_depth=60):
    """The computer's (row, col) for the player to move on `board`, or None if it must pass."""
    own, opp = board.discs[board.turn], board.discs[board.turn ^ 1]
    moves = list(bits(moves_mask(own, opp)))
    if not moves:
        return None
    if len(moves) == 1:
        return divmod(moves[0].bit_length() - 1, 8)
    search = Search(budget)
    empties = 64 - (own | opp).bit_count()
    order = sorted(moves, key=lambda m: -(m & CORNER_MASK != 0))
    best = order[0]
    try:
        for depth in range(1, max_depth + 1):
            exact = depth >= empties  # deep enough to see every game to its end
            alpha, beta = -WIN - 65, WIN + 65
            scores = {}
            for m in order:
                turned = flips(own, opp, m)
                scores[m] = -search.negamax(opp & ~turned, own | m | turned, depth - 1, -beta, -alpha)
                alpha = max(alpha, scores[m])
            order.sort(key=lambda m: -scores[m])
            best = order[0]
            if exact:
                break
    except _OutOfTime:
        pass
    return divmod(best.bit_length() - 1, 8)

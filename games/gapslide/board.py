# SPDX-License-Identifier: MIT
"""Rules of Gap Slide, free of any user-interface code.

Tiles numbered 1 .. rows*cols-1 lie in a frame with one gap.  A tile in
the same row or column as the gap can be pushed towards it, taking the
tiles in between along.  The puzzle is solved when the tiles read in
order with the gap in the bottom-right corner.
"""

import random
from collections import deque
from typing import NamedTuple

GAP = 0


class Board:
    def __init__(self, rows=4, cols=4, tiles=None):
        if rows < 2 or cols < 2:
            raise ValueError("the frame needs at least two rows and two columns")
        self.rows, self.cols = rows, cols
        count = rows * cols
        if tiles is None:
            tiles = solved_tiles(rows, cols)
        tiles = list(tiles)
        if sorted(tiles) != list(range(count)):
            raise ValueError(f"tiles must hold each of 0 .. {count - 1} once")
        self.tiles = tiles
        self.moves = 0
        self.history = []  # (gap before, tiles moved) of each slide

    def at(self, row, col):
        return self.tiles[row * self.cols + col]

    def gap(self):
        return divmod(self.tiles.index(GAP), self.cols)

    def solved(self):
        return self.tiles == solved_tiles(self.rows, self.cols)

    def can_slide(self, row, col):
        gr, gc = self.gap()
        return (row, col) != (gr, gc) and (row == gr or col == gc) and \
            0 <= row < self.rows and 0 <= col < self.cols

    def slide(self, row, col):
        """Push the tile at (row, col) and those between it and the gap one step
        towards the gap.  Returns the number of tiles moved (0 if none could)."""
        if not self.can_slide(row, col):
            return 0
        gap = self.gap()
        moved = self._push(row, col)
        self.moves += moved
        self.history.append((gap, moved))
        return moved

    def undo(self):
        """Take back the last slide; returns the number of tiles moved back (0 if none)."""
        if not self.history:
            return 0
        (row, col), moved = self.history.pop()
        # The tiles that went into the gap come back by pushing from where the gap was.
        self._push(row, col)
        self.moves -= moved
        return moved

    def _push(self, row, col):
        gr, gc = self.gap()
        dr = (row > gr) - (row < gr)
        dc = (col > gc) - (col < gc)
        moved = 0
        while (gr, gc) != (row, col):
            nr, nc = gr + dr, gc + dc
            self.tiles[gr * self.cols + gc] = self.tiles[nr * self.cols + nc]
            self.tiles[nr * self.cols + nc] = GAP
            gr, gc = nr, nc
            moved += 1
        return moved

    def tile_into_gap(self, dr, dc):
        """The cell of the tile that would move one step in direction (dr, dc) into the gap,
        or None at the edge of the frame."""
        gr, gc = self.gap()
        row, col = gr - dr, gc - dc
        if 0 <= row < self.rows and 0 <= col < self.cols:
            return row, col
        return None

    def in_place(self, row, col):
        return self.at(row, col) == row * self.cols + col + 1

    def neighbours_of_gap(self):
        gr, gc = self.gap()
        return [(gr + dr, gc + dc) for dr, dc in ((-1, 0), (1, 0), (0, -1), (0, 1))
                if 0 <= gr + dr < self.rows and 0 <= gc + dc < self.cols]


def solved_tiles(rows, cols):
    return list(range(1, rows * cols)) + [GAP]


def is_solvable(tiles, rows, cols):
    """Whether sliding can bring this arrangement to the solved one.

    Every slide of one tile is a transposition with the gap and moves the
    gap one step, so the parity of the permutation (gap counted as the
    highest tile) always equals the parity of the gap's distance from its
    home corner.  Arrangements that keep that balance are exactly the
    reachable ones.
    """
    count = rows * cols
    values = [t if t != GAP else count for t in tiles]
    inversions = sum(1 for i in range(count) for j in range(i + 1, count) if values[i] > values[j])
    gr, gc = divmod(list(tiles).index(GAP), cols)
    distance = (rows - 1 - gr) + (cols - 1 - gc)
    return inversions % 2 == distance % 2


def shuffled(rows=4, cols=4, rng=None, steps=None):
    """A solvable, unsolved board made by walking the gap `steps` times at random from the
    solved one, never straight back (by default enough steps to mix it thoroughly)."""
    rng = rng or random.Random()
    steps = steps or 40 * rows * cols
    board = Board(rows, cols)
    while True:
        previous = None
        for _ in range(steps):
            choices = [cell for cell in board.neighbours_of_gap() if cell != previous]
            previous = board.gap()
            board.slide(*rng.choice(choices))
        if not board.solved():
            board.moves = 0
            board.history = []
            return board


class OutOfBudget(Exception):
    """The solver gave up: the position needs more search than it was allowed."""


class Cancelled(Exception):
    """The search was called off before it finished."""


def solve(tiles, rows, cols, budget=200_000, cancelled=None):
    """A shortest list of single-tile slides that puts the tiles in order: the cells,
    (row, col), of the tile to push into the gap, one per step.

    IDA* with the Manhattan distance of the tiles from their homes as the estimate
    (it never overestimates, so the first solution found is a shortest one).  Raises
    OutOfBudget after `budget` expanded positions, Cancelled once `cancelled` (asked now
    and then) returns true, and ValueError for an arrangement that sliding cannot put in
    order.
    """
    tiles = list(tiles)
    if sorted(tiles) != list(range(rows * cols)):
        raise ValueError(f"tiles must hold each of 0 .. {rows * cols - 1} once")
    if not is_solvable(tiles, rows, cols):
        raise ValueError("this arrangement cannot be put in order")
    count = rows * cols
    # distance[t][i]: steps tile t at index i is away from its home index t - 1
    distance = [[0] * count] + [[abs(i // cols - (t - 1) // cols) + abs(i % cols - (t - 1) % cols)
                                 for i in range(count)] for t in range(1, count)]
    around = [[(i // cols + dr) * cols + i % cols + dc for dr, dc in ((-1, 0), (1, 0), (0, -1), (0, 1))
               if 0 <= i // cols + dr < rows and 0 <= i % cols + dc < cols] for i in range(count)]
    path = []
    expanded = 0
    found = object()

    def search(gap, cost, bound, estimate, previous):
        nonlocal expanded
        total = cost + estimate
        if total > bound:
            return total
        if estimate == 0:
            return found
        expanded += 1
        if expanded > budget:
            raise OutOfBudget(f"no solution within {budget} positions")
        if cancelled is not None and expanded % 1024 == 0 and cancelled():
            raise Cancelled
        least = None
        for i in around[gap]:
            if i == previous:
                continue
            tile = tiles[i]
            after = estimate - distance[tile][i] + distance[tile][gap]
            tiles[gap], tiles[i] = tile, GAP
            path.append(i)
            result = search(i, cost + 1, bound, after, gap)
            if result is found:
                return found
            path.pop()
            tiles[i], tiles[gap] = tile, GAP
            if least is None or result < least:
                least = result
        return least

    gap = tiles.index(GAP)
    estimate = sum(distance[t][i] for i, t in enumerate(tiles))
    bound = estimate
    while True:
        result = search(gap, 0, bound, estimate, None)
        if result is found:
            return [divmod(i, cols) for i in path]
        bound = result


class Plan(NamedTuple):
    moves: list     # (row, col) of the tile to push into the gap, one per step
    optimal: bool   # whether no shorter list of slides exists


def plan(tiles, rows, cols, budget=200_000, cancelled=None):
    """Slides that put the tiles in order, always: a shortest list when the optimal search
    finishes within `budget` positions, otherwise a longer one built by putting the top row
    or left column in place, one at a time, until a 2x2 frame is left.  Raises ValueError
    for an arrangement that sliding cannot put in order."""
    try:
        return Plan(solve(tiles, rows, cols, budget, cancelled), True)
    except OutOfBudget:
        return Plan(_reduce(list(tiles), rows, cols, cancelled), False)


def _reduce(tiles, rows, cols, cancelled=None):
    moves = []
    locked = set()
    top, left = 0, 0
    while rows - top > 2 or cols - left > 2:
        if cancelled is not None and cancelled():
            raise Cancelled
        if rows - top >= cols - left:
            line = [(top, c) for c in range(left, cols)]
            top += 1
        else:
            line = [(r, left) for r in range(top, rows)]
            left += 1
        # The last two of a line cannot be put in one by one without lifting the first
        # out again, so they travel together.
        for group in [[cell] for cell in line[:-2]] + [line[-2:]]:
            homes = {cell[0] * cols + cell[1] + 1: cell[0] * cols + cell[1] for cell in group}
            for step in _place(tiles, rows, cols, locked, homes):
                moves.append(divmod(step, cols))
            locked.update(homes.values())
    # What is left is a 2x2 frame in the bottom right corner: it turns until it reads right.
    while tiles != solved_tiles(rows, cols):
        gap = tiles.index(GAP)
        r, c = divmod(gap, cols)
        # Round the 2x2 frame clockwise: right, down, left, up.
        nxt = {(0, 0): (0, 1), (0, 1): (1, 1), (1, 1): (1, 0), (1, 0): (0, 0)}[(r - top, c - left)]
        i = (nxt[0] + top) * cols + nxt[1] + left
        tiles[gap], tiles[i] = tiles[i], GAP
        moves.append(divmod(i, cols))
        if len(moves) > 4 * rows * cols * rows * cols:
            raise AssertionError("the 2x2 frame did not come right")  # parity rules this out
    return moves


def _place(tiles, rows, cols, locked, homes):
    """Gap moves, as indices of the tile pushed, that bring each tile of `homes` (tile ->
    index) to its index without touching the `locked` indices.  Breadth-first over the gap
    and the tiles being placed: the other tiles do not matter to where the gap can go.
    Applies the moves to `tiles`."""
    wanted = tuple(homes)
    goal = tuple(homes[t] for t in wanted)
    start = (tiles.index(GAP),) + tuple(tiles.index(t) for t in wanted)
    came = {start: None}
    queue = deque([start])
    while queue:
        state = queue.popleft()
        if state[1:] == goal:
            break
        gap = state[0]
        r, c = divmod(gap, cols)
        for dr, dc in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            if 0 <= r + dr < rows and 0 <= c + dc < cols:
                i = (r + dr) * cols + c + dc
                if i in locked:
                    continue
                nxt = (i,) + tuple(gap if p == i else p for p in state[1:])
                if nxt not in came:
                    came[nxt] = state
                    queue.append(nxt)
    else:
        raise AssertionError(f"tiles {wanted} cannot reach their places")  # parity rules this out
    path = []
    while came[state] is not None:
        path.append(state[0])
        state = came[state]
    path.reverse()
    for i in path:
        gap = tiles.index(GAP)
        tiles[gap], tiles[i] = tiles[i], GAP
    return path

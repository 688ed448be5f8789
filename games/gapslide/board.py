"""Rules of Gap Slide, free of any user-interface code.

Tiles numbered 1 .. rows*cols-1 lie in a frame with one gap.  A tile in
the same row or column as the gap can be pushed towards it, taking the
tiles in between along.  The puzzle is solved when the tiles read in
order with the gap in the bottom-right corner.
"""

import random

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
        self.moves += moved
        return moved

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
    """A solvable, unsolved board made by walking the gap at random from the solved one."""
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
            return board

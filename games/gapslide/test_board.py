import itertools
import random
import unittest
from collections import deque

from board import GAP, Board, is_solvable, shuffled, solved_tiles


def reachable(rows, cols):
    """All arrangements reachable from the solved one, by breadth-first search."""
    start = tuple(solved_tiles(rows, cols))
    seen = {start}
    queue = deque([start])
    while queue:
        tiles = queue.popleft()
        for cell in Board(rows, cols, tiles).neighbours_of_gap():
            board = Board(rows, cols, tiles)
            board.slide(*cell)
            nxt = tuple(board.tiles)
            if nxt not in seen:
                seen.add(nxt)
                queue.append(nxt)
    return seen


class SlideTest(unittest.TestCase):
    def test_slides(self):
        # Solved 4x4 board, gap at (3, 3).
        cases = [
            ("neighbour left", (3, 2), 1, {(3, 3): 15, (3, 2): GAP}),
            ("neighbour above", (2, 3), 1, {(3, 3): 12, (2, 3): GAP}),
            ("whole row", (3, 0), 3, {(3, 1): 13, (3, 2): 14, (3, 3): 15, (3, 0): GAP}),
            ("whole column", (0, 3), 3, {(1, 3): 4, (2, 3): 8, (3, 3): 12, (0, 3): GAP}),
        ]
        for label, cell, moved, expect in cases:
            with self.subTest(label):
                board = Board()
                self.assertEqual(board.slide(*cell), moved)
                self.assertEqual(board.moves, moved)
                for (r, c), tile in expect.items():
                    self.assertEqual(board.at(r, c), tile, (r, c))

    def test_illegal_slides_change_nothing(self):
        for label, cell in [("diagonal", (2, 2)), ("the gap", (3, 3)),
                            ("elsewhere", (0, 0)), ("outside", (3, 4))]:
            with self.subTest(label):
                board = Board()
                self.assertEqual(board.slide(*cell), 0)
                self.assertEqual(board.tiles, solved_tiles(4, 4))
                self.assertEqual(board.moves, 0)

    def test_bad_tiles_rejected(self):
        for tiles in ([1, 2, 3, 3], [1, 2, 3], [0, 1, 2, 4]):
            with self.subTest(tiles=tiles), self.assertRaises(ValueError):
                Board(2, 2, tiles)

    def test_solved(self):
        self.assertTrue(Board().solved())
        board = Board()
        board.slide(3, 2)
        self.assertFalse(board.solved())
        board.slide(3, 3)
        self.assertTrue(board.solved())


class SolvabilityTest(unittest.TestCase):
    def test_parity_rule_matches_exhaustive_search(self):
        for rows, cols in ((2, 2), (2, 3), (3, 2)):
            with self.subTest(rows=rows, cols=cols):
                good = reachable(rows, cols)
                everything = list(itertools.permutations(range(rows * cols)))
                self.assertEqual(len(good) * 2, len(everything))
                for tiles in everything:
                    self.assertEqual(is_solvable(tiles, rows, cols), tiles in good, tiles)

    def test_swapping_two_tiles_makes_15_unsolvable(self):
        tiles = solved_tiles(4, 4)
        self.assertTrue(is_solvable(tiles, 4, 4))
        tiles[13], tiles[14] = tiles[14], tiles[13]
        self.assertFalse(is_solvable(tiles, 4, 4))

    def test_shuffled_boards_are_solvable_and_unsolved(self):
        rng = random.Random(5)
        for rows, cols in ((4, 4), (3, 3), (2, 2), (3, 5)):
            for _ in range(10):
                with self.subTest(rows=rows, cols=cols):
                    board = shuffled(rows, cols, rng)
                    self.assertFalse(board.solved())
                    self.assertEqual(board.moves, 0)
                    self.assertTrue(is_solvable(board.tiles, rows, cols))

    def test_shuffle_mixes_well(self):
        # A long random walk should leave few tiles at home on a 4x4 board.
        rng = random.Random(9)
        home = solved_tiles(4, 4)
        at_home = [sum(a == b for a, b in zip(shuffled(rng=rng).tiles, home)) for _ in range(20)]
        self.assertLess(sum(at_home) / len(at_home), 4)


if __name__ == "__main__":
    unittest.main()

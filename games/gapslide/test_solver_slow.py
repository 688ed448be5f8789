# SPDX-License-Identifier: MIT
"""The solver and the planner over series of shuffles: seconds of search, so kept out of the
quick test loop (`make check`); `make test` runs them."""
import random
import unittest

import test_board
from board import plan, shuffled, solve
from test_board import shortest


class SolverSeriesTest(unittest.TestCase):
    play = test_board.SolverTest.play

    def test_solutions_are_shortest(self):
        rng = random.Random(21)
        for rows, cols, steps in ((2, 3, None), (3, 3, 14), (3, 3, 20), (2, 4, None)):
            for _ in range(4):
                with self.subTest(rows=rows, cols=cols, steps=steps):
                    tiles = shuffled(rows, cols, rng, steps).tiles
                    path = solve(tiles, rows, cols)
                    self.assertTrue(self.play(tiles, rows, cols, path).solved())
                    self.assertEqual(len(path), shortest(tiles, rows, cols))

    def test_every_full_shuffle_gets_a_plan(self):
        # The sizes the game offers, and frames longer one way than the other.
        for rows, cols, seeds in ((3, 3, 4), (4, 4, 12), (5, 5, 12), (3, 5, 4), (5, 3, 4), (2, 5, 4)):
            for seed in range(seeds):
                with self.subTest(rows=rows, cols=cols, seed=seed):
                    tiles = shuffled(rows, cols, random.Random(seed)).tiles
                    result = plan(tiles, rows, cols, budget=20_000)
                    self.assertTrue(self.play(tiles, rows, cols, result.moves).solved())


if __name__ == "__main__":
    unittest.main()

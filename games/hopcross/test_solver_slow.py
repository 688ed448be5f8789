# SPDX-License-Identifier: MIT
"""The solver on series of positions reached in play: seconds of search, so kept out of the
quick test loop (`make check`); `make test` runs them."""
import unittest

from board import SYMMETRIES, solve
from test_board import played, replay


class SolverSeriesTest(unittest.TestCase):
    def test_lines_from_positions_reached_in_play_leave_one_peg(self):
        for seed, jumps in ((1, 3), (2, 3), (3, 5), (4, 8), (5, 12), (6, 18)):
            with self.subTest(seed=seed, jumps=jumps):
                pegs = played(seed, jumps)
                line = solve(pegs, budget=200_000)
                self.assertTrue(replay(pegs, line).won())

    def test_symmetric_positions_share_an_answer(self):
        pegs = played(7, 4)
        for turn in SYMMETRIES:
            turned = {turn(*cell) for cell in pegs}
            with self.subTest(turn=turn(1, 2)):
                self.assertTrue(replay(turned, solve(turned, budget=200_000)).won())


if __name__ == "__main__":
    unittest.main()

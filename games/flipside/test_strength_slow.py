# SPDX-License-Identifier: MIT
"""The levels' strength, over series of whole games: seconds of play, so kept out of the
quick test loop (`make check`); `make test` runs them."""
import unittest
from unittest import mock

import test_board
from board import DARK, LIGHT
from test_board import CASUAL, EASY, HARD, MEDIUM, greedy_move, play_out

CORNERS = {(0, 0), (0, 7), (7, 0), (7, 7)}


def corners_first(board, rng):
    """A beginner's move: a corner when one is free, else one that turns the most discs."""
    corners = sorted(set(board.legal_moves()) & CORNERS)
    return rng.choice(corners) if corners else greedy_move(board, rng)


class StrengthTest(unittest.TestCase):
    def test_each_level_clearly_beats_the_one_below(self):
        cases = [
            # stronger, weaker, seeds of the openings (each played with both colours)
            (CASUAL, EASY, range(8)),
            (MEDIUM, CASUAL, range(8)),
            (HARD, MEDIUM, range(1)),
        ]
        for strong, weak, seeds in cases:
            with self.subTest(f"{strong.name} against {weak.name}"):
                wins = losses = 0
                for seed in seeds:
                    for strong_side in (DARK, LIGHT):
                        players = (strong, weak) if strong_side == DARK else (weak, strong)
                        winner = play_out(*players, seed)
                        wins += winner == strong_side
                        losses += winner == strong_side ^ 1
                self.assertGreater(wins, 2 * losses)
                self.assertGreater(wins, len(seeds))  # more than half of the games

    def test_beginners_beat_easy_more_often_than_not_and_casual_less(self):
        cases = [
            # the beginner's way, level, the least and the most of the 40 games it may win
            ("corners first", corners_first, EASY, 21, 40),
            ("turns the most", greedy_move, EASY, 21, 40),
            ("corners first", corners_first, CASUAL, 1, 15),
        ]
        for label, beginner_move, level, least, most in cases:
            with self.subTest(label, level=level.name), mock_beginner(beginner_move):
                beginner = 0
                for seed in range(20):
                    for level_side in (DARK, LIGHT):
                        players = (level, None) if level_side == DARK else (None, level)
                        beginner += play_out(*players, seed) == level_side ^ 1
                self.assertGreaterEqual(beginner, least)
                self.assertLessEqual(beginner, most)


def mock_beginner(move):
    """play_out's simple player (None) plays `move` for the time being."""
    return mock.patch.object(test_board, "greedy_move", move)


if __name__ == "__main__":
    unittest.main()

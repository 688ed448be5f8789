# SPDX-License-Identifier: MIT
"""The levels' strength, over series of whole games: seconds of play, so kept out of the
quick test loop (`make check`); `make test` runs them."""
import random
import unittest

import ai
from board import Board
from test_board import CASUAL, EASY, HARD, MEDIUM, play, play_out


class StrengthTest(unittest.TestCase):
    def test_each_level_clearly_beats_the_one_below(self):
        cases = [
            # stronger, weaker, seeds of the openings (each played from both sides)
            (CASUAL, EASY, range(8)),
            (MEDIUM, CASUAL, range(8)),
            (HARD, MEDIUM, range(1)),
        ]
        for strong, weak, seeds in cases:
            with self.subTest(f"{strong.name} against {weak.name}"):
                wins = losses = 0
                for seed in seeds:
                    for strong_side in (0, 1):
                        players = (strong, weak) if strong_side == 0 else (weak, strong)
                        winner = play_out(*players, seed)
                        wins += winner == strong_side
                        losses += winner == strong_side ^ 1
                self.assertGreater(wins, 2 * losses)
                self.assertGreater(wins, len(seeds))  # more than half of the games

    def test_a_beginner_beats_easy_more_often_than_not_and_casual_less(self):
        # The beginner wins at once when it can, blocks when it must, else plays at random.
        cases = [
            # level, the least and the most of the 40 games the beginner may win
            (EASY, 21, 40),
            (CASUAL, 1, 15),
        ]
        for level, least, most in cases:
            with self.subTest(level.name):
                beginner = 0
                for seed in range(20):
                    for level_side in (0, 1):
                        players = (level, None) if level_side == 0 else (None, level)
                        beginner += play_out(*players, seed) == level_side ^ 1
                self.assertGreaterEqual(beginner, least)
                self.assertLessEqual(beginner, most)

    def test_only_easy_sometimes_misses_a_win_or_a_block(self):
        cases = [
            # label, moves so far, the column that wins or blocks
            ("win", "061626", 3),   # the first player to move, three in the bottom row
            ("block", "06162", 3),  # the second player to move, the first threatens the bottom row
        ]
        for label, moves, column in cases:
            for level, misses in ((EASY, True), (CASUAL, True), (MEDIUM, False), (HARD, False)):
                with self.subTest(label, level=level.name):
                    rng = random.Random(3)
                    chosen = {ai.choose_move(play(moves), level, rng) for _ in range(20)}
                    self.assertIn(column, chosen)
                    self.assertEqual(chosen != {column}, misses)


    def test_medium_beats_a_player_who_ignores_threats(self):
        # The computer plays second against someone who always drops into the leftmost open
        # column.  Easy, which overlooks things on purpose, may lose to it.
        for level in (MEDIUM, HARD):
            with self.subTest(level.name):
                board = Board()
                rng = random.Random(0)
                while not board.over():
                    if board.turn == 0:
                        board.drop(board.legal_moves()[0])
                    else:
                        board.drop(ai.choose_move(board, level, rng))
                self.assertEqual(board.winner, 1)

if __name__ == "__main__":
    unittest.main()

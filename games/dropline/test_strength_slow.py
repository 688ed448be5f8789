# SPDX-License-Identifier: MIT
"""The levels' strength, over series of whole games: seconds of play, so kept out of the
quick test loop (`make check`); `make test` runs them."""
import random
import unittest

import ai
from board import Board
from test_board import EASY, HARD, MEDIUM, play, play_out


class StrengthTest(unittest.TestCase):
    def test_stronger_levels_win(self):
        cases = [
            # stronger, weaker, seeds of the openings (each played from both sides)
            (MEDIUM, EASY, range(4)),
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
                self.assertGreater(wins, losses)

    def test_easy_is_an_even_match_for_a_simple_player(self):
        # The simple player wins at once when it can, blocks when it must, else plays at random.
        wins = losses = 0
        for seed in range(10):
            for easy_side in (0, 1):
                players = (EASY, None) if easy_side == 0 else (None, EASY)
                winner = play_out(*players, seed)
                wins += winner == easy_side
                losses += winner == easy_side ^ 1
        self.assertGreaterEqual(losses, 5)
        self.assertGreaterEqual(wins, 5)

    def test_only_easy_sometimes_misses_a_win_or_a_block(self):
        cases = [
            # label, moves so far, the column that wins or blocks
            ("win", "061626", 3),   # the first player to move, three in the bottom row
            ("block", "06162", 3),  # the second player to move, the first threatens the bottom row
        ]
        for label, moves, column in cases:
            for level, misses in ((EASY, True), (MEDIUM, False), (HARD, False)):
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

# SPDX-License-Identifier: MIT
"""The levels' strength, over series of whole games: seconds of play, so kept out of the
quick test loop (`make check`); `make test` runs them."""
import unittest

from board import DARK, LIGHT
from test_board import EASY, HARD, MEDIUM, play_out


class StrengthTest(unittest.TestCase):
    def test_stronger_levels_win(self):
        cases = [
            # stronger, weaker, seeds of the openings (each played with both colours)
            (MEDIUM, EASY, range(4)),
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
                self.assertGreater(wins, losses)

    def test_easy_is_an_even_match_for_a_player_who_turns_the_most(self):
        wins = losses = 0
        for seed in range(10):
            for easy_side in (DARK, LIGHT):
                players = (EASY, None) if easy_side == DARK else (None, EASY)
                winner = play_out(*players, seed)
                wins += winner == easy_side
                losses += winner == easy_side ^ 1
        self.assertGreaterEqual(losses, 5)
        self.assertGreaterEqual(wins, 5)


if __name__ == "__main__":
    unittest.main()

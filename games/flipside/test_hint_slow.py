# SPDX-License-Identifier: MIT
"""The hint with few empty squares left: the best move by the final count.  Each position is
played out in full, some seconds in all, so kept out of the quick test loop."""
import random
import unittest

import ai
from board import Board, bits, flips, moves_mask


def plain_value(own, opp, passed=False):
    """Final disc difference for the side owning `own`, both sides at their best: every line
    of play looked at, nothing cut."""
    moves = moves_mask(own, opp)
    if not moves:
        return own.bit_count() - opp.bit_count() if passed else -plain_value(opp, own, True)
    values = []
    for m in bits(moves):
        turned = flips(own, opp, m)
        values.append(-plain_value(opp & ~turned, own | m | turned))
    return max(values)


def position(seed, empties):
    """A position reached by random play with `empties` squares left, its player able to move."""
    rng = random.Random(seed)
    while True:
        board = Board()
        while 64 - (board.discs[0] | board.discs[1]).bit_count() > empties and not board.over():
            if board.must_pass():
                board.pass_turn()
            else:
                board.play(*rng.choice(board.legal_moves()))
        if not board.over() and board.legal_moves():
            return board


def values_after(board, value):
    own, opp = board.discs[board.turn], board.discs[board.turn ^ 1]
    found = {}
    for m in bits(moves_mask(own, opp)):
        turned = flips(own, opp, m)
        found[divmod(m.bit_length() - 1, 8)] = -value(opp & ~turned, own | m | turned)
    return found


class ExactHintTest(unittest.TestCase):
    def test_the_solver_agrees_with_every_line_of_play(self):
        for seed in range(100, 106):
            with self.subTest(seed=seed):
                board = position(seed, 8)
                plain = values_after(board, plain_value)
                solved = ai.solve(board)
                best = max(plain.values())
                self.assertEqual(max(solved.values()), best)
                self.assertEqual({m for m, v in solved.items() if v == best},
                                 {m for m, v in plain.items() if v == best})

    def test_the_hint_is_a_best_move_with_ten_empty_squares(self):
        # Positions where the strongest level's choice gives discs away.
        for seed in (0, 1, 3, 6, 13, 19, 30, 36):
            with self.subTest(seed=seed):
                board = position(seed, ai.HINT_EXACT)
                values = ai.solve(board)
                hint = ai.hint(board, random.Random(seed))
                self.assertEqual(values[hint], max(values.values()))

    def test_with_more_empty_squares_the_hint_is_the_strongest_levels_move(self):
        board = position(4, ai.HINT_EXACT + 1)
        self.assertEqual(ai.hint(board, random.Random(1)), ai.choose_move(board, ai.LEVELS[-1], random.Random(1)))


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: MIT
import random
import unittest

import ai
from board import COLS, ROWS, Board, bit, has_four

# A whole game that fills the frame without anyone lining up four.
DRAWN_GAME = "436014551150160155104632660465204242223333"


def play(columns):
    board = Board()
    for col in columns:
        board.drop(int(col))
    return board


class DropTest(unittest.TestCase):
    def test_discs_stack_and_players_alternate(self):
        board = Board()
        self.assertEqual(board.drop(3), 0)
        self.assertEqual(board.drop(3), 1)
        self.assertEqual(board.drop(4), 0)
        self.assertEqual((board.at(0, 3), board.at(1, 3), board.at(0, 4)), (0, 1, 0))
        self.assertIsNone(board.at(2, 3))
        self.assertEqual(board.turn, 1)

    def test_full_column_and_outside_are_illegal(self):
        board = play("0" * ROWS)
        self.assertNotIn(0, board.legal_moves())
        for col in (0, -1, COLS):
            with self.subTest(col=col), self.assertRaises(ValueError):
                board.drop(col)

    def test_no_moves_after_a_win(self):
        board = play("0101010")
        self.assertEqual(board.winner, 0)
        self.assertEqual(board.legal_moves(), [])
        with self.assertRaises(ValueError):
            board.drop(3)


class OutcomeTest(unittest.TestCase):
    def test_wins(self):
        cases = [
            # label, moves, winner, the four cells (row, col)
            ("vertical", "0101010", 0, {(0, 0), (1, 0), (2, 0), (3, 0)}),
            ("horizontal", "0011223", 0, {(0, 0), (0, 1), (0, 2), (0, 3)}),
            ("rising diagonal", "01122323363", 0, {(0, 0), (1, 1), (2, 2), (3, 3)}),
            ("falling diagonal", "65544343303", 0, {(0, 6), (1, 5), (2, 4), (3, 3)}),
            ("second player", "60101010", 1, {(0, 0), (1, 0), (2, 0), (3, 0)}),
        ]
        for label, moves, winner, cells in cases:
            with self.subTest(label):
                board = play(moves)
                self.assertEqual(board.winner, winner)
                self.assertEqual(set(board.winning_line()), cells)
                self.assertFalse(board.is_draw())

    def test_no_false_wins(self):
        cases = [
            ("three in a row", "001122"),
            # Three at the top of column 0 and one at the bottom of column 1 are
            # consecutive bits only if columns were packed without a spare bit.
            ("across a column edge", "10606005050"),
            ("broken row", "00112244"),
        ]
        for label, moves in cases:
            with self.subTest(label):
                self.assertIsNone(play(moves).winner)

    def test_draw_when_full_without_four(self):
        board = play(DRAWN_GAME)
        self.assertTrue(board.is_full())
        self.assertTrue(board.is_draw())
        self.assertTrue(board.over())
        self.assertIsNone(board.winner)
        self.assertEqual(board.legal_moves(), [])

    def test_undo_takes_back_moves_and_wins(self):
        cases = [
            # label, moves, moves taken back
            ("one disc", "3", 1),
            ("a whole column", "000000", 6),
            ("a winning disc", "0101010", 1),
            ("a full frame", DRAWN_GAME, 3),
        ]
        for label, moves, back in cases:
            with self.subTest(label):
                board = play(moves)
                for expected in reversed(moves[-back:]):
                    self.assertEqual(board.undo(), int(expected))
                before = play(moves[:-back])
                self.assertEqual((board.discs, board.heights, board.turn, board.history, board.winner),
                                 (before.discs, before.heights, before.turn, before.history, before.winner))
        with self.assertRaises(ValueError):
            Board().undo()

    def test_copy_is_independent(self):
        board = play("33")
        other = board.copy()
        other.drop(4)
        self.assertEqual(board.history, [3, 3])
        self.assertIsNone(board.at(0, 4))


EASY, CASUAL, MEDIUM, HARD = ai.LEVELS


def simple_move(board, rng):
    """A simple player's column: a win at once, else a block, else any."""
    moves = board.legal_moves()
    for side in (board.turn, board.turn ^ 1):
        for c in moves:
            if has_four(board.discs[side] | bit(board.heights[c], c)):
                return c
    return rng.choice(moves)


def play_out(first, second, seed, opening=2):
    """Winner of a game between two levels (None: the simple player) after a seeded
    random opening."""
    rng = random.Random(seed)
    board = Board()
    for _ in range(opening):
        board.drop(rng.choice(board.legal_moves()))
    while not board.over():
        level = (first, second)[board.turn]
        board.drop(simple_move(board, rng) if level is None else ai.choose_move(board, level, rng))
    return board.winner


class ComputerTest(unittest.TestCase):
    def test_tactics(self):
        cases = [
            # label, moves so far, the only good column
            ("takes a win", "010101", 0),
            ("blocks a column", "30303", 3),
            ("blocks a row", "06162", 3),
            ("wins rather than blocks", "0102036", 4),
        ]
        for level in ai.LEVELS:
            for label, moves, expected in cases:
                with self.subTest(level=level.name, case=label):
                    board = play(moves)
                    col = ai.choose_move(board, level, random.Random(0))
                    self.assertEqual(col, expected)

    def test_hard_sees_a_double_threat_coming(self):
        # Red's open two on the bottom row becomes an unstoppable open three
        # unless yellow takes one of its ends now.
        board = play("223")
        for seed in range(3):
            with self.subTest(seed=seed):
                self.assertIn(ai.choose_move(board, HARD, random.Random(seed)), (1, 4))

    def test_levels_keep_to_their_node_budgets(self):
        # Stand-in for a time limit that load cannot break: how long a move
        # takes follows from the nodes it may visit.
        for level in ai.LEVELS:
            for moves in ("", "3", "3322", "33244233", "3333332222"):
                with self.subTest(level=level.name, moves=moves):
                    board = play(moves)
                    choice = ai.analyse(board, level, random.Random(0))
                    self.assertLessEqual(choice.nodes, level.nodes + 1)
                    self.assertLessEqual(choice.depth, level.depth)
                    self.assertIn(choice.move, board.legal_moves())

    def test_a_level_plays_the_same_moves_for_the_same_seed(self):
        board = play("3243")
        for level in ai.LEVELS:
            with self.subTest(level.name):
                first = ai.analyse(board, level, random.Random(5))
                self.assertEqual(ai.analyse(board, level, random.Random(5)), first)

    def test_cancel_stops_the_search(self):
        board = play("33")
        asked = []

        def cancelled():
            asked.append(True)
            return len(asked) >= 2

        with self.assertRaises(ai.Cancelled):
            ai.analyse(board, HARD, cancelled=cancelled)
        self.assertEqual(len(asked), 2)
        # A flag that stays down changes nothing.
        self.assertEqual(ai.analyse(board, HARD, random.Random(2), cancelled=lambda: False),
                         ai.analyse(board, HARD, random.Random(2)))

    def test_evaluation_prefers_open_threes(self):
        three = play("0616263").discs  # player 0: row of three at the bottom, open to the right
        self.assertGreater(ai.evaluate(three[0], three[1]), ai.evaluate(three[1], three[0]))

    def test_evaluation_counts_each_open_line(self):
        # Walks every line of four cell by cell, as a check on the bit-sliced count.
        def reference(mine, theirs):
            score = 3 * ((mine & ai.CENTRE).bit_count() - (theirs & ai.CENTRE).bit_count())
            for col in range(COLS):
                for row in range(ROWS):
                    for dr, dc in ((1, 0), (0, 1), (1, 1), (-1, 1)):
                        cells = [(row + k * dr, col + k * dc) for k in range(4)]
                        if not all(0 <= r < ROWS and 0 <= c < COLS for r, c in cells):
                            continue
                        line = sum(bit(r, c) for r, c in cells)
                        a, b = (mine & line).bit_count(), (theirs & line).bit_count()
                        score += ai.WEIGHTS[a] if a and not b else -ai.WEIGHTS[b] if b and not a else 0
            return score

        rng = random.Random(8)
        for _ in range(20):
            board = Board()
            while not board.over():
                mine, theirs = board.discs[board.turn], board.discs[board.turn ^ 1]
                self.assertEqual(ai.evaluate(mine, theirs), reference(mine, theirs), board.history)
                board.drop(rng.choice(board.legal_moves()))

    def test_refuses_finished_game(self):
        with self.assertRaises(ValueError):
            ai.choose_move(play("0101010"))


if __name__ == "__main__":
    unittest.main()

import time
import unittest

import ai
from board import COLS, ROWS, Board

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

    def test_copy_is_independent(self):
        board = play("33")
        other = board.copy()
        other.drop(4)
        self.assertEqual(board.history, [3, 3])
        self.assertIsNone(board.at(0, 4))


class ComputerTest(unittest.TestCase):
    def test_tactics(self):
        cases = [
            # label, moves so far, the only good column
            ("takes a win", "010101", 0),
            ("blocks a column", "30303", 3),
            ("blocks a row", "06162", 3),
            ("wins rather than blocks", "0102036", 4),
        ]
        for label, moves, expected in cases:
            with self.subTest(label):
                board = play(moves)
                col = ai.choose_move(board, budget=0.3)
                probe = board.copy()
                probe.drop(col)
                if expected is not None:
                    self.assertEqual(col, expected)
                # Whatever it plays, the opponent must not win at once.
                if probe.winner is None:
                    for reply in probe.legal_moves():
                        after = probe.copy()
                        after.drop(reply)
                        self.assertIsNone(after.winner, f"{label}: {col} lets {reply} win")

    def test_answers_in_time(self):
        for moves in ("", "3", "3322", "33244233"):
            with self.subTest(moves=moves):
                board = play(moves)
                start = time.monotonic()
                col = ai.choose_move(board, budget=0.4)
                self.assertLess(time.monotonic() - start, 0.5)
                self.assertIn(col, board.legal_moves())

    def test_beats_a_player_who_ignores_threats(self):
        # The computer plays second against someone who always drops into
        # the leftmost open column; it must win, and quickly.
        board = Board()
        while not board.over():
            if board.turn == 0:
                board.drop(board.legal_moves()[0])
            else:
                board.drop(ai.choose_move(board, budget=0.1))
        self.assertEqual(board.winner, 1)

    def test_evaluation_prefers_open_threes(self):
        three = play("0616263").discs  # player 0: row of three at the bottom, open to the right
        self.assertGreater(ai.evaluate(three[0], three[1]), ai.evaluate(three[1], three[0]))

    def test_refuses_finished_game(self):
        with self.assertRaises(ValueError):
            ai.choose_move(play("0101010"))


if __name__ == "__main__":
    unittest.main()

import random
import time
import unittest

import ai
from board import DARK, LIGHT, Board


def solve_exactly(board):
    """Best final disc difference for the side to move, by plain minimax over the whole tree."""
    if board.over():
        return board.count(board.turn) - board.count(board.turn ^ 1)
    if not board.legal_moves():
        nxt = board.copy()
        nxt.pass_turn()
        return -solve_exactly(nxt)
    best = None
    for move in board.legal_moves():
        nxt = board.copy()
        nxt.play(*move)
        score = -solve_exactly(nxt)
        best = score if best is None else max(best, score)
    return best


class MoveTest(unittest.TestCase):
    def test_opening_moves(self):
        board = Board()
        self.assertEqual((board.count(DARK), board.count(LIGHT)), (2, 2))
        self.assertEqual(sorted(board.legal_moves()), [(2, 3), (3, 2), (4, 5), (5, 4)])
        self.assertEqual(sorted(board.legal_moves(LIGHT)), [(2, 4), (3, 5), (4, 2), (5, 3)])

    def test_flips(self):
        cases = [
            ("one line", ["........", "........", "........", "...OX...", "...XO...",
                          "........", "........", "........"], (3, 2), [(3, 3)]),
            ("several directions", ["........", ".X.X.X..", "..OOO...", ".XO.OX..", "..OOO...",
                                    ".X.X.X..", "........", "........"], (3, 3),
             [(2, 2), (2, 3), (2, 4), (3, 2), (3, 4), (4, 2), (4, 3), (4, 4)]),
            ("long run", ["XOOOOOO.", "........", "........", "........", "........",
                          "........", "........", "........"], (0, 7),
             [(0, 1), (0, 2), (0, 3), (0, 4), (0, 5), (0, 6)]),
            ("only bounded runs", ["........", "........", "..OOX...", "........", "........",
                                   "........", "........", "........"], (2, 1), [(2, 2), (2, 3)]),
        ]
        for label, rows, move, flipped in cases:
            with self.subTest(label):
                board = Board.from_rows(rows, DARK)
                before = board.count(DARK)
                self.assertEqual(sorted(board.play(*move)), flipped)
                for r, c in flipped:
                    self.assertEqual(board.at(r, c), DARK)
                self.assertEqual(board.count(DARK), before + 1 + len(flipped))
                self.assertEqual(board.turn, LIGHT)

    def test_illegal_moves(self):
        cases = [
            ("occupied", (3, 3)),
            ("flips nothing", (0, 0)),
            ("next to a disc but no run", (2, 2)),
            ("outside", (8, 0)),
        ]
        for label, move in cases:
            with self.subTest(label):
                board = Board()
                with self.assertRaises(ValueError):
                    board.play(*move)
                self.assertEqual(board.discs, Board().discs)

    def test_runs_do_not_wrap_around_the_edge(self):
        # Light at the end of row 2 and dark at the start of row 3 are neighbours
        # in bit order only; dark playing at (2, 6) must not flip anything through them.
        board = Board.from_rows(["........", "........", "......OO", "X.......", "........",
                                 "........", "........", "........"], DARK)
        self.assertFalse(board.is_legal(2, 5))
        self.assertEqual(board.legal_moves(), [])


class EndTest(unittest.TestCase):
    def test_pass_when_stuck(self):
        # Dark cannot move, light can: dark must pass.
        board = Board.from_rows(["OX......", "OX......", "........", "........", "........",
                                 "........", "........", "........"], DARK)
        self.assertEqual(board.legal_moves(), [])
        self.assertTrue(board.must_pass())
        self.assertFalse(board.over())
        board.pass_turn()
        self.assertEqual(board.turn, LIGHT)
        self.assertIn((0, 2), board.legal_moves())

    def test_cannot_pass_with_a_move(self):
        with self.assertRaises(ValueError):
            Board().pass_turn()

    def test_outcomes(self):
        empty_rows = ["........"] * 6
        cases = [
            # label, board, winner, draw
            ("dark wipes out light", ["XX......", "........"] + empty_rows, DARK, False),
            ("light has more", ["OO......", "........"] + empty_rows[:5] + [".......X"], LIGHT, False),
            ("equal: draw", ["X......O", "........"] + empty_rows[:5] + ["O......X"], None, True),
        ]
        for label, rows, winner, draw in cases:
            with self.subTest(label):
                board = Board.from_rows(rows)
                self.assertTrue(board.over())
                self.assertEqual(board.winner(), winner)
                self.assertEqual(board.is_draw(), draw)

    def test_not_over_at_start(self):
        board = Board()
        self.assertFalse(board.over())
        self.assertIsNone(board.winner())
        self.assertFalse(board.is_draw())


class ComputerTest(unittest.TestCase):
    def test_takes_a_corner(self):
        board = Board.from_rows(["........", ".O......", "..X.....", "...XO...", "...OX...",
                                 "........", "........", "........"], DARK)
        self.assertIn((0, 0), board.legal_moves())
        self.assertEqual(ai.choose_move(board, budget=5, max_depth=2), (0, 0))

    def test_endgame_is_exact(self):
        rng = random.Random(4)
        for _ in range(3):
            board = Board()
            while (board.discs[0] | board.discs[1]).bit_count() < 57 and not board.over():
                if board.must_pass():
                    board.pass_turn()
                else:
                    board.play(*rng.choice(board.legal_moves()))
            if board.over() or not board.legal_moves():
                continue
            with self.subTest(history=board.history):
                best = solve_exactly(board)
                move = ai.choose_move(board, budget=30)
                after = board.copy()
                after.play(*move)
                self.assertEqual(-solve_exactly(after), best)

    def test_answers_in_time(self):
        board = Board()
        rng = random.Random(1)
        for _ in range(20):
            board.play(*rng.choice(board.legal_moves()))
            if board.must_pass() or board.over():
                break
        start = time.monotonic()
        move = ai.choose_move(board, budget=0.4)
        self.assertLess(time.monotonic() - start, 0.5)
        self.assertIn(move, board.legal_moves())

    def test_beats_a_random_player(self):
        for seed in (1, 2):
            with self.subTest(seed=seed):
                rng = random.Random(seed)
                board = Board()
                while not board.over():
                    if board.must_pass():
                        board.pass_turn()
                    elif board.turn == DARK:
                        board.play(*rng.choice(board.legal_moves()))
                    else:
                        board.play(*ai.choose_move(board, budget=30, max_depth=2))
                self.assertEqual(board.winner(), LIGHT)


if __name__ == "__main__":
    unittest.main()

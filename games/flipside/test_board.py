# SPDX-License-Identifier: MIT
import random
import unittest

import ai
from board import DARK, LIGHT, Board, flips, moves_mask, square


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


def reference_flips(own, opp, row, col):
    """The discs a move at (row, col) turns over, walked square by square."""
    if (own | opp) & square(row, col):
        return 0
    turned = 0
    for dr in (-1, 0, 1):
        for dc in (-1, 0, 1):
            run, r, c = 0, row + dr, col + dc
            while 0 <= r < 8 and 0 <= c < 8 and opp & square(r, c):
                run |= square(r, c)
                r, c = r + dr, c + dc
            if 0 <= r < 8 and 0 <= c < 8 and own & square(r, c):
                turned |= run
    return turned


def random_positions(seed, games):
    """Every position of a few seeded random games, passes included."""
    rng = random.Random(seed)
    for _ in range(games):
        board = Board()
        while not board.over():
            yield board.copy()
            if board.must_pass():
                board.pass_turn()
            else:
                board.play(*rng.choice(board.legal_moves()))
        yield board


class BitboardTest(unittest.TestCase):
    def test_moves_and_flips_match_a_square_by_square_walk(self):
        for board in random_positions(3, 12):
            own, opp = board.discs[board.turn], board.discs[board.turn ^ 1]
            expected_moves = 0
            for r in range(8):
                for c in range(8):
                    turned = reference_flips(own, opp, r, c)
                    if turned:
                        expected_moves |= square(r, c)
                    if not (own | opp) & square(r, c):
                        self.assertEqual(flips(own, opp, square(r, c)), turned, (board.history, r, c))
            self.assertEqual(moves_mask(own, opp), expected_moves, board.history)


class UndoTest(unittest.TestCase):
    def test_undo_restores_every_earlier_position(self):
        rng = random.Random(2)
        board = Board()
        seen = []
        while not board.over():
            seen.append((list(board.discs), board.turn, list(board.history)))
            if board.must_pass():
                board.pass_turn()
            else:
                board.play(*rng.choice(board.legal_moves()))
        self.assertIn(None, board.history, "the seeded game should hold a pass")
        while seen:
            board.undo()
            discs, turn, history = seen.pop()
            self.assertEqual((board.discs, board.turn, board.history), (discs, turn, history))
        with self.assertRaises(ValueError):
            board.undo()

    def test_movers_follow_passes(self):
        board = Board.from_rows(["OX......", "OX......", "........", "........", "........",
                                 "........", "........", "........"], DARK)
        board.pass_turn()
        board.play(0, 2)
        self.assertEqual(board.history, [None, (0, 2)])
        self.assertEqual(board.movers, [DARK, LIGHT])
        board.copy().undo()  # a copy keeps its own history
        self.assertEqual(board.history, [None, (0, 2)])
        self.assertEqual(board.undo(), (0, 2))
        self.assertEqual(board.turn, LIGHT)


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


EASY, CASUAL, MEDIUM, HARD = ai.LEVELS
# Deep enough to see every game to its end, and never out of nodes.
EXACT = ai.Level("exact", 60, 10**9, 0, 64)


def greedy_move(board, rng):
    """A simple player's move: one that turns the most discs."""
    own, opp = board.discs[board.turn], board.discs[board.turn ^ 1]
    counts = {move: flips(own, opp, square(*move)).bit_count() for move in board.legal_moves()}
    most = max(counts.values())
    return rng.choice([move for move, count in counts.items() if count == most])


def play_out(dark, light, seed, opening=4):
    """Winner of a game between two levels (None: the simple player) after a seeded
    random opening."""
    rng = random.Random(seed)
    board = Board()
    for _ in range(opening):
        board.play(*rng.choice(board.legal_moves()))
    while not board.over():
        if board.must_pass():
            board.pass_turn()
        else:
            level = (dark, light)[board.turn]
            board.play(*(greedy_move(board, rng) if level is None else ai.choose_move(board, level, rng)))
    return board.winner()


class ComputerTest(unittest.TestCase):
    def test_takes_a_corner(self):
        board = Board.from_rows(["........", ".O......", "..X.....", "...XO...", "...OX...",
                                 "........", "........", "........"], DARK)
        self.assertIn((0, 0), board.legal_moves())
        self.assertEqual(ai.choose_move(board, ai.Level("two plies", 2, 10**6, 0, 0)), (0, 0))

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
                move = ai.choose_move(board, EXACT)
                after = board.copy()
                after.play(*move)
                self.assertEqual(-solve_exactly(after), best)

    def test_levels_keep_to_their_node_budgets(self):
        # Stand-in for a time limit that load cannot break: how long a move
        # takes follows from the nodes it may visit.
        boards = [board for i, board in enumerate(random_positions(1, 2)) if i % 9 == 4]
        for level in ai.LEVELS:
            for board in boards:
                if board.over():
                    continue
                with self.subTest(level=level.name, history=board.history):
                    choice = ai.analyse(board, level, random.Random(0))
                    self.assertLessEqual(choice.nodes, level.nodes + 1)
                    self.assertLessEqual(choice.depth, max(level.depth, level.exact))
                    if board.legal_moves():
                        self.assertIn(choice.move, board.legal_moves())
                    else:
                        self.assertIsNone(choice.move)

    def test_a_level_plays_the_same_moves_for_the_same_seed(self):
        board = Board()
        for move in ((2, 3), (2, 2), (2, 1)):
            board.play(*move)
        for level in ai.LEVELS:
            with self.subTest(level.name):
                first = ai.analyse(board, level, random.Random(5))
                self.assertEqual(ai.analyse(board, level, random.Random(5)), first)

    def test_cancel_stops_the_search(self):
        board = Board()
        asked = []

        def cancelled():
            asked.append(True)
            return len(asked) >= 2

        with self.assertRaises(ai.Cancelled):
            ai.analyse(board, EXACT, cancelled=cancelled)
        self.assertEqual(len(asked), 2)
        # A flag that stays down changes nothing.
        self.assertEqual(ai.analyse(board, HARD, random.Random(2), cancelled=lambda: False),
                         ai.analyse(board, HARD, random.Random(2)))

    def test_even_medium_beats_a_random_player(self):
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
                        board.play(*ai.choose_move(board, MEDIUM, rng))
                self.assertEqual(board.winner(), LIGHT)

    def test_must_pass_gives_no_move(self):
        board = Board.from_rows(["OX......", "OX......", "........", "........", "........",
                                 "........", "........", "........"], DARK)
        self.assertIsNone(ai.choose_move(board, HARD))


if __name__ == "__main__":
    unittest.main()

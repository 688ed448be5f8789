# SPDX-License-Identifier: MIT
import unittest

import random

from board import (_PAGODAS, CENTRE, HOLES, STEPS, Board, Cancelled, OutOfBudget, last_holes,
                   solve)


class LayoutTest(unittest.TestCase):
    def test_opening_position(self):
        board = Board()
        self.assertEqual(len(HOLES), 33)
        self.assertEqual(len(board.pegs), 32)
        self.assertFalse(board.has_peg(CENTRE))
        # Only the four pegs two steps from the centre can move, into the centre.
        self.assertEqual(sorted(board.legal_jumps()),
                         sorted([((1, 3), CENTRE), ((5, 3), CENTRE), ((3, 1), CENTRE), ((3, 5), CENTRE)]))

    def test_corners_are_not_holes(self):
        for cell in ((0, 0), (1, 1), (0, 6), (6, 0), (5, 5), (1, 5)):
            with self.subTest(cell=cell):
                self.assertNotIn(cell, HOLES)
        with self.assertRaises(ValueError):
            Board({(0, 0)})


class JumpTest(unittest.TestCase):
    def test_jump_moves_peg_and_removes_the_one_jumped(self):
        board = Board()
        board.jump((1, 3), CENTRE)
        self.assertTrue(board.has_peg(CENTRE))
        self.assertFalse(board.has_peg((1, 3)))
        self.assertFalse(board.has_peg((2, 3)))
        self.assertEqual(len(board.pegs), 31)

    def test_illegal_jumps(self):
        cases = [
            ("onto a peg", (3, 1), (3, 3), {(3, 1), (3, 2), (3, 3)}),
            ("over a hole", (3, 1), (3, 3), {(3, 1)}),
            ("diagonal", (2, 2), (4, 4), {(2, 2), (3, 3)}),
            ("off the board", (1, 2), (-1, 2), {(1, 2), (0, 2)}),
            ("too far", (3, 0), (3, 4), {(3, 0), (3, 1), (3, 2), (3, 3)}),
            ("from an empty hole", (3, 1), (3, 3), {(3, 2)}),
            ("into a corner", (1, 3), (1, 1), {(1, 3), (1, 2)}),
        ]
        for label, start, to, pegs in cases:
            with self.subTest(label):
                board = Board(pegs)
                with self.assertRaises(ValueError):
                    board.jump(start, to)
                self.assertEqual(board.pegs, pegs)

    def test_jump_targets(self):
        board = Board({(3, 3), (3, 4), (2, 3), (4, 3)})
        self.assertEqual(sorted(board.jumps_from((3, 3))), [(1, 3), (3, 5), (5, 3)])
        self.assertEqual(board.jumps_from((3, 2)), [])  # no peg there

    def test_undo_restores(self):
        board = Board()
        before = set(board.pegs)
        board.jump((3, 1), CENTRE)
        board.jump((3, 4), (3, 2))
        self.assertTrue(board.undo())
        self.assertTrue(board.undo())
        self.assertEqual(board.pegs, before)
        self.assertFalse(board.undo())


class EndTest(unittest.TestCase):
    def test_endings(self):
        cases = [
            # label, pegs, finished, won, perfect
            ("opening", HOLES - {CENTRE}, False, False, False),
            ("one in the centre", {CENTRE}, True, True, True),
            ("one elsewhere", {(0, 2)}, True, True, False),
            ("two apart", {(0, 2), (6, 4)}, True, False, False),
            ("two adjacent", {(3, 2), (3, 3)}, False, False, False),
        ]
        for label, pegs, finished, won, perfect in cases:
            with self.subTest(label):
                board = Board(pegs)
                self.assertEqual((board.finished(), board.won(), board.perfect()), (finished, won, perfect))

    def test_finishing_a_small_position(self):
        # Two ways to end with one peg: only the second lands in the centre.
        for last_jump, perfect in ((((3, 4), (3, 6)), False), (((3, 5), (3, 3)), True)):
            with self.subTest(last_jump=last_jump):
                board = Board({(3, 5), (5, 4), (4, 4)})
                board.jump((5, 4), (3, 4))
                self.assertFalse(board.finished())
                board.jump(*last_jump)
                self.assertEqual(board.pegs, {last_jump[1]})
                self.assertTrue(board.finished())
                self.assertTrue(board.won())
                self.assertEqual(board.perfect(), perfect)


class MovesTest(unittest.TestCase):
    def test_a_chain_of_jumps_by_one_peg_is_one_move(self):
        # Pegs for two chains: (5, 4) up twice, and (3, 0) right once.
        pegs = {(5, 4), (4, 4), (2, 4), (3, 0), (3, 1)}
        cases = [
            ("one jump", [((5, 4), (3, 4))], 1),
            ("a chain of two", [((5, 4), (3, 4)), ((3, 4), (1, 4))], 1),
            ("two pegs", [((5, 4), (3, 4)), ((3, 0), (3, 2))], 2),
            ("a chain broken by another peg", [((5, 4), (3, 4)), ((3, 0), (3, 2)), ((3, 4), (1, 4))], 3),
            ("none", [], 0),
        ]
        for label, jumps, moves in cases:
            with self.subTest(label):
                board = Board(pegs)
                for jump in jumps:
                    board.jump(*jump)
                self.assertEqual(board.moves(), moves)


class SolverTest(unittest.TestCase):
    def test_solutions_leave_one_peg(self):
        cases = [
            ("opening", HOLES - {CENTRE}),
            ("two adjacent", {(3, 2), (3, 3)}),
            ("a short chain", {(3, 5), (5, 4), (4, 4)}),
            ("already one", {(0, 2)}),
        ]
        for label, pegs in cases:
            with self.subTest(label):
                board = Board(pegs)
                jumps = solve(board.pegs)
                for jump in jumps:
                    board.jump(*jump)
                self.assertTrue(board.won())
                self.assertEqual(len(jumps), len(pegs) - 1)

    def test_hopeless_positions(self):
        cases = [
            ("two apart", {(0, 2), (6, 4)}),
            ("a row of three", {(3, 1), (3, 2), (3, 3)}),  # any jump leaves two pegs apart
            ("two on a diagonal", {(2, 2), (3, 3)}),
        ]
        for label, pegs in cases:
            with self.subTest(label):
                self.assertIsNone(solve(pegs))

    def test_gives_up_at_its_budget(self):
        # After these three jumps the search must look at many positions.
        board = Board()
        for jump in (((1, 3), CENTRE), ((4, 3), (2, 3)), ((3, 1), (3, 3))):
            board.jump(*jump)
        with self.assertRaises(OutOfBudget):
            solve(board.pegs, budget=3)


def played(seed, jumps, keep_winnable=True):
    """The pegs after `jumps` jumps from the opening, chosen at random.  If asked to keep a
    way down to one peg, it plays as a player taking hints now and then would: a random jump
    kept when the solver soon finds a line from it, else the next jump of the last line."""
    rng = random.Random(seed)
    board = Board()
    line = solve(board.pegs, budget=10**6) if keep_winnable else None
    for _ in range(jumps):
        if board.finished():
            break
        jump = rng.choice(board.legal_jumps())
        board.jump(*jump)
        if keep_winnable:
            try:
                found = solve(board.pegs, budget=3_000)
            except OutOfBudget:
                found = None
            if found is not None:
                line = found
            else:
                board.undo()
                board.jump(*line.pop(0))
    return set(board.pegs)


def brute_force(pegs):
    """Whether one peg can be reached, by plain search over every line of jumps."""
    board = Board(pegs)
    if board.won():
        return True
    for jump in board.legal_jumps():
        board.jump(*jump)
        found = brute_force(board.pegs)
        board.undo()
        if found:
            return True
    return False


def replay(pegs, jumps):
    board = Board(pegs)
    for jump in jumps:
        board.jump(*jump)
    return board


class StrongSolverTest(unittest.TestCase):
    def test_hopeless_positions_agree_with_plain_search(self):
        # Random play soon strands pegs; small positions can be checked exhaustively.
        rng = random.Random(11)
        seen = 0
        while seen < 12:
            pegs = played(rng.randrange(10**6), rng.randrange(20, 29), keep_winnable=False)
            if len(pegs) > 12:
                continue
            seen += 1
            with self.subTest(pegs=sorted(pegs)):
                line = solve(pegs)
                self.assertEqual(line is not None, brute_force(pegs))
                if line is not None:
                    self.assertTrue(replay(pegs, line).won())

    def test_last_peg_holes(self):
        cases = [
            ("opening", HOLES - {CENTRE}, {(3, 3), (0, 3), (3, 0), (3, 6), (6, 3)}),
            # Either end of the pair, and the holes three rows away from (3, 4) in line with it.
            ("two side by side", {(3, 2), (3, 3)}, {(3, 1), (3, 4), (0, 4), (6, 4)}),
        ]
        for label, pegs, holes in cases:
            with self.subTest(label):
                self.assertEqual(set(last_holes(pegs)), holes)

    def test_pagodas_never_gain_from_a_jump(self):
        cells = sorted(HOLES)
        lines = [((r, c), (r + dr, c + dc), (r + 2 * dr, c + 2 * dc)) for r, c in cells for dr, dc in STEPS
                 if (r + dr, c + dc) in HOLES and (r + 2 * dr, c + 2 * dc) in HOLES]
        for n, weights in enumerate(_PAGODAS):
            weight = dict(zip(cells, weights))
            with self.subTest(pagoda=n):
                self.assertEqual([line for line in lines if weight[line[2]] > weight[line[0]] + weight[line[1]]], [])

    def test_cancel_stops_the_search(self):
        asked = []

        def cancelled():
            asked.append(True)
            return len(asked) >= 2

        with self.assertRaises(Cancelled):
            solve(played(2, 6, keep_winnable=False), budget=10**7, cancelled=cancelled)
        self.assertEqual(len(asked), 2)


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: MIT
import itertools
import random
import unittest
from collections import deque

from board import GAP, Board, Cancelled, OutOfBudget, is_solvable, plan, shuffled, solve, solved_tiles


def reachable(rows, cols):
    """All arrangements reachable from the solved one, by breadth-first search."""
    start = tuple(solved_tiles(rows, cols))
    seen = {start}
    queue = deque([start])
    while queue:
        tiles = queue.popleft()
        for cell in Board(rows, cols, tiles).neighbours_of_gap():
            board = Board(rows, cols, tiles)
            board.slide(*cell)
            nxt = tuple(board.tiles)
            if nxt not in seen:
                seen.add(nxt)
                queue.append(nxt)
    return seen


class SlideTest(unittest.TestCase):
    def test_slides(self):
        # Solved 4x4 board, gap at (3, 3).
        cases = [
            ("neighbour left", (3, 2), 1, {(3, 3): 15, (3, 2): GAP}),
            ("neighbour above", (2, 3), 1, {(3, 3): 12, (2, 3): GAP}),
            ("whole row", (3, 0), 3, {(3, 1): 13, (3, 2): 14, (3, 3): 15, (3, 0): GAP}),
            ("whole column", (0, 3), 3, {(1, 3): 4, (2, 3): 8, (3, 3): 12, (0, 3): GAP}),
        ]
        for label, cell, moved, expect in cases:
            with self.subTest(label):
                board = Board()
                self.assertEqual(board.slide(*cell), moved)
                self.assertEqual(board.moves, moved)
                for (r, c), tile in expect.items():
                    self.assertEqual(board.at(r, c), tile, (r, c))

    def test_illegal_slides_change_nothing(self):
        for label, cell in [("diagonal", (2, 2)), ("the gap", (3, 3)),
                            ("elsewhere", (0, 0)), ("outside", (3, 4))]:
            with self.subTest(label):
                board = Board()
                self.assertEqual(board.slide(*cell), 0)
                self.assertEqual(board.tiles, solved_tiles(4, 4))
                self.assertEqual(board.moves, 0)

    def test_bad_tiles_rejected(self):
        for tiles in ([1, 2, 3, 3], [1, 2, 3], [0, 1, 2, 4]):
            with self.subTest(tiles=tiles), self.assertRaises(ValueError):
                Board(2, 2, tiles)

    def test_solved(self):
        self.assertTrue(Board().solved())
        board = Board()
        board.slide(3, 2)
        self.assertFalse(board.solved())
        board.slide(3, 3)
        self.assertTrue(board.solved())


class UndoTest(unittest.TestCase):
    def test_undo_restores_tiles_and_moves(self):
        # Single tiles, whole rows and columns, and several slides in a row.
        cases = [
            ("one tile", [(3, 2)]),
            ("a row of three", [(3, 0)]),
            ("a column of three", [(0, 3)]),
            ("a sequence", [(3, 1), (0, 1), (0, 3), (2, 3)]),
        ]
        for label, slides in cases:
            with self.subTest(label):
                board = Board()
                states = []
                for cell in slides:
                    states.append((list(board.tiles), board.moves))
                    self.assertGreater(board.slide(*cell), 0)
                for tiles, moves in reversed(states):
                    self.assertGreater(board.undo(), 0)
                    self.assertEqual((board.tiles, board.moves), (tiles, moves))
                self.assertEqual(board.undo(), 0)
                self.assertEqual(board.tiles, solved_tiles(4, 4))

    def test_illegal_slide_leaves_nothing_to_undo(self):
        board = Board()
        board.slide(0, 0)
        self.assertEqual(board.undo(), 0)


class ArrowTest(unittest.TestCase):
    def test_tile_that_moves_into_the_gap(self):
        # Gap at the bottom right of a solved board, then in the middle of a 3x3 one.
        middle = Board(3, 3, [1, 2, 3, 4, GAP, 5, 6, 7, 8])
        cases = [
            ("left pulls the right neighbour", Board(), (0, -1), None),
            ("right pulls the left neighbour", Board(), (0, 1), (3, 2)),
            ("down pulls the one above", Board(), (1, 0), (2, 3)),
            ("up at the bottom edge", Board(), (-1, 0), None),
            ("middle, up", middle, (-1, 0), (2, 1)),
            ("middle, left", middle, (0, -1), (1, 2)),
        ]
        for label, board, step, expected in cases:
            with self.subTest(label):
                self.assertEqual(board.tile_into_gap(*step), expected)


def shortest(tiles, rows, cols):
    """Length of the shortest solution, by breadth-first search (small boards only)."""
    goal = tuple(solved_tiles(rows, cols))
    seen = {tuple(tiles): 0}
    queue = deque([tuple(tiles)])
    while queue:
        state = queue.popleft()
        if state == goal:
            return seen[state]
        for cell in Board(rows, cols, state).neighbours_of_gap():
            board = Board(rows, cols, state)
            board.slide(*cell)
            nxt = tuple(board.tiles)
            if nxt not in seen:
                seen[nxt] = seen[state] + 1
                queue.append(nxt)
    return None


class SolverTest(unittest.TestCase):
    def play(self, tiles, rows, cols, path):
        board = Board(rows, cols, tiles)
        for cell in path:
            self.assertEqual(board.slide(*cell), 1, "every step pushes one tile next to the gap")
        return board

    def test_shuffle_depth_bounds_the_solution(self):
        rng = random.Random(4)
        for steps in (1, 5, 12):
            with self.subTest(steps=steps):
                board = shuffled(4, 4, rng, steps)
                self.assertLessEqual(len(solve(board.tiles, 4, 4)), steps)

    def test_solved_board_needs_no_move(self):
        self.assertEqual(solve(solved_tiles(4, 4), 4, 4), [])

    def test_budget_runs_out(self):
        board = shuffled(4, 4, random.Random(3), 30)
        with self.assertRaises(OutOfBudget):
            solve(board.tiles, 4, 4, budget=5)

    def test_bad_arrangements_rejected(self):
        swapped = solved_tiles(3, 3)
        swapped[0], swapped[1] = swapped[1], swapped[0]
        for label, tiles in (("unsolvable", swapped), ("not a permutation", [1, 1, 2, 3, 4, 5, 6, 7, 0])):
            with self.subTest(label), self.assertRaises(ValueError):
                solve(tiles, 3, 3)


class PlanTest(unittest.TestCase):
    play = SolverTest.play

    def test_says_whether_the_plan_is_shortest(self):
        near = shuffled(3, 3, random.Random(2), 14).tiles
        far = shuffled(4, 4, random.Random(6)).tiles
        cases = [
            # label, tiles, rows, cols, budget, optimal
            ("within the budget", near, 3, 3, 1_000, True),
            ("out of budget", far, 4, 4, 50, False),
        ]
        for label, tiles, rows, cols, budget, optimal in cases:
            with self.subTest(label):
                result = plan(tiles, rows, cols, budget=budget)
                self.assertEqual(result.optimal, optimal)
                self.assertTrue(self.play(tiles, rows, cols, result.moves).solved())
                if optimal:
                    self.assertEqual(len(result.moves), shortest(tiles, rows, cols))

    def test_reduction_works_from_every_start_of_a_small_frame(self):
        # No budget for the optimal search: every 2x3 and 3x2 arrangement goes through the
        # reduction, the awkward last two tiles of a line included.
        for rows, cols in ((2, 3), (3, 2)):
            for tiles in reachable(rows, cols):
                with self.subTest(rows=rows, cols=cols, tiles=tiles):
                    result = plan(tiles, rows, cols, budget=0)
                    self.assertTrue(self.play(list(tiles), rows, cols, result.moves).solved())

    def test_cancel_stops_the_search(self):
        tiles = shuffled(5, 5, random.Random(1)).tiles
        with self.assertRaises(Cancelled):
            plan(tiles, 5, 5, cancelled=lambda: True)

    def test_bad_arrangements_rejected(self):
        swapped = solved_tiles(3, 3)
        swapped[0], swapped[1] = swapped[1], swapped[0]
        with self.assertRaises(ValueError):
            plan(swapped, 3, 3, budget=0)


class SolvabilityTest(unittest.TestCase):
    def test_parity_rule_matches_exhaustive_search(self):
        for rows, cols in ((2, 2), (2, 3), (3, 2)):
            with self.subTest(rows=rows, cols=cols):
                good = reachable(rows, cols)
                everything = list(itertools.permutations(range(rows * cols)))
                self.assertEqual(len(good) * 2, len(everything))
                for tiles in everything:
                    self.assertEqual(is_solvable(tiles, rows, cols), tiles in good, tiles)

    def test_swapping_two_tiles_makes_15_unsolvable(self):
        tiles = solved_tiles(4, 4)
        self.assertTrue(is_solvable(tiles, 4, 4))
        tiles[13], tiles[14] = tiles[14], tiles[13]
        self.assertFalse(is_solvable(tiles, 4, 4))

    def test_shuffled_boards_are_solvable_and_unsolved(self):
        rng = random.Random(5)
        for rows, cols in ((4, 4), (3, 3), (2, 2), (3, 5)):
            for _ in range(10):
                with self.subTest(rows=rows, cols=cols):
                    board = shuffled(rows, cols, rng)
                    self.assertFalse(board.solved())
                    self.assertEqual(board.moves, 0)
                    self.assertTrue(is_solvable(board.tiles, rows, cols))

    def test_shuffle_mixes_well(self):
        # A long random walk should leave few tiles at home on a 4x4 board.
        rng = random.Random(9)
        home = solved_tiles(4, 4)
        at_home = [sum(a == b for a, b in zip(shuffled(rng=rng).tiles, home)) for _ in range(20)]
        self.assertLess(sum(at_home) / len(at_home), 4)


if __name__ == "__main__":
    unittest.main()

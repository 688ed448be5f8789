# SPDX-License-Identifier: MIT
import random
import unittest

from glowgrid.grid import MAX_SIZE, MIN_SIZE, Grid, random_grid, solve

# Presses that change nothing on a 5x5 board: every board that can be
# cleared has an even overlap with each of them.
QUIET_5 = [
    ["01110", "10101", "11011", "10101", "01110"],
    ["10101", "10101", "00000", "10101", "10101"],
]


def cells(pattern):
    return {(r, c) for r, line in enumerate(pattern) for c, ch in enumerate(line) if ch == "1"}


class PressTest(unittest.TestCase):
    def test_press_flips_cell_and_neighbours(self):
        cases = [
            ("corner", (0, 0), {(0, 0), (0, 1), (1, 0)}),
            ("edge", (0, 2), {(0, 1), (0, 2), (0, 3), (1, 2)}),
            ("centre", (2, 2), {(2, 2), (1, 2), (3, 2), (2, 1), (2, 3)}),
            ("far corner", (4, 4), {(4, 4), (3, 4), (4, 3)}),
        ]
        for label, cell, expected in cases:
            with self.subTest(label):
                grid = Grid(5)
                grid.press(*cell)
                self.assertEqual(grid.lit, expected)
                self.assertEqual(grid.moves, 1)

    def test_pressing_twice_restores(self):
        grid = Grid(5, {(1, 1), (3, 4)})
        grid.press(2, 3)
        grid.press(2, 3)
        self.assertEqual(grid.lit, {(1, 1), (3, 4)})

    def test_undo_takes_presses_back_in_order(self):
        for presses in ([(0, 0)], [(2, 3), (2, 3)], [(0, 0), (1, 1), (4, 4), (2, 2)]):
            with self.subTest(presses=presses):
                grid = Grid(5, {(1, 1), (3, 4)})
                states = []
                for cell in presses:
                    states.append((set(grid.lit), grid.moves))
                    grid.press(*cell)
                for cell, (lit, moves) in zip(reversed(presses), reversed(states)):
                    self.assertEqual(grid.undo(), cell)
                    self.assertEqual((grid.lit, grid.moves), (lit, moves))
                self.assertIsNone(grid.undo())

    def test_quiet_patterns_change_nothing(self):
        for pattern in QUIET_5:
            grid = Grid(5, {(0, 0), (2, 2)})
            for cell in cells(pattern):
                grid.press(*cell)
            self.assertEqual(grid.lit, {(0, 0), (2, 2)})

    def test_outside_and_bad_sizes_rejected(self):
        with self.assertRaises(IndexError):
            Grid(5).press(5, 0)
        with self.assertRaises(IndexError):
            Grid(5).press(0, -1)
        for size in (MIN_SIZE - 1, MAX_SIZE + 1):
            with self.subTest(size=size), self.assertRaises(ValueError):
                Grid(size)

    def test_solved_only_when_dark(self):
        self.assertTrue(Grid(4).solved())
        self.assertFalse(Grid(4, {(3, 3)}).solved())


class SolveTest(unittest.TestCase):
    def assertClears(self, size, lit, presses):
        grid = Grid(size, lit)
        for cell in presses:
            grid.press(*cell)
        self.assertTrue(grid.solved(), f"presses {sorted(presses)} leave {sorted(grid.lit)}")

    def test_known_boards(self):
        cases = [
            # size, lit, solvable
            (5, {(2, 2)}, True),
            (5, {(0, 0)}, False),  # odd overlap with the second quiet pattern
            (5, {(0, 0), (0, 4)}, True),
            (3, {(0, 0)}, True),  # 3x3 presses are independent: everything clears
            (4, {(0, 0)}, False),
        ]
        for size, lit, solvable in cases:
            with self.subTest(size=size, lit=lit):
                presses = solve(size, lit)
                if solvable:
                    self.assertIsNotNone(presses)
                    self.assertClears(size, lit, presses)
                else:
                    self.assertIsNone(presses)

    def test_agrees_with_exhaustive_search_on_4x4(self):
        # Every board reachable by some set of presses, found by trying all 2^16 sets.
        size = 4
        masks = []
        for r in range(size):
            for c in range(size):
                g = Grid(size)
                g.press(r, c)
                masks.append(sum(1 << (rr * size + cc) for rr, cc in g.lit))
        reachable = {0}
        for m in masks:
            reachable |= {b ^ m for b in reachable}
        self.assertEqual(len(reachable), 1 << 12)  # four independent quiet patterns
        rng = random.Random(3)
        for _ in range(60):
            board = rng.getrandbits(size * size)
            lit = {divmod(i, size) for i in range(size * size) if board >> i & 1}
            presses = solve(size, lit)
            self.assertEqual(presses is not None, board in reachable, sorted(lit))
            if presses is not None:
                self.assertClears(size, lit, presses)

    def test_solution_is_smallest(self):
        # One press makes a plus sign; the solver must find that single press,
        # not one of the longer equivalent solutions.
        for size in (4, 5):
            with self.subTest(size=size):
                grid = Grid(size)
                grid.press(1, 1)
                self.assertEqual(grid.solution(), {(1, 1)})

    def test_solvability_matches_quiet_patterns(self):
        rng = random.Random(7)
        for _ in range(40):
            lit = {(r, c) for r in range(5) for c in range(5) if rng.random() < 0.5}
            expected = all(len(lit & cells(q)) % 2 == 0 for q in QUIET_5)
            self.assertEqual(solve(5, lit) is not None, expected, sorted(lit))


class GenerateTest(unittest.TestCase):
    def test_generated_boards_are_unsolved_and_clearable(self):
        rng = random.Random(1)
        for size in range(MIN_SIZE, MAX_SIZE + 1):
            for _ in range(5):
                with self.subTest(size=size):
                    grid = random_grid(size, rng)
                    self.assertFalse(grid.solved())
                    self.assertEqual(grid.moves, 0)
                    presses = grid.solution()
                    self.assertIsNotNone(presses)
                    self.assertClears(size, grid.lit, presses)

    def test_press_count_bounds_the_solution(self):
        rng = random.Random(8)
        for size, presses in ((3, 1), (5, 3), (7, 6), (9, 10)):
            for _ in range(5):
                with self.subTest(size=size, presses=presses):
                    grid = random_grid(size, rng, presses)
                    self.assertFalse(grid.solved())
                    self.assertEqual((grid.moves, grid.history), (0, []))
                    self.assertLessEqual(len(grid.solution()), presses)

    assertClears = SolveTest.assertClears


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: MIT
import random
import unittest

from field import FLAG, LOST, PLAYING, QUERY, WON, Field


class FirstOpeningTest(unittest.TestCase):
    def test_first_opening_is_never_a_mine(self):
        rng = random.Random(11)
        # rows, cols, mines: roomy, crowded, and so crowded that only the cell itself is spared
        for rows, cols, mines in ((9, 9, 10), (16, 30, 99), (5, 5, 16), (4, 4, 15), (2, 2, 3)):
            for _ in range(30):
                with self.subTest(rows=rows, cols=cols, mines=mines):
                    field = Field(rows, cols, mines, random.Random(rng.random()))
                    cell = (rng.randrange(rows), rng.randrange(cols))
                    field.open(*cell)
                    self.assertNotEqual(field.state, LOST)
                    self.assertEqual(len(field.mines), mines)
                    self.assertNotIn(cell, field.mines)
                    if rows * cols - mines >= 9:
                        # Room enough: the neighbours are clear too, so the cell shows 0.
                        self.assertEqual(field.count(*cell), 0)

    def test_without_guessing_a_field_that_turns_up_none_is_dealt_at_random(self):
        # Two mines in four cells: whatever the layout, the first number leaves a guess.
        for rows, cols, mines, guess_free in ((2, 2, 2, False), (9, 9, 10, True)):
            with self.subTest(rows=rows, cols=cols, mines=mines):
                field = Field(rows, cols, mines, random.Random(5), no_guess=True)
                field.open(1, 1)
                self.assertEqual(field.guess_free, guess_free)
                self.assertEqual(len(field.mines), mines)
                self.assertNotEqual(field.state, LOST)

    def test_mines_stay_put_after_the_first_opening(self):
        field = Field(9, 9, 10, random.Random(2))
        field.open(4, 4)
        mines = set(field.mines)
        for cell in field.cells():
            if cell not in mines:
                field.open(*cell)
        self.assertEqual(field.mines, mines)

    def test_bad_sizes_rejected(self):
        for rows, cols, mines in ((1, 5, 1), (3, 3, 0), (3, 3, 9), (41, 5, 1), (5, 61, 1), (2, 2, -1)):
            with self.subTest(rows=rows, cols=cols, mines=mines), self.assertRaises(ValueError):
                Field(rows, cols, mines)


class OpeningTest(unittest.TestCase):
    # . . . .
    # . . 1 1
    # . . 1 *
    MINES = {(2, 3)}

    def field(self):
        return Field.with_mines(3, 4, self.MINES)

    def test_counts(self):
        field = Field.with_mines(3, 3, {(0, 0), (0, 1), (2, 2)})
        cases = {(1, 1): 3, (1, 0): 2, (2, 0): 0, (0, 2): 1, (1, 2): 2}
        for cell, expected in cases.items():
            with self.subTest(cell=cell):
                self.assertEqual(field.count(*cell), expected)

    def test_empty_cell_opens_its_area(self):
        field = self.field()
        opened = field.open(0, 0)
        self.assertEqual(opened, {(r, c) for r in range(3) for c in range(4)} - self.MINES)
        self.assertEqual(field.state, WON)

    def test_number_opens_only_itself(self):
        field = self.field()
        self.assertEqual(field.open(1, 2), {(1, 2)})
        self.assertEqual(field.state, PLAYING)

    def test_opening_a_mine_loses_and_ends_play(self):
        field = self.field()
        field.open(2, 3)
        self.assertEqual(field.state, LOST)
        self.assertEqual(field.exploded, (2, 3))
        self.assertEqual(field.open(0, 0), set())

    def test_win_needs_every_safe_cell(self):
        field = Field.with_mines(2, 2, {(0, 0)})
        for cell in ((0, 1), (1, 0)):
            field.open(*cell)
            self.assertEqual(field.state, PLAYING)
        field.open(1, 1)
        self.assertEqual(field.state, WON)

    def test_outside_rejected(self):
        with self.assertRaises(IndexError):
            self.field().open(3, 0)


class FlagTest(unittest.TestCase):
    def test_flag_blocks_opening_and_toggles(self):
        field = Field.with_mines(3, 4, {(2, 3)})
        self.assertTrue(field.toggle_flag(2, 3))
        self.assertEqual(field.open(2, 3), set())
        self.assertEqual(field.state, PLAYING)
        self.assertEqual(field.mines_left(), 0)
        self.assertFalse(field.toggle_flag(2, 3))
        self.assertEqual(field.mines_left(), 1)

    def test_flag_stops_the_spread(self):
        field = Field.with_mines(3, 4, {(2, 3)})
        field.toggle_flag(0, 3)
        opened = field.open(0, 0)
        self.assertNotIn((0, 3), opened)
        self.assertEqual(field.state, PLAYING)

    def test_opened_cells_cannot_be_flagged(self):
        field = Field.with_mines(3, 4, {(2, 3)})
        field.open(1, 2)
        self.assertFalse(field.toggle_flag(1, 2))
        self.assertEqual(field.flags, set())


class MarkTest(unittest.TestCase):
    # * 1 . . .
    # 1 1 . 1 1
    # . . . 1 *
    MINES = {(0, 0), (2, 4)}

    def test_right_click_cycles_flag_query_none(self):
        field = Field.with_mines(3, 5, self.MINES)
        seen = [field.cycle_mark(0, 0) for _ in range(4)]
        self.assertEqual(seen, [FLAG, QUERY, None, FLAG])
        self.assertEqual(field.mines_left(), 1)  # only flags count against the mines

    def test_marks_on_opened_cells_and_after_the_end(self):
        cases = [
            # label, openings first, cell to mark, mark expected
            ("opened cell", [(1, 1)], (1, 1), None),
            ("after a loss", [(0, 0)], (2, 4), None),
            ("closed cell in play", [(1, 1)], (2, 4), FLAG),
        ]
        for label, openings, cell, mark in cases:
            with self.subTest(label):
                field = Field.with_mines(3, 5, self.MINES)
                for opening in openings:
                    field.open(*opening)
                self.assertEqual(field.cycle_mark(*cell), mark)

    def test_a_question_mark_does_not_stop_opening(self):
        for label, cell in (("by hand", (0, 3)), ("by the spread", (0, 4))):
            with self.subTest(label):
                field = Field.with_mines(3, 5, self.MINES)
                field.cycle_mark(*cell)
                field.cycle_mark(*cell)
                self.assertEqual(field.mark(*cell), QUERY)
                field.open(0, 3)
                self.assertIn(cell, field.opened)
                self.assertEqual(field.mark(*cell), None)

    def test_marks_are_taken_back_one_at_a_time(self):
        field = Field.with_mines(3, 5, self.MINES)
        for _ in range(3):
            field.cycle_mark(0, 0)
        for mark in (QUERY, FLAG, None):
            self.assertTrue(field.undo())
            self.assertEqual(field.mark(0, 0), mark)
        self.assertEqual(field.moves, 0)


class OpenAroundTest(unittest.TestCase):
    # * 1 .
    # 1 1 .
    # . . .   (plus a mine far off so one click does not win)
    def field(self):
        return Field.with_mines(3, 5, {(0, 0), (2, 4)})

    def test_opens_neighbours_when_flags_match(self):
        field = self.field()
        field.open(1, 1)
        field.toggle_flag(0, 0)
        opened = field.open_around(1, 1)
        self.assertTrue({(0, 1), (1, 0), (0, 2), (1, 2), (2, 0), (2, 1), (2, 2)} <= opened)
        # (0, 2) has no mine around, so the opening spreads over the whole field.
        self.assertEqual(field.opened, set(field.cells()) - field.mines)
        self.assertEqual(field.state, WON)

    def test_does_nothing_until_flags_match(self):
        field = self.field()
        field.open(1, 1)
        self.assertEqual(field.open_around(1, 1), set())
        self.assertEqual(field.opened, {(1, 1)})

    def test_wrong_flag_loses(self):
        field = self.field()
        field.open(1, 1)
        field.toggle_flag(0, 1)
        field.open_around(1, 1)
        self.assertEqual(field.state, LOST)
        self.assertEqual(field.exploded, (0, 0))


class WinFlagsTest(unittest.TestCase):
    def test_every_mine_shows_flagged_on_a_win(self):
        mines = {(0, 0), (2, 4)}
        for label, flagged in (("none flagged", set()), ("one flagged", {(0, 0)}), ("all flagged", mines)):
            with self.subTest(label):
                field = Field.with_mines(3, 5, mines)
                for cell in flagged:
                    field.toggle_flag(*cell)
                for cell in set(field.cells()) - mines:
                    field.open(*cell)
                self.assertEqual(field.state, WON)
                self.assertEqual(field.flags, mines)
                self.assertEqual(field.mines_left(), 0)

    def test_a_loss_flags_nothing(self):
        field = Field.with_mines(3, 5, {(0, 0), (2, 4)})
        field.open(0, 0)
        self.assertEqual((field.state, field.flags), (LOST, set()))


class UndoTest(unittest.TestCase):
    # * 1 . . .
    # 1 1 . 1 1
    # . . . 1 *
    MINES = {(0, 0), (2, 4)}

    def test_undo_steps_back_through_each_change(self):
        cases = [
            ("a number", [("open", (1, 1))]),
            ("a flag", [("flag", (0, 0))]),
            ("an area", [("open", (0, 3))]),
            ("the losing opening", [("open", (1, 1)), ("open", (0, 0))]),
            ("open around, to the win", [("open", (1, 1)), ("flag", (0, 0)), ("around", (1, 1))]),
        ]
        for label, actions in cases:
            with self.subTest(label):
                field = Field.with_mines(3, 5, self.MINES)
                states = []
                for what, cell in actions:
                    states.append((set(field.opened), set(field.flags), field.state, field.exploded, field.moves))
                    {"open": field.open, "flag": field.toggle_flag, "around": field.open_around}[what](*cell)
                for state in reversed(states):
                    self.assertTrue(field.undo())
                    self.assertEqual((field.opened, field.flags, field.state, field.exploded, field.moves), state)
                self.assertFalse(field.undo())
                self.assertEqual(field.mines, self.MINES)

    def test_changes_only_are_kept_and_openings_counted(self):
        field = Field.with_mines(3, 5, self.MINES)
        field.open(1, 1)
        field.open(1, 1)  # already open: no change
        field.open_around(1, 1)  # flags do not match: no change
        field.toggle_flag(0, 0)
        self.assertEqual(len(field.history), 2)
        self.assertEqual(field.moves, 1)

    def test_undoing_the_first_opening_keeps_the_mines(self):
        field = Field(9, 9, 10, random.Random(4))
        field.open(4, 4)
        mines = set(field.mines)
        self.assertTrue(field.undo())
        self.assertEqual(field.opened, set())
        self.assertEqual(field.mines, mines)


if __name__ == "__main__":
    unittest.main()

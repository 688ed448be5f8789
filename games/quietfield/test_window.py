# SPDX-License-Identifier: MIT
"""The Quiet Field window driven through real Qt widgets on the offscreen platform."""

import io
import unittest
from unittest import mock
from contextlib import redirect_stderr

# Before anything of Qt: it sets up the environment Qt reads as it starts.
from gamekit_testing import (PauseChecks, RecordsChecks, ReplayChecks, ShellChecks, assert_contrasts, contrast,
                             find_action, scratch_settings, settle, show_window, shown_message, text_fits)

from PyQt6.QtCore import QPoint, QRect, Qt, QTimer  # noqa: E402
from PyQt6.QtGui import QColor, QPalette  # noqa: E402
from PyQt6.QtTest import QTest  # noqa: E402
from PyQt6.QtWidgets import QApplication, QDialogButtonBox  # noqa: E402

import fieldview  # noqa: E402
import gamekit  # noqa: E402
import quietfield  # noqa: E402
from field import LOST, PLAYING, WON, Field  # noqa: E402
from gamekit import BANNER_BACK, NO_RECORD, RECORDS_RULE  # noqa: E402

# Ten mines along the top of the small field: opening the bottom right corner clears the rest.
MINES = {(0, c) for c in range(9)} | {(1, 0)}


# Room a title bar takes beside the title: the window's icon and three buttons.
TITLE_BAR = 140


def small_field():
    return Field.with_mines(9, 9, MINES)


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.settings = scratch_settings()
        self.window = quietfield.MainWindow(9, 9, 10, self.settings)
        self.view = self.window.view
        show_window(self, self.window, self.view)
        self.window.field = small_field()

    def click(self, row, col, button=Qt.MouseButton.LeftButton):
        QTest.mouseClick(self.view, button, pos=self.view.cell_rect(row, col).center().toPoint())


    def spots(self):
        """The colour of each cell at a spot that numbers, flags and mines leave free."""
        image = self.view.grab().toImage()
        ratio = image.devicePixelRatio()
        colours = {}
        for cell in self.window.field.cells():
            rect = self.view.cell_rect(*cell)
            spot = QPoint(int((rect.left() + rect.width() * 0.5) * ratio),
                          int((rect.top() + rect.height() * 0.93) * ratio))
            colours[cell] = image.pixelColor(spot).name()
        return colours


class EndTest(WindowTest):
    def test_win_shows_the_cleared_field_with_every_mine_flagged(self):
        self.click(8, 8)
        self.assertEqual(self.window.field.state, WON)
        self.assertEqual(self.window.field.flags, MINES)
        spots = self.spots()
        for cell, colour in spots.items():
            with self.subTest(cell=cell):
                # Flagged mines stay closed cells; everything else lies open, nothing painted over it.
                expected = fieldview.CLOSED if cell in MINES else fieldview.OPENED
                self.assertEqual(colour, expected.name())
        self.assertTrue(self.window.status.banner)
        self.assertEqual(self.window.status.palette().color(QPalette.ColorRole.Window), BANNER_BACK)
        self.assertIn("Cleared in", self.window.status.text())

    def test_loss_leaves_the_field_readable(self):
        self.click(8, 8, Qt.MouseButton.RightButton)  # a wrong flag, crossed out at the end
        self.click(5, 5)
        self.click(0, 4)
        self.assertEqual(self.window.field.state, LOST)
        spots = self.spots()
        for cell, colour in spots.items():
            with self.subTest(cell=cell):
                if cell == (0, 4):
                    expected = fieldview.EXPLODED
                elif cell in MINES or cell in self.window.field.opened:
                    expected = fieldview.OPENED
                else:
                    expected = fieldview.CLOSED
                self.assertEqual(colour, expected.name())
        self.assertIn("opened a mine", self.window.status.text())

    def test_status_texts_fit_the_smallest_window(self):
        self.window.set_level(16, 30, 99)
        self.window.resize(1, 1)  # Qt keeps the window at its minimum size
        QApplication.processEvents()
        self.assertEqual(self.window.size(), self.window.minimumSizeHint().expandedTo(self.window.minimumSize()))
        texts = []
        self.window.field = small_field()
        self.window.clock.start()
        self.window.clock.spent = 3600  # an hour-long game, for the widest clock
        self.window.refresh()
        texts.append(self.window.status.text())
        for moves in (998, 1000):  # a new best, then the best so far
            self.window.field = small_field()
            self.window.tally.begin(self.window.tally.level)  # a new game
            self.window._reset_round()
            self.window.field.moves = moves
            self.click(8, 8)
            texts.append(self.window.status.text())
        self.window.field = small_field()
        self.window.tally.begin(self.window.tally.level)  # a new game
        self.window._reset_round()
        self.click(0, 0)
        texts.append(self.window.status.text())
        find_action(self, self.window, "Undo").trigger()
        self.click(8, 8)
        texts.append(self.window.status.text())
        for text in texts:
            with self.subTest(text=text):
                self.assertTrue(text_fits(self.window.status, text))


class LookTest(unittest.TestCase):
    def test_text_and_cues_read_without_hue(self):
        cases = [(f"number {n}", colour, fieldview.OPENED, 4.5) for n, colour in fieldview.NUMBER.items()]
        cases += [
            ("closed against opened cells", fieldview.CLOSED, fieldview.OPENED, 3.0),
            ("outline of a flag on a closed cell", fieldview.MINE, fieldview.CLOSED, 3.0),
            ("mine on an opened cell", fieldview.MINE, fieldview.OPENED, 3.0),
            ("the mine that went off", fieldview.MINE, fieldview.EXPLODED, 3.0),
            ("the cell that went off against opened ones", fieldview.EXPLODED, fieldview.OPENED, 3.0),
        ]
        assert_contrasts(self, cases)


class ContrastTest(WindowTest):
    def test_opened_cells_stand_apart_from_what_lies_around_them_in_light_and_dark(self):
        self.click(8, 8)  # opens all but the top row
        for theme, window_colour in (("light", "#efefef"), ("dark", "#2d2d2d")):
            with self.subTest(theme):
                palette = self.view.palette()
                palette.setColor(QPalette.ColorRole.Window, QColor(window_colour))
                self.view.setPalette(palette)
                image = self.view.grab().toImage()
                ratio = image.devicePixelRatio()
                inside, between = self.view.cell_rect(5, 4), self.view.cell_rect(5, 5)
                # The middle of the gap between two opened cells, and of an opened cell.
                gap = QPoint(int((inside.right() + between.left()) / 2 * ratio), int(inside.center().y() * ratio))
                opened = image.pixelColor(QPoint(int(inside.center().x() * ratio), int(inside.bottom() * ratio) - 2))
                self.assertEqual(opened.name(), fieldview.OPENED.name())
                self.assertGreaterEqual(contrast(opened, image.pixelColor(gap)), 3.0)
                self.assertGreaterEqual(contrast(fieldview.OPENED, fieldview.FIELD), 3.0)


class MarkTest(WindowTest):
    def test_right_click_and_f_cycle_flag_question_mark_nothing(self):
        for label, press in (("right click", lambda: self.click(4, 4, Qt.MouseButton.RightButton)),
                             ("F", lambda: QTest.keyClick(self.view, Qt.Key.Key_F))):
            with self.subTest(label):
                self.window.field = small_field()
                self.view.cursor = (4, 4)
                blank = self.view.grab().toImage()
                seen = []
                for _ in range(3):
                    press()
                    seen.append((self.window.field.mark(4, 4), self.view.cell_words()))
                self.assertEqual(seen, [("flag", "row 5, column 5: flagged"),
                                        ("query", "row 5, column 5: question mark"),
                                        (None, "row 5, column 5: closed")])
                self.assertEqual(self.view.grab().toImage(), blank)

    def test_a_question_mark_is_drawn(self):
        before = self.view.grab().toImage()
        for _ in range(2):
            self.click(4, 4, Qt.MouseButton.RightButton)
        self.assertNotEqual(self.view.grab().toImage(), before)
        self.click(4, 4)
        self.assertIn((4, 4), self.window.field.opened)


class CustomSizeTest(WindowTest):
    def custom(self, fill):
        """Open Custom… and let `fill(dialog)` answer it."""
        answered = []

        def answer():
            dialog = QApplication.activeModalWidget()
            answered.append(fill(dialog))

        QTimer.singleShot(0, answer)
        find_action(self, self.window, "Custom").trigger()
        self.assertEqual(len(answered), 1)
        return answered[0]

    def test_a_field_of_ones_own_size(self):
        def fill(dialog):
            dialog.rows.setValue(12)
            dialog.cols.setValue(20)
            dialog.mines.setValue(50)
            dialog.accept()

        self.custom(fill)
        field = self.window.field
        self.assertEqual((field.rows, field.cols, field.mine_count), (12, 20, 50))
        self.assertEqual([self.settings.value(f"level/{k}") for k in ("rows", "cols", "mines")], [12, 20, 50])
        self.assertTrue(find_action(self, self.window, "Custom").isChecked())
        self.assertFalse(find_action(self, self.window, "Small field").isChecked())

    def test_sizes_that_cannot_be_played_are_refused(self):
        cases = [
            # rows, cols, mines, what the dialog says
            (1, 9, 5, "2 to 40 rows"),
            (9, 9, 81, "holds 1 to 80 mines"),
            (2, 2, 4, "holds 1 to 3 mines"),
            (40, 59, 2399, "holds 1 to 2359 mines"),
        ]
        for rows, cols, mines, problem in cases:
            with self.subTest(rows=rows, cols=cols, mines=mines):
                def fill(dialog):
                    dialog.rows.setValue(rows)
                    dialog.cols.setValue(cols)
                    dialog.mines.setValue(mines)
                    settle()
                    label = dialog.problem
                    room = label.contentsRect()
                    needed = label.fontMetrics().boundingRect(0, 0, room.width(), 100000,
                                                              int(Qt.TextFlag.TextWordWrap), label.text())
                    title = dialog.fontMetrics().horizontalAdvance(dialog.windowTitle())
                    shown = (dialog.buttons.button(QDialogButtonBox.StandardButton.Ok).isEnabled(),
                             label.text(), needed.height() <= room.height() and needed.width() <= room.width(),
                             dialog.width() >= title + TITLE_BAR)
                    dialog.reject()
                    return shown

                enabled, text, text_shows, title_shows = self.custom(fill)
                self.assertFalse(enabled)
                self.assertIn(problem, text)
                self.assertTrue(text_shows, "the whole complaint shows")
                self.assertTrue(title_shows, "the whole title shows")
                self.assertEqual((self.window.field.rows, self.window.field.cols), (9, 9))
                self.assertTrue(find_action(self, self.window, "Small field").isChecked())


class PlayTest(WindowTest):
    def test_undo_from_the_keyboard(self):
        self.click(1, 1)  # a number: opens only itself
        self.assertEqual(self.window.field.opened, {(1, 1)})
        QTest.keyClick(self.view, Qt.Key.Key_Up)
        QTest.keyClick(self.view, Qt.Key.Key_F)
        self.assertEqual(self.window.field.flags, {(0, 1)})
        QTest.keyClick(self.window, Qt.Key.Key_Z, Qt.KeyboardModifier.ControlModifier)
        self.assertEqual(self.window.field.flags, set())
        self.click(0, 4)
        self.assertEqual(self.window.field.state, LOST)
        QTest.keyClick(self.window, Qt.Key.Key_Z, Qt.KeyboardModifier.ControlModifier)
        self.assertEqual(self.window.field.state, PLAYING)
        self.assertEqual(self.window.field.opened, {(1, 1)})
        self.assertFalse(self.window.status.banner)

    def test_sizes_stay_as_they_were(self):
        self.assertEqual([level[2:] for level in quietfield.LEVELS], [(9, 9, 10), (16, 16, 40), (16, 30, 99)])
        find_action(self, self.window, "Large field").trigger()
        self.assertEqual((self.window.field.rows, self.window.field.cols, self.window.field.mine_count),
                         (16, 30, 99))


class RecordTest(WindowTest):
    def win(self, moves):
        self.window.field = small_field()
        self.window.tally.begin(self.window.tally.level)  # a new game
        self.window._reset_round()
        self.window.field.moves = moves
        self.click(8, 8)
        return self.window.status.text()

    def test_fewest_openings_kept_per_size(self):
        self.assertIn("New best time and fewest openings!", self.win(9))
        worse = self.win(19)
        self.assertNotIn("New", worse)
        self.assertIn("10 openings", worse.split("Best:")[1])
        self.assertIn("New fewest openings!", self.win(3))
        self.assertEqual(self.window.records.best("9x9-10")[1], 4)
        self.assertEqual(self.window.records.best("16x16-40"), (None, None))

    def test_a_take_back_sets_no_record(self):
        for label, first in (("a mine", (0, 4)), ("a safe opening", (1, 1)), ("a flag", (0, 0))):
            with self.subTest(label):
                self.window.records.clear()
                self.window.field = small_field()
                self.window.tally.begin(self.window.tally.level)  # a new game
                self.window._reset_round()
                button = Qt.MouseButton.RightButton if label == "a flag" else Qt.MouseButton.LeftButton
                self.click(*first, button=button)
                find_action(self, self.window, "Undo").trigger()
                self.click(8, 8)
                self.assertEqual(self.window.field.state, WON)
                self.assertIn(NO_RECORD, self.window.status.text())
                self.assertEqual(self.window.records.best("9x9-10"), (None, None))

    def test_undo_after_a_loss_shows_the_field_as_it_was(self):
        self.click(8, 8, Qt.MouseButton.RightButton)
        self.click(5, 5)
        before = self.field_now(), self.view.grab().toImage()
        self.click(0, 4)
        self.assertEqual(self.window.field.state, LOST)
        find_action(self, self.window, "Undo").trigger()
        self.assertEqual(self.window.field.state, PLAYING)
        # The keyboard cursor stays where the losing click put it: bring it back to where it was,
        # so that the two pictures differ only if the field does (whatever the font draws).
        for key in [Qt.Key.Key_Down] * 5 + [Qt.Key.Key_Right]:
            QTest.keyClick(self.view, key)
        self.assertEqual(self.view.cursor, (5, 5))
        field, picture = before
        self.assertEqual(self.field_now(), field)
        self.assertEqual(self.view.grab().toImage(), picture)
        self.assertFalse(self.window.status.banner)

    def field_now(self):
        field = self.window.field
        return set(field.opened), set(field.flags), set(field.queries), field.exploded, field.state

    def test_records_view_counts_games_played_and_won(self):
        find_action(self, self.window, "Records").trigger()
        self.assertTrue(shown_message(self, self.window).text().startswith("No games played yet."))
        self.win(3)
        find_action(self, self.window, "Records").trigger()
        text = shown_message(self, self.window).text()
        self.assertIn("9×9, 10 mines: 1 played, 1 won; best time 0:00; fewest openings 4.", text)
        self.assertIn(RECORDS_RULE, text)


class ReplayTest(WindowTest, ReplayChecks, RecordsChecks):
    def fresh_game(self):
        self.window.field = small_field()
        self.window.tally.begin(self.window.tally.level)  # a new game
        self.window._reset_round()

    def almost_won(self):
        self.fresh_game()

    def winning_move(self):
        self.click(8, 8)

    def make_move(self):
        self.click(1, 1)

    def state(self):
        field = self.window.field
        return set(field.opened), set(field.flags), field.state

    def took_back(self):
        return self.window.assisted


class SizeTest(WindowTest):
    def test_the_smallest_window_keeps_cells_readable(self):
        for rows, cols, mines in [level[2:] for level in quietfield.LEVELS]:
            with self.subTest(f"{cols}x{rows}"):
                self.window.set_level(rows, cols, mines)
                self.window.resize(1, 1)  # Qt keeps the window at its minimum size
                QApplication.processEvents()
                cell, _, _ = self.view._geometry()
                self.assertGreaterEqual(cell, fieldview.MIN_CELL * 0.97)

    def test_the_largest_field_fits_a_small_screen_at_twice_the_scale(self):
        # 1024x768 at scale 2: 512x384 device-independent pixels, less a panel.
        area = QRect(0, 0, 512, 360)
        with mock.patch.object(fieldview, "available_area", lambda _widget: area), \
                mock.patch.object(gamekit, "available_area", lambda _widget: area):
            w = quietfield.MainWindow(quietfield.MAX_ROWS, quietfield.MAX_COLS, 400, scratch_settings())
            show_window(self, w, w.view)
            settle()
            extra_w, extra_h = gamekit.FRAME_RESERVE
            for label, size in (("as opened", w.size()), ("at its least", w.minimumSizeHint())):
                with self.subTest(label):
                    self.assertLessEqual(size.width() + extra_w, area.width())
                    self.assertLessEqual(size.height() + extra_h, area.height())
            cell, _, _ = w.view._geometry()
            self.assertGreaterEqual(cell, fieldview.FLOOR_CELL * 0.97, "cells big enough to read and click")
            # The keyboard frame brings the far corner into view.
            for key, steps in ((Qt.Key.Key_Right, quietfield.MAX_COLS), (Qt.Key.Key_Down, quietfield.MAX_ROWS)):
                for _ in range(steps):
                    QTest.keyClick(w.view, key)
            settle()
            corner = w.view.cell_rect(quietfield.MAX_ROWS - 1, quietfield.MAX_COLS - 1).center().toPoint()
            seen = w.scroll.viewport().rect()
            self.assertTrue(seen.contains(w.view.mapTo(w.scroll.viewport(), corner)))

    def test_changing_the_field_keeps_a_size_the_player_chose(self):
        w = self.window
        for label, chosen in (("size of the program's choosing", None), ("size the player chose", (700, 650))):
            with self.subTest(label):
                w.set_level(9, 9, 10)
                if chosen:
                    w.resize(*chosen)
                before = w.size()
                w.set_level(16, 16, 40)
                if chosen:
                    self.assertEqual((w.width(), w.height()), chosen)
                else:
                    self.assertNotEqual(w.size(), before)
                    self.assertEqual(w.size(), w.fitted_size)

    def test_the_field_size_is_remembered_and_an_argument_wins(self):
        self.window.set_level(16, 30, 99)
        cases = [
            # label, arguments, field
            ("none given", [], (16, 30, 99)),
            ("all given", ["--rows", "5", "--cols", "6", "--mines", "7"], (5, 6, 7)),
            ("one given, the rest from the small field", ["--mines", "3"], (9, 9, 3)),
        ]
        for label, args, level in cases:
            with self.subTest(label):
                given, _ = quietfield.parse_args(args)
                w = quietfield.MainWindow(*(given or (None, None, None)), settings=self.settings)
                self.addCleanup(w.close)
                self.assertEqual(w.level, level)
                self.assertEqual((w.field.rows, w.field.cols), level[:2])

    def test_a_damaged_stored_size_gives_the_small_field(self):
        for stored in (("x", "9", "10"), (1, 9, 10), (9, 9, 81), (None, None, None)):
            with self.subTest(stored=stored):
                for key, value in zip(("rows", "cols", "mines"), stored):
                    self.settings.setValue(f"level/{key}", value)
                self.assertEqual(quietfield.stored_level(self.settings), quietfield.DEFAULT_LEVEL)

    def test_wrong_arguments_are_refused(self):
        for args in (["--rows", "1"], ["--cols", "61"], ["--mines", "81"], ["--rows", "x"], ["--kind", "easy"],
                     ["--size", "3"]):
            with self.subTest(args=args), redirect_stderr(io.StringIO()), self.assertRaises(SystemExit):
                quietfield.parse_args(args)


class KindTest(WindowTest):
    def test_fields_without_guessing_by_default_and_classic_on_request(self):
        cases = [
            # label, what is stored, the argument, the kind dealt
            ("nothing chosen yet", None, [], quietfield.NO_GUESS),
            ("classic chosen before", quietfield.CLASSIC, [], quietfield.CLASSIC),
            ("a damaged choice", "sometimes", [], quietfield.NO_GUESS),
            ("the argument wins", quietfield.CLASSIC, ["--kind", "no-guess"], quietfield.NO_GUESS),
        ]
        for label, stored, args, kind in cases:
            with self.subTest(label):
                settings = scratch_settings()
                if stored:
                    settings.setValue("field/kind", stored)
                level, given = quietfield.parse_args(args)
                self.assertIsNone(level)
                w = quietfield.MainWindow(9, 9, 10, settings, kind=given)
                self.addCleanup(w.close)
                self.assertEqual(w.kind, kind)
                self.assertEqual(w.field.no_guess, kind == quietfield.NO_GUESS)
                w.open_cell(4, 4)
                self.assertEqual(w.field.guess_free, kind == quietfield.NO_GUESS)

    def test_the_menu_choice_is_kept_and_takes_effect_before_the_first_opening(self):
        w = self.window
        w.new_game()
        find_action(self, w, "Classic").trigger()
        self.assertFalse(w.field.no_guess)
        self.assertEqual(self.settings.value("field/kind"), quietfield.CLASSIC)
        w.open_cell(4, 4)
        find_action(self, w, "Without guessing").trigger()
        self.assertFalse(w.field.no_guess, "the game under way goes on as it was dealt")
        w.new_game()
        self.assertTrue(w.field.no_guess)

    def test_a_field_too_crowded_for_reasoning_says_it_may_need_a_guess(self):
        w = self.window
        w.set_level(2, 2, 2)  # whatever the layout, the first number leaves a guess
        w.open_cell(1, 1)
        self.assertIn(quietfield.GUESS_NEEDED, w.status.text())
        w.set_level(9, 9, 10)
        w.open_cell(4, 4)
        self.assertNotIn(quietfield.GUESS_NEEDED, w.status.text())


class ShellTest(WindowTest, ShellChecks, PauseChecks):
    TITLE, APP_ID, VERSION = "Quiet Field", "quietfield", quietfield.VERSION
    RULES_WORDS = ("Open every cell that hides no mine", "arrow keys", "Game > Field size", "Game > Records")


if __name__ == "__main__":
    unittest.main()

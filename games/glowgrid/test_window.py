# SPDX-License-Identifier: MIT
"""The Glow Grid window driven through real Qt widgets on the offscreen platform."""

import json
import os
import unittest
from contextlib import redirect_stderr

# Before anything of Qt: it sets up the environment Qt reads as it starts.
from gamekit_testing import (PauseChecks, RecordsChecks, ReplayChecks, ShellChecks, assert_contrasts, double_click_tail,
                             find_action, scratch_settings, show_window, shown_message, text_fits)


from PyQt6.QtCore import QPoint, Qt  # noqa: E402
from PyQt6.QtGui import QPalette  # noqa: E402
from PyQt6.QtTest import QTest  # noqa: E402
from PyQt6.QtWidgets import QApplication  # noqa: E402

from glowgrid import app as glowgrid  # noqa: E402
from gamekit import BANNER_BACK, NO_RECORD, RECORDS_RULE  # noqa: E402
from glowgrid.grid import Grid, random_grid  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def one_press_from_dark(size=5, cell=(2, 2)):
    grid = Grid(size)
    grid.press(*cell)
    grid.moves, grid.history = 0, []
    return grid


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.settings = scratch_settings()
        self.window = glowgrid.MainWindow(settings=self.settings)
        self.view = self.window.board
        show_window(self, self.window, self.view)

    def use(self, grid):
        self.window.grid = grid
        self.window.tally.begin(self.window.tally.level)  # a new game
        self.window._reset_round()
        self.window.refresh()

    def click(self, row, col):
        QTest.mouseClick(self.view, Qt.MouseButton.LeftButton, pos=self.view.lamp_rect(row, col).center().toPoint())



class EndTest(WindowTest):
    def test_win_says_press_in_the_singular(self):
        self.use(one_press_from_dark())
        self.click(2, 2)
        text = self.window.status.text()
        self.assertIn("All dark in 1 press,", text)
        self.assertTrue(self.window.status.banner)
        self.assertEqual(self.window.status.palette().color(QPalette.ColorRole.Window), BANNER_BACK)

    def test_final_position_stays_visible(self):
        for size in (3, 5, 9):
            with self.subTest(size=size):
                self.use(one_press_from_dark(size, (1, 1)))
                self.click(1, 1)
                image = self.view.grab().toImage()
                ratio = image.devicePixelRatio()
                for r in range(size):
                    for c in range(size):
                        rect = self.view.lamp_rect(r, c)
                        spot = QPoint(int((rect.left() + rect.width() * 0.3) * ratio),
                                      int((rect.top() + rect.height() * 0.3) * ratio))
                        self.assertEqual(image.pixelColor(spot).name(), glowgrid.LAMP_OFF.name(), (r, c))

    def test_status_texts_fit_the_smallest_window(self):
        self.window.resize(1, 1)  # Qt keeps the window at its minimum size
        QApplication.processEvents()
        self.assertEqual(self.window.size(), self.window.minimumSizeHint().expandedTo(self.window.minimumSize()))
        texts = []
        self.use(random_grid(9))
        self.window.grid.moves = 1000
        self.window.refresh()
        texts.append(self.window.status.text())
        self.window.show_hint()
        texts.append(self.window.status.text())
        for moves in (998, 1000):  # a new best, then the best so far
            grid = one_press_from_dark()
            self.use(grid)
            grid.moves = moves
            self.click(2, 2)
            texts.append(self.window.status.text())
        self.use(Grid(4, {(0, 0)}))  # cannot be cleared
        self.window.show_hint()
        texts.append(self.window.status.text())
        for text in texts:
            with self.subTest(text=text):
                self.assertTrue(text_fits(self.window.status, text))


class LookTest(unittest.TestCase):
    def test_cues_read_without_hue(self):
        cases = [
            ("lit against dark lamps", glowgrid.LAMP_ON, glowgrid.LAMP_OFF),
            ("hint mark on a lit lamp", glowgrid.HINT_ON_LIT, glowgrid.LAMP_ON),
            ("hint mark on a dark lamp", glowgrid.HINT_ON_DARK, glowgrid.LAMP_OFF),
        ]
        assert_contrasts(self, cases)


class PlayTest(WindowTest):
    def test_undo_takes_presses_back(self):
        grid = random_grid(5, presses=3)
        lit = set(grid.lit)
        self.use(grid)
        self.click(0, 0)
        self.click(4, 3)
        QTest.keyClick(self.window, Qt.Key.Key_Z, Qt.KeyboardModifier.ControlModifier)
        find_action(self, self.window, "Undo").trigger()
        self.assertEqual((self.window.grid.lit, self.window.grid.moves), (lit, 0))

    def test_a_double_click_is_one_press(self):
        self.use(random_grid(5, presses=3))
        self.click(0, 0)
        after_one = (set(self.window.grid.lit), self.window.grid.moves)
        double_click_tail(self.view, self.view.lamp_rect(0, 0).center().toPoint())
        self.assertEqual((self.window.grid.lit, self.window.grid.moves), after_one)

    def test_undo_after_the_win_reopens_the_game(self):
        self.use(one_press_from_dark())
        self.click(2, 2)
        find_action(self, self.window, "Undo").trigger()
        self.assertFalse(self.window.status.banner)
        self.assertEqual(self.window.grid.lit, one_press_from_dark().lit)

    def test_hint_marks_a_press_of_a_shortest_solution(self):
        grid = random_grid(5, presses=3)
        self.use(grid)
        solution = grid.solution()
        find_action(self, self.window, "Hint").trigger()
        self.assertIn(self.view.hint, solution)
        self.assertIn(f"{len(solution)} press", self.window.status.text())
        # Said as well as shown: the lamp marked, for whoever cannot see the mark.
        row, col = self.view.hint
        self.assertIn(f"marked lamp, row {row + 1}, column {col + 1}:", self.window.status.text())


class LevelTest(WindowTest):
    def test_size_and_shuffle_from_the_menu(self):
        find_action(self, self.window, "7 × 7").trigger()
        self.assertEqual(self.window.grid.size, 7)
        find_action(self, self.window, "Few presses").trigger()
        self.assertEqual(self.window.level(), "7x7-few")
        self.assertLessEqual(len(self.window.grid.solution()), 3)
        again = glowgrid.MainWindow(settings=self.settings)
        self.assertEqual(again.level(), "7x7-few")
        again.deleteLater()
        given = glowgrid.MainWindow(4, settings=self.settings)  # --size on the command line wins
        self.assertEqual(given.grid.size, 4)
        given.deleteLater()

    def test_size_option_checked(self):
        self.assertEqual(glowgrid.parse_args(["--size", "3"]).size, 3)
        self.assertIsNone(glowgrid.parse_args([]).size)
        for bad in ("2", "10"):
            with self.subTest(size=bad), self.assertRaises(SystemExit):
                with open(os.devnull, "w") as quiet, redirect_stderr(quiet):
                    glowgrid.parse_args(["--size", bad])


    def test_the_size_last_chosen_wins_unless_one_is_given(self):
        with open(os.path.join(HERE, os.pardir, os.pardir, "games.json"), encoding="utf-8") as f:
            launcher_args = [game.get("args", []) for game in json.load(f)["games"] if game["id"] == "glowgrid"][0]
        self.window.set_level(size=7)
        for label, args, size in (("as the launcher starts it", launcher_args, 7),
                                  ("given by hand", ["--size", "4"], 4)):
            with self.subTest(label):
                w = glowgrid.MainWindow(glowgrid.parse_args(args).size, settings=self.settings)
                self.addCleanup(w.close)
                self.assertEqual(w.size_, size)

class ReplayTest(WindowTest, ReplayChecks, RecordsChecks):
    def fresh_game(self):
        self.use(random_grid(5, presses=3))

    def almost_won(self):
        self.use(random_grid(5, presses=1))

    def winning_move(self):
        self.click(*sorted(self.window.grid.solution())[0])

    def make_move(self):
        self.click(0, 0)

    def state(self):
        return set(self.window.grid.lit), self.window.grid.moves

    def took_back(self):
        return self.window.assisted


class RecordTest(WindowTest):
    def win(self, extra_moves, hint=False):
        grid = one_press_from_dark()
        self.use(grid)
        grid.moves = extra_moves
        if hint:
            self.window.show_hint()
        self.click(2, 2)
        return self.window.status.text()

    def test_fewest_presses_kept_per_level(self):
        self.assertIn("New best time and fewest presses!", self.win(10))
        worse = self.win(20)
        self.assertNotIn("New", worse)
        self.assertIn("11 presses", worse.split("Best:")[1])
        self.assertIn("New fewest presses!", self.win(4))
        self.assertEqual(self.window.records.best(self.window.level())[1], 5)
        self.assertEqual(self.window.records.best("3x3-few"), (None, None))

    def test_a_hint_or_a_take_back_sets_no_record(self):
        def take_back():
            self.click(0, 0)
            find_action(self, self.window, "Undo").trigger()

        for label, assist in (("hint", self.window.show_hint), ("take-back", take_back)):
            with self.subTest(label):
                self.use(one_press_from_dark())
                assist()
                self.click(2, 2)
                self.assertTrue(self.window.grid.solved())
                self.assertIn(NO_RECORD, self.window.status.text())
                self.assertEqual(self.window.records.best(self.window.level()), (None, None))

    def test_records_view_counts_games_played_and_won(self):
        find_action(self, self.window, "Records").trigger()
        self.assertTrue(shown_message(self, self.window).text().startswith("No games played yet."))
        self.win(3)
        find_action(self, self.window, "Records").trigger()
        text = shown_message(self, self.window).text()
        self.assertIn("5 × 5, Many presses: 1 played, 1 won; best time 0:00; fewest presses 4.", text)
        self.assertIn(RECORDS_RULE, text)


class ShellTest(WindowTest, ShellChecks, PauseChecks):
    TITLE, APP_ID, VERSION = "Glow Grid", "glowgrid", glowgrid.VERSION
    RULES_WORDS = ("Switch every lamp off",)
    ARGS = ("--size", "4")


if __name__ == "__main__":
    unittest.main()

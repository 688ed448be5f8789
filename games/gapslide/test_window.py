# SPDX-License-Identifier: MIT
"""The Gap Slide window driven through real Qt widgets on the offscreen platform."""

import threading
import unittest
from unittest import mock

# Before anything of Qt: it sets up the environment Qt reads as it starts.
from gamekit_testing import (GUARD, PauseChecks, RecordsChecks, ReplayChecks, ShellChecks, assert_contrasts,
                             find_action, scratch_settings, show_window, shown_message, text_fits, wait_until)

from PyQt6.QtCore import QEvent, QPoint, Qt  # noqa: E402
from PyQt6.QtGui import QPalette, QKeyEvent  # noqa: E402
from PyQt6.QtTest import QTest  # noqa: E402
from PyQt6.QtWidgets import QApplication  # noqa: E402

import gapslide  # noqa: E402
from board import GAP, Board, shuffled, solve, solved_tiles  # noqa: E402
from gamekit import BANNER_BACK, MOTION_MS, NO_RECORD, RECORDS_RULE  # noqa: E402


def scrambled_corner():
    """4x4 with the gap home but tiles 1 and 2 swapped, so nothing counts as solved."""
    tiles = solved_tiles(4, 4)
    tiles[0], tiles[1] = tiles[1], tiles[0]
    return Board(4, 4, tiles)


def one_move_from_solved(rows=4, cols=4):
    """A board whose last tile still has to slide left into its place (key Left)."""
    tiles = solved_tiles(rows, cols)
    tiles[-1], tiles[-2] = tiles[-2], tiles[-1]
    return Board(rows, cols, tiles)


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.settings = scratch_settings()
        self.window = gapslide.MainWindow(self.settings)
        self.view = self.window.view
        show_window(self, self.window, self.view)

    def use(self, board):
        self.window.board = board
        self.window.tally.begin(self.window.tally.level)  # a new game
        self.window._reset_round()
        self.window.refresh()

    def hint(self):
        """H, and the hint once its search has answered."""
        self.window.show_hint()
        wait_until(lambda: not self.window.hint_search.busy(), "the hint")

    def key(self, key, modifier=Qt.KeyboardModifier.NoModifier):
        QTest.keyClick(self.view, key, modifier)



class KeyboardTest(WindowTest):
    def test_each_arrow_slides_one_tile_into_the_gap(self):
        # 3x3 with the gap in the middle: every arrow moves the tile on the far side of it.
        middle = [1, 2, 3, 4, GAP, 5, 6, 7, 8]
        cases = [
            (Qt.Key.Key_Up, 7, (1, 1)),
            (Qt.Key.Key_Down, 2, (1, 1)),
            (Qt.Key.Key_Left, 5, (1, 1)),
            (Qt.Key.Key_Right, 4, (1, 1)),
        ]
        for key, tile, lands in cases:
            with self.subTest(key=key):
                self.use(Board(3, 3, middle))
                self.key(key)
                self.assertEqual(self.window.board.at(*lands), tile)
                self.assertEqual(self.window.board.moves, 1)

    def test_arrow_at_the_edge_moves_nothing(self):
        self.use(scrambled_corner())  # gap at the bottom right: no tile below or to the right of it
        before = list(self.window.board.tiles)
        self.key(Qt.Key.Key_Up)
        self.assertEqual(self.window.board.tiles, before)
        self.assertIn("No tile", self.window.status.text())

    def test_shift_arrows_move_the_cursor_and_enter_pushes(self):
        self.use(scrambled_corner())
        for _ in range(3):
            self.key(Qt.Key.Key_Left, Qt.KeyboardModifier.ShiftModifier)
        self.assertEqual(self.view.cursor, (3, 0))
        self.key(Qt.Key.Key_Return)
        self.assertEqual([self.window.board.at(3, c) for c in range(4)], [GAP, 13, 14, 15])

    def test_new_game_resets_the_cursor(self):
        self.key(Qt.Key.Key_Up, Qt.KeyboardModifier.ShiftModifier)
        self.assertIsNotNone(self.view.cursor)
        find_action(self, self.window, "New game").trigger()
        self.assertIsNone(self.view.cursor)

    def test_undo_takes_moves_back(self):
        self.use(scrambled_corner())
        self.key(Qt.Key.Key_Right)
        self.key(Qt.Key.Key_Down)
        self.assertEqual(self.window.board.moves, 2)
        find_action(self, self.window, "Undo").trigger()
        find_action(self, self.window, "Undo").trigger()
        self.assertEqual(self.window.board.tiles, scrambled_corner().tiles)
        self.assertEqual(self.window.board.moves, 0)


class EndTest(WindowTest):
    def test_win_says_move_in_the_singular(self):
        self.use(one_move_from_solved())
        self.key(Qt.Key.Key_Left)
        text = self.window.status.text()
        self.assertIn("Solved in 1 move,", text)
        self.assertNotIn("1 moves", text)
        self.assertTrue(self.window.status.banner)
        self.assertEqual(self.window.status.palette().color(QPalette.ColorRole.Window), BANNER_BACK)

    def test_final_position_stays_visible(self):
        self.use(one_move_from_solved())
        self.key(Qt.Key.Key_Left)
        self.view.motion.stop()
        image = self.view.grab().toImage()
        ratio = image.devicePixelRatio()
        board = self.window.board
        for r in range(board.rows):
            for c in range(board.cols):
                if board.at(r, c) == GAP:
                    continue
                rect = self.view.cell_rect(r, c)
                # Left of the number, above the bar: plain tile colour unless something covers it.
                spot = QPoint(int((rect.left() + rect.width() * 0.15) * ratio), int(rect.center().y() * ratio))
                with self.subTest(cell=(r, c)):
                    self.assertEqual(image.pixelColor(spot).name(), gapslide.TILE_HOME.name())

    def test_status_texts_fit_the_smallest_window(self):
        self.window.resize(1, 1)  # Qt keeps the window at its minimum size
        QApplication.processEvents()
        self.assertEqual(self.window.size(), self.window.minimumSizeHint().expandedTo(self.window.minimumSize()))
        self.use(shuffled(4, 4, steps=40))
        texts = [self.window.status.text()]
        self.window.board = one_move_from_solved()
        self.window.clock.reset()
        self.window.board.moves = 998
        self.key(Qt.Key.Key_Left)
        texts.append(self.window.status.text())  # with the new-best sentence
        self.use(one_move_from_solved())
        self.window.board.moves = 1000
        self.key(Qt.Key.Key_Left)
        texts.append(self.window.status.text())  # with the best so far
        gapslide.HINT_BUDGET, budget = 1, gapslide.HINT_BUDGET
        try:
            self.use(shuffled(4, 4, steps=40))
            self.hint()
            texts.append(self.window.status.text())
        finally:
            gapslide.HINT_BUDGET = budget
        self.use(shuffled(3, 3, steps=20))
        self.hint()
        texts.append(self.window.status.text())
        for text in texts + [gapslide.NOT_IN_LINE, gapslide.GAP_CLICKED, "No tile on that side of the gap."]:
            with self.subTest(text=text):
                self.assertTrue(text_fits(self.window.status, text))


class LookTest(unittest.TestCase):
    def test_text_and_cues_read_without_hue(self):
        cases = [
            ("number on a tile", gapslide.TILE_TEXT, gapslide.TILE, 4.5),
            ("number on a tile in place", gapslide.TILE_HOME_TEXT, gapslide.TILE_HOME, 4.5),
            ("tile in place against the others", gapslide.TILE_HOME, gapslide.TILE, 3.0),
        ]
        assert_contrasts(self, cases)


class LevelTest(WindowTest):
    def test_size_and_shuffle_from_the_menu(self):
        find_action(self, self.window, "3 × 3").trigger()
        self.assertEqual((self.window.board.rows, self.window.board.cols), (3, 3))
        find_action(self, self.window, "Light").trigger()
        self.assertEqual(self.window.level(), "3x3-light")
        self.assertLessEqual(len(solve(self.window.board.tiles, 3, 3)), 12)
        # The choice outlives the window.
        again = gapslide.MainWindow(self.settings)
        self.assertEqual(again.level(), "3x3-light")
        again.deleteLater()


class RecordTest(WindowTest):
    def win(self, extra_moves):
        board = one_move_from_solved()
        board.moves = extra_moves
        self.use(board)
        self.key(Qt.Key.Key_Left)
        return self.window.status.text()

    def test_fewest_moves_kept_per_level(self):
        first = self.win(10)
        self.assertIn("New best time and fewest moves!", first)
        worse = self.win(20)
        self.assertNotIn("fewest moves!", worse)
        self.assertIn("11 moves", worse.split("Best:")[1])
        better = self.win(4)
        self.assertIn("New fewest moves!", better)
        self.assertEqual(self.window.records.best(self.window.level())[1], 5)
        self.assertEqual(self.window.records.best("3x3-light"), (None, None))

    def test_a_hint_or_a_take_back_sets_no_record(self):
        def take_back():
            self.key(Qt.Key.Key_Right)
            find_action(self, self.window, "Undo").trigger()

        for label, assist in (("hint", self.hint), ("take-back", take_back)):
            with self.subTest(label):
                self.use(one_move_from_solved())
                assist()
                self.key(Qt.Key.Key_Left)
                self.assertTrue(self.window.board.solved())
                self.assertIn(NO_RECORD, self.window.status.text())
                self.assertEqual(self.window.records.best(self.window.level()), (None, None))

    def test_records_view_counts_games_played_and_won(self):
        find_action(self, self.window, "Records").trigger()
        self.assertTrue(shown_message(self, self.window).text().startswith("No games played yet."))
        self.win(3)
        find_action(self, self.window, "Records").trigger()
        text = shown_message(self, self.window).text()
        self.assertIn("4 × 4, Full: 1 played, 1 won; best time 0:00; fewest moves 4.", text)
        self.assertIn(RECORDS_RULE, text)

    def test_unreadable_records_count_as_none(self):
        self.settings.setValue(f"records/{self.window.level()}/moves", "many")
        self.assertEqual(self.window.records.best(self.window.level())[1], None)
        self.assertIn("fewest moves", self.win(3))


class HintTest(WindowTest):
    def test_the_search_runs_beside_the_window_and_a_slide_calls_it_off(self):
        threads, release = [], threading.Event()

        def held_plan(*args, **kwargs):
            threads.append(threading.current_thread())
            release.wait(GUARD)
            return real_plan(*args, **kwargs)

        real_plan = gapslide.plan
        self.use(shuffled(3, 3, steps=16))
        with mock.patch.object(gapslide, "plan", held_plan):
            self.window.show_hint()
            wait_until(lambda: threads, "the search to start")
            self.assertIsNot(threads[0], threading.main_thread())
            self.assertIn("Looking for a hint", self.window.status.text())
            self.window.show_hint()  # a second press starts no second search
            self.assertIn("Still looking", self.window.status.text())
            gr, gc = self.window.board.gap()
            tile = next(cell for cell in ((gr - 1, gc), (gr + 1, gc), (gr, gc - 1), (gr, gc + 1))
                        if 0 <= cell[0] < 3 and 0 <= cell[1] < 3)
            self.window.slide(*tile)  # the window answers while the search runs
            self.assertFalse(self.window.hint_search.busy())
            release.set()
            self.hint()
        self.assertEqual(len(threads), 2)
        self.assertIsNotNone(self.view.hint)
        # The hint is for the board as it is now.
        self.window.slide(*self.view.hint)
        self.assertEqual(len(self.window.plan), len(solve(self.window.board.tiles, 3, 3)))


    def test_hints_follow_a_shortest_solution(self):
        board = shuffled(3, 3, steps=16)
        length = len(solve(board.tiles, 3, 3))
        self.use(board)
        for _ in range(length):
            self.hint()
            self.assertIsNotNone(self.view.hint)
            self.window.slide(*self.view.hint)
        self.assertTrue(self.window.board.solved())

    def test_a_hint_always_answers_and_says_whether_its_route_is_shortest(self):
        cases = [
            # label, board, search budget, shortest
            ("quick", lambda: shuffled(3, 3, steps=16), 150_000, True),
            ("full 4x4, no time to search", lambda: shuffled(4, 4), 1, False),
            ("full 5x5", lambda: shuffled(5, 5), 1_000, False),
        ]
        for label, make, budget, shortest in cases:
            with self.subTest(label):
                gapslide.HINT_BUDGET, saved = budget, gapslide.HINT_BUDGET
                self.addCleanup(setattr, gapslide, "HINT_BUDGET", saved)
                self.use(make())
                while not self.window.board.solved():
                    self.hint()
                    self.assertIsNotNone(self.view.hint)
                    self.assertEqual(", the fewest)." in self.window.status.text(), shortest)
                    self.window.slide(*self.view.hint)


class ClickTest(WindowTest):
    def test_a_click_that_moves_nothing_says_why(self):
        # scrambled_corner() has its gap in the bottom right corner.
        for label, cell, text in (("the gap itself", (3, 3), gapslide.GAP_CLICKED),
                                  ("a tile out of line", (0, 0), gapslide.NOT_IN_LINE)):
            with self.subTest(label):
                self.use(scrambled_corner())
                QTest.mouseClick(self.view, Qt.MouseButton.LeftButton,
                                 pos=self.view.cell_rect(*cell).center().toPoint())
                self.assertEqual(self.window.board.moves, 0)
                self.assertEqual(self.window.status.text(), text)


class ReplayTest(WindowTest, ReplayChecks, RecordsChecks):
    def fresh_game(self):
        self.use(scrambled_corner())

    def almost_won(self):
        self.use(one_move_from_solved())

    def winning_move(self):
        self.key(Qt.Key.Key_Left)

    def make_move(self):
        self.key(Qt.Key.Key_Right)

    def state(self):
        return list(self.window.board.tiles), self.window.board.moves

    def took_back(self):
        return self.window.assisted


class MotionTest(WindowTest):
    def test_slide_is_shown_moving_but_already_done(self):
        self.use(scrambled_corner())
        QTest.mouseClick(self.view, Qt.MouseButton.LeftButton, pos=self.view.cell_rect(3, 0).center().toPoint())
        self.assertEqual(self.window.board.at(3, 0), GAP)  # the rules moved at once
        self.assertEqual(self.view.motion.payload, {13: (3, 0), 14: (3, 1), 15: (3, 2)})
        self.assertLessEqual(MOTION_MS, 150)

    def test_held_key_skips_the_motion(self):
        self.use(shuffled(4, 4, steps=40))
        gap = self.window.board.gap()
        key = Qt.Key.Key_Right if gap[1] > 0 else Qt.Key.Key_Left
        QApplication.sendEvent(self.view, QKeyEvent(QEvent.Type.KeyPress, key, Qt.KeyboardModifier.NoModifier,
                                                    "", True))
        self.assertEqual(self.window.board.moves, 1)
        self.assertIsNone(self.view.motion.payload)


class ShellTest(WindowTest, ShellChecks, PauseChecks):
    TITLE, APP_ID, VERSION = "Gap Slide", "gapslide", gapslide.VERSION
    RULES_WORDS = ("arrow keys",)


if __name__ == "__main__":
    unittest.main()

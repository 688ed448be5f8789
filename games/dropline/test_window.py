# SPDX-License-Identifier: MIT
"""The Drop Line window, driven through real widgets on Qt's offscreen platform."""

import os
import tempfile
import threading
import time
import unittest
from unittest import mock

import gamekit_testing  # first: it sets up Qt for the tests
from gamekit_testing import (APP, GUARD, SETTINGS_DIR, ReplayChecks, ShellChecks, contrast,
                             double_click_tail, settle, show_window, wait_until)

from PyQt6.QtCore import QEvent, QPointF, QRect, QSettings, Qt  # noqa: E402
from PyQt6.QtGui import QColor, QKeyEvent, QMouseEvent, QPalette  # noqa: E402
from PyQt6.QtTest import QSignalSpy, QTest  # noqa: E402

import ai  # noqa: E402
import gamekit  # noqa: E402
import dropline  # noqa: E402
from board import COLS  # noqa: E402
from dropline import COMPUTER, HUMAN, MainWindow  # noqa: E402
from gamekit import name_application  # noqa: E402

name_application(APP, dropline.APP_NAME, dropline.DISPLAY_NAME)
EASY, CASUAL, MEDIUM, HARD = range(4)


class ScriptedSearch(gamekit_testing.ScriptedSearch):
    real = staticmethod(ai.choose_move)


def leftmost(board):
    return board.legal_moves()[0]


class WindowTest(unittest.TestCase):
    # The pieces' motion is shown only where a test is about it or about input meanwhile:
    # elsewhere waiting for each reply to come to rest would only make the tests slow.
    ANIMATED = False

    def setUp(self):
        handle, self.settings_path = tempfile.mkstemp(suffix=".ini", dir=SETTINGS_DIR.name)
        os.close(handle)
        self.window = self.open_window()

    def open_window(self, level="Easy"):
        """A window on the test's settings file; level None keeps the stored one."""
        settings = QSettings(self.settings_path, QSettings.Format.IniFormat)
        if level is not None:
            settings.setValue("level", level)
        window = MainWindow(settings)
        window.rng.seed(1)
        window.view.animations = self.ANIMATED
        return show_window(self, window, window.view)

    def click_column(self, col, double=False):
        view = self.window.view
        cell, left, top = view.geometry_()
        point = QPointF(left + (col + 0.5) * cell, top + cell).toPoint()
        QTest.mouseClick(view, Qt.MouseButton.LeftButton, pos=point)
        if double:
            double_click_tail(view, point)

    def wait_for_reply(self):
        w = self.window
        wait_until(lambda: not w.thinking and not w.view.showing_reply(), "the computer's move in view")

    def play(self, cols):
        for col in cols:
            self.window.human_move(col)
            self.wait_for_reply()

    def human_discs(self):
        w = self.window
        return [c for i, c in enumerate(w.board.history) if w.mover(i) == HUMAN]


class ComputerTurnTest(WindowTest):
    ANIMATED = True

    def test_search_runs_off_the_gui_thread_and_input_waits_for_it(self):
        w = self.window
        view = w.view
        cell, left, top = view.geometry_()
        late_click = QPointF(left + 5.5 * cell, top + cell)

        def click_while_searching():
            # A click the window system delivers while the computer thinks.
            for kind in (QEvent.Type.MouseButtonPress, QEvent.Type.MouseButtonRelease):
                APP.postEvent(view, QMouseEvent(kind, late_click, view.mapToGlobal(late_click),
                                                Qt.MouseButton.LeftButton, Qt.MouseButton.LeftButton,
                                                Qt.KeyboardModifier.NoModifier))

        search = ScriptedSearch(on_start=click_while_searching)
        with mock.patch.object(ai, "choose_move", search):
            self.click_column(3)
            wait_until(search.started.is_set, "the search to start")
            self.assertIsNot(search.threads[0], threading.main_thread())
            APP.processEvents()
            self.assertTrue(w.thinking)
            self.assertEqual(view.cursor().shape(), Qt.CursorShape.BusyCursor)
            self.assertIn("thinking", w.status.text())

            # Clicks and keys meanwhile play nothing, and say so.
            self.click_column(1)
            self.click_column(2, double=True)
            QTest.keyClick(view, Qt.Key.Key_Return)
            self.assertEqual(w.board.history, [3])
            self.assertIn("Wait for the computer", w.status.text())

            # The window keeps painting and following resizes.
            w.resize(420, 380)
            APP.processEvents()
            self.assertEqual(w.size().width(), 420)
            shot = view.grab()
            self.assertEqual(shot.size(), view.size())

            spy = QSignalSpy(w.computer_moved)
            search.release.set()
            self.assertTrue(spy.wait(int(GUARD * 1000)))
        APP.processEvents()
        self.assertEqual(self.human_discs(), [3])
        self.assertEqual(len(w.board.history), 2)
        self.assertFalse(w.thinking)
        self.assertNotEqual(view.cursor().shape(), Qt.CursorShape.BusyCursor)

    def test_a_double_click_drops_one_disc_before_the_reply(self):
        w = self.window
        spy = QSignalSpy(w.computer_moved)
        self.click_column(4, double=True)
        self.assertTrue(spy.wait(int(GUARD * 1000)))
        APP.processEvents()
        self.assertEqual(self.human_discs(), [4])
        self.assertEqual(len(w.board.history), 2)

    def test_input_while_the_reply_is_shown_plays_nothing(self):
        # The reply comes at once; the second input reaches the window while the computer's disc
        # is still falling (made slow here, so that holds on any machine).  Whatever it is, the
        # window ends pixel for pixel as after one click.
        def column_point(w):
            cell, left, top = w.view.geometry_()
            return QPointF(left + 3.5 * cell, top + cell).toPoint()

        def click(w):
            QTest.mouseClick(w.view, Qt.MouseButton.LeftButton, pos=column_point(w))

        def enter(w):
            QTest.keyClick(w.view, Qt.Key.Key_Return)

        cases = [
            # label, first input, second input (None: none)
            ("one click", click, None),
            ("double click", click, lambda w: double_click_tail(w.view, column_point(w))),
            ("a second click soon after", click, click),
            ("Enter twice", enter, enter),
        ]
        shots = {}
        for label, first, second in cases:
            with self.subTest(label):
                w = self.open_window()
                w.view.fall.setDuration(60_000)
                with mock.patch.object(ai, "choose_move", lambda board, *args: 0):
                    spy = QSignalSpy(w.computer_moved)
                    first(w)
                    self.assertTrue(spy.wait(int(GUARD * 1000)))
                    self.assertTrue(w.view.showing_reply())
                    if second:
                        second(w)
                        APP.processEvents()
                    w.view.still()
                self.assertEqual(w.board.history, [3, 0])
                shots[label] = w.grab().toImage()
                w.close()
        for label, shot in shots.items():
            with self.subTest(label):
                self.assertEqual(shot, shots["one click"])

    def test_held_key_drops_one_disc(self):
        w = self.window
        view = w.view
        QTest.keyClick(view, Qt.Key.Key_Return)
        self.wait_for_reply()
        repeat = QKeyEvent(QEvent.Type.KeyPress, Qt.Key.Key_Return, Qt.KeyboardModifier.NoModifier, "", True)
        APP.sendEvent(view, repeat)
        self.assertEqual(len(w.board.history), 2)

    def test_stale_answers_are_dropped(self):
        def undo_and_play(w):
            QTest.keyClick(w.view, Qt.Key.Key_Z, Qt.KeyboardModifier.ControlModifier)
            self.assertEqual(w.board.history, [])
            w.human_move(4)

        cases = [
            # label, what the player does while the computer thinks, answers to wait for, the game afterwards
            ("new game", lambda w: w.new_action.trigger(), 2, [6]),   # the computer opens the new game
            ("undo", lambda w: w.undo_action.trigger(), 1, []),
            ("undo and play again", undo_and_play, 2, [4, 6]),
        ]
        for label, action, answers, history in cases:
            with self.subTest(label):
                w = self.open_window()
                # The first search answers 0 once let go, heedless of the cancel flag; the next one 6.
                search = ScriptedSearch(answer=lambda board, n: 0 if n == 0 else 6, stubborn=True)
                with mock.patch.object(ai, "choose_move", search):
                    w.human_move(3)
                    wait_until(search.started.is_set, "the search to start")
                    answered = []
                    w.search._answered.connect(lambda *args: answered.append(args))
                    action(w)
                    search.release.set()
                    # Queued after the window's own slot: once these arrive, the window has seen them.
                    wait_until(lambda: len(answered) == answers, "the answers")
                self.assertEqual(w.board.history, history)
                self.assertEqual(w.board.turn, HUMAN)
                self.assertFalse(w.thinking)

    def test_a_failing_search_is_reported(self):
        def broken(board, *args):
            raise RuntimeError("out of discs")

        cases = [
            # label, the search, what the status tells
            ("error", broken, "RuntimeError: out of discs"),
            ("no such column", lambda board, *args: COLS, f"column {COLS + 1}, which is not open"),
        ]
        for label, search, message in cases:
            with self.subTest(label):
                w = self.open_window()
                with mock.patch.object(ai, "choose_move", search):
                    w.human_move(3)
                    wait_until(lambda: not w.thinking, "the report")
                self.assertIn(message, w.status.text())
                self.assertNotEqual(w.view.cursor().shape(), Qt.CursorShape.BusyCursor)
                w.undo_action.trigger()
                self.assertEqual((w.board.history, w.board.turn), ([], HUMAN))

    def test_closing_during_the_search_cancels_it(self):
        w = self.window
        search = ScriptedSearch()
        with mock.patch.object(ai, "choose_move", search):
            w.human_move(3)
            wait_until(search.started.is_set, "the search to start")
            self.assertTrue(w.close())
            self.assertTrue(search.saw_cancel)
            self.assertFalse(w.search.thread.is_alive())
        self.assertEqual(w.board.history, [3])

    def test_the_real_search_stops_when_called_off(self):
        w = self.open_window("Hard")
        started = threading.Event()
        calls = []

        def spy(board, level, rng=None, cancelled=None):
            started.set()
            # Search only once called off, to see the real search give up.
            deadline = time.monotonic() + GUARD
            while not cancelled() and time.monotonic() < deadline:
                time.sleep(0.002)
            try:
                return ScriptedSearch.real(board, level, rng, cancelled)
            except ai.Cancelled:
                calls.append("cancelled")
                raise

        with mock.patch.object(ai, "choose_move", spy):
            w.human_move(3)
            wait_until(started.is_set, "the search to start")
            w.undo_action.trigger()
            wait_until(lambda: calls, "the search to stop")
        self.assertEqual(calls, ["cancelled"])
        self.assertEqual(w.board.history, [])


class ReplayTest(WindowTest, ReplayChecks):
    def setUp(self):
        super().setUp()
        patcher = mock.patch.object(ai, "choose_move", leftmost)
        patcher.start()
        self.addCleanup(patcher.stop)

    def fresh_game(self):
        self.window.close()
        self.window = self.open_window()

    def make_move(self):
        self.window.human_move(3)
        self.wait_for_reply()

    def state(self):
        return list(self.window.board.history)

    def took_back(self):
        return self.window.took_back


class UndoTest(WindowTest):
    def test_undo_takes_back_the_move_and_the_reply(self):
        w = self.window
        self.play([3, 4])
        self.assertEqual(len(w.board.history), 4)
        first_two = w.board.history[:2]
        QTest.keyClick(w.view, Qt.Key.Key_Z, Qt.KeyboardModifier.ControlModifier)
        self.assertEqual(w.board.history, first_two)
        self.assertEqual(w.board.turn, HUMAN)
        w.undo_action.trigger()
        self.assertEqual(w.board.history, [])
        self.assertFalse(w.undo_action.isEnabled())
        w.undo()
        self.assertEqual(w.board.history, [])
        self.assertIn("no move of yours", w.status.text())

    def test_nothing_to_undo_when_the_computer_opened(self):
        w = self.window
        w.new_action.trigger()   # the computer opens every second game
        self.wait_for_reply()
        self.assertEqual(len(w.board.history), 1)
        self.assertFalse(w.undo_action.isEnabled())
        self.play([3])
        w.undo_action.trigger()
        self.assertEqual(len(w.board.history), 1)
        self.assertEqual(w.board.turn, HUMAN)

    def test_undo_after_a_loss_takes_back_the_losing_reply(self):
        w = self.window
        with mock.patch.object(ai, "choose_move", lambda board, *args: leftmost(board)):
            self.play([6, 5, 6])
            w.human_move(5)  # the computer's fourth disc in column 0 wins
            self.wait_for_reply()
        self.assertEqual(w.board.winner, COMPUTER)
        w.undo_action.trigger()
        self.assertIsNone(w.board.winner)
        self.assertEqual(len(w.board.history), 6)
        self.assertEqual(w.board.turn, HUMAN)


class LevelTest(WindowTest):
    def test_level_menu_sets_the_search_and_is_kept(self):
        w = self.window
        self.assertTrue(w.level_actions[EASY].isChecked())
        w.level_actions[HARD].trigger()
        search = ScriptedSearch(answer=lambda board, n: leftmost(board))
        with mock.patch.object(ai, "choose_move", search):
            search.release.set()
            w.human_move(3)
            self.wait_for_reply()
        self.assertEqual(search.levels, [ai.LEVELS[HARD]])
        again = self.open_window(level=None)
        self.assertTrue(again.level_actions[HARD].isChecked())

    def test_unknown_stored_level_falls_back_to_medium(self):
        w = self.open_window(level="Impossible")
        self.assertTrue(w.level_actions[MEDIUM].isChecked())


class RecordTest(WindowTest):
    def win(self, cols):
        with mock.patch.object(ai, "choose_move", lambda board, *args: leftmost(board)):
            self.play(cols)

    def test_records_per_level(self):
        w = self.window
        s = w.settings
        self.win([3, 3, 3, 3])
        self.assertEqual(w.board.winner, HUMAN)
        self.assertIn("in 4 moves: a new best on Easy", w.status.text())
        self.assertEqual((int(s.value("records/Easy/wins")), int(s.value("records/Easy/fewest_moves"))), (1, 4))

        replies = iter([0, 1, 1, 0, 1])
        with mock.patch.object(ai, "choose_move", lambda board, *args: next(replies)):
            w.new_action.trigger()   # the computer opens
            self.wait_for_reply()
            self.play([2, 3, 4, 6, 5])
        self.assertEqual(w.board.winner, HUMAN)
        self.assertIn("in 5 moves and win on Easy", w.status.text())
        self.assertEqual((int(s.value("records/Easy/wins")), int(s.value("records/Easy/fewest_moves"))), (2, 4))

        w.new_action.trigger()
        self.win([6, 5, 6, 5])
        self.assertEqual(w.board.winner, COMPUTER)
        self.assertEqual(int(s.value("records/Easy/losses")), 1)
        self.assertIn("Easy: 2 wins, 1 loss, 0 draws; fewest moves to win: 4.", w.records_text())

    def test_a_game_with_moves_taken_back_is_not_recorded(self):
        w = self.window
        self.win([3, 3])
        w.undo_action.trigger()
        self.win([3, 3, 3])
        self.assertEqual(w.board.winner, HUMAN)
        self.assertIn(gamekit.NO_RECORD, w.status.text())
        self.assertIsNone(w.settings.value("records/Easy/wins"))

    def test_an_easier_level_during_the_game_counts(self):
        w = self.open_window("Hard")
        self.win([3])
        w.level_actions[EASY].trigger()
        self.win([3, 3, 3])
        self.assertEqual(int(w.settings.value("records/Easy/wins")), 1)
        self.assertIsNone(w.settings.value("records/Hard/wins"))



class HintTest(WindowTest):
    def hint(self):
        self.window.show_hint()
        wait_until(lambda: not self.window.hint_search.busy(), "the hint")

    def test_hint_shows_the_winning_column_and_keeps_the_game_out_of_the_records(self):
        w = self.window
        replies = iter([6, 6, 5])
        with mock.patch.object(ai, "choose_move", lambda board, *args: next(replies)):
            self.play([0, 1, 2])
        self.hint()
        self.assertEqual(w.view.hint, 3)
        self.assertIn("Hint: column 4", w.status.text())
        self.window.human_move(3)
        self.assertIsNone(w.view.hint)
        self.assertEqual(w.board.winner, HUMAN)
        self.assertIn(gamekit.NO_RECORD, w.status.text())
        self.assertIsNone(w.settings.value("records/Easy/wins"))

    def test_no_hint_while_the_computer_thinks(self):
        search = ScriptedSearch()
        with mock.patch.object(ai, "choose_move", search):
            self.window.human_move(3)
            wait_until(search.started.is_set, "the search to start")
            self.window.show_hint()
            self.assertFalse(self.window.hint_search.busy())
            self.assertIn("Wait for the computer", self.window.status.text())
            search.release.set()
            self.wait_for_reply()


class LayoutTest(WindowTest):
    def assert_status_fits(self):
        w = self.window
        label = w.status
        settle()
        inner = label.contentsRect().width()
        needed = label.fontMetrics().boundingRect(QRect(0, 0, inner, 100000),
                                                  Qt.TextFlag.TextWordWrap, label.text())
        self.assertLessEqual(needed.width(), inner, label.text())
        self.assertGreaterEqual(label.height(), label.heightForWidth(label.width()), label.text())
        self.assertTrue(w.centralWidget().rect().contains(label.geometry()), label.text())
        self.assertFalse(w.view.geometry().intersects(label.geometry()), label.text())

    def test_status_texts_fit_at_the_smallest_size(self):
        w = self.window
        w.resize(1, 1)
        settle()
        self.assertEqual(w.size(), w.minimumSize())
        def fill_column():
            with mock.patch.object(ai, "choose_move", lambda board, *args: leftmost(board)):
                self.play([0, 0, 0])
            w.human_move(0)

        states = [
            ("start", lambda: None),
            ("full column", fill_column),
            ("taken back", lambda: w.undo_action.trigger()),
        ]
        for label, reach in states:
            with self.subTest(label):
                reach()
                self.assert_status_fits()
        search = ScriptedSearch()
        with mock.patch.object(ai, "choose_move", search):
            w.human_move(5)
            wait_until(search.started.is_set, "the search to start")
            w.human_move(6)
            with self.subTest("waiting"):
                self.assert_status_fits()
            search.release.set()
            self.wait_for_reply()
        for label, cols, outcome in (("loss", [6, 5, 6, 5, 6], COMPUTER), ("win", [3, 3, 3, 3], HUMAN)):
            with self.subTest(label):
                w.new_action.trigger()
                w.new_action.trigger()
                with mock.patch.object(ai, "choose_move", lambda board, *args: leftmost(board)):
                    for col in cols:
                        if not w.board.over():
                            self.play([col])
                self.assertEqual(w.board.winner, outcome)
                self.assert_status_fits()

    def test_result_banner_leaves_the_frame_in_view(self):
        w = self.window
        with mock.patch.object(ai, "choose_move", lambda board, *args: leftmost(board)):
            self.play([3, 3, 3, 3])
        view = w.view
        for size in ((1, 1), (600, 600), (900, 300), (250, 700)):
            with self.subTest(size=size):
                w.resize(*size)
                APP.processEvents()
                banner = view.banner_rect(w.verdict())
                self.assertFalse(banner.intersects(view.frame_rect()))
                self.assertTrue(QRect(view.rect()).toRectF().contains(banner))

    def test_colours_are_told_apart_without_hue(self):
        view = self.window.view
        pal = view.palette()
        fore, back = view.banner_colours()
        cases = [
            # label, colour, colour behind it, least contrast
            ("banner text", fore, back, 4.5),
            ("status text", pal.color(QPalette.ColorRole.WindowText), pal.color(QPalette.ColorRole.Window), 4.5),
            ("the players' discs", dropline.DISC[HUMAN], dropline.DISC[COMPUTER], 3),
            ("mark on a red disc", dropline.MARK[HUMAN], dropline.DISC[HUMAN], 3),
            ("mark on a yellow disc", dropline.MARK[COMPUTER], dropline.DISC[COMPUTER], 3),
            ("empty cell in the frame", pal.color(QPalette.ColorRole.Window), dropline.FRAME, 3),
        ]
        for label, a, b, least in cases:
            with self.subTest(label):
                self.assertGreaterEqual(contrast(QColor(a), QColor(b)), least)


class ViewTest(WindowTest):
    ANIMATED = True

    def test_disc_falls_without_holding_up_the_game(self):
        w = self.window
        view = w.view
        self.assertLessEqual(view.fall.duration(), 150)
        search = ScriptedSearch()
        with mock.patch.object(ai, "choose_move", search):
            w.human_move(2)
            self.assertEqual(w.board.at(0, 2), HUMAN)  # on the board at once
            self.assertEqual(view.falling, (0, 2))
            spy = QSignalSpy(view.fall.finished)
            self.assertTrue(spy.wait(int(GUARD * 1000)))
            self.assertIsNone(view.falling)
            search.release.set()
            self.wait_for_reply()
        view.animations = False
        self.play([2])
        self.assertIsNone(view.falling)

    def test_the_computers_last_disc_is_marked(self):
        w = self.window
        with mock.patch.object(ai, "choose_move", lambda board, *args: 5):
            self.play([3])
        self.assertEqual(w.computer_last(), (0, 5))
        self.play([3])
        col = w.board.history[-1]
        self.assertEqual(w.computer_last(), (w.board.heights[col] - 1, col))

    def test_new_game_puts_the_cursor_back(self):
        w = self.window
        QTest.keyClick(w.view, Qt.Key.Key_Right)
        QTest.keyClick(w.view, Qt.Key.Key_Right)
        self.assertEqual(w.view.column, COLS // 2 + 2)
        QTest.keyClick(w.view, Qt.Key.Key_N, Qt.KeyboardModifier.ControlModifier)
        self.assertEqual(w.view.column, COLS // 2)


class WordsTest(WindowTest):
    def test_a_column_is_read_whole_from_the_bottom(self):
        w = self.window
        with mock.patch.object(ai, "choose_move", lambda board, *args: 3):
            self.play([3, 3])  # red, yellow, red, yellow in column 4
        cases = [
            # column, what a screen reader hears
            (3, "column 4: 4 discs, from the bottom red, yellow, red, yellow; room for 2 more"),
            (0, "column 1: empty"),
        ]
        for column, words in cases:
            with self.subTest(column=column):
                w.view.column = column
                self.assertEqual(w.view.cell_words(), words)
        with mock.patch.object(ai, "choose_move", lambda board, *args: 3):
            self.play([3])
        w.view.column = 3
        self.assertEqual(w.view.cell_words(),
                         "column 4: 6 discs, from the bottom red, yellow, red, yellow, red, yellow; full")


class IdentityTest(WindowTest):
    def test_the_window_is_named(self):
        self.assertEqual(self.window.windowTitle(), "Drop Line")


class ShellTest(WindowTest, ShellChecks):
    TITLE, APP_ID, VERSION = "Drop Line", "dropline", dropline.VERSION
    RULES_WORDS = ("line up four", "Ctrl+Z")

if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: MIT
"""The Drop Line window, driven through real widgets on Qt's offscreen platform."""

import unittest
from unittest import mock

import gamekit_testing  # first: it sets up Qt for the tests
from gamekit_testing import (APP, CTRL, GUARD, OpponentChecks, OpponentHarness, ReplayChecks, ShellChecks,
                             assert_contrasts, contrast, scratch_settings, settle, wait_until)

from PyQt6.QtCore import QPointF, QRect, Qt  # noqa: E402
from PyQt6.QtGui import QPalette  # noqa: E402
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


class WindowTest(OpponentHarness, unittest.TestCase):
    WINDOW, ai, scripted, OPENING = MainWindow, ai, ScriptedSearch, COLS // 2

    def answer(self, board):
        return leftmost(board)

    def human_move(self, window, col):
        window.human_move(col)

    def click_point(self, col):
        cell, left, top = self.window.view.geometry_()
        return QPointF(left + (col + 0.5) * cell, top + cell)

    def aim(self, col):
        self.window.view.column = col

    def play(self, cols):
        for col in cols:
            self.play_and_wait(col)

    def player_moves(self):
        w = self.window
        return [c for i, c in enumerate(w.board.history) if w.mover(i) == HUMAN]


class ComputerTurnTest(OpponentChecks, WindowTest):
    OTHER_OPENINGS, SECOND_OPENING = (5, 2), 4
    STALE = {
        # action: the held search's answer, answers to wait for, the game afterwards
        "new game": (6, 2, [0]),  # the computer opens the new game
        "undo": (6, 1, []),
        "undo and play again": (6, 2, [4, 0]),
    }
    BAD_REPLY = (COLS, f"column {COLS + 1}, which is not open")

    def motion(self, view):
        return view.fall


class ReplayTest(WindowTest, ReplayChecks):
    pass


class UndoTest(WindowTest):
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
        self.assertEqual((w.records.tally("Easy"), w.records.best("Easy")), ((1, 1), (None, 4)))

        replies = iter([0, 1, 1, 0, 1])
        with mock.patch.object(ai, "choose_move", lambda board, *args: next(replies)):
            w.new_action.trigger()   # the computer opens
            self.wait_for_reply()
            self.play([2, 3, 4, 6, 5])
        self.assertEqual(w.board.winner, HUMAN)
        self.assertIn("in 5 moves and win on Easy", w.status.text())
        self.assertEqual((w.records.tally("Easy"), w.records.best("Easy")), ((2, 2), (None, 4)))

        w.new_action.trigger()
        self.win([6, 5, 6, 5])
        self.assertEqual(w.board.winner, COMPUTER)
        self.assertEqual(w.records.tally("Easy"), (3, 2))
        self.assertIn("Easy: 3 played, 2 won; fewest moves 4.", w.records_text())

    def test_a_game_counts_once_and_one_given_up_counts_as_played(self):
        w = self.window
        steps = [
            # label, what the player does, (played, won) on Easy after it
            ("a win", lambda: self.win([3, 3, 3, 3]), (1, 1)),
            ("taken back and played again three times",
             lambda: [(w.undo_action.trigger(), QTest.keyClick(w, Qt.Key.Key_Y, CTRL), self.wait_for_reply())
                      for _ in range(3)], (1, 1)),
            ("restarted and won again", lambda: (QTest.keyClick(w, Qt.Key.Key_R, CTRL), self.win([3, 3, 3, 3])),
             (1, 1)),
            ("a new game given up after a move",
             lambda: (w.new_action.trigger(), self.win([2]), w.new_action.trigger()), (2, 1)),
            ("a new game given up before any move", lambda: w.new_action.trigger(), (2, 1)),
        ]
        for label, step, tally in steps:
            with self.subTest(label):
                step()
                self.wait_for_reply()
                self.assertEqual(w.records.tally("Easy"), tally)

    def test_records_kept_before_are_carried_over(self):
        settings = scratch_settings()
        for key, value in (("wins", 3), ("losses", 4), ("draws", 1), ("fewest_moves", 7)):
            settings.setValue(f"records/Easy/{key}", value)
        w = MainWindow(settings)
        self.addCleanup(w.close)
        self.assertEqual((w.records.tally("Easy"), w.records.best("Easy")), ((8, 3), (None, 7)))
        self.assertIn("Easy: 8 played, 3 won; fewest moves 7.", w.records_text())

    def test_a_game_with_moves_taken_back_is_not_recorded(self):
        w = self.window
        self.win([3, 3])
        w.undo_action.trigger()
        self.win([3, 3, 3])
        self.assertEqual(w.board.winner, HUMAN)
        self.assertIn(gamekit.NO_RECORD, w.status.text())
        self.assertEqual(w.records.best("Easy"), (None, None))

    def test_an_easier_level_during_the_game_counts(self):
        w = self.open_window("Hard")
        self.win([3])
        w.level_actions[EASY].trigger()
        self.win([3, 3, 3])
        self.assertEqual(w.records.tally("Easy"), (1, 1))
        self.assertEqual(w.records.tally("Hard"), (0, 0))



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
        self.assertEqual(w.records.best("Easy"), (None, None))


class LayoutTest(WindowTest):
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
        assert_contrasts(self, cases)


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

# SPDX-License-Identifier: MIT
"""The Flipside window, driven through real widgets on Qt's offscreen platform."""

import random
import unittest
from unittest import mock

import gamekit_testing  # first: it sets up Qt for the tests
from gamekit_testing import (APP, GUARD, OpponentChecks, OpponentHarness, ReplayChecks, ShellChecks, assert_contrasts,
                             contrast, find_action, settle, shown_message, wait_until)

from PyQt6.QtCore import QPointF, QRect, Qt  # noqa: E402
from PyQt6.QtGui import QPalette  # noqa: E402
from PyQt6.QtTest import QSignalSpy, QTest  # noqa: E402
from PyQt6.QtWidgets import QMessageBox  # noqa: E402

import ai  # noqa: E402
import gamekit  # noqa: E402
import flipside  # noqa: E402
from board import DARK, LIGHT, Board  # noqa: E402
from flipside import MainWindow  # noqa: E402
from gamekit import name_application  # noqa: E402

name_application(APP, flipside.APP_NAME, flipside.DISPLAY_NAME)
EASY, CASUAL, MEDIUM, HARD = range(4)
HUMAN, COMPUTER = DARK, LIGHT  # the colours unless a test chooses light
FULL_ROW = "X" * 8


def first_legal(board, *args):
    moves = board.legal_moves()
    return moves[0] if moves else None


class ScriptedSearch(gamekit_testing.ScriptedSearch):
    real = staticmethod(ai.choose_move)


def find_position(condition, seed=0):
    """The first position of seeded random games for which condition(board) holds."""
    rng = random.Random(seed)
    for _ in range(2000):
        board = Board()
        while not board.over():
            if condition(board):
                return board.copy()
            if board.must_pass():
                board.pass_turn()
            else:
                board.play(*rng.choice(board.legal_moves()))
    raise AssertionError("no such position in the seeded games")


def after(board, *moves):
    board = board.copy()
    for move in moves:
        board.play(*move)
    return board


def computer_passes_after(board):
    """Dark to move, and dark's first legal move leaves light without a move."""
    if board.turn != DARK or not board.legal_moves():
        return False
    nxt = after(board, board.legal_moves()[0])
    return not nxt.over() and nxt.must_pass()


def player_passes_after(board):
    """Light to move; its first legal move leaves dark without a move, and
    light's next first legal move gives dark one again."""
    if board.turn != LIGHT or not board.legal_moves():
        return False
    nxt = after(board, board.legal_moves()[0])
    if nxt.over() or not nxt.must_pass():
        return False
    nxt.pass_turn()
    nxt.play(*nxt.legal_moves()[0])
    return not nxt.over() and bool(nxt.legal_moves())


# The last empty square is (0, 7); dark's move there turns over the run on row 0.
def ending(rest):
    """A board one move from its end: dark to play (0, 7), then nobody can move."""
    return Board.from_rows(["XOOOOOO."] + rest, DARK)


WIN_64 = ending([FULL_ROW] * 7)                            # 64 to 0
WIN_40 = ending([FULL_ROW] * 4 + ["O" * 8] * 3)            # 40 to 24
DRAW = ending([FULL_ROW] * 3 + ["O" * 8] * 4)              # 32 all
LOSS = ending(["O" * 8] * 7)                               # 8 to 56


class WindowTest(OpponentHarness, unittest.TestCase):
    WINDOW, ai, scripted, OPENING = MainWindow, ai, ScriptedSearch, flipside.START_CURSOR

    def answer(self, board):
        return first_legal(board)

    def human_move(self, window, move):
        window.human_move(*move)

    def point(self, row, col):
        cell, left, top = self.window.view.geometry_()
        return QPointF(left + (col + 0.5) * cell, top + (row + 0.5) * cell)

    def click_point(self, move):
        return self.point(*move)

    def aim(self, move):
        self.window.view.square = move

    def set_board(self, board):
        w = self.window
        w.board = board
        w.refresh()

    def finish(self, board):
        """Play the last move of a game one move from its end."""
        self.set_board(board.copy())
        self.window.human_move(0, 7)
        self.assertTrue(self.window.board.over())

    def player_moves(self):
        board = self.window.board
        return [e for e, m in zip(board.history, board.movers) if m == HUMAN and e is not None]


class ComputerTurnTest(OpponentChecks, WindowTest):
    OTHER_OPENINGS, SECOND_OPENING = ((4, 5), (5, 4)), (3, 2)
    STALE = {
        # action: the held search's answer, answers to wait for, the game afterwards
        "new game": ((2, 4), 1, []),
        "undo": ((2, 4), 1, []),
        "undo and play again": ((2, 4), 2, [(3, 2), (2, 2)]),
    }
    BAD_REPLY = ((0, 0), "(0, 0), which is not a legal move")

    def motion(self, view):
        return view.turn_over


class PassTest(WindowTest):
    def test_the_computers_pass_is_announced(self):
        w = self.window
        board = find_position(computer_passes_after)
        self.set_board(board)
        w.human_move(*board.legal_moves()[0])
        self.assertFalse(w.thinking)
        self.assertEqual(w.board.movers[-1], COMPUTER)
        self.assertIsNone(w.board.history[-1])
        self.assertIn("The computer had no move and passed", w.status.text())
        # The note goes with the next move.
        with mock.patch.object(ai, "choose_move", first_legal):
            w.human_move(*w.board.legal_moves()[0])
            self.wait_for_reply()
        self.assertNotIn("passed", w.status.text())

    def test_the_players_pass_is_announced_and_never_left_standing(self):
        w = self.window
        board = find_position(player_passes_after)
        self.assertTrue(board.legal_moves())
        search = ScriptedSearch(answer=lambda b, n: first_legal(b), hold=1)
        with mock.patch.object(ai, "choose_move", search):
            self.set_board(board)
            w.advance()  # the computer's turn
            wait_until(search.started.is_set, "the second search")
            # The player had to pass; the computer thinks about its second move in a row.
            self.assertEqual(w.board.history[-1], None)
            self.assertEqual(w.board.movers[-1], HUMAN)
            self.assertIn("You have no move and pass", w.status.text())
            search.release.set()
            self.wait_for_reply()
        self.assertEqual(w.board.turn, HUMAN)
        self.assertTrue(w.board.legal_moves())
        text = w.status.text()
        self.assertIn("You had no move and passed", text)
        self.assertNotIn("You have no move", text)
        # Once the player moves, no word of the pass is left.
        with mock.patch.object(ai, "choose_move", first_legal):
            w.human_move(*w.board.legal_moves()[0])
            self.wait_for_reply()
        if not w.board.over():
            self.assertNotIn("pass", w.status.text())


class ReplayTest(WindowTest, ReplayChecks):
    pass


class UndoTest(WindowTest):
    def test_undo_takes_back_passes_with_the_move(self):
        w = self.window
        board = find_position(computer_passes_after)
        self.set_board(board)
        move = board.legal_moves()[0]
        w.human_move(*move)
        self.assertEqual(w.board.history[-2:], [move, None])
        w.undo_action.trigger()
        self.assertEqual((w.board.discs, w.board.turn), (board.discs, HUMAN))

    def test_undo_after_the_end(self):
        w = self.window
        self.finish(LOSS)
        w.undo_action.trigger()
        self.assertFalse(w.board.over())
        self.assertEqual(w.board.discs, LOSS.discs)


class RecordTest(WindowTest):
    def test_records_per_level(self):
        w = self.window
        s = w.settings
        games = [
            # label, game, status, played, won, best win
            ("first win", WIN_40, "You win, 40 to 24! A new best on Easy.", 1, 1, "40-24"),
            ("bigger win", WIN_64, "You win, 64 to 0! A new best on Easy.", 2, 2, "64-0"),
            ("smaller win", WIN_40, "You win, 40 to 24! Ctrl+N", 3, 3, "64-0"),
            ("draw", DRAW, "A draw, 32 all.", 4, 3, "64-0"),
            ("loss", LOSS, "The computer wins, 56 to 8.", 5, 3, "64-0"),
        ]
        for label, game, status, played, won, best in games:
            with self.subTest(label):
                w.new_action.trigger()
                self.finish(game)
                self.assertIn(status, w.status.text())
                self.assertEqual(w.records.tally("Easy"), (played, won))
                self.assertEqual(s.value("records/Easy/best_win"), best)
        self.assertIn("Easy: 5 played, 3 won; best win: 64 to 0.", w.records_text())
        self.assertIn("Hard: 0 played, 0 won.", w.records_text())

    def test_a_game_counts_once_and_one_given_up_counts_as_played(self):
        w = self.window

        def give_up_after_a_move():
            w.new_action.trigger()
            with mock.patch.object(ai, "choose_move", first_legal):
                w.human_move(2, 3)
                self.wait_for_reply()
            w.new_action.trigger()

        steps = [
            # label, what the player does, (played, won) on Easy after it
            ("a win", lambda: self.finish(WIN_64), (1, 1)),
            ("its end come back again", lambda: (w.game_ended(), w.game_ended()), (1, 1)),
            ("a new game given up after a move", give_up_after_a_move, (2, 1)),
            ("a new game given up before any move", lambda: w.new_action.trigger(), (2, 1)),
        ]
        for label, step, tally in steps:
            with self.subTest(label):
                step()
                self.assertEqual(w.records.tally("Easy"), tally)

    def test_a_game_with_moves_taken_back_is_not_recorded(self):
        w = self.window
        with mock.patch.object(ai, "choose_move", first_legal):
            w.human_move(2, 3)
            self.wait_for_reply()
        w.undo_action.trigger()
        self.finish(WIN_64)
        self.assertIn(gamekit.NO_RECORD, w.status.text())
        self.assertIsNone(w.settings.value("records/Easy/best_win"))

    def test_an_easier_level_during_the_game_counts(self):
        self.window = w = self.open_window("Hard")
        with mock.patch.object(ai, "choose_move", first_legal):
            w.human_move(2, 3)
            self.wait_for_reply()
            w.level_actions[EASY].trigger()
            w.human_move(*w.board.legal_moves()[0])
            self.wait_for_reply()
        w.level_actions[HARD].trigger()
        self.finish(WIN_64)
        self.assertEqual(w.records.tally("Easy"), (1, 1))
        self.assertEqual(w.records.tally("Hard"), (0, 0))



class ColourTest(WindowTest):
    def test_playing_light_lets_the_computer_open_and_is_kept(self):
        w = self.window
        with mock.patch.object(ai, "choose_move", first_legal):
            find_action(self, w, "Light").trigger()
            self.wait_for_reply()
        self.assertEqual((w.human, w.board.movers, w.board.turn), (LIGHT, [DARK], LIGHT))
        self.assertIn("Your move (light)", w.status.text())
        move = w.board.legal_moves()[0]
        with mock.patch.object(ai, "choose_move", first_legal):
            w.human_move(*move)
            self.wait_for_reply()
        self.assertEqual(w.board.movers[:3], [DARK, LIGHT, DARK])
        again = self.open_window(level=None)
        self.assertEqual(again.human, LIGHT)
        self.assertTrue(find_action(self, again, "Light").isChecked())

    def test_a_game_under_way_ends_only_when_the_player_says_so(self):
        w = self.window
        with mock.patch.object(ai, "choose_move", first_legal):
            w.human_move(*w.board.legal_moves()[0])
            self.wait_for_reply()
            played = list(w.board.history)
            for answer, human, history in ((QMessageBox.StandardButton.Cancel, DARK, played),
                                           (QMessageBox.StandardButton.Yes, LIGHT, [])):
                with self.subTest(answer=answer.name):
                    find_action(self, w, "Light").trigger()
                    ask = shown_message(self, w)
                    self.assertIn("The game under way ends", ask.text())
                    self.assertEqual(w.board.history, played, "nothing ends before the answer")
                    self.assertTrue(find_action(self, w, "Dark").isChecked())
                    ask.button(answer).click()
                    self.wait_for_reply()
                    self.assertEqual(w.human, human)
                    self.assertTrue(w.colour_actions[human].isChecked())
                    self.assertEqual(w.board.history[:len(history)], history)
            self.assertEqual(w.board.movers, [DARK], "a new game, the computer opening it as dark")

    def test_the_score_and_verdict_follow_the_colour(self):
        w = self.window
        w.human = LIGHT
        board = Board.from_rows(["XXXXXXXX"] * 8, LIGHT)  # every disc dark: light has lost
        self.set_board(board)
        self.assertEqual(w.verdict(), "The computer wins, 64 to 0.")
        w.human = DARK
        self.assertEqual(w.verdict(), "You win, 64 to 0!")


class HintTest(WindowTest):
    def hint(self):
        self.window.show_hint()
        wait_until(lambda: not self.window.hint_search.busy(), "the hint")

    def test_the_hint_is_the_games_own_which_plays_the_end_out(self):
        asked = []

        def exact(board, rng, cancelled):
            asked.append(board.copy())
            return board.legal_moves()[-1]

        with mock.patch.object(ai, "hint", exact):
            self.hint()
        self.assertEqual(len(asked), 1)
        self.assertEqual(self.window.view.hint, self.window.board.legal_moves()[-1])

    def test_hint_marks_a_legal_move_until_the_player_moves(self):
        self.hint()
        move = self.window.view.hint
        self.assertIn(move, self.window.board.legal_moves())
        self.assertIn(f"Hint: row {move[0] + 1}, column {move[1] + 1}", self.window.status.text())
        with mock.patch.object(ai, "choose_move", first_legal):
            self.window.human_move(*move)
            self.assertIsNone(self.window.view.hint)
            self.wait_for_reply()

    def test_a_game_with_a_hint_sets_no_record(self):
        w = self.window
        self.set_board(WIN_64.copy())
        self.hint()
        self.assertEqual(w.view.hint, (0, 7))
        self.finish(WIN_64)
        self.assertIn(gamekit.NO_RECORD, w.status.text())
        self.assertIsNone(w.settings.value("records/Easy/best_win"))


class LayoutTest(WindowTest):
    def test_status_texts_fit(self):
        w = self.window
        for size in ((1, 1), (560, 640)):  # the smallest size and the first one
            w.resize(*size)
            settle()
            if size == (1, 1):
                self.assertEqual(w.size(), w.minimumSize())
            w.new_action.trigger()
            with self.subTest(size=size, state="start"):
                self.assert_status_fits()
            with self.subTest(size=size, state="not a move"):
                w.human_move(0, 0)
                self.assertIn("at least one light disc", w.status.text())
                self.assert_status_fits()
            with self.subTest(size=size, state="the player passes"):
                search = ScriptedSearch(answer=lambda b, n: first_legal(b), hold=1)
                with mock.patch.object(ai, "choose_move", search):
                    self.set_board(find_position(player_passes_after))
                    w.advance()
                    wait_until(search.started.is_set, "the second search")
                    w.human_move(0, 0)
                    self.assertIn("Wait", w.status.text())
                    self.assert_status_fits()
                    search.release.set()
                    self.wait_for_reply()
                self.assert_status_fits()
            with self.subTest(size=size, state="a new best"):
                w.new_action.trigger()
                self.finish(WIN_40)
                self.assert_status_fits()

    def test_result_leaves_the_board_in_view(self):
        w = self.window
        self.finish(WIN_40)
        view = w.view
        for size in ((1, 1), (560, 640), (900, 300), (250, 700)):
            with self.subTest(size=size):
                w.resize(*size)
                settle()
                banner = view.banner_rect(w.verdict())
                self.assertFalse(banner.intersects(view.board_rect()))
                self.assertTrue(QRect(view.rect()).toRectF().contains(banner))

    def test_colours_are_told_apart_without_hue(self):
        view = self.window.view
        pal = view.palette()
        fore, back = view.banner_colours()
        felt = flipside.FELT
        cases = [
            # label, colour, colour behind it, least contrast
            ("banner text", fore, back, 4.5),
            ("score and status text", pal.color(QPalette.ColorRole.WindowText),
             pal.color(QPalette.ColorRole.Window), 4.5),
            ("dark and light discs", flipside.DISC[DARK], flipside.DISC[LIGHT], 3),
            ("mark on a dark disc", flipside.MARK[DARK], flipside.DISC[DARK], 3),
            ("mark on a light disc", flipside.MARK[LIGHT], flipside.DISC[LIGHT], 3),
            ("dot of a legal move", flipside.blend(flipside.HINT, felt), felt, 3),
            ("dark disc on the felt", flipside.DISC[DARK], felt, 3),
            ("light disc on the felt", flipside.DISC[LIGHT], felt, 3),
            ("cursor on the felt", flipside.CURSOR_INNER, felt, 3),
            ("cursor on a dark disc", flipside.CURSOR_INNER, flipside.DISC[DARK], 3),
            ("cursor on a light disc", flipside.CURSOR_OUTER, flipside.DISC[LIGHT], 3),
        ]
        assert_contrasts(self, cases)


class ViewTest(WindowTest):
    ANIMATED = True

    def test_discs_turn_without_holding_up_the_game(self):
        w = self.window
        view = w.view
        self.assertLessEqual(view.turn_over.duration(), 150)
        search = ScriptedSearch()
        with mock.patch.object(ai, "choose_move", search):
            w.human_move(2, 3)
            self.assertEqual(w.board.at(3, 3), HUMAN)  # turned on the board at once
            self.assertEqual(view.turning, {(3, 3): COMPUTER})
            spy = QSignalSpy(view.turn_over.finished)
            self.assertTrue(spy.wait(int(GUARD * 1000)))
            self.assertEqual(view.turning, {})
            search.release.set()
            self.wait_for_reply()
        view.animations = False
        w.human_move(*w.board.legal_moves()[0])
        self.assertEqual(view.turning, {})

    def test_the_computers_last_move_is_marked(self):
        w = self.window
        with mock.patch.object(ai, "choose_move", first_legal):
            w.human_move(2, 3)
            self.wait_for_reply()
            reply = w.board.history[-1]
            self.assertEqual(w.computer_last(), reply)
            w.human_move(*w.board.legal_moves()[0])
            self.wait_for_reply()
        self.assertEqual(w.computer_last(), w.board.history[-1])

    def test_new_game_puts_the_cursor_back(self):
        w = self.window
        QTest.keyClick(w.view, Qt.Key.Key_Right)
        QTest.keyClick(w.view, Qt.Key.Key_Down)
        self.assertEqual(w.view.square, (3, 4))
        QTest.keyClick(w.view, Qt.Key.Key_N, Qt.KeyboardModifier.ControlModifier)
        self.assertEqual(w.view.square, flipside.START_CURSOR)

    def test_a_click_beside_the_board_plays_nothing(self):
        w = self.window
        cell, left, top = w.view.geometry_()
        QTest.mouseClick(w.view, Qt.MouseButton.LeftButton, pos=QPointF(left + 2.5 * cell, top - cell * 0.3).toPoint())
        self.assertEqual(w.board.history, [])


class IdentityTest(WindowTest):
    def test_the_window_is_named(self):
        self.assertEqual(self.window.windowTitle(), "Flipside")


class ShellTest(WindowTest, ShellChecks):
    TITLE, APP_ID, VERSION = "Flipside", "flipside", flipside.VERSION
    RULES_WORDS = ("turn over", "Ctrl+Z")

if __name__ == "__main__":
    unittest.main()

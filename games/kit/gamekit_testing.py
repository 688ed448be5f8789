# SPDX-License-Identifier: MIT
"""What every game's window tests share: a scratch place for settings and records, the one
application object, waiting on a state, and the colour and text measures the tests use.

Import it before anything else of Qt: it sets the environment Qt reads when it starts.
Like gamekit.py it lies once, in games/kit/, and is found on the module search path.
"""

import itertools
import io
import os
import subprocess
import sys
import tempfile
import threading
import time
from contextlib import redirect_stderr
from unittest import mock

# Nothing a test does may touch the real user's settings or records.
SETTINGS_DIR = tempfile.TemporaryDirectory(prefix="orrimo-game-test-")
os.environ["XDG_CONFIG_HOME"] = SETTINGS_DIR.name
os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

from PyQt6.QtCore import QEvent, QPointF, QRect, QSettings, Qt  # noqa: E402
from PyQt6.QtGui import QAction, QColor, QFont, QFontMetrics, QGuiApplication, QKeyEvent, QMouseEvent  # noqa: E402
from PyQt6.QtTest import QSignalSpy, QTest  # noqa: E402
from PyQt6.QtWidgets import QAbstractButton, QApplication, QLabel, QMessageBox, QWidget  # noqa: E402

for _format in (QSettings.Format.NativeFormat, QSettings.Format.IniFormat):
    QSettings.setPath(_format, QSettings.Scope.UserScope, SETTINGS_DIR.name)
APP = QApplication.instance() or QApplication([])

import gamekit  # noqa: E402  (after the environment above)
# As a game's start installs them: under the tests' C locale, the English plural forms.
gamekit.install_translators(APP)
GUARD = 300.0  # seconds before a wait gives up: a guard against hanging that no loaded machine reaches


def with_kit(env=None, **extra):
    """An environment (os.environ unless given) for a game started in a process of its own: the
    kit on its module search path, as a game's Makefile and the launcher give it."""
    env = dict(os.environ if env is None else env, **extra)
    env["PYTHONPATH"] = os.pathsep.join(filter(None, (gamekit.KIT_DIR, env.get("PYTHONPATH"))))
    return env


def run_game(module, *args, **env):
    """The game started in a process of its own as `python3 -m` starts it from its directory, with
    `env` added to the environment, to its end; what it wrote comes back as text."""
    return subprocess.run([sys.executable, "-B", "-m", module, *args], cwd=gamekit.GAME_DIR, env=with_kit(**env),
                          capture_output=True, text=True, timeout=GUARD)


def assert_refused(test, parse_args, cases):
    """Each case, (arguments, words of the message), ends parse_args with status 2 and a message
    on standard error that holds the words: a subtest each."""
    for args, words in cases:
        with test.subTest(args=args):
            err = io.StringIO()
            with redirect_stderr(err), test.assertRaises(SystemExit) as end:
                parse_args(args)
            test.assertEqual(end.exception.code, 2)
            test.assertIn(words, err.getvalue())


def scratch_settings():
    """A QSettings of its own in a fresh file, for one test."""
    handle, path = tempfile.mkstemp(suffix=".ini", dir=SETTINGS_DIR.name)
    os.close(handle)
    return QSettings(path, QSettings.Format.IniFormat)


def show_window(test, window, view):
    """Show `window` for `test` with the focus on `view`; it closes, with any message it
    opened, when the test ends."""
    clock = getattr(window, "clock", None)
    if isinstance(clock, gamekit.GameClock):
        # The clock runs from when the board is shown; frozen, the times the tests see do not
        # depend on how fast the machine is.
        clock.now = lambda: 0.0
    window.show()
    QTest.qWaitForWindowExposed(window, int(GUARD * 1000))
    window.activateWindow()
    view.setFocus()
    test.addCleanup(close_window, window)
    return window


def close_window(window):
    for box in window.findChildren(QMessageBox):
        box.close()
    window.close()
    window.deleteLater()
    APP.processEvents()


def find_action(test, window, text):
    """The window's action whose text, without its & marks, begins with `text`."""
    for action in window.findChildren(QAction):
        if action.text().replace("&", "").startswith(text):
            return action
    test.fail(f"no action {text!r}")


def shown_message(test, window):
    """The one message box `window` shows."""
    shown = [box for box in window.findChildren(QMessageBox) if box.isVisible()]
    test.assertEqual(len(shown), 1, "one message at a time")
    return shown[0]


def double_click_tail(widget, pos):
    """The second half of a double click as Qt delivers it, once the first click has been
    handled: a double-click event in place of the second press, then the release."""
    left = Qt.MouseButton.LeftButton
    point = QPointF(pos)
    steps = ((QEvent.Type.MouseButtonDblClick, left), (QEvent.Type.MouseButtonRelease, Qt.MouseButton.NoButton))
    for kind, buttons in steps:
        event = QMouseEvent(kind, point, QPointF(widget.mapToGlobal(point)), left, buttons,
                            Qt.KeyboardModifier.NoModifier)
        QApplication.sendEvent(widget, event)


class ScriptedSearch:
    """Stands in for a computer game's search (`real`, set by a subclass) and notes the thread
    and level of each call.

    answer(board, n) gives the move of call n (the real search if None).
    Call number `hold` waits until the test sets `release`; while it waits
    it gives up when the cancel flag goes up, unless `stubborn`, which
    stands for a search that finishes just too late."""

    real = None

    def __init__(self, answer=None, hold=0, stubborn=False, on_start=None):
        self.answer = answer
        self.hold = hold
        self.stubborn = stubborn
        self.on_start = on_start
        self.started = threading.Event()  # the held call has begun
        self.release = threading.Event()
        self.threads = []
        self.levels = []
        self.saw_cancel = False

    def __call__(self, board, level, rng=None, cancelled=None):
        n = len(self.threads)
        self.threads.append(threading.current_thread())
        self.levels.append(level)
        if n == self.hold:
            self.started.set()
            if self.on_start:
                self.on_start()
            # On the GUI thread nobody could let it go: answer at once.
            if threading.current_thread() is not threading.main_thread():
                deadline = time.monotonic() + GUARD
                while not self.release.wait(0.005) and time.monotonic() < deadline:
                    if not self.stubborn and cancelled is not None and cancelled():
                        self.saw_cancel = True
                        raise RuntimeError("called off")
        if self.answer is not None:
            return self.answer(board, n)
        return type(self).real(board, level, rng, cancelled)


CTRL = Qt.KeyboardModifier.ControlModifier


class ReplayChecks:
    """Undo, redo and restart, alike in every game.  A game's test class mixes this in beside
    its unittest.TestCase and gives `self.window`, and three steps: `fresh_game()`,
    `make_move()` (one move of the player's, the computer's reply with it where there is one)
    and `state()` (what the player sees of the game, as a value to compare)."""

    def take_back(self):
        QTest.keyClick(self.window, Qt.Key.Key_Z, CTRL)

    def test_redo_plays_again_what_undo_took_back(self):
        for label, key in (("Ctrl+Shift+Z", (Qt.Key.Key_Z, CTRL | Qt.KeyboardModifier.ShiftModifier)),
                           ("Ctrl+Y", (Qt.Key.Key_Y, CTRL))):
            with self.subTest(label):
                self.fresh_game()
                start = self.state()
                self.make_move()
                after = self.state()
                self.assertNotEqual(after, start)
                self.take_back()
                self.assertEqual(self.state(), start)
                QTest.keyClick(self.window, *key)
                self.assertEqual(self.state(), after)
                QTest.keyClick(self.window, *key)  # nothing more to play again
                self.assertEqual(self.state(), after)

    def test_a_move_of_the_players_own_ends_what_redo_could_play(self):
        self.fresh_game()
        self.make_move()
        self.take_back()
        self.make_move()
        after = self.state()
        QTest.keyClick(self.window, Qt.Key.Key_Y, CTRL)
        self.assertEqual(self.state(), after)

    def test_restart_goes_back_to_the_start_and_counts_as_a_take_back(self):
        self.fresh_game()
        start = self.state()
        self.make_move()
        self.assertFalse(self.took_back())
        QTest.keyClick(self.window, Qt.Key.Key_R, CTRL)
        self.assertEqual(self.state(), start)
        self.assertTrue(self.took_back())


class RecordsChecks:
    """Each game counts once in the records: played from its first move, won once however
    often taking back and playing again brings the win back, and played but not won when the
    player starts another game half-way.  A game's test class mixes this in beside
    ReplayChecks and gives `almost_won()` (a new game, one move from a win) and
    `winning_move()`, with ReplayChecks' `fresh_game()` and `make_move()`."""

    def tally(self):
        return self.window.records.tally(self.window.tally.level)

    def test_a_game_counts_once_in_the_records(self):
        redo = (Qt.Key.Key_Y, CTRL)
        steps = [
            # label, what the player does, (played, won) after it
            ("a win", lambda: (self.almost_won(), self.winning_move()), (1, 1)),
            ("taken back and played again three times",
             lambda: [(QTest.keyClick(self.window, Qt.Key.Key_Z, CTRL), QTest.keyClick(self.window, *redo))
                      for _ in range(3)], (1, 1)),
            ("restarted and won again",
             lambda: (QTest.keyClick(self.window, Qt.Key.Key_R, CTRL), self.winning_move()), (1, 1)),
            ("a new game given up after a move",
             lambda: (self.fresh_game(), self.make_move(), QTest.keyClick(self.window, Qt.Key.Key_N, CTRL)),
             (2, 1)),
            ("a new game given up before any move", lambda: QTest.keyClick(self.window, Qt.Key.Key_N, CTRL),
             (2, 1)),
        ]
        self.window.records.clear()
        for label, step, tally in steps:
            with self.subTest(label):
                step()
                self.assertEqual(self.tally(), tally)


class PauseChecks:
    """The puzzles' Pause: P (and Game > Pause) hides the board and stops the clock until P
    again; the clock runs from when the board is first shown, not from the first move.  A
    game's test class mixes this in beside unittest.TestCase and gives `self.window` (shown,
    with no move made)."""

    def test_pause_hides_the_board_and_stops_the_clock(self):
        w = self.window
        board = w.pause.board
        self.assertTrue(w.clock.started(), "the clock runs once the board is in view")
        for press in (lambda: QTest.keyClick(w, Qt.Key.Key_P), lambda: find_action(self, w, "Pause").trigger()):
            press()
            self.assertFalse(board.isVisible())
            self.assertTrue(w.pause.cover.isVisible())
            self.assertEqual(w.pause.cover.text(), gamekit.PAUSED_TEXT)
            self.assertTrue(w.clock.paused)
            self.assertTrue(w.clock.text().startswith(gamekit.GameClock.PAUSED))
            self.assertTrue(find_action(self, w, "Pause").isChecked())
            press()
            self.assertTrue(board.isVisible())
            self.assertFalse(w.pause.cover.isVisible())
            self.assertFalse(w.clock.paused)
        QTest.keyClick(w, Qt.Key.Key_F1)
        self.assertIn(gamekit.PAUSE_KEYS, shown_message(self, w).text())


class ShellChecks:
    """What every game shows alike: How to play, About, its name to the desktop and the start-up
    check.  A game's test class mixes this in beside its unittest.TestCase, gives `self.window`,
    and says TITLE, APP_ID and VERSION, the ARGS it starts with, and RULES_WORDS that its How to
    play must hold."""

    ARGS = ()
    RULES_WORDS = ()

    def test_how_to_play_and_about(self):
        QTest.keyClick(self.window, Qt.Key.Key_F1)
        rules = shown_message(self, self.window)
        self.assertEqual(rules.windowTitle(), f"How to play {self.TITLE}")
        for words in self.RULES_WORDS + (gamekit.RECORDS_RULE, gamekit.SHARED_KEYS):
            self.assertIn(words, rules.text())
        self.assertIn("restarts the game from its start, which counts as a take-back", rules.text())
        find_action(self, self.window, "About").trigger()
        about = shown_message(self, self.window)
        self.assertFalse(rules.isVisible())
        self.assertIn(f"{self.TITLE} {self.VERSION}", about.text())
        self.assertIn(gamekit.CREDIT, about.text())

    def test_each_menu_gives_each_letter_once(self):
        def mnemonic(text):
            text = text.replace("&&", "")
            return text[text.index("&") + 1].lower() if "&" in text else None

        def check(menu, path):
            letters = {}
            for action in menu.actions():
                letter = mnemonic(action.text())
                if letter:
                    letters.setdefault(letter, []).append(action.text())
                if action.menu() is not None:
                    check(action.menu(), f"{path} > {action.text()}")
            twice = {letter: texts for letter, texts in letters.items() if len(texts) > 1}
            self.assertEqual(twice, {}, f"the same letter twice in {path}")

        check(self.window.menuBar(), "the menu bar")

    def test_names_itself_to_the_desktop(self):
        gamekit.name_application(APP, self.APP_ID, self.TITLE)
        self.assertEqual(APP.applicationName(), self.APP_ID)
        self.assertEqual(APP.applicationDisplayName(), self.TITLE)
        self.assertEqual(QGuiApplication.desktopFileName(), f"org.orrimo.{self.APP_ID}")
        # The settings live under the game's own name (here in the tests' directory).
        path = QSettings().fileName()
        self.assertTrue(path.startswith(SETTINGS_DIR.name), path)
        self.assertTrue(path.endswith(os.path.join("orrimo", f"{self.APP_ID}.conf")), path)

    def test_start_up_check_reports_the_shown_window(self):
        done = run_game(self.APP_ID, *self.ARGS, ORRIMO_GAME_SMOKE="1", QT_QPA_PLATFORM="offscreen")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn(f"ORRIMO_GAME_SHOWN {self.TITLE}", done.stdout.splitlines())


class OpponentHarness:
    """The window tests' ground for a game against the computer (see gamekit_opponent): each
    test gets a window of its own on a settings file of its own, on the Easy level unless it
    asks for another.  A game's test base class mixes this in before unittest.TestCase and says
    WINDOW (its window class), `ai` (its search module, which the tests patch), `scripted` (its
    ScriptedSearch) and OPENING (a move the player opens with, where the cursor starts); it
    gives answer(board) (a legal reply for scripted searches), human_move(window, move),
    click_point(move) (where a click plays `move`), player_moves() and aim(move) (the cursor
    onto `move`).  It also gives what ReplayChecks asks for."""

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
        window = self.WINDOW(settings)
        window.rng.seed(1)
        window.view.animations = self.ANIMATED
        # A clock a second further on at each look: the guard against input that comes too soon
        # after the computer's reply stays out of the way of tests about other things.
        window.now = itertools.count(1000.0).__next__
        return show_window(self, window, window.view)

    def wait_for_reply(self):
        w = self.window
        wait_until(lambda: not w.thinking and not w.view.showing_reply(), "the computer's move in view")

    def play_and_wait(self, move):
        self.human_move(self.window, move)
        self.wait_for_reply()

    def click_move(self, move, double=False):
        view = self.window.view
        point = self.click_point(move).toPoint()
        QTest.mouseClick(view, Qt.MouseButton.LeftButton, pos=point)
        if double:
            double_click_tail(view, point)

    # For ReplayChecks: the computer answers with the first legal move.
    def fresh_game(self):
        self.window.close()
        self.window = self.open_window()

    def make_move(self):
        with mock.patch.object(self.ai, "choose_move", lambda board, *args: self.answer(board)):
            self.play_and_wait(self.window.board.legal_moves()[0])

    def state(self):
        return list(self.window.board.history)

    def took_back(self):
        return self.window.took_back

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


class OpponentChecks:
    """The computer's turn, alike in every game against the computer: its search runs off the
    GUI thread, the player's input waits for its reply, a stale or failed answer is handled,
    and levels and hints.  A game's test class mixes this in before its OpponentHarness base
    and says, besides what the harness asks for: OTHER_OPENINGS (two more of the player's first
    moves), SECOND_OPENING and STALE (what each action while the computer thinks leaves, see
    test_stale_answers_are_dropped), BAD_REPLY (an illegal answer and the words the status
    gives it), and motion(view) (the animation that shows a move)."""

    ANIMATED = True

    def test_search_runs_off_the_gui_thread_and_input_waits_for_it(self):
        w = self.window
        view = w.view
        late = QPointF(self.click_point(self.OTHER_OPENINGS[0]))

        def click_while_searching():
            # A click the window system delivers while the computer thinks.
            for kind in (QEvent.Type.MouseButtonPress, QEvent.Type.MouseButtonRelease):
                APP.postEvent(view, QMouseEvent(kind, late, view.mapToGlobal(late), Qt.MouseButton.LeftButton,
                                                Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier))

        search = self.scripted(on_start=click_while_searching)
        with mock.patch.object(self.ai, "choose_move", search):
            self.click_move(self.OPENING)
            wait_until(search.started.is_set, "the search to start")
            self.assertIsNot(search.threads[0], threading.main_thread())
            APP.processEvents()
            self.assertTrue(w.thinking)
            self.assertEqual(view.cursor().shape(), Qt.CursorShape.BusyCursor)
            self.assertIn("thinking", w.status.text())

            # Clicks and keys meanwhile play nothing, and say so.
            self.click_move(self.OTHER_OPENINGS[0])
            self.click_move(self.OTHER_OPENINGS[1], double=True)
            QTest.keyClick(view, Qt.Key.Key_Return)
            self.assertEqual(w.board.history, [self.OPENING])
            self.assertIn("Wait for the computer", w.status.text())

            # The window keeps painting and following resizes.
            w.resize(420, 500)
            APP.processEvents()
            self.assertEqual(w.size().width(), 420)
            self.assertEqual(view.grab().size(), view.size())

            spy = QSignalSpy(w.computer_moved)
            search.release.set()
            self.assertTrue(spy.wait(int(GUARD * 1000)))
        APP.processEvents()
        self.assertEqual(self.player_moves(), [self.OPENING])
        self.assertEqual(len(w.board.history), 2)
        self.assertFalse(w.thinking)
        self.assertNotEqual(view.cursor().shape(), Qt.CursorShape.BusyCursor)

    def test_input_while_the_reply_is_shown_plays_nothing(self):
        # The reply comes at once; the second input reaches the window while the computer's move
        # is still in motion (made slow here, so that holds on any machine).  Whatever it is, the
        # window ends pixel for pixel as after one click.
        def click(w):
            QTest.mouseClick(w.view, Qt.MouseButton.LeftButton, pos=self.click_point(self.OPENING).toPoint())

        def enter(w):
            QTest.keyClick(w.view, Qt.Key.Key_Return)

        cases = [
            # label, first input, second input (None: none)
            ("one click", click, None),
            ("double click", click, lambda w: double_click_tail(w.view, self.click_point(self.OPENING).toPoint())),
            ("a second click soon after", click, click),
            ("Enter twice", enter, enter),
        ]
        shots = {}
        for label, first, second in cases:
            with self.subTest(label):
                w = self.window = self.open_window()
                self.motion(w.view).setDuration(60_000)
                with mock.patch.object(self.ai, "choose_move", lambda board, *args: self.answer(board)):
                    spy = QSignalSpy(w.computer_moved)
                    first(w)
                    self.assertTrue(spy.wait(int(GUARD * 1000)))
                    self.assertTrue(w.view.showing_reply())
                    if second:
                        second(w)
                        APP.processEvents()
                    w.view.still()
                self.assertEqual(self.player_moves(), [self.OPENING])
                self.assertEqual((len(w.board.history), w.board.turn), (2, w.human))
                shots[label] = w.grab().toImage()
                w.close()
        for label, shot in shots.items():
            with self.subTest(label):
                self.assertEqual(shot, shots["one click"])

    def test_input_soon_after_the_reply_is_no_move(self):
        w = self.window
        clock = [1000.0]
        w.now = lambda: clock[0]
        with mock.patch.object(self.ai, "choose_move", lambda board, *args: self.answer(board)):
            self.play_and_wait(self.OPENING)  # the reply lands at 1000.0
            for delay in (0.0, 0.025, 0.175, 0.299):
                with self.subTest(delay=delay):
                    clock[0] = 1000.0 + delay
                    self.human_move(w, w.board.legal_moves()[0])
                    self.assertEqual(len(w.board.history), 2, "no move")
            clock[0] = 1000.0 + 0.35  # a person's answer
            self.play_and_wait(w.board.legal_moves()[0])
        self.assertEqual(len(w.board.history), 4)

    def test_a_double_click_plays_one_move_before_the_reply(self):
        w = self.window
        spy = QSignalSpy(w.computer_moved)
        self.click_move(self.OPENING, double=True)
        self.assertTrue(spy.wait(int(GUARD * 1000)))
        APP.processEvents()
        self.assertEqual(self.player_moves(), [self.OPENING])
        self.assertEqual(len(w.board.history), 2)

    def test_held_key_plays_one_move(self):
        w = self.window
        view = w.view
        QTest.keyClick(view, Qt.Key.Key_Return)  # the cursor starts on the opening move
        self.wait_for_reply()
        self.assertEqual(self.player_moves(), [self.OPENING])
        self.aim(w.board.legal_moves()[0])
        repeat = QKeyEvent(QEvent.Type.KeyPress, Qt.Key.Key_Return, Qt.KeyboardModifier.NoModifier, "", True)
        APP.sendEvent(view, repeat)
        self.assertEqual(len(w.board.history), 2)

    def test_stale_answers_are_dropped(self):
        def undo_and_play(w):
            QTest.keyClick(w.view, Qt.Key.Key_Z, Qt.KeyboardModifier.ControlModifier)
            self.assertEqual(w.board.history, [])
            self.human_move(w, self.SECOND_OPENING)

        actions = {
            "new game": lambda w: w.new_action.trigger(),
            "undo": lambda w: w.undo_action.trigger(),
            "undo and play again": undo_and_play,
        }
        # STALE: for each action, the move the held search answers, the answers to wait for and
        # the game afterwards.
        for label, (stale, answers, history) in self.STALE.items():
            with self.subTest(label):
                w = self.open_window()
                # The first search answers `stale` once let go, heedless of the cancel flag; the
                # next ones a legal move.
                search = self.scripted(answer=lambda board, n: stale if n == 0 else self.answer(board),
                                       stubborn=True)
                with mock.patch.object(self.ai, "choose_move", search):
                    self.human_move(w, self.OPENING)
                    wait_until(search.started.is_set, "the search to start")
                    answered = []
                    w.search._answered.connect(lambda *args: answered.append(args))
                    actions[label](w)
                    search.release.set()
                    # Queued after the window's own slot: once these arrive, the window has seen them.
                    wait_until(lambda: len(answered) == answers, "the answers")
                self.assertEqual(w.board.history, history)
                self.assertEqual(w.board.turn, w.human)
                self.assertFalse(w.thinking)

    def test_a_failing_search_is_reported(self):
        def broken(board, *args):
            raise RuntimeError("out of discs")

        bad_move, bad_words = self.BAD_REPLY
        cases = [
            # label, the search, what the status tells
            ("error", broken, "RuntimeError: out of discs"),
            ("not a legal move", lambda board, *args: bad_move, bad_words),
        ]
        for label, search, message in cases:
            with self.subTest(label):
                w = self.open_window()
                with mock.patch.object(self.ai, "choose_move", search):
                    self.human_move(w, self.OPENING)
                    wait_until(lambda: not w.thinking, "the report")
                self.assertIn(message, w.status.text())
                self.assertNotEqual(w.view.cursor().shape(), Qt.CursorShape.BusyCursor)
                w.undo_action.trigger()
                self.assertEqual((w.board.history, w.board.turn), ([], w.human))

    def test_closing_during_the_search_cancels_it(self):
        w = self.window
        search = self.scripted()
        with mock.patch.object(self.ai, "choose_move", search):
            self.human_move(w, self.OPENING)
            wait_until(search.started.is_set, "the search to start")
            self.assertTrue(w.close())
            self.assertTrue(search.saw_cancel)
            self.assertFalse(w.search.thread.is_alive())
        self.assertEqual(w.board.history, [self.OPENING])

    def test_the_real_search_stops_when_called_off(self):
        w = self.open_window("Hard")
        started = threading.Event()
        calls = []
        real, cancelled_error = self.scripted.real, self.ai.Cancelled

        def spy(board, level, rng=None, cancelled=None):
            started.set()
            # Search only once called off, to see the real search give up.
            deadline = time.monotonic() + GUARD
            while not cancelled() and time.monotonic() < deadline:
                time.sleep(0.002)
            try:
                return real(board, level, rng, cancelled)
            except cancelled_error:
                calls.append("cancelled")
                raise

        with mock.patch.object(self.ai, "choose_move", spy):
            self.human_move(w, self.OPENING)
            wait_until(started.is_set, "the search to start")
            w.undo_action.trigger()
            wait_until(lambda: calls, "the search to stop")
        self.assertEqual(calls, ["cancelled"])
        self.assertEqual(w.board.history, [])

    def test_level_menu_sets_the_search_and_is_kept(self):
        w = self.window
        easy, hardest = w.level_actions[0], w.level_actions[-1]
        self.assertTrue(easy.isChecked())
        hardest.trigger()
        search = self.scripted(answer=lambda board, n: self.answer(board))
        search.release.set()
        with mock.patch.object(self.ai, "choose_move", search):
            self.play_and_wait(self.OPENING)
        self.assertEqual(search.levels, [self.ai.LEVELS[-1]])
        again = self.open_window(level=None)
        self.assertTrue(again.level_actions[-1].isChecked())

    def test_unknown_stored_level_falls_back_to_medium(self):
        w = self.open_window(level="Impossible")
        [medium] = [action for action in w.level_actions if "Medium" in action.text()]
        self.assertTrue(medium.isChecked())

    def test_the_levels_say_whom_they_suit(self):
        texts = [action.text() for action in self.window.level_actions]
        self.assertEqual(texts[0], "&Easy (new to the game, start here)")
        self.assertEqual(len(texts), 4)
        self.assertTrue(all("(" in text for text in texts))

    def test_no_hint_while_the_computer_thinks(self):
        w = self.window
        search = self.scripted()
        with mock.patch.object(self.ai, "choose_move", search):
            self.human_move(w, self.OPENING)
            wait_until(search.started.is_set, "the search to start")
            w.show_hint()
            self.assertFalse(w.hint_search.busy())
            self.assertIn("Wait for the computer", w.status.text())
            search.release.set()
            self.wait_for_reply()

    def test_undo_takes_back_the_move_and_the_reply(self):
        w = self.window
        with mock.patch.object(self.ai, "choose_move", lambda board, *args: self.answer(board)):
            self.play_and_wait(self.OPENING)
            self.play_and_wait(w.board.legal_moves()[0])
        self.assertEqual(len(w.board.history), 4)
        first_two = w.board.history[:2]
        QTest.keyClick(w.view, Qt.Key.Key_Z, CTRL)
        self.assertEqual(w.board.history, first_two)
        self.assertEqual(w.board.turn, w.human)
        w.undo_action.trigger()
        self.assertEqual(w.board.history, [])
        self.assertFalse(w.undo_action.isEnabled())
        w.undo()
        self.assertEqual(w.board.history, [])
        self.assertIn("no move of yours", w.status.text())


def wait_until(condition, what):
    deadline = time.monotonic() + GUARD
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        APP.processEvents()
        time.sleep(0.002)


def settle():
    """Let layout requests and the resizes they cause run their course (a couple of rounds)."""
    for _ in range(4):
        APP.sendPostedEvents()
        APP.processEvents()


def luminance(colour):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    c = QColor(colour)
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue())


def contrast(a, b):
    """Contrast ratio of two colours, as the WCAG defines it."""
    hi, lo = sorted((luminance(a), luminance(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


def assert_contrasts(test, cases, least=3.0):
    """Each case, (label, colour, colour behind it) with its own least contrast ratio after them
    where it needs more than `least`, reads without hue: a subtest each."""
    for label, fore, back, *own in cases:
        with test.subTest(label):
            test.assertGreaterEqual(contrast(QColor(fore), QColor(back)), own[0] if own else least)


def text_fits(label, text):
    """Whether `text` shows in full in `label` at its present size, in the bold face of the banner."""
    font = QFont(label.font())
    font.setBold(True)
    room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin())
    needed = QFontMetrics(font).boundingRect(0, 0, room.width(), 100000, int(Qt.TextFlag.TextWordWrap), text)
    return needed.width() <= room.width() and needed.height() <= room.height()


def _menu_texts(menu, path, found):
    for number, action in enumerate(menu.actions()):
        if action.isSeparator() or not action.text():
            continue
        found.append([f"{path} {number}", action.text()])
        if action.menu() is not None:
            _menu_texts(action.menu(), f"{path} {number}", found)


def shown_texts(window):
    """Every text a game's window shows of its own at its start, as [where, text] in an order
    that does not depend on the language: the window's title, its menus and their entries,
    its labels and buttons, what it tells a screen reader of the board, and the How to play
    and About boxes of its Help menu (the last one), opened one after the other."""
    found = [["title", window.windowTitle()]]
    _menu_texts(window.menuBar(), "menu", found)
    for widget in window.findChildren(QWidget):
        if not widget.isVisible():
            continue
        if isinstance(widget, (QLabel, QAbstractButton)) and widget.text():
            found.append([f"{type(widget).__name__} {widget.objectName()}", widget.text()])
        for what, text in (("name", widget.accessibleName()), ("description", widget.accessibleDescription())):
            if text:
                found.append([f"{type(widget).__name__} {widget.objectName()} {what}", text])
    help_menu = window.menuBar().actions()[-1].menu()
    for number, action in enumerate(help_menu.actions()[:2]):
        action.trigger()
        box = next(box for box in window.findChildren(QMessageBox) if box.isVisible())
        found += [[f"help box {number} title", box.windowTitle()], [f"help box {number}", box.text()]]
        found += [[f"help box {number} button", button.text()] for button in box.buttons()]
        box.close()
    return found


def mnemonic_clashes(menu):
    """The entries of `menu` (a menu bar or a menu) and of its submenus that share their &
    letter with another of the same menu, as a list of texts for each letter given twice."""
    clashes = []
    letters = {}
    for action in menu.actions():
        text = action.text().replace("&&", "")
        if "&" in text:
            letters.setdefault(text[text.index("&") + 1].lower(), []).append(action.text())
        if action.menu() is not None:
            clashes += mnemonic_clashes(action.menu())
    twice = [texts for texts in letters.values() if len(texts) > 1]
    return clashes + twice


def cut_texts(window):
    """The texts of the window that do not show in full: a menu title outside the menu bar or
    narrower than its text, a label narrower (or, wrapped, lower) than its text needs, a
    button narrower than its size hint.  Each as "where: text"."""
    cut = []
    bar = window.menuBar()
    for action in bar.actions():
        place = bar.actionGeometry(action)
        needed = bar.fontMetrics().horizontalAdvance(action.text().replace("&", ""))
        if place.isEmpty() or not bar.rect().contains(place) or place.width() < needed:
            cut.append(f"menu title: {action.text()}")
    for widget in window.findChildren(QWidget):
        if not widget.isVisible() or not hasattr(widget, "text") or not widget.text():
            continue
        if isinstance(widget, QAbstractButton) and widget.width() < widget.sizeHint().width():
            cut.append(f"button: {widget.text()}")
        if isinstance(widget, QLabel) and not Qt.mightBeRichText(widget.text()):
            room = widget.contentsRect().adjusted(widget.margin(), widget.margin(), -widget.margin(),
                                                  -widget.margin())
            flags = int(Qt.TextFlag.TextWordWrap) if widget.wordWrap() else 0
            needed = widget.fontMetrics().boundingRect(0, 0, room.width() if flags else 100000, 100000, flags,
                                                       widget.text())
            if needed.width() > room.width() or needed.height() > room.height():
                cut.append(f"label: {widget.text()}")
    return cut

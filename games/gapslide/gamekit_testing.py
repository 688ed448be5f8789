# SPDX-License-Identifier: MIT
"""What every game's window tests share: a scratch place for settings and records, the one
application object, waiting on a state, and the colour and text measures the tests use.

Import it before anything else of Qt: it sets the environment Qt reads when it starts.
Like gamekit.py, its one source is games/kit/ and each game carries an identical copy.
"""

import os
import subprocess
import sys
import tempfile
import threading
import time

# Nothing a test does may touch the real user's settings or records.
SETTINGS_DIR = tempfile.TemporaryDirectory(prefix="orrimo-game-test-")
os.environ["XDG_CONFIG_HOME"] = SETTINGS_DIR.name
os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

from PyQt6.QtCore import QEvent, QPointF, QSettings, Qt  # noqa: E402
from PyQt6.QtGui import QAction, QColor, QFont, QFontMetrics, QGuiApplication, QMouseEvent  # noqa: E402
from PyQt6.QtTest import QTest  # noqa: E402
from PyQt6.QtWidgets import QApplication, QMessageBox  # noqa: E402

for _format in (QSettings.Format.NativeFormat, QSettings.Format.IniFormat):
    QSettings.setPath(_format, QSettings.Scope.UserScope, SETTINGS_DIR.name)
APP = QApplication.instance() or QApplication([])

import gamekit  # noqa: E402  (after the environment above)
GUARD = 300.0  # seconds before a wait gives up: a guard against hanging that no loaded machine reaches


def scratch_settings():
    """A QSettings of its own in a fresh file, for one test."""
    handle, path = tempfile.mkstemp(suffix=".ini", dir=SETTINGS_DIR.name)
    os.close(handle)
    return QSettings(path, QSettings.Format.IniFormat)


def show_window(test, window, view):
    """Show `window` for `test` with the focus on `view`; it closes, with any message it
    opened, when the test ends."""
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
        find_action(self, self.window, "About").trigger()
        about = shown_message(self, self.window)
        self.assertFalse(rules.isVisible())
        self.assertIn(f"{self.TITLE} {self.VERSION}", about.text())
        self.assertIn(gamekit.CREDIT, about.text())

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
        env = dict(os.environ, ORRIMO_GAME_SMOKE="1", QT_QPA_PLATFORM="offscreen")
        done = subprocess.run([sys.executable, "-B", "-m", self.APP_ID, *self.ARGS], cwd=gamekit.GAME_DIR, env=env,
                              capture_output=True, text=True, timeout=GUARD)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn(f"ORRIMO_GAME_SHOWN {self.TITLE}", done.stdout.splitlines())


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


def text_fits(label, text):
    """Whether `text` shows in full in `label` at its present size, in the bold face of the banner."""
    font = QFont(label.font())
    font.setBold(True)
    room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin())
    needed = QFontMetrics(font).boundingRect(0, 0, room.width(), 100000, int(Qt.TextFlag.TextWordWrap), text)
    return needed.width() <= room.width() and needed.height() <= room.height()

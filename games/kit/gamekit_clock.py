# SPDX-License-Identifier: MIT
"""The time a game takes, on a clock that stops while the game cannot be played, and the
player's Pause, which hides the board and stops the clock until P again."""

import time

from PyQt6.QtCore import QCoreApplication, QEvent, QObject, QT_TRANSLATE_NOOP, QTimer, Qt
from PyQt6.QtGui import QGuiApplication
from PyQt6.QtWidgets import QDialog, QLabel, QSizePolicy

from gamekit_menus import add_action
from gamekit_words import clock, translated


class GameClock(QObject):
    """The time spent on a game, from the moment its board is first in view to its end.  It
    stops while the window is minimised or not the active one, or one of its dialogs is open,
    or the player has paused the game, and `label`, at the right of the menu bar, says so."""

    PAUSED = QT_TRANSLATE_NOOP("gamekit", "Paused")

    def __init__(self, window, now=time.monotonic):
        super().__init__(window)
        self.window = window
        self.now = now
        self.label = QLabel(window)
        self.label.setTextFormat(Qt.TextFormat.PlainText)
        self.label.setAlignment(Qt.AlignmentFlag.AlignRight | Qt.AlignmentFlag.AlignVCenter)
        self.label.setMinimumWidth(self.label.fontMetrics().horizontalAdvance(self.paused_text("00:00")) + 8)
        self.label.setContentsMargins(0, 0, 8, 0)
        # At the right of the menu bar, where it takes no room from the board or the status line.
        window.menuBar().setCornerWidget(self.label, Qt.Corner.TopRightCorner)
        self.ticker = QTimer(self)
        self.ticker.setInterval(1000)
        self.ticker.timeout.connect(self._show)
        self.held = False  # paused by the player
        self.reset()
        window.installEventFilter(self)
        QGuiApplication.instance().focusWindowChanged.connect(self._focus_moved)

    def reset(self):
        """A new game: no time spent; the clock runs from when the board is in view."""
        self.spent = 0.0
        self.since = None  # when the stretch now running began
        self.running = False
        self.over = False
        self.paused = False
        self.ticker.stop()
        self._check()
        if self.window.isVisible():
            self.start()
        self._show()

    def hold(self, held):
        """The player pauses the game, or goes on with it."""
        self.held = held
        self._check()

    def start(self):
        """The first move of a game."""
        if not self.running:
            self.running = True
            self._go()

    def started(self):
        return self.running

    def set_over(self, over):
        """The game has ended (or, taken back, goes on again): the clock stops with it."""
        if over != self.over:
            self._halt()
            self.over = over
            self._go()

    def seconds(self):
        running = self.now() - self.since if self.since is not None else 0.0
        return int(self.spent + running)

    def must_pause(self):
        window = self.window
        dialog = any(box.isVisible() for box in window.findChildren(QDialog))
        return self.held or window.isMinimized() or not window.isActiveWindow() or dialog

    def eventFilter(self, watched, event):
        if event.type() == QEvent.Type.Show and not self.running:
            self.start()  # the board is in view from now on
        if event.type() in (QEvent.Type.WindowStateChange, QEvent.Type.ActivationChange):
            self._check()
        return False

    def _focus_moved(self, _window):
        self._check()

    def _check(self):
        try:
            paused = self.must_pause()
        except RuntimeError:
            return  # the window is gone
        if paused != self.paused:
            self._halt()
            self.paused = paused
            self._go()

    def _halt(self):
        if self.since is not None:
            self.spent += self.now() - self.since
            self.since = None
        self.ticker.stop()
        self._show()

    def _go(self):
        if self.running and not self.over and not self.paused:
            self.since = self.now()
            self.ticker.start()
        self._show()

    def text(self):
        if not self.running:
            return ""
        shown = clock(self.seconds())
        return self.paused_text(shown) if self.paused and not self.over else shown

    def paused_text(self, shown):
        return QCoreApplication.translate("gamekit", "{paused} {time}").format(paused=translated(self.PAUSED),
                                                                              time=shown)

    def _show(self):
        self.label.setText(self.text())
        self.label.setToolTip(QCoreApplication.translate(
            "gamekit", "The clock stops while the game is paused, the window is in the background or a dialog is open.")
            if self.paused and self.running and not self.over else "")


PAUSED_TEXT = QT_TRANSLATE_NOOP("gamekit", "Paused: the board is hidden and the clock stopped. Press P to go on.")


PAUSE_KEYS = QT_TRANSLATE_NOOP("gamekit",
                               "P pauses the game: the board is hidden and the clock stopped until P again.")


class Pause(QObject):
    """Game > Pause (P): hides the board and stops the clock until the player goes on, so
    nobody studies the board off the clock.  `board` is the widget that shows the board; a
    text takes its place in the layout meanwhile."""

    def __init__(self, window, menu, board, clock, focus=None):
        super().__init__(window)
        self.board, self.clock, self.focus = board, clock, focus or board
        self.action = add_action(window, menu, QCoreApplication.translate("gamekit", "&Pause"), "P", self.toggle)
        self.action.setCheckable(True)
        self.cover = QLabel(translated(PAUSED_TEXT), board.parentWidget())
        self.cover.setAlignment(Qt.AlignmentFlag.AlignCenter)
        self.cover.setWordWrap(True)
        self.cover.setFocusPolicy(Qt.FocusPolicy.StrongFocus)
        self.cover.setSizePolicy(QSizePolicy.Policy.Ignored, QSizePolicy.Policy.Ignored)
        self.cover.hide()
        layout = board.parentWidget().layout()
        layout.insertWidget(layout.indexOf(board) + 1, self.cover, 1)

    def paused(self):
        return self.action.isChecked()

    def toggle(self):
        self.set_paused(not self.cover.isVisible())

    def set_paused(self, paused):
        self.action.setChecked(paused)
        self.clock.hold(paused)
        self.board.setVisible(not paused)
        self.cover.setVisible(paused)
        (self.cover if paused else self.focus).setFocus()

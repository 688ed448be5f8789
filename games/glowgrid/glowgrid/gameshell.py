# SPDX-License-Identifier: MIT
"""The parts of a game window that every orrimo puzzle shares: its name to the
desktop, a status line that doubles as the end banner, records kept per user,
the Help menu, short motion, and the start-up check hook.

Each game carries its own copy, so that a game imports nothing outside its
own directory.
"""

import os

from PyQt6.QtCore import QSettings, Qt, QTimer, QVariantAnimation
from PyQt6.QtGui import QAction, QActionGroup, QColor, QFont, QGuiApplication, QKeySequence, QPalette
from PyQt6.QtWidgets import QFrame, QLabel, QMessageBox, QSizePolicy

ORGANISATION = "orrimo"
CREDIT = "One of the free board and puzzle games of the orrimo co-op; an independent work."
MOTION_MS = 120  # short enough never to hold a player up
# The end banner's own colours, so its text reads well (over 4.5:1) whatever the theme.
BANNER_BACK = QColor("#1f4d78")
BANNER_TEXT = QColor("#ffffff")
SMOKE_VARIABLE = "ORRIMO_GAME_SMOKE"
SMOKE_MARKER = "ORRIMO_GAME_SHOWN"


def name_application(app, app_id, display_name):
    """Name the game to the desktop, and to QSettings, so its window is not shown as a file name."""
    app.setOrganizationName(ORGANISATION)
    app.setApplicationName(app_id)
    app.setApplicationDisplayName(display_name)
    QGuiApplication.setDesktopFileName(f"org.orrimo.{app_id}")


def announce_when_shown(app, window):
    """For automated start-up checks: with ORRIMO_GAME_SMOKE set, print one line once the
    main window is visible and exposed, then quit.  Without it, do nothing."""
    if not os.environ.get(SMOKE_VARIABLE):
        return

    def check():
        handle = window.windowHandle()
        if window.isVisible() and handle is not None and handle.isExposed():
            print(f"{SMOKE_MARKER} {window.windowTitle()}", flush=True)
            app.quit()
        else:
            QTimer.singleShot(50, check)

    QTimer.singleShot(0, check)


def plural(count, word):
    """"1 move", "2 moves", "3 presses"."""
    return f"{count} {word if count == 1 else nouns(word)}"


def nouns(word):
    return word + ("es" if word.endswith(("s", "sh", "ch", "x")) else "s")


def clock(seconds):
    seconds = max(0, int(seconds))
    return f"{seconds // 60}:{seconds % 60:02d}"


class Records:
    """Best time and fewest moves for each level, kept per user with QSettings."""

    def __init__(self, settings=None):
        self.settings = settings if settings is not None else QSettings()

    def _read(self, key):
        try:
            value = int(self.settings.value(key))
        except (TypeError, ValueError):
            return None  # missing or not a number: no record
        return value if value >= 0 else None

    def best(self, level):
        """(seconds, moves) of the best so far for `level`; None where there is none."""
        return self._read(f"records/{level}/seconds"), self._read(f"records/{level}/moves")

    def enter(self, level, seconds, moves):
        """Keep a finished game; returns which records it set, a subset of {"time", "moves"}."""
        best_seconds, best_moves = self.best(level)
        new = set()
        if best_seconds is None or seconds < best_seconds:
            self.settings.setValue(f"records/{level}/seconds", int(seconds))
            new.add("time")
        if best_moves is None or moves < best_moves:
            self.settings.setValue(f"records/{level}/moves", int(moves))
            new.add("moves")
        self.settings.sync()
        return new

    def summary(self, level, new, unit="move"):
        """One sentence about a win measured against the records; `new` as `enter` gave it,
        `unit` the game's word for a move."""
        if new == {"time", "moves"}:
            return f"New best time and fewest {nouns(unit)}!"
        best_seconds, best_moves = self.best(level)
        parts = []
        if "time" in new:
            parts.append("New best time!")
        if "moves" in new:
            parts.append(f"New fewest {nouns(unit)}!")
        parts.append(f"Best: {clock(best_seconds)}, {plural(best_moves, unit)}.")
        return " ".join(parts)


class StatusLine(QLabel):
    """The line under the board: wraps instead of cutting text off, and becomes the end
    banner when a game is over, so nothing is ever painted over the final position."""

    LINES = 3  # room kept for the longest text at the narrowest window

    def __init__(self, parent):
        super().__init__(parent)
        self.setWordWrap(True)
        self.setFrameShape(QFrame.Shape.StyledPanel)
        self.setMargin(4)
        self.setTextFormat(Qt.TextFormat.PlainText)
        self.setAlignment(Qt.AlignmentFlag.AlignLeft | Qt.AlignmentFlag.AlignVCenter)
        self.setSizePolicy(QSizePolicy.Policy.Ignored, QSizePolicy.Policy.Fixed)
        self.banner = False
        self._fit()

    def _fit(self):
        spacing = self.fontMetrics().lineSpacing()
        self.setFixedHeight(self.LINES * spacing + 2 * (self.margin() + self.frameWidth()) + 2)

    def show_text(self, text, banner=False):
        if banner != self.banner:
            self.banner = banner
            font = QFont(self.font())
            font.setBold(banner)
            self.setFont(font)
            self.setAutoFillBackground(banner)
            palette = self.parentWidget().palette() if self.parentWidget() else QPalette()
            if banner:
                palette.setColor(QPalette.ColorRole.Window, BANNER_BACK)
                palette.setColor(QPalette.ColorRole.WindowText, BANNER_TEXT)
            self.setPalette(palette)
            self._fit()
        self.setText(text)


def add_action(window, menu, text, shortcut, slot):
    """A menu entry whose shortcut works wherever the focus is in the window."""
    action = QAction(text, window)
    if shortcut:
        action.setShortcut(QKeySequence(shortcut))
    action.triggered.connect(slot)
    menu.addAction(action)
    window.addAction(action)
    return action


def add_choice_menu(window, menu, title, choices, current, choose):
    """A submenu of exclusive, checkable entries: `choices` holds (value, text, shortcut);
    picking one calls `choose(value)`."""
    submenu = menu.addMenu(title)
    group = QActionGroup(window)
    for value, text, shortcut in choices:
        action = add_action(window, submenu, text, shortcut, lambda checked=False, value=value: choose(value))
        action.setCheckable(True)
        action.setChecked(value == current)
        group.addAction(action)
    return submenu


def stored_choice(settings, key, allowed, default):
    """The value kept under `key` if it is still one of `allowed`, else `default`."""
    value = settings.value(key)
    for choice in allowed:
        if str(choice) == str(value):
            return choice
    return default


def add_help_menu(window, title, rules):
    """Help > How to play (F1) with the game's rules, and Help > About with the credit line."""
    menu = window.menuBar().addMenu("&Help")
    how = QAction("&How to play", window)
    how.setShortcut(QKeySequence(Qt.Key.Key_F1))
    how.triggered.connect(lambda: _message(window, f"How to play {title}", rules))
    menu.addAction(how)
    window.addAction(how)
    about = QAction(f"&About {title}", window)
    about.triggered.connect(lambda: _message(window, f"About {title}", f"{title}\n\n{CREDIT}"))
    menu.addAction(about)
    return how, about


def _message(window, title, text):
    # Shown without a nested event loop, so the game and its tests never block on it.
    box = QMessageBox(QMessageBox.Icon.Information, title, text, QMessageBox.StandardButton.Close, window)
    box.setAttribute(Qt.WidgetAttribute.WA_DeleteOnClose)
    box.setObjectName("helpBox")
    box.show()
    return box


class Motion:
    """A short animation that a view paints from.  The game's state has already changed when
    it starts: the motion only shows how, so it never delays the game or its tests."""

    def __init__(self, widget):
        self.payload = None
        self.anim = QVariantAnimation(widget)
        self.anim.setStartValue(0.0)
        self.anim.setEndValue(1.0)
        self.anim.setDuration(MOTION_MS)
        self.anim.valueChanged.connect(lambda _value: widget.update())
        self.anim.finished.connect(self._finished)
        self.widget = widget

    def start(self, payload, repeated=False):
        """Animate `payload`; a held key (auto-repeat) shows the move at once instead."""
        self.anim.stop()
        if repeated:
            self.payload = None
        else:
            self.payload = payload
            self.anim.start()
        self.widget.update()

    def stop(self):
        self.anim.stop()
        self._finished()

    def _finished(self):
        self.payload = None
        self.widget.update()

    def progress(self):
        """How far the running motion is, 0 to 1, or None when nothing moves."""
        if self.payload is None:
            return None
        return float(self.anim.currentValue() or 0.0)

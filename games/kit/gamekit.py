# SPDX-License-Identifier: MIT
"""The parts of a game window that every orrimo game shares, and the names a game takes from the
kit.  This module holds the game's start (its name and icon to the desktop, the translators that
give the kit's and the game's texts in the user's language, the start-up check hook), a window
that fits the screen, the status line that doubles as the end banner, the Help menu and the
Records box, replay and short motion.  The rest lies in a module a job: gamekit_words (texts,
counts, times), gamekit_records (records and the tally), gamekit_menus (shared menu entries),
gamekit_clock (the clock and Pause), gamekit_board (the board's table for screen readers) and
gamekit_search (the search thread); gamekit_opponent is the window of a game against the
computer.

The kit lies once, in games/kit/, beside the games.  A game finds it on its module
search path right after its own directory: the launcher's run mode puts it there, and
so do a game's Makefile (`make run`, `make test`) and the build's tests.
"""

import copy
import os
import sys
import weakref

from PyQt6.QtCore import (QT_TRANSLATE_NOOP, QCoreApplication, QLibraryInfo, QLocale, QSettings, Qt, QTimer,
                          QTranslator, QVariantAnimation, pyqtSignal)
from PyQt6.QtGui import QAction, QColor, QFont, QFontMetrics, QGuiApplication, QIcon, QKeySequence, QPalette
from PyQt6.QtWidgets import QApplication, QFrame, QLabel, QMessageBox, QSizePolicy

# The rest of the kit, a module a job; a game takes all of it from here.
from gamekit_board import BoardCells, BoardTable, Speaker  # noqa: F401
from gamekit_clock import PAUSE_KEYS, PAUSED_TEXT, GameClock, Pause  # noqa: F401
from gamekit_menus import (REDO_KEYS, RESTART, RESTART_KEY, SHARED_KEYS, add_action, add_choice_menu,  # noqa: F401
                           add_redo_and_restart)
from gamekit_records import NO_RECORD, RECORDS_RULE, Records, Tally, tally_words  # noqa: F401
from gamekit_search import Cancelled, Search, shut_down_searches  # noqa: F401
from gamekit_words import (UNIT_WORDS, clock, nouns, place_and_content, place_words, plural,  # noqa: F401
                           translated, unit_words, units)

ORGANISATION = "orrimo"
CREDIT = QT_TRANSLATE_NOOP("gamekit",
                           "One of the free board and puzzle games of the orrimo co-op; an independent work.")
MOTION_MS = 120  # short enough never to hold a player up
# The end banner's own colours, so its text reads well (over 4.5:1) whatever the theme.
BANNER_BACK = QColor("#1f4d78")
BANNER_TEXT = QColor("#ffffff")
# The entries of the Game menu and the words that every game shares, translated where shown.
GAME_MENU = QT_TRANSLATE_NOOP("gamekit", "&Game")
NEW_GAME = QT_TRANSLATE_NOOP("gamekit", "&New game")
UNDO_MOVE = QT_TRANSLATE_NOOP("gamekit", "&Undo move")
HINT_ENTRY = QT_TRANSLATE_NOOP("gamekit", "&Hint")
RECORDS = QT_TRANSLATE_NOOP("gamekit", "&Records…")
QUIT = QT_TRANSLATE_NOOP("gamekit", "&Quit")
LOOKING_FOR_HINT = QT_TRANSLATE_NOOP("gamekit", "Looking for a hint…")
NEW_GAME_KEY = QT_TRANSLATE_NOOP("gamekit", "Ctrl+N for a new game.")
NOTHING_TO_REDO = QT_TRANSLATE_NOOP("gamekit", "Nothing to redo.")
NO_HINT = QT_TRANSLATE_NOOP("gamekit", "No hint: {fault}")
# The two choices of a puzzle's level, and a level by both, as the Records box names it.
SIZE_MENU = QT_TRANSLATE_NOOP("gamekit", "&Size")
SHUFFLE_MENU = QT_TRANSLATE_NOOP("gamekit", "Shu&ffle")
SMOKE_VARIABLE = "ORRIMO_GAME_SMOKE"
SMOKE_MARKER = "ORRIMO_GAME_SHOWN"
# The game's own directory: the first entry of the module search path, however the game was
# started (`python -m` from it, a script in it, or the launcher's run mode).
GAME_DIR = os.path.abspath(sys.path[0])
# Where the kit itself lies, for starting a game in a process of its own.
KIT_DIR = os.path.dirname(os.path.abspath(__file__))
ICON_FILE = "icon.svg"
# Each catalogue's compiled translations, <name>_<language>.qm, lie in this directory beside it:
# the kit's as gamekit_*, a game's under the name of the game's directory.
TRANSLATIONS_DIR = "translations"
KIT_CATALOGUE = "gamekit"


def size_and_shuffle(size, shuffle):
    """A puzzle's level in words: its size and `shuffle`, the Shuffle menu's entry for it."""
    words = QCoreApplication.translate("gamekit", "{size} × {size}, {shuffle}")
    return words.format(size=size, shuffle=shuffle.replace("&", ""))


def install_translators(app, locale=None, game_dir=None):
    """Qt's own texts, the kit's and the game's in the user's language (QLocale.system() and
    its preferred languages).  Where the kit or the game has no catalogue for them, its English
    one gives the English plural forms, so a count reads "1 move", "2 moves" in any locale."""
    locale = QLocale.system() if locale is None else locale
    game_dir = GAME_DIR if game_dir is None else game_dir
    qt_dir = QLibraryInfo.path(QLibraryInfo.LibraryPath.TranslationsPath)
    catalogues = ((qt_dir, "qtbase", False), (os.path.join(KIT_DIR, TRANSLATIONS_DIR), KIT_CATALOGUE, True),
                  (os.path.join(game_dir, TRANSLATIONS_DIR), os.path.basename(game_dir), True))
    installed = []
    for directory, name, english in catalogues:
        translator = QTranslator(app)
        if translator.load(locale, name, "_", directory) or (english and translator.load(f"{name}_en", directory)):
            app.installTranslator(translator)
            installed.append(translator)
    return installed


def name_application(app, app_id, display_name):
    """Name the game to the desktop, and to QSettings, so its window is not shown as a file name."""
    app.setOrganizationName(ORGANISATION)
    app.setApplicationName(app_id)
    app.setApplicationDisplayName(display_name)
    QGuiApplication.setDesktopFileName(desktop_id(app_id))
    icon = game_icon()
    if icon is not None:
        app.setWindowIcon(icon)


def desktop_id(app_id):
    """The name of the game's desktop entry, org.orrimo.<id>.desktop, without the suffix."""
    return f"org.orrimo.{app_id}"


def name_window_class(app, window):
    """Under X11 the window's class (WM_CLASS) names the game's desktop entry, as its
    StartupWMClass says, so that docks group the window under the game.  Qt takes the class
    from the application's name when it makes the first window, and keeps it: the entry's name
    is the application's name just that long, so that settings stay under the game's id."""
    name = app.applicationName()
    app.setApplicationName(desktop_id(name))
    window.winId()  # makes the window
    app.setApplicationName(name)


def game_icon(directory=GAME_DIR):
    """The game's icon.svg, or None while the game has none (then the desktop's default shows)."""
    path = os.path.join(directory, ICON_FILE)
    if not os.path.isfile(path):
        return None
    icon = QIcon(path)
    return None if icon.isNull() else icon


def run(argv, app_id, display_name, make_window):
    """The whole life of a game's process: the application, the window `make_window()` builds,
    shown inside the screen, and the event loop.  Returns the exit status."""
    # The program's name, from which Qt takes the X11 window's instance name.
    app = QApplication([desktop_id(app_id)])
    install_translators(app)
    name_application(app, app_id, display_name)
    window = make_window()
    name_window_class(app, window)
    # However the program is asked to quit, a search under way is called off first.
    app.aboutToQuit.connect(lambda: shut_down_searches(window))
    fit_to_screen(window)
    window.show()
    announce_when_shown(app, window)
    return app.exec()


def with_settings(given, make_window):
    """`make_window()` once the settings `given` ({key: value}, from the command line) are kept,
    as if chosen in the menu."""
    def make():
        settings = QSettings()
        for key, value in given.items():
            settings.setValue(key, value)
        return make_window()
    return make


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


class StatusLine(QLabel):
    """The line under the board: wraps instead of cutting text off, and becomes the end
    banner when a game is over, so nothing is ever painted over the final position."""

    changed = pyqtSignal(str)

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
        # Room for the lines in the taller of the two faces: the banner's bold face is taller
        # than the plain one in some fonts, and the line must not change height (nor the board
        # jump) when the game ends.
        faces = [QFont(self.font()) for _ in range(2)]
        faces[1].setBold(not faces[0].bold())
        spacing = max(QFontMetrics(face).lineSpacing() for face in faces)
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
        if text != self.text():
            self.setText(text)
            self.changed.emit(text)


class Replay:
    """Redo and restart for a game whose whole state is one object (its board): the states
    after the moves taken back, and the state the game started from.  Copies of the whole
    state, so that neither needs anything of the game's rules."""

    def __init__(self):
        self.start = None
        self.undone = []

    def begin(self, state):
        """A new game, or the same one from its start: nothing to redo."""
        self.start = copy.deepcopy(state)
        self.undone = []

    def keep(self, state):
        """The state as it is before a take-back; give it to `took_back` if one happened."""
        return copy.deepcopy(state)

    def took_back(self, kept):
        self.undone.append(kept)

    def moved(self):
        """A move of the player's own: what was taken back can no longer be played again."""
        self.undone = []

    def can_redo(self):
        return bool(self.undone)

    def redo(self):
        """The state after the last move taken back, or None."""
        return self.undone.pop() if self.undone else None

    def restart(self):
        """A fresh copy of the state the game started from, or None before any game."""
        return None if self.start is None else copy.deepcopy(self.start)


def stored_choice(settings, key, allowed, default):
    """The value kept under `key` if it is still one of `allowed`, else `default`."""
    value = settings.value(key)
    for choice in allowed:
        if str(choice) == str(value):
            return choice
    return default


def add_help_menu(window, title, rules, version):
    """Help > How to play (F1) with the game's rules, and Help > About with the version and the
    credit line."""
    menu = window.menuBar().addMenu(QCoreApplication.translate("gamekit", "&Help"))
    how = QAction(QCoreApplication.translate("gamekit", "&How to play"), window)
    how.setShortcut(QKeySequence(Qt.Key.Key_F1))
    keys = translated(SHARED_KEYS) + (" " + translated(PAUSE_KEYS) if window.findChild(Pause) is not None else "")
    rules += (f"<p>{keys}</p>" if rules.lstrip().startswith("<") else f"\n\n{keys}")
    how_title = QCoreApplication.translate("gamekit", "How to play {game}").format(game=title)
    how.triggered.connect(lambda: show_message(window, how_title, rules))
    menu.addAction(how)
    window.addAction(how)
    about = QAction(QCoreApplication.translate("gamekit", "&About {game}").format(game=title), window)
    about_title = QCoreApplication.translate("gamekit", "About {game}").format(game=title)
    about_text = f"{title} {version}\n\n{translated(CREDIT)}"
    about.triggered.connect(lambda: show_message(window, about_title, about_text))
    menu.addAction(about)
    return how, about


def show_message(window, title, text):
    # One message at a time: a new one replaces the last.  Shown without a nested event loop,
    # so the game and its tests never block on it.
    for old in window.findChildren(QMessageBox, "helpBox"):
        old.close()
    box = QMessageBox(QMessageBox.Icon.Information, title, text, QMessageBox.StandardButton.Close, window)
    box.setAttribute(Qt.WidgetAttribute.WA_DeleteOnClose)
    box.setObjectName("helpBox")
    box.show()
    return box


def show_records(window, text, clear):
    """The records box: `text`, and a button that clears the records, `clear()`, once the
    player has confirmed it."""
    box = show_message(window, QCoreApplication.translate("gamekit", "Records"), text)
    button = box.addButton(QCoreApplication.translate("gamekit", "Clear records…"), QMessageBox.ButtonRole.ResetRole)
    button.clicked.connect(lambda: _ask_to_clear(window, clear))
    return box


def _ask_to_clear(window, clear):
    ask = QMessageBox(QMessageBox.Icon.Question, QCoreApplication.translate("gamekit", "Clear records"),
                      QCoreApplication.translate(
                          "gamekit", "Clear every record of this game: games played and won, best times and fewest "
                          "moves?\nThis cannot be undone."),
                      QMessageBox.StandardButton.Yes | QMessageBox.StandardButton.Cancel, window)
    ask.setDefaultButton(QMessageBox.StandardButton.Cancel)
    ask.setAttribute(Qt.WidgetAttribute.WA_DeleteOnClose)
    ask.setObjectName("helpBox")
    ask.button(QMessageBox.StandardButton.Yes).setText(QCoreApplication.translate("gamekit", "Clear records"))
    ask.button(QMessageBox.StandardButton.Yes).clicked.connect(clear)
    ask.show()
    return ask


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


def available_area(window):
    """The part of the window's screen that windows may use (panels and docks left out)."""
    screen = window.screen() or QGuiApplication.primaryScreen()
    return screen.availableGeometry()


# Room for a window manager's frame while the real one is not known yet: a title bar of
# 30-odd pixels and thin borders on most desktops.
FRAME_RESERVE = (16, 48)


def frame_extra(window):
    """Width and height the window manager's frame adds around the window."""
    frame, inner = window.frameGeometry(), window.geometry()
    if window.isVisible() and frame != inner:
        return frame.width() - inner.width(), frame.height() - inner.height()
    return FRAME_RESERVE


def fit_to_screen(window):
    """Shrink the window, frame included, to the available area of its screen and move it
    inside; a window that fits already keeps its size.  A window not yet shown is checked again
    once the window manager has framed it, when the frame's real size is known; its `fitted`
    property turns true after that."""
    window.setProperty("fitted", False)
    _fit(window)
    if window.isVisible():
        window.setProperty("fitted", True)
    else:
        _later(window, 0, lambda shown: _refit_when_framed(shown, 40))


def _fit(window):
    area = available_area(window)
    extra_w, extra_h = frame_extra(window)
    width = max(1, min(window.width(), area.width() - extra_w))
    height = max(1, min(window.height(), area.height() - extra_h))
    if (width, height) != (window.width(), window.height()):
        window.resize(width, height)
    frame = window.frameGeometry()
    x = min(max(frame.x(), area.x()), area.x() + area.width() - width - extra_w)
    y = min(max(frame.y(), area.y()), area.y() + area.height() - height - extra_h)
    if (x, y) != (frame.x(), frame.y()):
        window.move(x, y)


def _refit_when_framed(window, tries):
    # A window manager frames a new window a moment after it is shown; until then the frame
    # is not known.  Without one (offscreen, a bare X server) the frame never comes.
    framed = window.isVisible() and window.frameGeometry() != window.geometry()
    if framed or tries <= 0:
        _fit(window)
        window.setProperty("fitted", True)
    else:
        _later(window, 50, lambda shown: _refit_when_framed(shown, tries - 1))


def _later(window, msec, call):
    """`call(window)` after `msec`, unless the window is gone by then: the timer is the window's
    own and goes with it, so nothing is left to call into a deleted window.  The timer holds the
    window only weakly: a strong hold would make a cycle through the window's children, and the
    garbage collector, breaking it in the middle of the call, would free the running call."""
    timer = QTimer(window)
    timer.setSingleShot(True)
    held = weakref.ref(window)

    def fire():
        window = held()
        if window is not None:
            call(window)

    timer.timeout.connect(fire)
    timer.timeout.connect(timer.deleteLater)
    timer.start(msec)



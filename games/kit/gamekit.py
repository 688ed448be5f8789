# SPDX-License-Identifier: MIT
"""The parts of a game window that every orrimo game shares: its name and icon to
the desktop, a window that fits the screen, a status line that doubles as the end
banner, records kept per user with each game's tally in them and the Records box, the
Help menu, redo and restart, a clock that pauses and the player's Pause, short motion, a search thread for work that must not block the
window, a board's words and table for screen readers, the start-up check hook, and the
translators that give all of it, and the game's own texts, in the user's language.

The kit lies once, in games/kit/, beside the games.  A game finds it on its module
search path right after its own directory: the launcher's run mode puts it there, and
so do a game's Makefile (`make run`, `make test`) and the build's tests.
"""

import copy
import os
import queue
import sys
import threading
import time
import weakref

from PyQt6.QtCore import (QT_TRANSLATE_NOOP, QAbstractTableModel, QCoreApplication, QEvent, QLibraryInfo, QLocale,
                          QModelIndex, QObject, QSettings, Qt, QTimer, QTranslator, QVariantAnimation, pyqtSignal)
from PyQt6.QtGui import (QAction, QActionGroup, QColor, QFont, QFontMetrics, QGuiApplication, QIcon, QKeySequence,
                         QPalette)
from PyQt6.QtWidgets import (QAbstractItemView, QApplication, QDialog, QFrame, QHeaderView, QLabel, QMessageBox,
                             QSizePolicy, QTableView)

ORGANISATION = "orrimo"
CREDIT = QT_TRANSLATE_NOOP("gamekit",
                           "One of the free board and puzzle games of the orrimo co-op; an independent work.")
MOTION_MS = 120  # short enough never to hold a player up
# The end banner's own colours, so its text reads well (over 4.5:1) whatever the theme.
BANNER_BACK = QColor("#1f4d78")
BANNER_TEXT = QColor("#ffffff")
# One rule for every game's records, said the same way in each How to play.
RECORDS_RULE = QT_TRANSLATE_NOOP("gamekit", "A game in which a hint or a take-back was used sets no record.")
NO_RECORD = QT_TRANSLATE_NOOP("gamekit", "A hint or a take-back was used, so no record.")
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


def translated(text, context="gamekit", count=-1):
    """`text` in the user's language; for a text marked with QT_TRANSLATE_NOOP in `context`."""
    return QCoreApplication.translate(context, text, None, count)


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


def plural(count, word, words=None):
    """"1 move", "2 moves", "3 presses"; `words` where the plural is not regular."""
    return f"{count} {word if count == 1 else words or nouns(word)}"


def nouns(word):
    return word + ("es" if word.endswith(("s", "sh", "ch", "x")) else "s")


def units(unit, count):
    """`count` of the game's `unit` ("move", "press", "opening"), as a translated plural."""
    if unit == "press":
        return QCoreApplication.translate("gamekit", "%n press(es)", None, count)
    if unit == "opening":
        return QCoreApplication.translate("gamekit", "%n opening(s)", None, count)
    if unit == "move":
        return QCoreApplication.translate("gamekit", "%n move(s)", None, count)
    return plural(count, unit)


# What the records say of a unit, by the unit: the fewest, a new fewest, both records at once.
UNIT_WORDS = {
    "move": (QT_TRANSLATE_NOOP("gamekit", "fewest moves {count}"), QT_TRANSLATE_NOOP("gamekit", "New fewest moves!"),
             QT_TRANSLATE_NOOP("gamekit", "New best time and fewest moves!")),
    "press": (QT_TRANSLATE_NOOP("gamekit", "fewest presses {count}"),
              QT_TRANSLATE_NOOP("gamekit", "New fewest presses!"),
              QT_TRANSLATE_NOOP("gamekit", "New best time and fewest presses!")),
    "opening": (QT_TRANSLATE_NOOP("gamekit", "fewest openings {count}"),
                QT_TRANSLATE_NOOP("gamekit", "New fewest openings!"),
                QT_TRANSLATE_NOOP("gamekit", "New best time and fewest openings!")),
}


def unit_words(unit, which):
    """The records' words for `unit`: which is 0 (the fewest), 1 (a new fewest) or 2 (both new)."""
    if unit in UNIT_WORDS:
        return translated(UNIT_WORDS[unit][which])
    return ("fewest " + nouns(unit) + " {count}", f"New fewest {nouns(unit)}!",
            f"New best time and fewest {nouns(unit)}!")[which]


def clock(seconds):
    seconds = max(0, int(seconds))
    return f"{seconds // 60}:{seconds % 60:02d}"


class Records:
    """Games played and won, best time and fewest moves for each level, kept per user with
    QSettings."""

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
        """Keep a finished game; returns which records it set, a subset of {"time", "moves"}.
        A game without a clock gives None for `seconds`."""
        best_seconds, best_moves = self.best(level)
        new = set()
        if seconds is not None and (best_seconds is None or seconds < best_seconds):
            self.settings.setValue(f"records/{level}/seconds", int(seconds))
            new.add("time")
        if moves is not None and (best_moves is None or moves < best_moves):
            self.settings.setValue(f"records/{level}/moves", int(moves))
            new.add("moves")
        self.settings.sync()
        return new

    def count(self, level, what, step=1):
        """Count one more game "played" (at its first move) or "won" on `level` (or `step` more)."""
        key = f"records/{level}/{what}"
        self.settings.setValue(key, max(0, (self._read(key) or 0) + step))
        self.settings.sync()

    def tally(self, level):
        """(games played, games won) on `level`."""
        return self._read(f"records/{level}/played") or 0, self._read(f"records/{level}/won") or 0

    def text(self, levels, unit="move"):
        """A line for each level played so far: `levels` holds (level, name) in the order to show."""
        lines = []
        for level, name in levels:
            played, won = self.tally(level)
            seconds, moves = self.best(level)
            if not played and seconds is None:
                continue
            line = tally_words(name, played, won)
            if seconds is not None:
                line += QCoreApplication.translate("gamekit", "; best time {time}").format(time=clock(seconds))
            if moves is not None:
                line += "; " + unit_words(unit, 0).format(count=moves)
            lines.append(line + ".")
        lines = lines or [QCoreApplication.translate("gamekit", "No games played yet.")]
        return "\n".join(lines) + "\n\n" + translated(RECORDS_RULE)

    def clear(self):
        self.settings.remove("records")
        self.settings.sync()

    def carry_over(self, level, played, won, moves=None):
        """Take over a level's counts kept in an older form, once: nothing changes once the level
        has counts of its own."""
        if self.settings.value(f"records/{level}/played") is not None or not played:
            return
        self.settings.setValue(f"records/{level}/played", int(played))
        self.settings.setValue(f"records/{level}/won", int(won))
        if moves:
            self.settings.setValue(f"records/{level}/moves", int(moves))
        self.settings.sync()

    def summary(self, level, new, unit="move"):
        """One sentence about a win measured against the records; `new` as `enter` gave it,
        `unit` the game's word for a move."""
        best_seconds, best_moves = self.best(level)
        if new == {"time", "moves"}:
            return unit_words(unit, 2)
        if new == {"moves"} and best_seconds is None:  # a game without a clock
            return unit_words(unit, 1)
        parts = []
        if "time" in new:
            parts.append(QCoreApplication.translate("gamekit", "New best time!"))
        if "moves" in new:
            parts.append(unit_words(unit, 1))
        if best_moves is None:  # a game whose record is not a count of moves
            if best_seconds is not None:
                parts.append(QCoreApplication.translate("gamekit", "Best: {time}.").format(time=clock(best_seconds)))
        elif best_seconds is None:
            parts.append(QCoreApplication.translate("gamekit", "Best: {count}.").format(count=units(unit, best_moves)))
        else:
            best = QCoreApplication.translate("gamekit", "Best: {time}, {count}.")
            parts.append(best.format(time=clock(best_seconds), count=units(unit, best_moves)))
        return " ".join(parts)


def tally_words(level, played, won):
    """A level's line in the Records box, before its best: "Easy: 3 played, 1 won"."""
    words = QCoreApplication.translate("gamekit", "{level}: {played} played, {won} won")
    return words.format(level=level, played=played, won=won)


class Tally:
    """One game's place in the records.  A game counts as played from its first move, so one
    given up (a new game, another level, quitting) counts as played and not won; it is counted
    as finished once, however often taking back and playing again brings its end back."""

    def __init__(self, records):
        self.records = records
        self.begin(None)

    def begin(self, level):
        """A new game on `level`; the same game from its start (Restart) is no new game."""
        self.level = level
        self.played = False
        self.won = None
        self.first = False  # whether the last end seen was the one counted
        self.new = set()  # the records its end set: "time", "moves"
        self.words = None  # what its end said about the records, once it has ended

    def move_to(self, level):
        """The game counts on `level` from now on, the played count with it (a game against the
        computer counts on the weakest level it was played at)."""
        if level != self.level and self.played:
            self.records.count(self.level, "played", -1)
            self.records.count(level, "played")
        self.level = level

    def moved(self):
        """A move of the player's: the first one counts the game as played."""
        if not self.played:
            self.played = True
            self.records.count(self.level, "played")

    def finished(self, won, seconds=None, moves=None, assisted=False, unit="move"):
        """The game's end: counted the first time only.  Returns what it means for the
        records, in words ("" for a game lost or drawn), the same words each time the same end
        comes back."""
        if self.words is not None:
            # Counted already.  An end other than the first one comes only after a take-back.
            self.first = False
            return self.words if won == self.won else translated(NO_RECORD) if won else ""
        self.won = won
        self.first = True
        self.moved()
        if not won:
            self.words = ""
        else:
            self.records.count(self.level, "won")
            if assisted:
                self.words = translated(NO_RECORD)
            else:
                self.new = self.records.enter(self.level, seconds, moves)
                self.words = self.records.summary(self.level, self.new, unit)
        return self.words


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


class BoardCells(QAbstractTableModel):
    """The board's squares as a table model: a cell per square, its content in words."""

    def __init__(self, cells, parent):
        super().__init__(parent)
        self.cells = cells
        self.size = cells.table_size()

    def rowCount(self, parent=QModelIndex()):
        return 0 if parent.isValid() else self.size[0]

    def columnCount(self, parent=QModelIndex()):
        return 0 if parent.isValid() else self.size[1]

    def data(self, index, role=Qt.ItemDataRole.DisplayRole):
        if index.isValid() and role in (Qt.ItemDataRole.DisplayRole, Qt.ItemDataRole.AccessibleTextRole):
            return self.cells.cell_text(index.row(), index.column())
        return None

    def flags(self, index):
        return Qt.ItemFlag.ItemIsEnabled | Qt.ItemFlag.ItemIsSelectable if index.isValid() else Qt.ItemFlag.NoItemFlags

    def refresh(self):
        size = self.cells.table_size()
        if size != self.size:
            self.beginResetModel()
            self.size = size
            self.endResetModel()
        elif size[0] and size[1]:
            self.dataChanged.emit(self.index(0, 0), self.index(size[0] - 1, size[1] - 1))


class BoardTable(QTableView):
    """The board's face to screen readers: a table with a cell per square, named by its
    content, so a reader can move and read by cell.  It lies over the board, the same size,
    and is invisible to the eye, the mouse and the keyboard: the board below draws, and takes
    every click and key as before.  Its current cell follows the board's keyboard cursor.

    `cells` gives table_size() -> (rows, columns), cell_text(row, column) and, optionally,
    table_cursor() -> (row, column) or None."""

    def __init__(self, board, cells):
        super().__init__(board)
        self.board = board
        self.cells = cells
        self.setObjectName("boardTable")
        self.setAccessibleName(QCoreApplication.translate("gamekit", "Board"))
        self.setModel(BoardCells(cells, self))
        self.setAttribute(Qt.WidgetAttribute.WA_TransparentForMouseEvents)
        self.viewport().setAttribute(Qt.WidgetAttribute.WA_TransparentForMouseEvents)
        self.setFocusPolicy(Qt.FocusPolicy.NoFocus)
        self.setEditTriggers(QAbstractItemView.EditTrigger.NoEditTriggers)
        self.setSelectionMode(QAbstractItemView.SelectionMode.NoSelection)
        self.setFrameShape(QFrame.Shape.NoFrame)
        self.setShowGrid(False)
        self.setHorizontalScrollBarPolicy(Qt.ScrollBarPolicy.ScrollBarAlwaysOff)
        self.setVerticalScrollBarPolicy(Qt.ScrollBarPolicy.ScrollBarAlwaysOff)
        for header in (self.horizontalHeader(), self.verticalHeader()):
            header.hide()
            header.setMinimumSectionSize(1)
            header.setSectionResizeMode(QHeaderView.ResizeMode.Stretch)
        self.setAutoFillBackground(False)
        self.viewport().setAutoFillBackground(False)
        self.setStyleSheet("QTableView { background: transparent; border: none; }")
        self.setGeometry(board.rect())
        board.installEventFilter(self)

    def eventFilter(self, watched, event):
        if watched is self.board and event.type() == QEvent.Type.Resize:
            self.setGeometry(self.board.rect())
        return False

    def paintEvent(self, event):
        pass  # the board below draws its squares; a field of thousands of cells costs nothing here

    def refresh(self):
        self.model().refresh()
        place = self.cells.table_cursor() if hasattr(self.cells, "table_cursor") else None
        if place is not None:
            index = self.model().index(*place)
            if index != self.currentIndex():
                self.setCurrentIndex(index)


class Speaker(QObject):
    """Keeps a board's accessible name and description current, so that a screen reader can
    follow the game: the name tells the cell under the keyboard cursor in words, the
    description the game's state as the status line tells it, and what the last move
    changed.  Qt sends the accessibility update events with each change.  With `cells`, the
    board is also read as a table, a BoardTable (see there for what `cells` gives)."""

    def __init__(self, view, cell_words, status, more_words=None, cells=None):
        super().__init__(view)
        self.view = view
        self.cell_words = cell_words
        self.status = status
        self.more_words = more_words
        self.table = BoardTable(view, cells) if cells is not None else None
        view.installEventFilter(self)
        status.changed.connect(lambda _text: self.speak())

    def eventFilter(self, watched, event):
        if event.type() in (QEvent.Type.KeyPress, QEvent.Type.MouseButtonPress, QEvent.Type.FocusIn):
            # Once the board has handled it: a key may have moved the cursor and nothing else.
            QTimer.singleShot(0, self.speak)
        return False

    def speak(self):
        try:
            name = self.cell_words()
            description = " ".join(part for part in (self.status.text(), self.more_words and self.more_words())
                                   if part)
            if self.table is not None:
                self.table.refresh()
        except RuntimeError:
            return  # the window is gone
        if name != self.view.accessibleName():
            self.view.setAccessibleName(name)
        if description != self.view.accessibleDescription():
            self.view.setAccessibleDescription(description)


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


def place_words(row, col):
    return QCoreApplication.translate("gamekit", "row {row}, column {column}").format(row=row + 1, column=col + 1)


def place_and_content(row, col, content):
    """A square and what is on it, in words: "row 2, column 3: empty"."""
    return QCoreApplication.translate("gamekit", "{place}: {content}").format(place=place_words(row, col),
                                                                             content=content)


def add_action(window, menu, text, shortcut, slot):
    """A menu entry whose shortcut (or list of shortcuts) works wherever the focus is in the
    window."""
    action = QAction(text, window)
    if isinstance(shortcut, (list, tuple)):
        action.setShortcuts([QKeySequence(each) for each in shortcut])
    elif shortcut:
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


REDO_KEYS = ("Ctrl+Shift+Z", "Ctrl+Y")
SHARED_KEYS = QT_TRANSLATE_NOOP("gamekit", "Ctrl+Shift+Z or Ctrl+Y plays a move taken back again; Ctrl+R "
                                "restarts the game from its start, which counts as a take-back.")
RESTART_KEY = "Ctrl+R"
RESTART = QT_TRANSLATE_NOOP("gamekit", "Res&tart")


def add_redo_and_restart(window, menu, redo, restart):
    """Game > Redo (Ctrl+Shift+Z or Ctrl+Y) and Game > Restart, to go with the game's Undo."""
    return (add_action(window, menu, QCoreApplication.translate("gamekit", "Re&do"), REDO_KEYS, redo),
            add_action(window, menu, translated(RESTART), RESTART_KEY, restart))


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


class Cancelled(Exception):
    """What work may raise once its `cancelled()` has turned true; dropped quietly."""


class Search(QObject):
    """Runs one piece of work at a time on a thread of its own, so the window stays live.

    `start(work)` calls `work(cancelled)` off the GUI thread.  `cancelled()` turns true once the
    work is called off (by `cancel`, by a newer `start` or by `shut_down`); long work looks at it
    now and then and gives up, raising anything.  The result arrives on the GUI thread through
    `found(result)`, or `failed(message)` if the work raised; nothing ever arrives for work that
    was called off.  `shut_down` ends the thread: call it when the window closes."""

    found = pyqtSignal(object)
    failed = pyqtSignal(str)
    # Emitted on the worker thread; Qt queues them to this object's (the GUI) thread.
    _answered = pyqtSignal(int, object)
    _broke = pyqtSignal(int, str)

    def __init__(self, parent):
        super().__init__(parent)
        self.number = 0  # of the work whose answer is awaited
        self.cancel_flag = threading.Event()
        self.running = False
        self.requests = queue.SimpleQueue()
        self._answered.connect(self._arrived)
        self._broke.connect(self._went_wrong)
        # A daemon thread never holds up the end of the process, even if no one shuts it down.
        self.thread = threading.Thread(target=self._serve, name="game search", daemon=True)
        self.thread.start()

    def start(self, work):
        """Call off whatever runs and start `work`."""
        self.cancel()
        self.running = True
        self.requests.put((self.number, work, self.cancel_flag))

    def cancel(self):
        self.cancel_flag.set()
        self.cancel_flag = threading.Event()
        self.number += 1
        self.running = False

    def busy(self):
        """Whether an answer is awaited."""
        return self.running

    def shut_down(self):
        """Call off the work and end the thread; safe to call more than once."""
        self.cancel()
        if self.thread.is_alive():
            self.requests.put(None)
            self.thread.join()

    def _serve(self):
        while True:
            request = self.requests.get()
            if request is None:
                return
            number, work, cancel = request
            if cancel.is_set():
                continue
            try:
                result = work(cancel.is_set)
            except Exception as exc:  # a fault in the work must not end the program
                if not cancel.is_set() and not isinstance(exc, Cancelled):
                    self._broke.emit(number, f"{type(exc).__name__}: {exc}")
                continue
            self._answered.emit(number, result)

    def _arrived(self, number, result):
        if number == self.number and self.running:
            self.running = False
            self.found.emit(result)

    def _went_wrong(self, number, message):
        if number == self.number and self.running:
            self.running = False
            self.failed.emit(message)


def shut_down_searches(window):
    for search in window.findChildren(Search):
        search.shut_down()

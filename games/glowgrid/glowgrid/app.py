# SPDX-License-Identifier: MIT
"""The Glow Grid window: a board that scales with the window, mouse and keyboard play."""

import argparse

from PyQt6.QtCore import QT_TRANSLATE_NOOP, QCoreApplication, QRectF, QSettings, Qt
from PyQt6.QtGui import QColor, QPainter, QPalette, QPen
from PyQt6.QtWidgets import QMainWindow, QSizePolicy, QVBoxLayout, QWidget

from gamekit import (GAME_MENU, HINT_ENTRY, NOTHING_TO_REDO, QUIT, RECORDS, RECORDS_RULE, SHUFFLE_MENU, SIZE_MENU, GameClock,
                     Pause, Records, Replay, Speaker, StatusLine, Tally, add_action, add_choice_menu, add_help_menu,
                     add_redo_and_restart, clock, place_and_content, place_words, run, show_records,
                     size_and_shuffle, stored_choice, translated, units)
from glowgrid.grid import MAX_SIZE, MIN_SIZE, random_grid

SIZES = tuple(range(MIN_SIZE, MAX_SIZE + 1))
# Shuffle depth: how many distinct lamps are pressed to make the puzzle (None: each one at even odds).
SHUFFLES = (("few", QT_TRANSLATE_NOOP("glowgrid", "&Few presses (3)"), 3),
            ("some", QT_TRANSLATE_NOOP("glowgrid", "&Some presses (6)"), 6),
            ("many", QT_TRANSLATE_NOOP("glowgrid", "&Many presses"), None))

# The lamp colours, chosen once; everything else comes from the palette.  Lit and dark lamps
# differ in lightness, not only in hue; the hint mark takes the colour that stands out on each.
LAMP_ON = QColor("#ffd54a")
LAMP_ON_EDGE = QColor("#b38600")
LAMP_OFF = QColor("#37414d")
HINT_ON_LIT = QColor("#0d3c8c")
HINT_ON_DARK = QColor("#7fd6ff")

VERSION = "1.1"

RULES = QT_TRANSLATE_NOOP("glowgrid", """Switch every lamp off.

Pressing a lamp flips it and the lamps directly above, below, left and right of it: \
lit ones go dark, dark ones light up.

Click a lamp, or move the cursor with the arrow keys and press Enter or Space. \
Ctrl+Z takes a press back; H marks a lamp that belongs to a shortest way out.

Game > Size and Game > Shuffle set the level; the best time and the fewest presses of each \
level are kept. {rule}""")


class Board(QWidget):
    """Paints the lamps and turns clicks and keys into presses."""

    def __init__(self, window):
        super().__init__(window)
        self.window_ = window
        self.cursor = (0, 0)
        self.hint = None
        self.setFocusPolicy(Qt.FocusPolicy.StrongFocus)
        self.setMinimumSize(240, 200)
        self.setSizePolicy(QSizePolicy.Policy.Expanding, QSizePolicy.Policy.Expanding)

    @property
    def grid(self):
        return self.window_.grid

    def _geometry(self):
        """Cell size and the top-left corner of the square board, centred in the widget."""
        n = self.grid.size
        side = min(self.width(), self.height()) * 0.94
        cell = side / n
        left = (self.width() - cell * n) / 2
        top = (self.height() - cell * n) / 2
        return cell, left, top

    def lamp_rect(self, row, col):
        cell, left, top = self._geometry()
        gap = max(2.0, cell * 0.08)
        return QRectF(left + col * cell + gap / 2, top + row * cell + gap / 2, cell - gap, cell - gap)

    def cell_at(self, pos):
        cell, left, top = self._geometry()
        col = int((pos.x() - left) // cell)
        row = int((pos.y() - top) // cell)
        if 0 <= row < self.grid.size and 0 <= col < self.grid.size:
            return row, col
        return None

    def paintEvent(self, event):
        p = QPainter(self)
        p.setRenderHint(QPainter.RenderHint.Antialiasing)
        pal = self.palette()
        p.fillRect(self.rect(), pal.color(QPalette.ColorRole.Window))
        cell, left, top = self._geometry()
        n = self.grid.size
        gap = max(2.0, cell * 0.08)
        for r in range(n):
            for c in range(n):
                rect = self.lamp_rect(r, c)
                on = self.grid.is_lit(r, c)
                p.setPen(QPen(LAMP_ON_EDGE if on else LAMP_OFF.darker(130), max(1.0, cell * 0.03)))
                p.setBrush(LAMP_ON if on else LAMP_OFF)
                p.drawRoundedRect(rect, cell * 0.15, cell * 0.15)
                if self.hint == (r, c):
                    p.setPen(Qt.PenStyle.NoPen)
                    p.setBrush(HINT_ON_LIT if on else HINT_ON_DARK)
                    p.drawEllipse(rect.center(), cell * 0.14, cell * 0.14)
        if self.hasFocus() and not self.grid.solved():
            r, c = self.cursor
            rect = QRectF(left + c * cell + gap / 4, top + r * cell + gap / 4, cell - gap / 2, cell - gap / 2)
            p.setPen(QPen(pal.color(QPalette.ColorRole.Highlight), max(2.0, cell * 0.06)))
            p.setBrush(Qt.BrushStyle.NoBrush)
            p.drawRoundedRect(rect, cell * 0.17, cell * 0.17)

    def cell_words(self):
        """The lamp under the cursor in words, for a screen reader."""
        return place_and_content(*self.cursor, self.cell_text(*self.cursor))

    def table_size(self):
        return self.grid.size, self.grid.size

    def cell_text(self, row, col):
        if self.grid.is_lit(row, col):
            return QCoreApplication.translate("glowgrid", "lit")
        return QCoreApplication.translate("glowgrid", "dark")

    def table_cursor(self):
        return self.cursor

    def mouseDoubleClickEvent(self, event):
        # Qt sends this in place of a double click's second press; the first press already played.
        event.accept()

    def mousePressEvent(self, event):
        if event.button() != Qt.MouseButton.LeftButton:
            return
        cell = self.cell_at(event.position())
        if cell is not None:
            self.cursor = cell
            self.window_.press(*cell)

    def keyPressEvent(self, event):
        key = event.key()
        steps = {Qt.Key.Key_Up: (-1, 0), Qt.Key.Key_Down: (1, 0),
                 Qt.Key.Key_Left: (0, -1), Qt.Key.Key_Right: (0, 1)}
        n = self.grid.size
        if key in steps:
            dr, dc = steps[key]
            r, c = self.cursor
            self.cursor = (min(n - 1, max(0, r + dr)), min(n - 1, max(0, c + dc)))
            self.update()
        elif key in (Qt.Key.Key_Return, Qt.Key.Key_Enter, Qt.Key.Key_Space):
            self.window_.press(*self.cursor)
        else:
            super().keyPressEvent(event)


class MainWindow(QMainWindow):
    def __init__(self, size=None, settings=None):
        super().__init__()
        self.settings = settings if settings is not None else QSettings()
        self.records = Records(self.settings)
        self.tally = Tally(self.records)
        self.replay = Replay()
        self.clock = GameClock(self)
        self.size_ = size if size is not None else stored_choice(self.settings, "level/size", SIZES, 5)
        self.shuffle = stored_choice(self.settings, "level/shuffle", [key for key, _, _ in SHUFFLES], "many")
        self.grid = self._new_grid()
        self.setWindowTitle("Glow Grid")
        self.board = Board(self)
        self.status = StatusLine(self)
        central = QWidget(self)
        layout = QVBoxLayout(central)
        layout.setContentsMargins(6, 6, 6, 6)
        layout.addWidget(self.board, 1)
        layout.addWidget(self.status)
        self.setCentralWidget(central)
        self.speaker = Speaker(self.board, self.board.cell_words, self.status, cells=self.board)
        self._menus()
        add_help_menu(self, "Glow Grid", translated(RULES, "glowgrid").format(rule=translated(RECORDS_RULE)), VERSION)
        self.tally.begin(self.level())
        self._reset_round()
        self.resize(520, 600)
        self.board.setFocus()
        self.refresh()

    def _menus(self):
        game = self.menuBar().addMenu(translated(GAME_MENU))
        add_action(self, game, QCoreApplication.translate("glowgrid", "&New board"), "Ctrl+N", self.new_game)
        add_action(self, game, QCoreApplication.translate("glowgrid", "&Undo press"), "Ctrl+Z", self.undo)
        add_redo_and_restart(self, game, self.redo, self.restart)
        add_action(self, game, translated(HINT_ENTRY), "H", self.show_hint)
        add_action(self, game, translated(RECORDS), None, self.show_records)
        game.addSeparator()
        add_choice_menu(self, game, translated(SIZE_MENU), [(n, f"{n} × {n}", None) for n in SIZES], self.size_,
                        lambda n: self.set_level(size=n))
        add_choice_menu(self, game, translated(SHUFFLE_MENU),
                        [(key, translated(text, "glowgrid"), None) for key, text, _ in SHUFFLES], self.shuffle,
                        lambda key: self.set_level(shuffle=key))
        game.addSeparator()
        self.pause = Pause(self, game, self.board, self.clock)
        game.addSeparator()
        add_action(self, game, translated(QUIT), "Ctrl+Q", self.close)

    def level(self):
        return f"{self.size_}x{self.size_}-{self.shuffle}"

    def show_records(self):
        levels = [(f"{n}x{n}-{key}", size_and_shuffle(n, translated(text, "glowgrid")))
                  for n in SIZES for key, text, _ in SHUFFLES]
        show_records(self, self.records.text(levels, "press"), self.records.clear)

    def _new_grid(self):
        presses = dict((key, presses) for key, _, presses in SHUFFLES)[self.shuffle]
        return random_grid(self.size_, presses=presses)

    def _reset_round(self):
        self.clock.reset()
        self.result = None  # the end banner's text once solved
        self.assisted = False
        self.board.hint = None
        self.board.cursor = (0, 0)
        self.replay.begin(self.grid)

    def set_level(self, size=None, shuffle=None):
        if size is not None:
            self.size_ = size
            self.settings.setValue("level/size", size)
        if shuffle is not None:
            self.shuffle = shuffle
            self.settings.setValue("level/shuffle", shuffle)
        self.new_game()

    def new_game(self):
        self.grid = self._new_grid()
        self.tally.begin(self.level())
        self._reset_round()
        self.refresh()

    def press(self, row, col):
        if self.grid.solved():
            return
        if not self.clock.started():
            self.clock.start()
        self.tally.moved()
        self.replay.moved()
        self.grid.press(row, col)
        self.board.hint = None
        if self.grid.solved():
            self._finish()
        self.refresh()

    def undo(self):
        kept = self.replay.keep(self.grid)
        if self.grid.undo() is not None:
            self.replay.took_back(kept)
            self.assisted = True
            self.result = None
            self.board.hint = None
            self.refresh()

    def redo(self):
        state = self.replay.redo()
        if state is None:
            self.refresh(translated(NOTHING_TO_REDO))
            return
        self.grid = state
        self.board.hint = None
        if state.solved():
            self._finish()
        self.refresh()

    def restart(self):
        """The same board from its start: every press taken back at once."""
        took_back = bool(self.grid.history) or self.assisted
        self.grid = self.replay.restart()
        self._reset_round()
        self.assisted = took_back
        self.refresh()

    def show_hint(self):
        if self.grid.solved():
            return
        presses = self.grid.solution()
        if presses:
            # The press nearest the cursor, so the hint is easy to spot.
            cr, cc = self.board.cursor
            self.board.hint = min(presses, key=lambda rc: (abs(rc[0] - cr) + abs(rc[1] - cc), rc))
            self.assisted = True
            self.refresh(QCoreApplication.translate("glowgrid", "Press the marked lamp, {place}: {presses} to go.").format(
                place=place_words(*self.board.hint), presses=units("press", len(presses))))
        else:
            self.refresh(QCoreApplication.translate("glowgrid", "No hint: this board cannot be cleared."))

    def _finish(self):
        grid = self.grid
        self.clock.set_over(True)
        seconds = self.clock.seconds()
        text = QCoreApplication.translate("glowgrid", "All dark in {presses}, {time}.").format(
            presses=units("press", grid.moves), time=clock(seconds))
        text += " " + self.tally.finished(True, seconds, grid.moves, self.assisted, "press")
        self.result = text + " " + QCoreApplication.translate("glowgrid", "Ctrl+N for a new board.")

    def refresh(self, note=None):
        self.clock.set_over(self.grid.solved())
        if self.grid.solved() and self.result:
            self.status.show_text(self.result, banner=True)
        else:
            self.status.show_text(note or QCoreApplication.translate(
                "glowgrid", "Lit: {lit}   Presses: {presses}   (H: hint)").format(lit=len(self.grid.lit),
                                                                                presses=self.grid.moves))
        self.board.update()


def parse_args(argv):
    parser = argparse.ArgumentParser(prog="glowgrid", description="Switch every lamp off.")
    parser.add_argument("--size", type=int, default=None,
                        help=f"lamps per side, {MIN_SIZE} to {MAX_SIZE} (default: the last size chosen, else 5)")
    args = parser.parse_args(argv)
    if args.size is not None and not MIN_SIZE <= args.size <= MAX_SIZE:
        parser.error(f"--size must be between {MIN_SIZE} and {MAX_SIZE}")
    return args


def main(argv):
    args = parse_args(argv[1:])
    return run(argv, "glowgrid", "Glow Grid", lambda: MainWindow(args.size))

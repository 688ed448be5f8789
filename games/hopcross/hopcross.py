# SPDX-License-Identifier: MIT
"""Hop Cross: peg solitaire on the cross-shaped board."""

import argparse
import sys

from PyQt6.QtCore import QT_TRANSLATE_NOOP, QCoreApplication, QPointF, QRectF, QSettings, Qt
from PyQt6.QtGui import QColor, QPainter, QPainterPath, QPalette, QPen, QRadialGradient
from PyQt6.QtWidgets import QMainWindow, QSizePolicy, QVBoxLayout, QWidget

from board import CENTRE, HOLES, SIZE, Board, OutOfBudget, solve
from gamekit import (GAME_MENU, HINT_ENTRY, NEW_GAME, NO_HINT, NOTHING_TO_REDO, QUIT, RECORDS, RECORDS_RULE, REDO_KEYS,
                     RESTART, RESTART_KEY, GameClock, Pause, Motion, Records, Replay, Search, Speaker, StatusLine,
                     Tally, add_action, add_help_menu, clock, place_and_content, place_words, run, show_records,
                     translated, units)

LEVEL = "standard"  # one board, one level
# Positions one round of a hint's search looks at.  The search runs beside the window, so a
# long one does not freeze it, and it goes on round after round, each one building on the
# positions the last found hopeless, until it has an answer or the player moves or calls it
# off; most hints need a few thousand.
HINT_BUDGET = 150_000


def find_hint(pegs, hopeless, cancelled):
    """The hint search, as run off the GUI thread: a winning line, or None."""
    while True:
        try:
            return solve(pegs, HINT_BUDGET, hopeless, cancelled)
        except OutOfBudget:
            continue

# Colours, chosen once.  Pegs are dark on light wood, the peg in hand is light with a dark
# rim, holes to jump into get a dark ring: each cue differs in lightness, not only in hue.
WOOD = QColor("#c49660")
WOOD_EDGE = QColor("#8a5a2b")
HOLE = QColor("#3d2510")
PEG = QColor("#1a4190")
PEG_SELECTED = QColor("#ffd54a")
PEG_RIM = QColor("#1c1c1c")
TARGET = QColor("#14501a")
HINT = QColor("#6a1b9a")

VERSION = "1.1"

RULES = QT_TRANSLATE_NOOP("hopcross", """Jump pegs until only one is left, best of all in the centre hole.

A peg jumps over a peg next to it (up, down, left or right) into the empty hole just \
beyond, and the peg jumped over is taken off. The game ends when no jump is left.

Click a peg to pick it up; dark rings mark the holes it can jump into; click one to jump. \
A peg that can jump again stays in hand. Clicking empty wood or a hole without a ring \
puts the peg down. Keys: arrows move the cursor, Enter or Space acts, Esc puts the peg down.

Ctrl+Z takes a jump back. H shows a jump that still leads to a single peg, when the \
search finds one. A chain of jumps by one peg counts as one move; the best time and the \
fewest moves of a solved board are kept. {rule}""")


def cell_name(cell):
    return place_words(*cell)


class BoardView(QWidget):
    def __init__(self, window):
        super().__init__(window)
        self.window_ = window
        self.cursor = CENTRE
        self.selected = None
        self.hint = None  # (from, to) of a jump the hint suggests
        self.motion = Motion(self)  # payload: (from, to) of the peg in the air
        self.setFocusPolicy(Qt.FocusPolicy.StrongFocus)
        self.setMinimumSize(240, 200)
        self.setSizePolicy(QSizePolicy.Policy.Expanding, QSizePolicy.Policy.Expanding)

    def _geometry(self):
        cell = min(self.width(), self.height()) * 0.94 / SIZE
        left = (self.width() - cell * SIZE) / 2
        top = (self.height() - cell * SIZE) / 2
        return cell, left, top

    def centre_of(self, cell_rc):
        cell, left, top = self._geometry()
        r, c = cell_rc
        return QPointF(left + (c + 0.5) * cell, top + (r + 0.5) * cell)

    def cell_at(self, pos):
        cell, left, top = self._geometry()
        if pos.x() < left or pos.y() < top:
            return None
        rc = (int((pos.y() - top) // cell), int((pos.x() - left) // cell))
        return rc if rc in HOLES else None

    def paintEvent(self, event):
        board = self.window_.board
        p = QPainter(self)
        p.setRenderHint(QPainter.RenderHint.Antialiasing)
        pal = self.palette()
        p.fillRect(self.rect(), pal.color(QPalette.ColorRole.Window))
        cell, left, top = self._geometry()

        upright, across = QPainterPath(), QPainterPath()
        upright.addRoundedRect(QRectF(left + 2 * cell, top, 3 * cell, SIZE * cell), cell * 0.3, cell * 0.3)
        across.addRoundedRect(QRectF(left, top + 2 * cell, SIZE * cell, 3 * cell), cell * 0.3, cell * 0.3)
        p.setPen(QPen(WOOD_EDGE, max(1.5, cell * 0.05)))
        p.setBrush(WOOD)
        p.drawPath(upright.united(across))

        flying = self.motion.payload
        progress = self.motion.progress()
        targets = set(board.jumps_from(self.selected)) if self.selected else set()
        for rc in HOLES:
            centre = self.centre_of(rc)
            p.setPen(Qt.PenStyle.NoPen)
            p.setBrush(HOLE)
            p.drawEllipse(centre, cell * 0.17, cell * 0.17)
            if board.has_peg(rc) and not (flying and rc == flying[1]):
                self._peg(p, centre, cell, rc == self.selected)
            elif rc in targets:
                p.setPen(QPen(TARGET, max(2.0, cell * 0.08)))
                p.setBrush(Qt.BrushStyle.NoBrush)
                p.drawEllipse(centre, cell * 0.3, cell * 0.3)
        if self.hint:
            p.setPen(QPen(HINT, max(2.0, cell * 0.07), Qt.PenStyle.DashLine))
            p.setBrush(Qt.BrushStyle.NoBrush)
            for rc in self.hint:
                p.drawEllipse(self.centre_of(rc), cell * 0.42, cell * 0.42)
        if flying and progress is not None:
            start, end = self.centre_of(flying[0]), self.centre_of(flying[1])
            self._peg(p, start + (end - start) * progress, cell, flying[1] == self.selected)
        if self.hasFocus() and not board.finished():
            r, c = self.cursor
            p.setPen(QPen(pal.color(QPalette.ColorRole.Highlight), max(2.0, cell * 0.06)))
            p.setBrush(Qt.BrushStyle.NoBrush)
            p.drawRoundedRect(QRectF(left + c * cell + cell * 0.06, top + r * cell + cell * 0.06,
                                     cell * 0.88, cell * 0.88), cell * 0.2, cell * 0.2)

    def _peg(self, p, centre, cell, selected):
        colour = PEG_SELECTED if selected else PEG
        glow = QRadialGradient(centre - QPointF(cell * 0.1, cell * 0.1), cell * 0.4)
        glow.setColorAt(0, colour.lighter(130))
        glow.setColorAt(1, colour)
        p.setPen(QPen(PEG_RIM, max(1.5, cell * 0.05)) if selected else Qt.PenStyle.NoPen)
        p.setBrush(glow)
        p.drawEllipse(centre, cell * 0.32, cell * 0.32)

    def cell_words(self):
        """The hole under the cursor in words, for a screen reader."""
        return place_and_content(*self.cursor, self.cell_text(*self.cursor))

    def table_size(self):
        return SIZE, SIZE

    def cell_text(self, row, col):
        board, cell = self.window_.board, (row, col)
        if cell not in HOLES:
            return QCoreApplication.translate("hopcross", "off the board")
        if board.has_peg(cell):
            jumps = bool(board.jumps_from(cell))
            if cell == self.selected:
                return (QCoreApplication.translate("hopcross", "peg in hand, can jump") if jumps else
                        QCoreApplication.translate("hopcross", "peg in hand"))
            return (QCoreApplication.translate("hopcross", "peg, can jump") if jumps else
                    QCoreApplication.translate("hopcross", "peg"))
        if self.selected is not None and cell in board.jumps_from(self.selected):
            return QCoreApplication.translate("hopcross", "empty hole, the peg in hand can land here")
        return QCoreApplication.translate("hopcross", "empty hole")

    def table_cursor(self):
        return self.cursor

    def mouseDoubleClickEvent(self, event):
        # Qt sends this in place of a double click's second press; the first press already played.
        event.accept()

    def mousePressEvent(self, event):
        if event.button() == Qt.MouseButton.LeftButton:
            cell = self.cell_at(event.position())
            if cell is None:
                self.window_.put_down()
            else:
                self.cursor = cell
                self.window_.act(cell)
        elif event.button() == Qt.MouseButton.RightButton:
            self.window_.put_down()

    def keyPressEvent(self, event):
        key = event.key()
        steps = {Qt.Key.Key_Up: (-1, 0), Qt.Key.Key_Down: (1, 0),
                 Qt.Key.Key_Left: (0, -1), Qt.Key.Key_Right: (0, 1)}
        if key in steps:
            dr, dc = steps[key]
            nxt = (self.cursor[0] + dr, self.cursor[1] + dc)
            if nxt in HOLES:
                self.cursor = nxt
                self.update()
        elif key in (Qt.Key.Key_Return, Qt.Key.Key_Enter, Qt.Key.Key_Space):
            self.window_.act(self.cursor, repeated=event.isAutoRepeat())
        elif key == Qt.Key.Key_Escape:
            self.window_.put_down()
        else:
            super().keyPressEvent(event)


class MainWindow(QMainWindow):
    def __init__(self, settings=None):
        super().__init__()
        self.setWindowTitle("Hop Cross")
        self.settings = settings if settings is not None else QSettings()
        self.records = Records(self.settings)
        self.tally = Tally(self.records)
        self.replay = Replay()
        self.clock = GameClock(self)
        self.board = Board()
        self.view = BoardView(self)
        self.status = StatusLine(self)
        central = QWidget(self)
        layout = QVBoxLayout(central)
        layout.setContentsMargins(6, 6, 6, 6)
        layout.addWidget(self.view, 1)
        layout.addWidget(self.status)
        self.setCentralWidget(central)
        self.speaker = Speaker(self.view, self.view.cell_words, self.status, cells=self.view)
        self.hint_search = Search(self)
        self.hint_search.found.connect(self._hint_found)
        self.hint_search.failed.connect(lambda message: self.refresh(translated(NO_HINT).format(fault=message)))
        game = self.menuBar().addMenu(translated(GAME_MENU))
        for text, shortcut, slot in ((translated(NEW_GAME), "Ctrl+N", self.new_game),
                                     (QCoreApplication.translate("hopcross", "&Undo jump"), "Ctrl+Z", self.undo),
                                     (QCoreApplication.translate("hopcross", "Re&do jump"), REDO_KEYS, self.redo),
                                     (translated(RESTART), RESTART_KEY, self.restart),
                                     (translated(HINT_ENTRY), "H", self.show_hint),
                                     (translated(RECORDS), None, self.show_records)):
            add_action(self, game, text, shortcut, slot)
        self.pause = Pause(self, game, self.view, self.clock)
        game.addSeparator()
        add_action(self, game, translated(QUIT), "Ctrl+Q", self.close)
        add_help_menu(self, "Hop Cross", translated(RULES, "hopcross").format(rule=translated(RECORDS_RULE)), VERSION)
        self.tally.begin(LEVEL)
        self._reset_round()
        self.resize(540, 640)
        self.view.setFocus()
        self.refresh()

    def show_records(self):
        show_records(self, self.records.text([(LEVEL, QCoreApplication.translate("hopcross", "The cross"))]),
                     self.records.clear)

    def _reset_round(self):
        self.hint_search.cancel()
        self.clock.reset()
        self.result = None
        self.assisted = False
        self.hopeless = set()  # what the hint search has learnt this game
        self.view.selected = None
        self.view.hint = None
        self.view.cursor = CENTRE
        self.view.motion.stop()
        self.replay.begin(self.board)

    def new_game(self):
        self.board = Board()
        self.tally.begin(LEVEL)
        self._reset_round()
        self.refresh()

    def undo(self):
        kept = self.replay.keep(self.board)
        if self.board.undo():
            self.hint_search.cancel()
            self.replay.took_back(kept)
            self.assisted = True
            self.view.selected = None
            self.view.hint = None
            self.view.motion.stop()
            self.result = None
            self.refresh()

    def redo(self):
        state = self.replay.redo()
        if state is None:
            self.refresh(translated(NOTHING_TO_REDO))
            return
        self.board = state
        self.hint_search.cancel()
        self.view.selected = None
        self.view.hint = None
        self.view.motion.stop()
        if state.finished():
            self._finish()
        self.refresh()

    def restart(self):
        """The board from its start: every jump taken back at once."""
        took_back = bool(self.board.history) or self.assisted
        self.board = self.replay.restart()
        self._reset_round()
        self.assisted = took_back
        self.refresh()

    def put_down(self):
        if self.hint_search.busy():
            self.hint_search.cancel()
            self.refresh(QCoreApplication.translate("hopcross", "Hint called off."))
        elif self.view.selected is not None:
            self.view.selected = None
            self.refresh()

    def act(self, cell, repeated=False):
        """A click or Enter on `cell`: pick a peg up, jump with it, or put it down."""
        board, view = self.board, self.view
        if board.finished():
            return
        if view.selected and cell in board.jumps_from(view.selected):
            self._jump(view.selected, cell, repeated)
        elif cell == view.selected:
            # Clicking the peg in hand keeps it there, so a chain of jumps goes on naturally.
            self.refresh()
        elif board.has_peg(cell):
            view.selected = cell
            self.refresh(None if board.jumps_from(cell) else
                         QCoreApplication.translate("hopcross", "That peg has no jump."))
        else:
            view.selected = None
            self.refresh()

    def _jump(self, start, to, repeated):
        board, view = self.board, self.view
        if not self.clock.started():
            self.clock.start()
        self.tally.moved()
        self.replay.moved()
        self.hint_search.cancel()
        board.jump(start, to)
        # Keep the jumping peg in hand when it can go on jumping.
        view.selected = to if board.jumps_from(to) else None
        view.hint = None
        view.motion.start((start, to), repeated)
        if board.finished():
            self._finish()
        self.refresh()

    def show_hint(self):
        board = self.board
        if board.finished():
            return
        if self.hint_search.busy():
            self.refresh(QCoreApplication.translate("hopcross", "Still looking for a hint…  Esc calls it off."))
            return
        pegs, hopeless = frozenset(board.pegs), self.hopeless
        self.hint_search.start(lambda cancelled: find_hint(pegs, hopeless, cancelled))
        self.refresh(QCoreApplication.translate("hopcross", "Looking for a hint…  Esc calls it off."))

    def _hint_found(self, jumps):
        if not jumps:
            self.refresh(QCoreApplication.translate(
                "hopcross", "No hint: one peg can no longer be reached. Ctrl+Z takes jumps back."))
        else:
            self.assisted = True
            start, to = jumps[0]
            self.view.hint = (start, to)
            self.refresh(QCoreApplication.translate("hopcross", "Hint: jump the peg at {start} to {end}.").format(
                start=cell_name(start), end=cell_name(to)))

    def verdict(self):
        board = self.board
        if board.perfect():
            return QCoreApplication.translate("hopcross", "One peg, in the centre: perfect!")
        if board.won():
            return QCoreApplication.translate("hopcross", "One peg left: solved!")
        return QCoreApplication.translate("hopcross", "No jumps left: %n peg(s) remain.", None, len(board.pegs))

    def _finish(self):
        board = self.board
        text = self.verdict()
        if board.won():
            self.clock.set_over(True)
            seconds = self.clock.seconds()
            moves = board.moves()
            text += " " + QCoreApplication.translate("hopcross", "{moves}, {time}.").format(moves=units("move", moves),
                                                                                          time=clock(seconds))
            text += " " + self.tally.finished(True, seconds, moves, self.assisted)
        else:
            self.tally.finished(False)
        self.result = text if board.won() else text + " " + QCoreApplication.translate("hopcross",
                                                                                       "Ctrl+Z takes jumps back.")

    def refresh(self, note=None):
        board = self.board
        self.clock.set_over(board.finished())
        if board.finished() and self.result:
            self.status.show_text(self.result, banner=True)
        elif note:
            self.status.show_text(note)
        elif self.view.selected:
            self.status.show_text(QCoreApplication.translate(
                "hopcross", "Pegs: {pegs}   Click a dark ring to jump there.").format(pegs=len(board.pegs)))
        else:
            self.status.show_text(QCoreApplication.translate(
                "hopcross", "Pegs: {pegs}   Pick up a peg that can jump.").format(pegs=len(board.pegs)))
        self.view.update()


def parse_args(argv):
    """Hop Cross has one board and nothing to set: any argument ends the program with a
    message and status 2."""
    parser = argparse.ArgumentParser(prog="hopcross", description="Jump pegs until only one is left.")
    parser.parse_args(argv)


def main(argv):
    parse_args(argv[1:])
    return run(argv, "hopcross", "Hop Cross", lambda: MainWindow())


if __name__ == "__main__":
    sys.exit(main(sys.argv))

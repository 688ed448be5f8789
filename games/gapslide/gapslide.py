# SPDX-License-Identifier: MIT
"""Gap Slide: put the numbered tiles back in order."""

import argparse
import sys

from PyQt6.QtCore import QT_TRANSLATE_NOOP, QCoreApplication, QRectF, QSettings, Qt
from PyQt6.QtGui import QColor, QFont, QPainter, QPalette, QPen
from PyQt6.QtWidgets import QMainWindow, QSizePolicy, QVBoxLayout, QWidget

from board import GAP, plan, shuffled
from gamekit import (GAME_MENU, HINT_ENTRY, LOOKING_FOR_HINT, NEW_GAME, NEW_GAME_KEY, NO_HINT, NOTHING_TO_REDO, QUIT, RECORDS,
                     RECORDS_RULE, SHUFFLE_MENU, SIZE_MENU, UNDO_MOVE, GameClock, Pause, Motion, Records, Replay,
                     Search, Speaker, StatusLine, Tally, add_action, add_choice_menu, add_help_menu,
                     add_redo_and_restart, clock, place_and_content, place_words, run, show_records,
                     size_and_shuffle, stored_choice, translated, units)

SIZES = (3, 4, 5)
# Shuffle depth: how many random steps the gap takes from the solved frame (None: thorough).
SHUFFLES = (("light", QT_TRANSLATE_NOOP("gapslide", "&Light (12 steps)"), 12),
            ("medium", QT_TRANSLATE_NOOP("gapslide", "&Medium (40 steps)"), 40),
            ("full", QT_TRANSLATE_NOOP("gapslide", "&Full"), None))
# Positions the shortest-route search may look at for one hint, a tenth of a second or so;
# past that a hint follows a longer route that is always found at once.
HINT_BUDGET = 150_000

# Tile colours, chosen once.  A tile in its place is dark with light text and carries a bar
# under its number; the others are light with dark text, so the two differ without hue.
TILE = QColor("#f2cfa0")
TILE_TEXT = QColor("#3b2410")
TILE_HOME = QColor("#2e6b3c")
TILE_HOME_TEXT = QColor("#ffffff")
FRAME = QColor("#5b4636")

VERSION = "1.1"

NOT_IN_LINE = QT_TRANSLATE_NOOP("gapslide", "That tile is not in line with the gap.")
GAP_CLICKED = QT_TRANSLATE_NOOP("gapslide", "That is the gap itself: click a tile in its row or column to push it in.")

RULES = QT_TRANSLATE_NOOP("gapslide", """Slide the numbered tiles back into order: 1, 2, 3 … from the top left, row by row, \
with the gap in the bottom right corner.

A tile next to the gap slides into it. Click a tile in line with the gap to push it and the \
tiles between along.

Keys: the arrow keys slide the tile beside the gap in that direction. Shift+arrows move a \
cursor; Enter or Space pushes the tile under it. Ctrl+Z takes a move back, H shows a hint: \
the next move of the shortest way to the end when it is found at once, else of a longer way \
that puts the top row or left column in place at a time, as the status line says.

Dark tiles with a bar under the number are already in their place.

Game > Size and Game > Shuffle set the level; the best time and the fewest moves of each \
level are kept. {rule}""")


class BoardView(QWidget):
    def __init__(self, window):
        super().__init__(window)
        self.window_ = window
        self.cursor = None  # shown only once the player moves it
        self.hint = None
        self.motion = Motion(self)
        self.setFocusPolicy(Qt.FocusPolicy.StrongFocus)
        self.setMinimumSize(240, 200)
        self.setSizePolicy(QSizePolicy.Policy.Expanding, QSizePolicy.Policy.Expanding)

    def _geometry(self):
        board = self.window_.board
        side = min(self.width() / board.cols, self.height() / board.rows) * 0.94
        left = (self.width() - side * board.cols) / 2
        top = (self.height() - side * board.rows) / 2
        return side, left, top

    def cell_rect(self, row, col):
        side, left, top = self._geometry()
        gap = side * 0.05
        return QRectF(left + col * side + gap, top + row * side + gap, side - 2 * gap, side - 2 * gap)

    def cell_at(self, pos):
        side, left, top = self._geometry()
        board = self.window_.board
        col = int((pos.x() - left) // side)
        row = int((pos.y() - top) // side)
        if 0 <= row < board.rows and 0 <= col < board.cols and pos.x() >= left and pos.y() >= top:
            return row, col
        return None

    def paintEvent(self, event):
        board = self.window_.board
        p = QPainter(self)
        p.setRenderHint(QPainter.RenderHint.Antialiasing)
        pal = self.palette()
        p.fillRect(self.rect(), pal.color(QPalette.ColorRole.Window))
        side, left, top = self._geometry()
        frame = QRectF(left - side * 0.04, top - side * 0.04,
                       side * board.cols + side * 0.08, side * board.rows + side * 0.08)
        p.setPen(Qt.PenStyle.NoPen)
        p.setBrush(FRAME)
        p.drawRoundedRect(frame, side * 0.1, side * 0.1)
        font = QFont(self.font())
        font.setPixelSize(max(8, int(side * 0.42)))
        font.setBold(True)
        p.setFont(font)
        moving = self.motion.payload or {}
        progress = self.motion.progress()
        for r in range(board.rows):
            for c in range(board.cols):
                tile = board.at(r, c)
                if tile == GAP:
                    continue
                rect = self.cell_rect(r, c)
                if tile in moving and progress is not None:
                    # Slide in from where the tile was before the move.
                    fr, fc = moving[tile]
                    rect.translate((fc - c) * side * (1 - progress), (fr - r) * side * (1 - progress))
                self._tile(p, rect, tile, board.in_place(r, c), side)
        if self.hint is not None:
            p.setPen(QPen(pal.color(QPalette.ColorRole.Highlight), max(2.0, side * 0.07), Qt.PenStyle.DashLine))
            p.setBrush(Qt.BrushStyle.NoBrush)
            p.drawRoundedRect(self.cell_rect(*self.hint).adjusted(-side * 0.02, -side * 0.02, side * 0.02, side * 0.02),
                              side * 0.13, side * 0.13)
        if self.hasFocus() and self.cursor is not None and not board.solved():
            r, c = self.cursor
            rect = self.cell_rect(r, c).adjusted(-side * 0.025, -side * 0.025, side * 0.025, side * 0.025)
            p.setPen(QPen(pal.color(QPalette.ColorRole.Highlight), max(2.0, side * 0.06)))
            p.setBrush(Qt.BrushStyle.NoBrush)
            p.drawRoundedRect(rect, side * 0.13, side * 0.13)

    def _tile(self, p, rect, tile, home, side):
        p.setPen(Qt.PenStyle.NoPen)
        p.setBrush(TILE_HOME if home else TILE)
        p.drawRoundedRect(rect, side * 0.12, side * 0.12)
        p.setPen(TILE_HOME_TEXT if home else TILE_TEXT)
        p.drawText(rect, Qt.AlignmentFlag.AlignCenter, str(tile))
        if home:
            bar = QRectF(rect.center().x() - side * 0.18, rect.bottom() - side * 0.2, side * 0.36, side * 0.06)
            p.setPen(Qt.PenStyle.NoPen)
            p.setBrush(TILE_HOME_TEXT)
            p.drawRoundedRect(bar, side * 0.03, side * 0.03)

    def cell_words(self):
        """The tile under the cursor, or where the gap is, in words, for a screen reader."""
        board = self.window_.board
        if self.cursor is None:
            return QCoreApplication.translate("gapslide", "the gap is at {place}").format(place=place_words(*board.gap()))
        return place_and_content(*self.cursor, self.cell_text(*self.cursor))

    def table_size(self):
        return self.window_.board.rows, self.window_.board.cols

    def cell_text(self, row, col):
        board = self.window_.board
        tile = board.at(row, col)
        if tile == GAP:
            return QCoreApplication.translate("gapslide", "the gap")
        home_row, home_col = divmod(tile - 1, board.cols)
        columns, rows = abs(col - home_col), abs(row - home_row)
        across = (QCoreApplication.translate("gapslide", "%n column(s) left", None, columns) if col < home_col else
                  QCoreApplication.translate("gapslide", "%n column(s) right", None, columns))
        down = (QCoreApplication.translate("gapslide", "%n row(s) above", None, rows) if row < home_row else
                QCoreApplication.translate("gapslide", "%n row(s) below", None, rows))
        if columns and rows:
            where = QCoreApplication.translate("gapslide", "{across} and {down} of its place").format(across=across,
                                                                                                        down=down)
        elif columns or rows:
            where = QCoreApplication.translate("gapslide", "{offset} of its place").format(
                offset=across if columns else down)
        else:
            where = QCoreApplication.translate("gapslide", "in its place")
        return QCoreApplication.translate("gapslide", "tile {tile}, {where}").format(tile=tile, where=where)

    def table_cursor(self):
        return self.cursor if self.cursor is not None else self.window_.board.gap()

    def mouseDoubleClickEvent(self, event):
        # Qt sends this in place of a double click's second press; the first press already played.
        event.accept()

    def mousePressEvent(self, event):
        if event.button() == Qt.MouseButton.LeftButton:
            cell = self.cell_at(event.position())
            if cell is not None:
                self.window_.slide(*cell)

    def keyPressEvent(self, event):
        key = event.key()
        steps = {Qt.Key.Key_Up: (-1, 0), Qt.Key.Key_Down: (1, 0),
                 Qt.Key.Key_Left: (0, -1), Qt.Key.Key_Right: (0, 1)}
        board = self.window_.board
        repeated = event.isAutoRepeat()
        if key in steps and event.modifiers() & Qt.KeyboardModifier.ShiftModifier:
            dr, dc = steps[key]
            r, c = self.cursor if self.cursor is not None else board.gap()
            self.cursor = (min(board.rows - 1, max(0, r + dr)), min(board.cols - 1, max(0, c + dc)))
            self.update()
        elif key in steps:
            self.window_.slide_towards(*steps[key], repeated=repeated)
        elif key in (Qt.Key.Key_Return, Qt.Key.Key_Enter, Qt.Key.Key_Space) and self.cursor is not None:
            self.window_.slide(*self.cursor, repeated=repeated)
        else:
            super().keyPressEvent(event)


class MainWindow(QMainWindow):
    def __init__(self, settings=None):
        super().__init__()
        self.setWindowTitle("Gap Slide")
        self.settings = settings if settings is not None else QSettings()
        self.records = Records(self.settings)
        self.tally = Tally(self.records)
        self.replay = Replay()
        self.hint_search = Search(self)
        self.hint_search.found.connect(self._hint_planned)
        self.hint_search.failed.connect(
            lambda message: self.refresh(translated(NO_HINT).format(fault=message)))
        self.clock = GameClock(self)
        self.size_ = stored_choice(self.settings, "level/size", SIZES, 4)
        self.shuffle = stored_choice(self.settings, "level/shuffle", [key for key, _, _ in SHUFFLES], "full")
        self.board = self._new_board()
        self.view = BoardView(self)
        self.status = StatusLine(self)
        central = QWidget(self)
        layout = QVBoxLayout(central)
        layout.setContentsMargins(6, 6, 6, 6)
        layout.addWidget(self.view, 1)
        layout.addWidget(self.status)
        self.setCentralWidget(central)
        self.speaker = Speaker(self.view, self.view.cell_words, self.status, cells=self.view)
        self._menus()
        add_help_menu(self, "Gap Slide", translated(RULES, "gapslide").format(rule=translated(RECORDS_RULE)), VERSION)
        self.tally.begin(self.level())
        self._reset_round()
        self.resize(480, 580)
        self.view.setFocus()
        self.refresh()

    def _menus(self):
        game = self.menuBar().addMenu(translated(GAME_MENU))
        add_action(self, game, translated(NEW_GAME), "Ctrl+N", self.new_game)
        add_action(self, game, translated(UNDO_MOVE), "Ctrl+Z", self.undo)
        add_redo_and_restart(self, game, self.redo, self.restart)
        add_action(self, game, translated(HINT_ENTRY), "H", self.show_hint)
        add_action(self, game, translated(RECORDS), None, self.show_records)
        game.addSeparator()
        add_choice_menu(self, game, translated(SIZE_MENU),
                        [(n, f"{n} × {n}", f"Ctrl+{n}") for n in SIZES], self.size_, lambda n: self.set_level(size=n))
        add_choice_menu(self, game, translated(SHUFFLE_MENU),
                        [(key, translated(text, "gapslide"), None) for key, text, _ in SHUFFLES], self.shuffle,
                        lambda key: self.set_level(shuffle=key))
        game.addSeparator()
        self.pause = Pause(self, game, self.view, self.clock)
        game.addSeparator()
        add_action(self, game, translated(QUIT), "Ctrl+Q", self.close)

    def level(self):
        return f"{self.size_}x{self.size_}-{self.shuffle}"

    def show_records(self):
        levels = [(f"{n}x{n}-{key}", size_and_shuffle(n, translated(text, "gapslide")))
                  for n in SIZES for key, text, _ in SHUFFLES]
        show_records(self, self.records.text(levels), self.records.clear)

    def _new_board(self):
        steps = dict((key, steps) for key, _, steps in SHUFFLES)[self.shuffle]
        return shuffled(self.size_, self.size_, steps=steps)

    def _reset_round(self):
        self.clock.reset()
        self.result = None  # the end banner's text once solved
        self.assisted = False
        self.plan = []  # the solver's remaining moves after the last hint
        self.plan_shortest = False
        self.hint_search.cancel()
        self.view.hint = None
        self.view.cursor = None
        self.view.motion.stop()
        self.replay.begin(self.board)

    def set_level(self, size=None, shuffle=None):
        if size is not None:
            self.size_ = size
            self.settings.setValue("level/size", size)
        if shuffle is not None:
            self.shuffle = shuffle
            self.settings.setValue("level/shuffle", shuffle)
        self.new_game()

    def new_game(self):
        self.board = self._new_board()
        self.tally.begin(self.level())
        self._reset_round()
        self.refresh()

    def slide_towards(self, dr, dc, repeated=False):
        """Slide the tile beside the gap one step in direction (dr, dc)."""
        if self.board.solved():
            return
        cell = self.board.tile_into_gap(dr, dc)
        if cell is None:
            self.refresh(QCoreApplication.translate("gapslide", "No tile on that side of the gap."))
        else:
            self.slide(*cell, repeated=repeated)

    def slide(self, row, col, repeated=False):
        board = self.board
        if board.solved():
            return
        before = self._places()
        if (row, col) == board.gap():
            self.refresh(translated(GAP_CLICKED, "gapslide"))
            return
        if not board.slide(row, col):
            self.refresh(translated(NOT_IN_LINE, "gapslide"))
            return
        if not self.clock.started():
            self.clock.start()
        self.tally.moved()
        self.replay.moved()
        self._moved(before, repeated)
        if self.plan and self.plan[0] == (row, col):
            self.plan.pop(0)  # the player follows the hint: the rest of the plan still holds
        else:
            self.plan = []
        if board.solved():
            self._finish()
        self.refresh()

    def undo(self):
        before = self._places()
        kept = self.replay.keep(self.board)
        if self.board.undo():
            self.replay.took_back(kept)
            self.assisted = True
            self.result = None
            self.plan = []
            self._moved(before, False)
            self.refresh()

    def redo(self):
        state = self.replay.redo()
        if state is None:
            self.refresh(translated(NOTHING_TO_REDO))
            return
        before = self._places()
        self.board = state
        self.plan = []
        self._moved(before, False)
        if state.solved():
            self._finish()
        self.refresh()

    def restart(self):
        """The same shuffle from its start: every move taken back at once."""
        took_back = bool(self.board.history) or self.assisted
        self.board = self.replay.restart()
        self._reset_round()
        self.assisted = took_back
        self.refresh()

    def _places(self):
        board = self.board
        return {board.at(r, c): (r, c) for r in range(board.rows) for c in range(board.cols)}

    def _moved(self, before, repeated):
        after = self._places()
        moving = {tile: before[tile] for tile in after if tile != GAP and before[tile] != after[tile]}
        self.view.hint = None
        self.hint_search.cancel()
        self.view.motion.start(moving, repeated)

    def show_hint(self):
        """Show the next slide of the plan, once there is one: the search for it runs beside the
        window, which stays live meanwhile; a slide of the player's calls it off."""
        board = self.board
        if board.solved():
            return
        if self.plan:
            self._show_plan()
        elif self.hint_search.busy():
            self.refresh(QCoreApplication.translate("gapslide", "Still looking for a hint…"))
        else:
            tiles, rows, cols = tuple(board.tiles), board.rows, board.cols
            self.hint_search.start(lambda cancelled: (tiles, plan(tiles, rows, cols, HINT_BUDGET, cancelled)))
            self.refresh(translated(LOOKING_FOR_HINT))

    def _hint_planned(self, answer):
        tiles, (moves, shortest) = answer
        if tuple(self.board.tiles) != tiles:
            return  # the board has changed since: the answer is for another position
        self.plan, self.plan_shortest = list(moves), shortest
        self._show_plan()

    def _show_plan(self):
        board = self.board
        self.assisted = True
        row, col = self.plan[0]
        gr, gc = board.gap()
        ways = {(-1, 0): QCoreApplication.translate("gapslide", "up"),
                (1, 0): QCoreApplication.translate("gapslide", "down"),
                (0, -1): QCoreApplication.translate("gapslide", "left"),
                (0, 1): QCoreApplication.translate("gapslide", "right")}
        self.view.hint = (row, col)
        route = (QCoreApplication.translate("gapslide", "the fewest") if self.plan_shortest else
                 QCoreApplication.translate("gapslide", "one line at a time, not the fewest"))
        hint = QCoreApplication.translate("gapslide", "Hint: slide {tile} {way} ({moves} to go, {route}).")
        self.refresh(hint.format(tile=board.at(row, col), way=ways[(gr - row, gc - col)],
                                 moves=units("move", len(self.plan)), route=route))

    def _finish(self):
        board = self.board
        self.clock.set_over(True)
        seconds = self.clock.seconds()
        text = QCoreApplication.translate("gapslide", "Solved in {moves}, {time}.").format(
            moves=units("move", board.moves), time=clock(seconds))
        text += " " + self.tally.finished(True, int(seconds), board.moves, self.assisted)
        self.result = text + " " + translated(NEW_GAME_KEY)

    def refresh(self, note=None):
        board = self.board
        self.clock.set_over(board.solved())
        if board.solved() and self.result:
            self.status.show_text(self.result, banner=True)
        else:
            home = sum(board.in_place(r, c) for r in range(board.rows) for c in range(board.cols))
            self.status.show_text(note or QCoreApplication.translate(
                "gapslide", "Moves: {moves}   In place: {home} of {tiles}   (arrows slide, H: hint)").format(
                    moves=board.moves, home=home, tiles=board.rows * board.cols - 1))
        self.view.update()


def parse_args(argv):
    """The settings given on the command line, as {settings key: value}; a wrong argument ends
    the program with a message and status 2."""
    parser = argparse.ArgumentParser(prog="gapslide", description="Slide the tiles back into order.")
    parser.add_argument("--size", type=int, choices=SIZES,
                        help="tiles per side (default: the last size chosen, else 4)")
    parser.add_argument("--shuffle", choices=[key for key, _, _ in SHUFFLES],
                        help="how well the tiles are shuffled (default: the last one chosen, else full)")
    args = parser.parse_args(argv)
    given = {"level/size": args.size, "level/shuffle": args.shuffle}
    return {key: value for key, value in given.items() if value is not None}


def main(argv):
    given = parse_args(argv[1:])

    def make_window():
        settings = QSettings()
        for key, value in given.items():  # kept as if chosen in the menu
            settings.setValue(key, value)
        return MainWindow()
    return run(argv, "gapslide", "Gap Slide", make_window)


if __name__ == "__main__":
    sys.exit(main(sys.argv))

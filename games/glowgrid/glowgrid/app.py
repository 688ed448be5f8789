"""The Glow Grid window: a board that scales with the window, mouse and keyboard play."""

import argparse
import sys

from PyQt6.QtCore import QRectF, Qt
from PyQt6.QtGui import QAction, QColor, QFont, QFontMetrics, QKeySequence, QPainter, QPalette, QPen
from PyQt6.QtWidgets import QApplication, QLabel, QMainWindow, QSizePolicy, QWidget

from glowgrid.grid import MAX_SIZE, MIN_SIZE, random_grid

# The lamp colours, chosen once; everything else comes from the palette.
LAMP_ON = QColor("#ffd54a")
LAMP_ON_EDGE = QColor("#e0a800")
LAMP_OFF = QColor("#37414d")
HINT = QColor("#4fc3f7")


class Board(QWidget):
    """Paints the lamps and turns clicks and keys into presses."""

    def __init__(self, window):
        super().__init__(window)
        self.window_ = window
        self.cursor = (0, 0)
        self.hint = None
        self.setFocusPolicy(Qt.FocusPolicy.StrongFocus)
        self.setMinimumSize(160, 160)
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
                rect = QRectF(left + c * cell + gap / 2, top + r * cell + gap / 2, cell - gap, cell - gap)
                on = self.grid.is_lit(r, c)
                p.setPen(QPen(LAMP_ON_EDGE if on else LAMP_OFF.darker(130), max(1.0, cell * 0.03)))
                p.setBrush(LAMP_ON if on else LAMP_OFF)
                p.drawRoundedRect(rect, cell * 0.15, cell * 0.15)
                if self.hint == (r, c):
                    p.setPen(Qt.PenStyle.NoPen)
                    p.setBrush(HINT)
                    p.drawEllipse(rect.center(), cell * 0.14, cell * 0.14)
        if self.hasFocus() and not self.grid.solved():
            r, c = self.cursor
            rect = QRectF(left + c * cell + gap / 4, top + r * cell + gap / 4, cell - gap / 2, cell - gap / 2)
            p.setPen(QPen(pal.color(QPalette.ColorRole.Highlight), max(2.0, cell * 0.06)))
            p.setBrush(Qt.BrushStyle.NoBrush)
            p.drawRoundedRect(rect, cell * 0.17, cell * 0.17)
        if self.grid.solved():
            self._banner(p, f"All dark in {self.grid.moves} move{'' if self.grid.moves == 1 else 's'}!")

    def _banner(self, p, text):
        font = QFont(self.font())
        font.setBold(True)
        size = max(10, int(min(self.width(), self.height()) / 14))
        font.setPixelSize(size)
        # Shrink the text until the banner fits the width of the board.
        while size > 10 and QFontMetrics(font).horizontalAdvance(text) + size * 2 > self.width() * 0.92:
            size -= 1
            font.setPixelSize(size)
        p.setFont(font)
        metrics = p.fontMetrics()
        w = metrics.horizontalAdvance(text) + font.pixelSize() * 2
        h = font.pixelSize() * 2.4
        rect = QRectF((self.width() - w) / 2, (self.height() - h) / 2, w, h)
        pal = self.palette()
        back = QColor(pal.color(QPalette.ColorRole.Base))
        back.setAlpha(230)
        p.setPen(QPen(pal.color(QPalette.ColorRole.Highlight), 3))
        p.setBrush(back)
        p.drawRoundedRect(rect, h / 4, h / 4)
        p.setPen(pal.color(QPalette.ColorRole.Text))
        p.drawText(rect, Qt.AlignmentFlag.AlignCenter, text)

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
    def __init__(self, size):
        super().__init__()
        self.size_ = size
        self.grid = random_grid(size)
        self.setWindowTitle("Glow Grid")
        self.board = Board(self)
        self.setCentralWidget(self.board)
        self.status = QLabel()
        self.statusBar().addWidget(self.status, 1)

        game = self.menuBar().addMenu("&Game")
        self._action(game, "&New board", "Ctrl+N", self.new_game)
        self._action(game, "&Hint", "H", self.show_hint)
        game.addSeparator()
        self._action(game, "&Quit", "Ctrl+Q", self.close)
        self.resize(520, 580)
        self.board.setFocus()
        self.refresh()

    def _action(self, menu, text, shortcut, slot):
        action = QAction(text, self)
        action.setShortcut(QKeySequence(shortcut))
        action.triggered.connect(slot)
        menu.addAction(action)
        self.addAction(action)
        return action

    def new_game(self):
        self.grid = random_grid(self.size_)
        self.board.hint = None
        self.refresh()

    def press(self, row, col):
        if self.grid.solved():
            return
        self.grid.press(row, col)
        self.board.hint = None
        self.refresh()

    def show_hint(self):
        if self.grid.solved():
            return
        presses = self.grid.solution()
        if presses:
            # The press nearest the cursor, so the hint is easy to spot.
            cr, cc = self.board.cursor
            self.board.hint = min(presses, key=lambda rc: (abs(rc[0] - cr) + abs(rc[1] - cc), rc))
            self.refresh(f"Press the marked lamp — {len(presses)} presses to go.")

    def refresh(self, note=None):
        if self.grid.solved():
            text = f"Solved in {self.grid.moves} move{'' if self.grid.moves == 1 else 's'}. Ctrl+N for a new board."
        else:
            text = note or (f"Lamps lit: {len(self.grid.lit)}   Moves: {self.grid.moves}   "
                            "(H for a hint)")
        self.status.setText(text)
        self.board.update()


def parse_args(argv):
    parser = argparse.ArgumentParser(prog="glowgrid", description="Switch every lamp off.")
    parser.add_argument("--size", type=int, default=5,
                        help=f"lamps per side, {MIN_SIZE} to {MAX_SIZE} (default 5)")
    args = parser.parse_args(argv)
    if not MIN_SIZE <= args.size <= MAX_SIZE:
        parser.error(f"--size must be between {MIN_SIZE} and {MAX_SIZE}")
    return args


def main(argv):
    args = parse_args(argv[1:])
    app = QApplication(argv[:1])
    window = MainWindow(args.size)
    window.show()
    return app.exec()

"""Gap Slide: put the fifteen numbered tiles back in order."""

import sys

from PyQt6.QtCore import QRectF, Qt
from PyQt6.QtGui import QAction, QColor, QFont, QFontMetrics, QKeySequence, QPainter, QPalette, QPen
from PyQt6.QtWidgets import QApplication, QLabel, QMainWindow, QSizePolicy, QWidget

from board import GAP, shuffled

ROWS = COLS = 4

# Tile colours, chosen once; the rest comes from the palette.
TILE = QColor("#c8864a")
TILE_HOME = QColor("#6a9f58")
TILE_TEXT = QColor("#ffffff")
FRAME = QColor("#5b4636")


class BoardView(QWidget):
    def __init__(self, window):
        super().__init__(window)
        self.window_ = window
        self.cursor = (ROWS - 1, COLS - 1)
        self.setFocusPolicy(Qt.FocusPolicy.StrongFocus)
        self.setMinimumSize(160, 160)
        self.setSizePolicy(QSizePolicy.Policy.Expanding, QSizePolicy.Policy.Expanding)

    def _geometry(self):
        board = self.window_.board
        side = min(self.width() / board.cols, self.height() / board.rows) * 0.94
        left = (self.width() - side * board.cols) / 2
        top = (self.height() - side * board.rows) / 2
        return side, left, top

    def cell_at(self, pos):
        side, left, top = self._geometry()
        board = self.window_.board
        col = int((pos.x() - left) // side)
        row = int((pos.y() - top) // side)
        if 0 <= row < board.rows and 0 <= col < board.cols:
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
        gap = side * 0.05
        for r in range(board.rows):
            for c in range(board.cols):
                tile = board.at(r, c)
                if tile == GAP:
                    continue
                rect = QRectF(left + c * side + gap, top + r * side + gap, side - 2 * gap, side - 2 * gap)
                home = tile == r * board.cols + c + 1
                p.setPen(Qt.PenStyle.NoPen)
                p.setBrush(TILE_HOME if home else TILE)
                p.drawRoundedRect(rect, side * 0.12, side * 0.12)
                p.setPen(TILE_TEXT)
                p.drawText(rect, Qt.AlignmentFlag.AlignCenter, str(tile))
        if self.hasFocus() and not board.solved():
            r, c = self.cursor
            rect = QRectF(left + c * side + gap / 2, top + r * side + gap / 2, side - gap, side - gap)
            p.setPen(QPen(pal.color(QPalette.ColorRole.Highlight), max(2.0, side * 0.06)))
            p.setBrush(Qt.BrushStyle.NoBrush)
            p.drawRoundedRect(rect, side * 0.13, side * 0.13)
        if board.solved():
            moves = board.moves
            self._banner(p, f"In order after {moves} move{'' if moves == 1 else 's'}!")

    def _banner(self, p, text):
        font = QFont(self.font())
        font.setBold(True)
        size = max(10, int(min(self.width(), self.height()) / 15))
        font.setPixelSize(size)
        # Shrink the text until the banner fits the width of the board.
        while size > 10 and QFontMetrics(font).horizontalAdvance(text) + size * 2 > self.width() * 0.92:
            size -= 1
            font.setPixelSize(size)
        p.setFont(font)
        w = p.fontMetrics().horizontalAdvance(text) + font.pixelSize() * 2
        h = font.pixelSize() * 2.4
        rect = QRectF((self.width() - w) / 2, (self.height() - h) / 2, w, h)
        pal = self.palette()
        back = QColor(pal.color(QPalette.ColorRole.Base))
        back.setAlpha(235)
        p.setPen(QPen(pal.color(QPalette.ColorRole.Highlight), 3))
        p.setBrush(back)
        p.drawRoundedRect(rect, h / 4, h / 4)
        p.setPen(pal.color(QPalette.ColorRole.Text))
        p.drawText(rect, Qt.AlignmentFlag.AlignCenter, text)

    def mousePressEvent(self, event):
        if event.button() == Qt.MouseButton.LeftButton:
            cell = self.cell_at(event.position())
            if cell is not None:
                self.cursor = cell
                self.window_.slide(*cell)

    def keyPressEvent(self, event):
        key = event.key()
        steps = {Qt.Key.Key_Up: (-1, 0), Qt.Key.Key_Down: (1, 0),
                 Qt.Key.Key_Left: (0, -1), Qt.Key.Key_Right: (0, 1)}
        board = self.window_.board
        if key in steps:
            dr, dc = steps[key]
            r, c = self.cursor
            self.cursor = (min(board.rows - 1, max(0, r + dr)), min(board.cols - 1, max(0, c + dc)))
            self.update()
        elif key in (Qt.Key.Key_Return, Qt.Key.Key_Enter, Qt.Key.Key_Space):
            self.window_.slide(*self.cursor)
        else:
            super().keyPressEvent(event)


class MainWindow(QMainWindow):
    def __init__(self):
        super().__init__()
        self.setWindowTitle("Gap Slide")
        self.board = shuffled(ROWS, COLS)
        self.view = BoardView(self)
        self.setCentralWidget(self.view)
        self.status = QLabel()
        self.statusBar().addWidget(self.status, 1)
        game = self.menuBar().addMenu("&Game")
        for text, shortcut, slot in (("&New game", "Ctrl+N", self.new_game), ("&Quit", "Ctrl+Q", self.close)):
            action = QAction(text, self)
            action.setShortcut(QKeySequence(shortcut))
            action.triggered.connect(slot)
            game.addAction(action)
            self.addAction(action)
        self.resize(480, 540)
        self.view.setFocus()
        self.refresh()

    def new_game(self):
        self.board = shuffled(ROWS, COLS)
        self.refresh()

    def slide(self, row, col):
        if self.board.solved():
            return
        if self.board.slide(row, col):
            self.refresh()
        else:
            self.refresh("That tile is not in line with the gap.")

    def refresh(self, note=None):
        board = self.board
        if board.solved():
            text = f"Solved in {board.moves} moves. Ctrl+N for a new game."
        else:
            home = sum(board.at(r, c) == r * board.cols + c + 1
                       for r in range(board.rows) for c in range(board.cols))
            text = note or f"Moves: {board.moves}   Tiles in place: {home} of {board.rows * board.cols - 1}"
        self.status.setText(text)
        self.view.update()


def main(argv):
    app = QApplication(argv[:1])
    window = MainWindow()
    window.show()
    return app.exec()


if __name__ == "__main__":
    sys.exit(main(sys.argv))

"""Flipside: outflank the computer's discs and turn them to your colour."""

import sys

from PyQt6.QtCore import QPointF, QRectF, Qt, QTimer
from PyQt6.QtGui import QAction, QColor, QFont, QFontMetrics, QKeySequence, QPainter, QPalette, QPen
from PyQt6.QtWidgets import QApplication, QLabel, QMainWindow, QSizePolicy, QWidget

import ai
from board import DARK, LIGHT, Board

HUMAN, COMPUTER = DARK, LIGHT
THINK_TIME = 0.35  # seconds the computer may search per move

# Colours, chosen once.
FELT = QColor("#2e7d4f")
GRID = QColor("#1b5e38")
DISC = {DARK: QColor("#1d1d1d"), LIGHT: QColor("#f5f5f5")}
DISC_EDGE = {DARK: QColor("#000000"), LIGHT: QColor("#9e9e9e")}
HINT = QColor(255, 255, 255, 70)
LAST = QColor("#e53935")


class BoardView(QWidget):
    def __init__(self, window):
        super().__init__(window)
        self.window_ = window
        self.cursor = (2, 3)
        self.setFocusPolicy(Qt.FocusPolicy.StrongFocus)
        self.setMinimumSize(200, 200)
        self.setSizePolicy(QSizePolicy.Policy.Expanding, QSizePolicy.Policy.Expanding)

    def _geometry(self):
        cell = min(self.width(), self.height()) * 0.95 / 8
        return cell, (self.width() - 8 * cell) / 2, (self.height() - 8 * cell) / 2

    def cell_at(self, pos):
        cell, left, top = self._geometry()
        r, c = int((pos.y() - top) // cell), int((pos.x() - left) // cell)
        return (r, c) if 0 <= r < 8 and 0 <= c < 8 else None

    def paintEvent(self, event):
        board = self.window_.board
        p = QPainter(self)
        p.setRenderHint(QPainter.RenderHint.Antialiasing)
        pal = self.palette()
        p.fillRect(self.rect(), pal.color(QPalette.ColorRole.Window))
        cell, left, top = self._geometry()
        p.setPen(Qt.PenStyle.NoPen)
        p.setBrush(FELT)
        p.drawRect(QRectF(left, top, 8 * cell, 8 * cell))
        p.setPen(QPen(GRID, max(1.0, cell * 0.03)))
        for i in range(9):
            p.drawLine(QPointF(left + i * cell, top), QPointF(left + i * cell, top + 8 * cell))
            p.drawLine(QPointF(left, top + i * cell), QPointF(left + 8 * cell, top + i * cell))
        p.setPen(Qt.PenStyle.NoPen)
        p.setBrush(GRID)
        for r, c in ((2, 2), (2, 6), (6, 2), (6, 6)):
            p.drawEllipse(QPointF(left + c * cell, top + r * cell), cell * 0.07, cell * 0.07)

        hints = set(board.legal_moves()) if board.turn == HUMAN and not board.over() else set()
        last = board.history[-1] if board.history and board.history[-1] else None
        radius = cell * 0.42
        for r in range(8):
            for c in range(8):
                centre = QPointF(left + (c + 0.5) * cell, top + (r + 0.5) * cell)
                who = board.at(r, c)
                if who is not None:
                    p.setPen(QPen(DISC_EDGE[who], max(1.0, cell * 0.03)))
                    p.setBrush(DISC[who])
                    p.drawEllipse(centre, radius, radius)
                    if (r, c) == last:
                        p.setPen(Qt.PenStyle.NoPen)
                        p.setBrush(LAST)
                        p.drawEllipse(centre, cell * 0.08, cell * 0.08)
                elif (r, c) in hints:
                    p.setPen(Qt.PenStyle.NoPen)
                    p.setBrush(HINT)
                    p.drawEllipse(centre, cell * 0.13, cell * 0.13)
        if self.hasFocus() and not board.over():
            r, c = self.cursor
            p.setPen(QPen(pal.color(QPalette.ColorRole.Highlight), max(2.0, cell * 0.07)))
            p.setBrush(Qt.BrushStyle.NoBrush)
            p.drawRect(QRectF(left + c * cell + cell * 0.04, top + r * cell + cell * 0.04, cell * 0.92, cell * 0.92))
        if board.over():
            self._banner(p, self.window_.verdict())

    def _banner(self, p, text):
        font = QFont(self.font())
        font.setBold(True)
        size = max(10, int(min(self.width(), self.height()) / 15))
        font.setPixelSize(size)
        while size > 10 and QFontMetrics(font).horizontalAdvance(text) + size * 2 > self.width() * 0.92:
            size -= 1
            font.setPixelSize(size)
        p.setFont(font)
        w = p.fontMetrics().horizontalAdvance(text) + size * 2
        h = size * 2.4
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
                self.window_.human_move(*cell)

    def keyPressEvent(self, event):
        key = event.key()
        steps = {Qt.Key.Key_Up: (-1, 0), Qt.Key.Key_Down: (1, 0),
                 Qt.Key.Key_Left: (0, -1), Qt.Key.Key_Right: (0, 1)}
        if key in steps:
            dr, dc = steps[key]
            r, c = self.cursor
            self.cursor = (min(7, max(0, r + dr)), min(7, max(0, c + dc)))
            self.update()
        elif key in (Qt.Key.Key_Return, Qt.Key.Key_Enter, Qt.Key.Key_Space):
            self.window_.human_move(*self.cursor)
        else:
            super().keyPressEvent(event)


class MainWindow(QMainWindow):
    def __init__(self):
        super().__init__()
        self.setWindowTitle("Flipside")
        self.board = Board()
        self.note = None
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
        self.resize(560, 620)
        self.view.setFocus()
        self.refresh()

    def new_game(self):
        self.board = Board()
        self.note = None
        self.refresh()

    def human_move(self, row, col):
        board = self.board
        if board.over() or board.turn != HUMAN:
            return
        if not board.is_legal(row, col):
            self.note = "You can't play there: a move must turn over at least one light disc."
            self.refresh()
            return
        board.play(row, col)
        self.note = None
        self.after_move()

    def after_move(self):
        """Hand the turn on, passing for whoever cannot move."""
        board = self.board
        if not board.over() and board.must_pass():
            board.pass_turn()
            self.note = ("The computer has no move and passes — your turn again." if board.turn == HUMAN
                         else "You have no move and must pass — the computer plays again.")
        self.refresh()
        if not board.over() and board.turn == COMPUTER:
            # Let the board repaint with the player's move before the search starts.
            QTimer.singleShot(60, lambda: self.computer_move(board))

    def computer_move(self, board):
        if board is not self.board or board.over() or board.turn != COMPUTER:
            return  # a new game was started in the meantime
        move = ai.choose_move(board, THINK_TIME)
        board.play(*move)
        self.after_move()

    def verdict(self):
        board = self.board
        dark, light = board.count(DARK), board.count(LIGHT)
        if board.winner() == HUMAN:
            return f"You win, {dark} to {light}!"
        if board.winner() == COMPUTER:
            return f"The computer wins, {light} to {dark}."
        return f"A draw, {dark} all."

    def refresh(self):
        board = self.board
        dark, light = board.count(DARK), board.count(LIGHT)
        score = f"Dark (you) {dark} — Light {light}"
        if board.over():
            text = f"{self.verdict()} Ctrl+N for a new game."
        elif board.turn == COMPUTER:
            text = f"{score}   The computer is thinking…"
        else:
            text = f"{score}   " + (self.note or "Your move.")
        self.status.setText(text)
        self.view.update()


def main(argv):
    app = QApplication(argv[:1])
    window = MainWindow()
    window.show()
    return app.exec()


if __name__ == "__main__":
    sys.exit(main(sys.argv))

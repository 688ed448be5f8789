"""Drop Line: line up four discs before the computer does."""

import sys

from PyQt6.QtCore import QRectF, Qt, QTimer
from PyQt6.QtGui import QAction, QColor, QFont, QFontMetrics, QKeySequence, QPainter, QPalette, QPen
from PyQt6.QtWidgets import QApplication, QLabel, QMainWindow, QSizePolicy, QWidget

import ai
from board import COLS, ROWS, Board

HUMAN, COMPUTER = 0, 1
THINK_TIME = 0.4  # seconds the computer may search per move

# Colours, chosen once: the frame and the two players' discs.
FRAME = QColor("#2f5fb3")
DISC = {HUMAN: QColor("#e53935"), COMPUTER: QColor("#fdd835")}
WIN_MARK = QColor("#ffffff")


class BoardView(QWidget):
    def __init__(self, window):
        super().__init__(window)
        self.window_ = window
        self.cursor = COLS // 2
        self.setFocusPolicy(Qt.FocusPolicy.StrongFocus)
        self.setMouseTracking(True)
        self.setMinimumSize(200, 180)
        self.setSizePolicy(QSizePolicy.Policy.Expanding, QSizePolicy.Policy.Expanding)

    def _geometry(self):
        # One extra row on top holds the disc waiting to be dropped.
        cell = min(self.width() / COLS, self.height() / (ROWS + 1)) * 0.96
        left = (self.width() - cell * COLS) / 2
        top = (self.height() - cell * (ROWS + 1)) / 2 + cell
        return cell, left, top

    def column_at(self, x):
        cell, left, _ = self._geometry()
        col = int((x - left) // cell)
        return col if 0 <= col < COLS else None

    def paintEvent(self, event):
        board = self.window_.board
        p = QPainter(self)
        p.setRenderHint(QPainter.RenderHint.Antialiasing)
        pal = self.palette()
        back = pal.color(QPalette.ColorRole.Window)
        p.fillRect(self.rect(), back)
        cell, left, top = self._geometry()
        radius = cell * 0.4

        if not board.over() and board.turn == HUMAN:
            centre_x = left + (self.cursor + 0.5) * cell
            p.setPen(Qt.PenStyle.NoPen)
            waiting = QColor(DISC[HUMAN])
            if not board.can_drop(self.cursor):
                waiting.setAlpha(70)
            p.setBrush(waiting)
            p.drawEllipse(QRectF(centre_x - radius, top - cell + cell * 0.1, 2 * radius, 2 * radius))

        p.setPen(Qt.PenStyle.NoPen)
        p.setBrush(FRAME)
        p.drawRoundedRect(QRectF(left, top, cell * COLS, cell * ROWS), cell * 0.15, cell * 0.15)
        if self.hasFocus() and not board.over():
            p.setBrush(QColor(255, 255, 255, 40))
            p.drawRect(QRectF(left + self.cursor * cell, top, cell, cell * ROWS))
        line = set(board.winning_line())
        last = None
        if board.history:
            col = board.history[-1]
            last = (board.heights[col] - 1, col)
        for row in range(ROWS):
            for col in range(COLS):
                cx = left + (col + 0.5) * cell
                cy = top + (ROWS - row - 0.5) * cell
                who = board.at(row, col)
                p.setPen(Qt.PenStyle.NoPen)
                p.setBrush(back if who is None else DISC[who])
                p.drawEllipse(QRectF(cx - radius, cy - radius, 2 * radius, 2 * radius))
                if (row, col) in line:
                    p.setPen(QPen(WIN_MARK, max(2.0, cell * 0.08)))
                    p.setBrush(Qt.BrushStyle.NoBrush)
                    p.drawEllipse(QRectF(cx - radius * 0.55, cy - radius * 0.55, radius * 1.1, radius * 1.1))
                elif (row, col) == last and not board.over():
                    p.setBrush(QColor(0, 0, 0, 90))
                    p.drawEllipse(QRectF(cx - radius * 0.15, cy - radius * 0.15, radius * 0.3, radius * 0.3))

        if board.over():
            if board.winner == HUMAN:
                text = "You win!"
            elif board.winner == COMPUTER:
                text = "The computer wins."
            else:
                text = "A draw: the frame is full."
            # Over the empty row above the frame, so the winning line stays visible.
            self._banner(p, text, top - cell / 2, cell * 0.9)

    def _banner(self, p, text, centre_y, max_height):
        font = QFont(self.font())
        font.setBold(True)
        size = max(10, int(min(min(self.width(), self.height()) / 14, max_height / 2.4)))
        font.setPixelSize(size)
        while size > 10 and QFontMetrics(font).horizontalAdvance(text) + size * 2 > self.width() * 0.92:
            size -= 1
            font.setPixelSize(size)
        p.setFont(font)
        w = p.fontMetrics().horizontalAdvance(text) + size * 2
        h = size * 2.4
        rect = QRectF((self.width() - w) / 2, centre_y - h / 2, w, h)
        pal = self.palette()
        back = QColor(pal.color(QPalette.ColorRole.Base))
        back.setAlpha(235)
        p.setPen(QPen(pal.color(QPalette.ColorRole.Highlight), 3))
        p.setBrush(back)
        p.drawRoundedRect(rect, h / 4, h / 4)
        p.setPen(pal.color(QPalette.ColorRole.Text))
        p.drawText(rect, Qt.AlignmentFlag.AlignCenter, text)

    def mouseMoveEvent(self, event):
        col = self.column_at(event.position().x())
        if col is not None and col != self.cursor:
            self.cursor = col
            self.update()

    def mousePressEvent(self, event):
        if event.button() == Qt.MouseButton.LeftButton:
            col = self.column_at(event.position().x())
            if col is not None:
                self.cursor = col
                self.window_.human_move(col)

    def keyPressEvent(self, event):
        key = event.key()
        if key in (Qt.Key.Key_Left, Qt.Key.Key_Right):
            step = -1 if key == Qt.Key.Key_Left else 1
            self.cursor = min(COLS - 1, max(0, self.cursor + step))
            self.update()
        elif key in (Qt.Key.Key_Return, Qt.Key.Key_Enter, Qt.Key.Key_Space, Qt.Key.Key_Down):
            self.window_.human_move(self.cursor)
        else:
            super().keyPressEvent(event)


class MainWindow(QMainWindow):
    def __init__(self):
        super().__init__()
        self.setWindowTitle("Drop Line")
        self.board = Board()
        self.game_number = 0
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
        self.resize(600, 600)
        self.view.setFocus()
        self.refresh()

    def new_game(self):
        # Take turns at starting: the computer opens every second game.
        self.game_number += 1
        self.board = Board()
        if self.game_number % 2:
            self.board.turn = COMPUTER
            self.schedule_computer()
        self.refresh()

    def human_move(self, col):
        board = self.board
        if board.over() or board.turn != HUMAN:
            return
        if not board.can_drop(col):
            self.refresh("That column is full.")
            return
        board.drop(col)
        self.refresh()
        if not board.over():
            self.schedule_computer()

    def schedule_computer(self):
        # Let the board repaint with the player's disc before the search starts.
        board = self.board
        QTimer.singleShot(60, lambda: self.computer_move(board))

    def computer_move(self, board):
        if board is not self.board or board.over() or board.turn != COMPUTER:
            return  # a new game was started in the meantime
        board.drop(ai.choose_move(board, THINK_TIME))
        self.refresh()

    def refresh(self, note=None):
        board = self.board
        if board.winner == HUMAN:
            text = "You lined up four — you win! Ctrl+N for a new game."
        elif board.winner == COMPUTER:
            text = "The computer lined up four. Ctrl+N for a new game."
        elif board.is_draw():
            text = "Draw: the frame is full. Ctrl+N for a new game."
        elif board.turn == COMPUTER:
            text = "The computer is thinking…"
        else:
            text = note or "Your turn (red): click a column, or use ←/→ and Enter."
        self.status.setText(text)
        self.view.update()


def main(argv):
    app = QApplication(argv[:1])
    window = MainWindow()
    window.show()
    return app.exec()


if __name__ == "__main__":
    sys.exit(main(sys.argv))

"""Hop Cross: peg solitaire on the cross-shaped board."""

import sys

from PyQt6.QtCore import QPointF, QRectF, Qt
from PyQt6.QtGui import (QAction, QColor, QFont, QKeySequence, QPainter, QPainterPath,
                         QPalette, QPen, QRadialGradient)
from PyQt6.QtWidgets import QApplication, QLabel, QMainWindow, QSizePolicy, QWidget

from board import CENTRE, HOLES, SIZE, Board

# Colours, chosen once.
WOOD = QColor("#b9854f")
WOOD_EDGE = QColor("#8a5a2b")
HOLE = QColor("#5a3a1c")
PEG = QColor("#3b6fd6")
PEG_SELECTED = QColor("#f4a300")
TARGET = QColor("#7ed957")


class BoardView(QWidget):
    def __init__(self, window):
        super().__init__(window)
        self.window_ = window
        self.cursor = CENTRE
        self.selected = None
        self.setFocusPolicy(Qt.FocusPolicy.StrongFocus)
        self.setMinimumSize(200, 200)
        self.setSizePolicy(QSizePolicy.Policy.Expanding, QSizePolicy.Policy.Expanding)

    def _geometry(self):
        cell = min(self.width(), self.height()) * 0.94 / SIZE
        left = (self.width() - cell * SIZE) / 2
        top = (self.height() - cell * SIZE) / 2
        return cell, left, top

    def cell_at(self, pos):
        cell, left, top = self._geometry()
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

        targets = set(board.jumps_from(self.selected)) if self.selected else set()
        for (r, c) in HOLES:
            centre = QPointF(left + (c + 0.5) * cell, top + (r + 0.5) * cell)
            p.setPen(Qt.PenStyle.NoPen)
            p.setBrush(HOLE)
            p.drawEllipse(centre, cell * 0.17, cell * 0.17)
            if board.has_peg((r, c)):
                colour = PEG_SELECTED if (r, c) == self.selected else PEG
                glow = QRadialGradient(centre - QPointF(cell * 0.1, cell * 0.1), cell * 0.4)
                glow.setColorAt(0, colour.lighter(160))
                glow.setColorAt(1, colour.darker(120))
                p.setBrush(glow)
                p.drawEllipse(centre, cell * 0.32, cell * 0.32)
            elif (r, c) in targets:
                p.setPen(QPen(TARGET, max(2.0, cell * 0.07)))
                p.setBrush(Qt.BrushStyle.NoBrush)
                p.drawEllipse(centre, cell * 0.3, cell * 0.3)
        if self.hasFocus() and not board.finished():
            r, c = self.cursor
            p.setPen(QPen(pal.color(QPalette.ColorRole.Highlight), max(2.0, cell * 0.06)))
            p.setBrush(Qt.BrushStyle.NoBrush)
            p.drawRoundedRect(QRectF(left + c * cell + cell * 0.06, top + r * cell + cell * 0.06,
                                     cell * 0.88, cell * 0.88), cell * 0.2, cell * 0.2)
        if board.finished():
            self._banner(p, self.window_.verdict())

    def _banner(self, p, text):
        # In the empty top-left corner of the board, so no hole is covered.
        cell, left, top = self._geometry()
        rect = QRectF(left, top, 2 * cell, 2 * cell).adjusted(cell * 0.05, cell * 0.05, -cell * 0.2, -cell * 0.2)
        pal = self.palette()
        back = QColor(pal.color(QPalette.ColorRole.Base))
        back.setAlpha(235)
        p.setPen(QPen(pal.color(QPalette.ColorRole.Highlight), 3))
        p.setBrush(back)
        p.drawRoundedRect(rect, cell * 0.2, cell * 0.2)
        font = QFont(self.font())
        font.setBold(True)
        font.setPixelSize(max(9, int(cell * 0.27)))
        p.setFont(font)
        p.setPen(pal.color(QPalette.ColorRole.Text))
        p.drawText(rect.adjusted(cell * 0.1, cell * 0.1, -cell * 0.1, -cell * 0.1),
                   int(Qt.AlignmentFlag.AlignCenter | Qt.TextFlag.TextWordWrap), text)

    def mousePressEvent(self, event):
        if event.button() == Qt.MouseButton.LeftButton:
            cell = self.cell_at(event.position())
            if cell is not None:
                self.cursor = cell
                self.window_.act(cell)
        elif event.button() == Qt.MouseButton.RightButton:
            self.selected = None
            self.window_.refresh()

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
            self.window_.act(self.cursor)
        elif key == Qt.Key.Key_Escape:
            self.selected = None
            self.window_.refresh()
        else:
            super().keyPressEvent(event)


class MainWindow(QMainWindow):
    def __init__(self):
        super().__init__()
        self.setWindowTitle("Hop Cross")
        self.board = Board()
        self.view = BoardView(self)
        self.setCentralWidget(self.view)
        self.status = QLabel()
        self.statusBar().addWidget(self.status, 1)
        game = self.menuBar().addMenu("&Game")
        for text, shortcut, slot in (("&New game", "Ctrl+N", self.new_game),
                                     ("&Undo jump", "Ctrl+Z", self.undo),
                                     ("&Quit", "Ctrl+Q", self.close)):
            action = QAction(text, self)
            action.setShortcut(QKeySequence(shortcut))
            action.triggered.connect(slot)
            game.addAction(action)
            self.addAction(action)
        self.resize(540, 600)
        self.view.setFocus()
        self.refresh()

    def new_game(self):
        self.board = Board()
        self.view.selected = None
        self.view.cursor = CENTRE
        self.refresh()

    def undo(self):
        if self.board.undo():
            self.view.selected = None
            self.refresh()

    def act(self, cell):
        """A click or Enter on `cell`: pick a peg up, put it down, or jump."""
        board, view = self.board, self.view
        if board.finished():
            return
        if view.selected and cell in board.jumps_from(view.selected):
            board.jump(view.selected, cell)
            # Keep the jumping peg in hand when it can go on jumping.
            view.selected = cell if board.jumps_from(cell) else None
            self.refresh()
        elif board.has_peg(cell) and cell != view.selected:
            view.selected = cell
            self.refresh(None if board.jumps_from(cell) else "That peg has no jump.")
        else:
            view.selected = None
            self.refresh()

    def verdict(self):
        board = self.board
        if board.perfect():
            return "One peg, in the centre: perfect!"
        if board.won():
            return "One peg left: solved!"
        return f"No jumps left: {len(board.pegs)} pegs remain."

    def refresh(self, note=None):
        board = self.board
        if board.finished():
            text = self.verdict() + " Ctrl+N for a new game, Ctrl+Z to take back."
        elif note:
            text = note
        elif self.view.selected:
            text = f"Pegs: {len(board.pegs)}   Choose a green ring to jump to (Esc to put down)."
        else:
            text = f"Pegs: {len(board.pegs)}   Pick up a peg that can jump over a neighbour."
        self.status.setText(text)
        self.view.update()


def main(argv):
    app = QApplication(argv[:1])
    window = MainWindow()
    window.show()
    return app.exec()


if __name__ == "__main__":
    sys.exit(main(sys.argv))

# SPDX-License-Identifier: MIT
"""Drop Line: line up four discs before the computer does."""

import argparse
import sys

from PyQt6.QtCore import (QT_TRANSLATE_NOOP, QAbstractAnimation, QCoreApplication, QEasingCurve, QRectF, Qt,
                          QVariantAnimation)
from PyQt6.QtGui import QColor, QFont, QFontMetrics, QPainter, QPalette, QPen

from gamekit import NEW_GAME_KEY, NO_RECORD, run, translated, units, with_settings
from gamekit_opponent import COMPUTERS_TURN, THINKING, OpponentView, OpponentWindow, level_argument, level_name
import ai
from board import COLS, ROWS, Board

APP_NAME = "dropline"
DISPLAY_NAME = "Drop Line"
VERSION = "1.1"

HUMAN, COMPUTER = 0, 1
ANIMATION_MS = 150  # a disc's fall; the move itself is already on the board

# Colours, chosen once.  The two players' discs differ in lightness as well
# as in hue, and each mark on a disc has a colour that stands out on it.
FRAME = QColor("#2f5fb3")
DISC = {HUMAN: QColor("#e53935"), COMPUTER: QColor("#fdd835")}
MARK = {HUMAN: QColor("#ffffff"), COMPUTER: QColor("#000000")}
COLOUR_NAME = {HUMAN: QT_TRANSLATE_NOOP("dropline", "red"), COMPUTER: QT_TRANSLATE_NOOP("dropline", "yellow")}

HELP = QT_TRANSLATE_NOOP("dropline", """<p>Drop Line is played on an upright frame of 7 columns and 6 rows.
You have the red discs, the computer the yellow ones.  You take turns at
dropping a disc into a column; it falls to the lowest free cell.</p>
<p>The first to line up four discs in a row (across, up and down, or
diagonally) wins.  If the frame fills up first, the game is a draw.</p>
<p><b>Mouse:</b> click a column.<br>
<b>Keys:</b> ← and → choose a column, Enter, Space or ↓ drops the disc.<br>
<b>Ctrl+Z</b> takes back your last move and the computer's reply.<br>
<b>Ctrl+N</b> starts a new game; you and the computer take turns at opening.<br>
<b>Game ▸ Level</b> sets how strong the computer plays.  A dot marks the
computer's last disc.<br>
<b>H</b> shows a hint: a ring where the computer at its strongest would drop your disc.</p>
<p>Game ▸ Records… shows the games played and won on each level; a game counts as played from your first move. {rule}</p>""")


class BoardView(OpponentView):
    def __init__(self, window):
        super().__init__(window, (200, 180))
        self.column = COLS // 2  # the column chosen by keys or the mouse
        self.falling = None  # (row, col) of the disc shown falling
        self.fall = QVariantAnimation(self)
        self.fall.setDuration(ANIMATION_MS)
        self.fall.setStartValue(0.0)
        self.fall.setEndValue(1.0)
        self.fall.setEasingCurve(QEasingCurve.Type.InQuad)
        self.fall.valueChanged.connect(self.update)
        self.fall.finished.connect(self._landed)
        self.setMouseTracking(True)

    def geometry_(self):
        """Cell size and the frame's left and top edge.  One extra row on top
        holds the disc waiting to be dropped, or the result at the end."""
        cell = min(self.width() / COLS, self.height() / (ROWS + 1)) * 0.96
        left = (self.width() - cell * COLS) / 2
        top = (self.height() - cell * (ROWS + 1)) / 2 + cell
        return cell, left, top

    def frame_rect(self):
        cell, left, top = self.geometry_()
        return QRectF(left, top, cell * COLS, cell * ROWS)

    def column_at(self, x):
        cell, left, _ = self.geometry_()
        col = int((x - left) // cell)
        return col if 0 <= col < COLS else None

    def drop(self, row, col):
        """Show the disc just put at (row, col) falling into place."""
        self.still()
        if self.animations:
            self.falling = (row, col)
            self.fall.start()

    def showing_reply(self):
        """Whether the computer's disc is still on its way down; the player waits for it."""
        return (self.fall.state() == QAbstractAnimation.State.Running and self.falling is not None
                and self.window_.board.at(*self.falling) == COMPUTER)

    def still(self):
        """End any animation: show the board as it is."""
        self.fall.stop()
        self.falling = None
        self.update()

    def start_over(self):
        self.column = COLS // 2

    def _landed(self):
        self.falling = None
        self.update()

    def paintEvent(self, event):
        window = self.window_
        board = window.board
        p = QPainter(self)
        p.setRenderHint(QPainter.RenderHint.Antialiasing)
        back = self.palette().color(QPalette.ColorRole.Window)
        p.fillRect(self.rect(), back)
        cell, left, top = self.geometry_()
        radius = cell * 0.4

        if not board.over() and board.turn == HUMAN and not window.thinking:
            centre_x = left + (self.column + 0.5) * cell
            p.setPen(Qt.PenStyle.NoPen)
            waiting = QColor(DISC[HUMAN])
            if not board.can_drop(self.column):
                waiting.setAlpha(70)
            p.setBrush(waiting)
            p.drawEllipse(QRectF(centre_x - radius, top - cell + cell * 0.1, 2 * radius, 2 * radius))

        p.setPen(Qt.PenStyle.NoPen)
        p.setBrush(FRAME)
        p.drawRoundedRect(self.frame_rect(), cell * 0.15, cell * 0.15)
        if self.hasFocus() and not board.over():
            p.setBrush(QColor(255, 255, 255, 40))
            p.drawRect(QRectF(left + self.column * cell, top, cell, cell * ROWS))
        line = set(board.winning_line())
        marked = window.computer_last()
        for row in range(ROWS):
            for col in range(COLS):
                cx = left + (col + 0.5) * cell
                cy = top + (ROWS - row - 0.5) * cell
                who = board.at(row, col)
                if (row, col) == self.falling:
                    who = None  # drawn below, on its way down
                p.setPen(Qt.PenStyle.NoPen)
                p.setBrush(back if who is None else DISC[who])
                p.drawEllipse(QRectF(cx - radius, cy - radius, 2 * radius, 2 * radius))
                if who is None:
                    continue
                if (row, col) in line:
                    p.setPen(QPen(MARK[who], max(2.0, cell * 0.08)))
                    p.setBrush(Qt.BrushStyle.NoBrush)
                    p.drawEllipse(QRectF(cx - radius * 0.55, cy - radius * 0.55, radius * 1.1, radius * 1.1))
                elif (row, col) == marked:
                    p.setBrush(MARK[who])
                    p.drawEllipse(QRectF(cx - radius * 0.2, cy - radius * 0.2, radius * 0.4, radius * 0.4))

        if self.hint is not None and board.can_drop(self.hint):
            cx = left + (self.hint + 0.5) * cell
            cy = top + (ROWS - board.heights[self.hint] - 0.5) * cell
            p.setPen(QPen(DISC[HUMAN], max(3.0, cell * 0.1), Qt.PenStyle.DashLine))
            p.setBrush(Qt.BrushStyle.NoBrush)
            p.drawEllipse(QRectF(cx - radius * 0.8, cy - radius * 0.8, radius * 1.6, radius * 1.6))

        if self.falling is not None:
            row, col = self.falling
            who = board.at(row, col)
            if who is not None:
                start = top - cell / 2
                end = top + (ROWS - row - 0.5) * cell
                cy = start + (end - start) * (self.fall.currentValue() or 0.0)
                cx = left + (col + 0.5) * cell
                p.setPen(Qt.PenStyle.NoPen)
                p.setBrush(DISC[who])
                p.drawEllipse(QRectF(cx - radius, cy - radius, 2 * radius, 2 * radius))

        if board.over():
            # Over the empty row above the frame, so the final position stays in view.
            self.draw_banner(p, window.verdict())

    def banner_font(self, text):
        cell, _, _ = self.geometry_()
        font = QFont(self.font())
        font.setBold(True)
        size = max(10, int(min(min(self.width(), self.height()) / 14, cell * 0.9 / 2.4)))
        font.setPixelSize(size)
        while size > 8 and QFontMetrics(font).horizontalAdvance(text) + size * 2 > self.width() * 0.96:
            size -= 1
            font.setPixelSize(size)
        return font

    def banner_rect(self, text):
        cell, _, top = self.geometry_()
        font = self.banner_font(text)
        size = font.pixelSize()
        w = min(self.width(), QFontMetrics(font).horizontalAdvance(text) + size * 2)
        h = min(size * 2.4, cell * 0.9)
        return QRectF((self.width() - w) / 2, top - cell / 2 - h / 2, w, h)

    def mouseMoveEvent(self, event):
        col = self.column_at(event.position().x())
        if col is not None and col != self.column:
            self.column = col
            self.update()

    def cell_words(self):
        """The chosen column in words, for a screen reader."""
        board, col = self.window_.board, self.column
        discs = [board.at(row, col) for row in range(ROWS) if board.at(row, col) is not None]
        if not discs:
            return QCoreApplication.translate("dropline", "column {column}: empty").format(column=col + 1)
        room = (QCoreApplication.translate("dropline", "full") if len(discs) == ROWS else
                QCoreApplication.translate("dropline", "room for %n more", None, ROWS - len(discs)))
        words = QCoreApplication.translate("dropline", "column {column}: {discs}, from the bottom {colours}; {room}")
        discs_words = QCoreApplication.translate("dropline", "%n disc(s)", None, len(discs))
        return words.format(column=col + 1, discs=discs_words,
                            colours=", ".join(translated(COLOUR_NAME[disc], "dropline") for disc in discs), room=room)

    def table_size(self):
        return ROWS, COLS

    def cell_text(self, row, col):
        disc = self.window_.board.at(ROWS - 1 - row, col)
        if disc is None:
            return QCoreApplication.translate("dropline", "empty")
        return (QCoreApplication.translate("dropline", "red disc") if disc == HUMAN else
                QCoreApplication.translate("dropline", "yellow disc"))

    def table_cursor(self):
        """The chosen column's top disc, or its bottom square while it is empty."""
        board = self.window_.board
        filled = sum(board.at(row, self.column) is not None for row in range(ROWS))
        return ROWS - max(1, filled), self.column

    def mousePressEvent(self, event):
        if event.button() == Qt.MouseButton.LeftButton:
            col = self.column_at(event.position().x())
            if col is not None:
                self.column = col
                self.window_.human_move(col)

    def keyPressEvent(self, event):
        key = event.key()
        if key in (Qt.Key.Key_Left, Qt.Key.Key_Right):
            step = -1 if key == Qt.Key.Key_Left else 1
            self.column = min(COLS - 1, max(0, self.column + step))
            self.update()
        elif key in (Qt.Key.Key_Return, Qt.Key.Key_Enter, Qt.Key.Key_Space, Qt.Key.Key_Down):
            if not event.isAutoRepeat():  # a held key drops one disc, not a column full
                self.window_.human_move(self.column)
        else:
            super().keyPressEvent(event)


class MainWindow(OpponentWindow):
    TITLE, VERSION, HELP, AI, SIZE = DISPLAY_NAME, VERSION, HELP, ai, (600, 600)
    DEFAULT_LEVEL = ai.DEFAULT_LEVEL  # Medium
    CONTEXT = "dropline"
    TAKEN_BACK = QT_TRANSLATE_NOOP("dropline", "Move taken back. Your turn.")
    game_number = 0  # games begun in this window: the computer opens every second one

    def make_view(self):
        return BoardView(self)

    def new_board(self):
        board = Board()
        if self.game_number % 2:
            board.turn = COMPUTER
        return board

    def new_game(self):
        # Take turns at starting: the computer opens every second game.
        self.game_number += 1
        super().new_game()

    def restart(self):
        self.game_number -= 1  # the same side opens again
        super().restart()

    def play(self, col):
        row = self.board.drop(col)
        self.view.drop(row, col)

    def refusal(self, col):
        if self.board.can_drop(col):
            return None
        return QCoreApplication.translate("dropline", "That column is full.")

    def reply_fault(self, col):
        if self.board.can_drop(col):
            return None
        return QCoreApplication.translate("dropline", "it chose column {column}, which is not open").format(column=col + 1)

    def move_words(self, col):
        return QCoreApplication.translate("dropline", "column {column}").format(column=col + 1)

    def computer_last(self):
        """(row, col) of the computer's latest disc, or None."""
        board = self.board
        for i in range(len(board.history) - 1, -1, -1):
            if self.mover(i) == COMPUTER:
                col = board.history[i]
                row = sum(1 for c in board.history[:i] if c == col)
                return row, col
        return None

    def board_words(self):
        last = self.computer_last()
        if last is None:
            return ""
        return QCoreApplication.translate("dropline", "The computer's last disc is in column {column}.").format(
            column=last[1] + 1)

    def mover(self, i):
        """Who dropped the i-th disc of the game."""
        first = COMPUTER if self.game_number % 2 else HUMAN
        return first ^ (i % 2)

    def can_undo(self):
        return any(self.mover(i) == HUMAN for i in range(len(self.board.history)))

    def take_back(self):
        board = self.board
        while board.history:
            mover = self.mover(len(board.history) - 1)
            board.undo()
            if mover == HUMAN:
                break

    # Records ------------------------------------------------------------

    def winner(self):
        return self.board.winner

    def record_moves(self):
        return self.human_moves()

    def best_words(self, key):
        fewest = self.records.best(key.split("/", 1)[1])[1]
        return QCoreApplication.translate("dropline", "; fewest moves {count}").format(count=fewest) if fewest else ""

    def human_moves(self):
        return sum(1 for i in range(len(self.board.history)) if self.mover(i) == HUMAN)

    # Texts --------------------------------------------------------------

    def verdict(self):
        board = self.board
        if board.winner == HUMAN:
            return QCoreApplication.translate("dropline", "You win!")
        if board.winner == COMPUTER:
            return QCoreApplication.translate("dropline", "The computer wins.")
        return QCoreApplication.translate("dropline", "A draw: the frame is full.")

    def status_text(self):
        board = self.board
        level = level_name(ai.LEVELS[self.game_level])
        if board.winner == HUMAN:
            moves = units("move", self.human_moves())
            if self.took_back:
                text = QCoreApplication.translate("dropline", "You lined up four in {moves}. {no_record}")
            elif self.new_best:
                text = QCoreApplication.translate("dropline", "You lined up four in {moves}: a new best on {level}!")
            else:
                text = QCoreApplication.translate("dropline", "You lined up four in {moves} and win on {level}.")
            text = text.format(moves=moves, level=level, no_record=translated(NO_RECORD))
            return text + " " + translated(NEW_GAME_KEY)
        if board.winner == COMPUTER:
            return QCoreApplication.translate(
                "dropline", "The computer lined up four. Ctrl+Z takes back your move, Ctrl+N starts a new game.")
        if board.is_draw():
            return QCoreApplication.translate("dropline", "Draw: the frame is full. Ctrl+N for a new game.")
        if self.thinking:
            return translated(THINKING) + (f" {self.note}" if self.note else "")
        if board.turn == COMPUTER:
            return self.note or translated(COMPUTERS_TURN)
        return self.note or QCoreApplication.translate("dropline",
                                                       "Your turn (red): click a column, or use ← → and Enter.")


def parse_args(argv):
    """The settings given on the command line, as {settings key: value}; a wrong argument ends
    the program with a message and status 2."""
    parser = argparse.ArgumentParser(prog=APP_NAME, description="Line up four discs before the computer does.")
    parser.add_argument("--level", type=level_argument(ai.LEVELS),
                        help="the computer's level: Easy, Casual, Medium or Hard (default: the last one chosen)")
    args = parser.parse_args(argv)
    return {} if args.level is None else {"level": args.level}


def main(argv):
    given = parse_args(argv[1:])
    return run(argv, APP_NAME, DISPLAY_NAME, with_settings(given, MainWindow))


if __name__ == "__main__":
    sys.exit(main(sys.argv))

# SPDX-License-Identifier: MIT
"""Flipside: outflank the computer's discs and turn them to your colour."""

import argparse
import math
import sys

from PyQt6.QtCore import (QT_TRANSLATE_NOOP, QAbstractAnimation, QCoreApplication, QEasingCurve, QPointF, QRectF, Qt,
                          QVariantAnimation)
from PyQt6.QtGui import QAction, QActionGroup, QColor, QFont, QFontMetrics, QPainter, QPalette, QPen
from PyQt6.QtWidgets import QMessageBox

from gamekit import NEW_GAME_KEY, NO_RECORD, place_and_content, place_words, run, translated, with_settings
from gamekit_opponent import COMPUTERS_TURN, THINKING, OpponentView, OpponentWindow, level_argument, level_name
import ai
from board import DARK, LIGHT, Board

APP_NAME = "flipside"
DISPLAY_NAME = "Flipside"
VERSION = "1.1"

ANIMATION_MS = 150  # discs turning over; the move itself is already on the board
START_CURSOR = (2, 3)
STRIP = 1.0         # height of the score strip above the board, in cells

# Colours, chosen once.  Dark and light discs differ in lightness; every mark
# (last move, cursor, legal-move dots) stands out from what it is drawn on.
FELT = QColor("#2e7d4f")
GRID = QColor("#1b5e38")
DISC = {DARK: QColor("#1d1d1d"), LIGHT: QColor("#f5f5f5")}
DISC_EDGE = {DARK: QColor("#000000"), LIGHT: QColor("#9e9e9e")}
MARK = {DARK: QColor("#ffffff"), LIGHT: QColor("#000000")}
COLOUR_NAME = {DARK: "dark", LIGHT: "light"}  # as the settings and the command line name them
COLOUR_WORDS = {DARK: QT_TRANSLATE_NOOP("flipside", "dark"), LIGHT: QT_TRANSLATE_NOOP("flipside", "light")}
DISC_WORDS = {DARK: QT_TRANSLATE_NOOP("flipside", "dark disc"), LIGHT: QT_TRANSLATE_NOOP("flipside", "light disc")}
HINT = QColor(255, 255, 255, 200)
CURSOR_OUTER, CURSOR_INNER = QColor("#000000"), QColor("#ffffff")

HELP = QT_TRANSLATE_NOOP("flipside", """<p>Flipside is played on a board of 8 by 8 squares.  Dark moves first.
You choose your colour under Game ▸ Colour; the computer has the other one.</p>
<p>A move puts a disc on an empty square so that one or more straight lines
of the computer's discs (across, up and down, or diagonally) lie between it
and another of your discs.  Those discs turn over to your colour.  Small
dots show where you can play.  Whoever has no move passes; when neither
side can move, the one with more discs wins.</p>
<p><b>Mouse:</b> click a square.<br>
<b>Keys:</b> the arrow keys move the frame, Enter or Space plays there.<br>
<b>Ctrl+Z</b> takes back your last move and the computer's reply.<br>
<b>Ctrl+N</b> starts a new game.<br>
<b>H</b> shows a hint: a ring where the computer at its strongest would play for you.<br>
<b>Game ▸ Level</b> sets how strong the computer plays.  A dot marks the
computer's last move.</p>
<p>Game ▸ Records… shows the games played and won on each level; a game counts as played from your first move. {rule}</p>""")


def blend(colour, back):
    """`colour` drawn with its alpha over the opaque `back`."""
    a = colour.alphaF()
    return QColor.fromRgbF(*(a * getattr(colour, c)() + (1 - a) * getattr(back, c)()
                             for c in ("redF", "greenF", "blueF")))


class BoardView(OpponentView):
    def __init__(self, window):
        super().__init__(window, (200, 200))
        self.square = START_CURSOR  # the square chosen by keys or the mouse
        self.turning = {}           # square -> the colour it had before the last move
        self.turn_over = QVariantAnimation(self)
        self.turn_over.setDuration(ANIMATION_MS)
        self.turn_over.setStartValue(0.0)
        self.turn_over.setEndValue(1.0)
        self.turn_over.setEasingCurve(QEasingCurve.Type.InOutQuad)
        self.turn_over.valueChanged.connect(self.update)
        self.turn_over.finished.connect(self.still)

    def geometry_(self):
        """Cell size and the board's left and top edge.  A strip above the
        board holds the score, and the result at the end."""
        cell = min(self.width() / 8, self.height() / (8 + STRIP)) * 0.95
        left = (self.width() - 8 * cell) / 2
        top = (self.height() - (8 + STRIP) * cell) / 2 + STRIP * cell
        return cell, left, top

    def board_rect(self):
        cell, left, top = self.geometry_()
        return QRectF(left, top, 8 * cell, 8 * cell)

    def strip_rect(self):
        cell, left, top = self.geometry_()
        return QRectF(0, top - STRIP * cell, self.width(), STRIP * cell)

    def cell_at(self, pos):
        cell, left, top = self.geometry_()
        r, c = int((pos.y() - top) // cell), int((pos.x() - left) // cell)
        return (r, c) if 0 <= r < 8 and 0 <= c < 8 and pos.y() >= top and pos.x() >= left else None

    def show_move(self, flipped, before):
        """Show the discs of `flipped` turning over from the colour `before`."""
        self.turn_over.stop()
        self.turning = {}
        if self.animations and flipped:
            self.turning = {sq: before for sq in flipped}
            self.turn_over.start()
        self.update()

    def showing_reply(self):
        """Whether the computer's move is still turning discs over; the player waits for it."""
        return (self.turn_over.state() == QAbstractAnimation.State.Running
                and self.window_.human in self.turning.values())

    def still(self):
        """End any animation: show the board as it is."""
        self.turn_over.stop()
        self.turning = {}
        self.update()

    def start_over(self):
        self.square = START_CURSOR

    def paintEvent(self, event):
        window = self.window_
        board = window.board
        p = QPainter(self)
        p.setRenderHint(QPainter.RenderHint.Antialiasing)
        pal = self.palette()
        p.fillRect(self.rect(), pal.color(QPalette.ColorRole.Window))
        cell, left, top = self.geometry_()
        p.setPen(Qt.PenStyle.NoPen)
        p.setBrush(FELT)
        p.drawRect(self.board_rect())
        p.setPen(QPen(GRID, max(1.0, cell * 0.03)))
        for i in range(9):
            p.drawLine(QPointF(left + i * cell, top), QPointF(left + i * cell, top + 8 * cell))
            p.drawLine(QPointF(left, top + i * cell), QPointF(left + 8 * cell, top + i * cell))
        p.setPen(Qt.PenStyle.NoPen)
        p.setBrush(GRID)
        for r, c in ((2, 2), (2, 6), (6, 2), (6, 6)):
            p.drawEllipse(QPointF(left + c * cell, top + r * cell), cell * 0.07, cell * 0.07)

        playing = not board.over() and board.turn == self.window_.human and not window.thinking
        hints = set(board.legal_moves()) if playing else set()
        marked = window.computer_last()
        radius = cell * 0.42
        phase = (self.turn_over.currentValue() or 0.0) if self.turning else 1.0
        for r in range(8):
            for c in range(8):
                centre = QPointF(left + (c + 0.5) * cell, top + (r + 0.5) * cell)
                who = board.at(r, c)
                if who is not None:
                    width = radius
                    shown = who
                    if (r, c) in self.turning:
                        # A disc turning over shows its edge half way, then its new face.
                        width = radius * abs(math.cos(math.pi * phase))
                        shown = self.turning[(r, c)] if phase < 0.5 else who
                    p.setPen(QPen(DISC_EDGE[shown], max(1.0, cell * 0.03)))
                    p.setBrush(DISC[shown])
                    p.drawEllipse(centre, max(width, cell * 0.02), radius)
                    if (r, c) == marked and (r, c) not in self.turning:
                        p.setPen(Qt.PenStyle.NoPen)
                        p.setBrush(MARK[who])
                        p.drawEllipse(centre, cell * 0.09, cell * 0.09)
                elif (r, c) in hints:
                    p.setPen(Qt.PenStyle.NoPen)
                    p.setBrush(HINT)
                    p.drawEllipse(centre, cell * 0.1, cell * 0.1)
        if self.hint is not None and board.at(*self.hint) is None:
            r, c = self.hint
            p.setPen(QPen(DISC[self.window_.human], max(3.0, cell * 0.1), Qt.PenStyle.DashLine))
            p.setBrush(Qt.BrushStyle.NoBrush)
            p.drawEllipse(QPointF(left + (c + 0.5) * cell, top + (r + 0.5) * cell), radius * 0.8, radius * 0.8)
        if self.hasFocus() and not board.over():
            r, c = self.square
            rect = QRectF(left + c * cell, top + r * cell, cell, cell)
            # Two tones, so the frame shows on the felt and on discs of either colour.
            p.setBrush(Qt.BrushStyle.NoBrush)
            p.setPen(QPen(CURSOR_OUTER, max(2.0, cell * 0.08)))
            p.drawRect(rect.adjusted(cell * 0.06, cell * 0.06, -cell * 0.06, -cell * 0.06))
            p.setPen(QPen(CURSOR_INNER, max(1.0, cell * 0.04)))
            p.drawRect(rect.adjusted(cell * 0.06, cell * 0.06, -cell * 0.06, -cell * 0.06))

        if board.over():
            # In the strip above the board, so the final position stays in view.
            self.draw_banner(p, window.verdict())
        else:
            self.draw_score(p)

    def draw_score(self, p):
        board = self.window_.board
        strip = self.strip_rect()
        cell, _, _ = self.geometry_()
        font = QFont(self.font())
        font.setPixelSize(max(9, int(strip.height() * 0.45)))
        p.setFont(font)
        text = QCoreApplication.translate("flipside", "You {mine}   ·   Computer {theirs}").format(
            mine=board.count(self.window_.human), theirs=board.count(self.window_.computer))
        p.setPen(self.palette().color(QPalette.ColorRole.WindowText))
        p.drawText(strip, Qt.AlignmentFlag.AlignCenter, text)

    def banner_font(self, text):
        strip = self.strip_rect()
        font = QFont(self.font())
        font.setBold(True)
        size = max(8, int(strip.height() * 0.9 / 2.2))
        font.setPixelSize(size)
        while size > 8 and QFontMetrics(font).horizontalAdvance(text) + size * 2 > self.width() * 0.96:
            size -= 1
            font.setPixelSize(size)
        return font

    def banner_rect(self, text):
        strip = self.strip_rect()
        font = self.banner_font(text)
        size = font.pixelSize()
        w = min(self.width(), QFontMetrics(font).horizontalAdvance(text) + size * 2)
        h = min(size * 2.2, strip.height() * 0.92)
        return QRectF((self.width() - w) / 2, strip.center().y() - h / 2, w, h)

    def cell_words(self):
        """The square under the frame in words, for a screen reader."""
        return place_and_content(*self.square, self.cell_text(*self.square))

    def table_size(self):
        return 8, 8

    def cell_text(self, row, col):
        board = self.window_.board
        who = board.at(row, col)
        if who is not None:
            return translated(DISC_WORDS[who], "flipside")
        if not board.over() and board.turn == self.window_.human and board.is_legal(row, col):
            return QCoreApplication.translate("flipside", "empty, you can play here")
        return QCoreApplication.translate("flipside", "empty")

    def table_cursor(self):
        return self.square

    def mousePressEvent(self, event):
        if event.button() == Qt.MouseButton.LeftButton:
            square = self.cell_at(event.position())
            if square is not None:
                self.square = square
                self.window_.human_move(*square)

    def keyPressEvent(self, event):
        key = event.key()
        steps = {Qt.Key.Key_Up: (-1, 0), Qt.Key.Key_Down: (1, 0),
                 Qt.Key.Key_Left: (0, -1), Qt.Key.Key_Right: (0, 1)}
        if key in steps:
            dr, dc = steps[key]
            r, c = self.square
            self.square = (min(7, max(0, r + dr)), min(7, max(0, c + dc)))
            self.update()
        elif key in (Qt.Key.Key_Return, Qt.Key.Key_Enter, Qt.Key.Key_Space):
            if not event.isAutoRepeat():  # a held key plays one move, not several
                self.window_.human_move(*self.square)
        else:
            super().keyPressEvent(event)


class MainWindow(OpponentWindow):
    TITLE, VERSION, HELP, AI, SIZE = DISPLAY_NAME, VERSION, HELP, ai, (560, 640)
    DEFAULT_LEVEL = ai.DEFAULT_LEVEL  # Medium
    CONTEXT = "flipside"
    TAKEN_BACK = QT_TRANSLATE_NOOP("flipside", "Move taken back. Your move.")

    def make_view(self):
        return BoardView(self)

    def new_board(self):
        return Board()

    def chosen_side(self):
        name = self.settings.value("colour", COLOUR_NAME[DARK])
        return LIGHT if name == COLOUR_NAME[LIGHT] else DARK

    def add_choices(self, menu):
        colour_menu = menu.addMenu(QCoreApplication.translate("flipside", "&Colour"))
        group = QActionGroup(self)
        self.colour_actions = {}
        for colour, text in ((DARK, QCoreApplication.translate("flipside", "&Dark (moves first)")),
                             (LIGHT, QCoreApplication.translate("flipside", "&Light"))):
            action = QAction(text, self, checkable=True)
            action.setChecked(colour == self.human)
            action.triggered.connect(lambda checked, colour=colour: self.set_colour(colour))
            group.addAction(action)
            colour_menu.addAction(action)
            self.colour_actions[colour] = action

    def set_colour(self, colour):
        """Play `colour` from a new game on; dark moves first.  A game under way ends only once
        the player has said so."""
        if colour == self.human:
            return
        board = self.board
        if board.over() or self.human not in board.movers:
            self._play_colour(colour)
            return
        self.colour_actions[self.human].setChecked(True)  # until the player has answered
        if colour == DARK:
            question = QCoreApplication.translate("flipside", "Play dark from a new game? The game under way ends.")
            answer = QCoreApplication.translate("flipside", "New game as dark")
        else:
            question = QCoreApplication.translate("flipside", "Play light from a new game? The game under way ends.")
            answer = QCoreApplication.translate("flipside", "New game as light")
        ask = QMessageBox(QMessageBox.Icon.Question, QCoreApplication.translate("flipside", "Change colour"), question,
                          QMessageBox.StandardButton.Yes | QMessageBox.StandardButton.Cancel, self)
        ask.setDefaultButton(QMessageBox.StandardButton.Cancel)
        ask.setAttribute(Qt.WidgetAttribute.WA_DeleteOnClose)
        ask.setObjectName("colourBox")
        ask.button(QMessageBox.StandardButton.Yes).setText(answer)
        ask.button(QMessageBox.StandardButton.Yes).clicked.connect(lambda: self._play_colour(colour))
        ask.show()

    def _play_colour(self, colour):
        self.human = colour
        self.colour_actions[colour].setChecked(True)
        self.settings.setValue("colour", COLOUR_NAME[colour])
        self.new_game()

    def human_move(self, row, col):
        super().human_move((row, col))

    def play(self, move):
        mover = self.board.turn
        flipped = self.board.play(*move)
        self.view.show_move(flipped, mover ^ 1)

    def refusal(self, move):
        if self.board.is_legal(*move):
            return None
        if self.computer == DARK:
            return QCoreApplication.translate(
                "flipside", "You can't play there: a move must turn over at least one dark disc.")
        return QCoreApplication.translate("flipside", "You can't play there: a move must turn over at least one light disc.")

    def reply_fault(self, move):
        if move is not None and self.board.is_legal(*move):
            return None
        return QCoreApplication.translate("flipside", "it chose {move}, which is not a legal move").format(move=move)

    def move_words(self, move):
        return place_words(*move)

    def find_hint(self, board, rng, cancelled):
        # With few empty squares the end is played out exactly: the best move by the final count.
        return ai.hint(board, rng, cancelled)

    def advance(self):
        """Pass for whoever cannot move; then go on as after any move."""
        board = self.board
        if not board.over() and board.must_pass():
            board.pass_turn()  # the other side can move, so never twice in a row
        super().advance()

    def computer_last(self):
        """(row, col) of the computer's latest move, or None."""
        board = self.board
        for entry, mover in zip(reversed(board.history), reversed(board.movers)):
            if mover == self.computer and entry is not None:
                return entry
        return None

    def board_words(self):
        board = self.board
        words = QCoreApplication.translate("flipside", "Dark {dark}, light {light}.").format(
            dark=board.count(DARK), light=board.count(LIGHT))
        last = self.computer_last()
        if last is not None:
            words += " " + QCoreApplication.translate("flipside", "The computer last played {place}.").format(
                place=place_words(*last))
        return words

    def can_undo(self):
        board = self.board
        return any(m == self.human and e is not None for e, m in zip(board.history, board.movers))

    def take_back(self):
        board = self.board
        while board.history:
            mover = board.movers[-1]
            if board.undo() is not None and mover == self.human:
                break

    # Records ------------------------------------------------------------

    def winner(self):
        return self.board.winner()

    def record_best(self, key):
        s = self.settings
        mine, theirs = self.board.count(self.human), self.board.count(self.computer)
        best = s.value(f"{key}/best_win")
        if best is not None and mine - theirs <= self._margin(best):
            return False
        s.setValue(f"{key}/best_win", f"{mine}-{theirs}")
        return True

    @staticmethod
    def _margin(text):
        try:
            mine, theirs = (int(x) for x in str(text).split("-"))
        except ValueError:
            return -65  # unreadable: any win beats it
        return mine - theirs

    def best_words(self, key):
        best = self.settings.value(f"{key}/best_win")
        if best and self._margin(best) > -65:
            mine, theirs = str(best).split("-")
            return QCoreApplication.translate("flipside", "; best win: {mine} to {theirs}").format(mine=mine, theirs=theirs)
        return ""

    # Texts --------------------------------------------------------------

    def verdict(self):
        board = self.board
        mine, theirs = board.count(self.human), board.count(self.computer)
        if board.winner() == self.human:
            text = QCoreApplication.translate("flipside", "You win, {mine} to {theirs}!")
        elif board.winner() == self.computer:
            text = QCoreApplication.translate("flipside", "The computer wins, {theirs} to {mine}.")
        else:
            text = QCoreApplication.translate("flipside", "A draw, {mine} all.")
        return text.format(mine=mine, theirs=theirs)

    def pass_note(self):
        """What the passes since the player's last move were, told from the game's own record."""
        board = self.board
        passed = []
        for entry, mover in zip(reversed(board.history), reversed(board.movers)):
            if entry is not None and mover == self.human:
                break
            if entry is None:
                passed.append(mover)
        if board.turn == self.computer and passed[:1] == [self.human]:
            return QCoreApplication.translate("flipside", "You have no move and pass.")
        if board.turn == self.human and self.computer in passed:
            return QCoreApplication.translate("flipside", "The computer had no move and passed: your move again.")
        if board.turn == self.human and self.human in passed:
            return QCoreApplication.translate(
                "flipside", "You had no move and passed, so the computer moved again. Your move.")
        return None

    def status_text(self):
        board = self.board
        level = level_name(ai.LEVELS[self.game_level])
        note = self.note or self.pass_note()
        if board.over():
            text = self.verdict()
            if board.winner() == self.human:
                if self.took_back:
                    text += " " + translated(NO_RECORD)
                elif self.new_best:
                    text += " " + QCoreApplication.translate("flipside", "A new best on {level}.").format(level=level)
            return text + " " + translated(NEW_GAME_KEY)
        if self.thinking:
            return translated(THINKING) if note is None else f"{note} {translated(THINKING)}"
        if board.turn == self.computer:
            return note or translated(COMPUTERS_TURN)
        return note or QCoreApplication.translate(
            "flipside", "Your move ({colour}): click a square with a dot, or use the arrow keys and Enter.").format(
                colour=translated(COLOUR_WORDS[self.human], "flipside"))


def parse_args(argv):
    """The settings given on the command line, as {settings key: value}; a wrong argument ends
    the program with a message and status 2."""
    parser = argparse.ArgumentParser(prog=APP_NAME, description="Turn the computer's discs and own the board.")
    parser.add_argument("--level", type=level_argument(ai.LEVELS),
                        help="the computer's level: Easy, Casual, Medium or Hard (default: the last one chosen)")
    parser.add_argument("--colour", choices=list(COLOUR_NAME.values()),
                        help="your colour; dark moves first (default: the last one chosen, else dark)")
    args = parser.parse_args(argv)
    given = {"level": args.level, "colour": args.colour}
    return {key: value for key, value in given.items() if value is not None}


def main(argv):
    given = parse_args(argv[1:])
    return run(argv, APP_NAME, DISPLAY_NAME, with_settings(given, MainWindow))


if __name__ == "__main__":
    sys.exit(main(sys.argv))

# SPDX-License-Identifier: MIT
"""Flipside: outflank the computer's discs and turn them to your colour."""

import argparse
import math
import random
import sys

from PyQt6.QtCore import QAbstractAnimation, QEasingCurve, QPointF, QRectF, QSettings, Qt, QVariantAnimation, pyqtSignal
from PyQt6.QtGui import QAction, QActionGroup, QColor, QFont, QFontMetrics, QKeySequence, QPainter, QPalette, QPen
from PyQt6.QtWidgets import QMainWindow, QMessageBox, QSizePolicy, QVBoxLayout, QWidget

from gamekit import (NO_RECORD, RECORDS_RULE, Records, Replay, Search, Speaker, StatusLine, add_action,
                     add_help_menu, add_redo_and_restart, place_words, plural, run, show_records)
import ai
from board import DARK, LIGHT, Board

APP_NAME = "flipside"
DISPLAY_NAME = "Flipside"
VERSION = "1.1"

DEFAULT_LEVEL = 2   # Medium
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
COLOUR_NAME = {DARK: "dark", LIGHT: "light"}
HINT = QColor(255, 255, 255, 200)
CURSOR_OUTER, CURSOR_INNER = QColor("#000000"), QColor("#ffffff")

HELP = """<p>Flipside is played on a board of 8 by 8 squares.  Dark moves first.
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
<p>Game ▸ Records… shows the games won, lost and drawn on each level. """ + RECORDS_RULE + "</p>"


def blend(colour, back):
    """`colour` drawn with its alpha over the opaque `back`."""
    a = colour.alphaF()
    return QColor.fromRgbF(*(a * getattr(colour, c)() + (1 - a) * getattr(back, c)()
                             for c in ("redF", "greenF", "blueF")))


class BoardView(QWidget):
    def __init__(self, window):
        super().__init__(window)
        self.window_ = window
        self.square = START_CURSOR  # the square chosen by keys or the mouse
        self.animations = True
        self.turning = {}           # square -> the colour it had before the last move
        self.hint = None            # (row, col) a hint suggests
        self.turn_over = QVariantAnimation(self)
        self.turn_over.setDuration(ANIMATION_MS)
        self.turn_over.setStartValue(0.0)
        self.turn_over.setEndValue(1.0)
        self.turn_over.setEasingCurve(QEasingCurve.Type.InOutQuad)
        self.turn_over.valueChanged.connect(self.update)
        self.turn_over.finished.connect(self.still)
        self.setFocusPolicy(Qt.FocusPolicy.StrongFocus)
        self.setMinimumSize(200, 200)
        self.setSizePolicy(QSizePolicy.Policy.Expanding, QSizePolicy.Policy.Expanding)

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
        text = f"You {board.count(self.window_.human)}   ·   Computer {board.count(self.window_.computer)}"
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

    def banner_colours(self):
        """Text and background of the result banner."""
        pal = self.palette()
        return pal.color(QPalette.ColorRole.Text), pal.color(QPalette.ColorRole.Base)

    def draw_banner(self, p, text):
        # In the strip above the board, so the final position stays in view.
        rect = self.banner_rect(text)
        fore, back = self.banner_colours()
        p.setFont(self.banner_font(text))
        p.setPen(QPen(self.palette().color(QPalette.ColorRole.Highlight), 2))
        p.setBrush(back)
        p.drawRoundedRect(rect, rect.height() / 4, rect.height() / 4)
        p.setPen(fore)
        p.drawText(rect, Qt.AlignmentFlag.AlignCenter, text)

    def cell_words(self):
        """The square under the frame in words, for a screen reader."""
        board = self.window_.board
        row, col = self.square
        who = board.at(row, col)
        if who is not None:
            what = f"{COLOUR_NAME[who]} disc"
        elif not board.over() and board.turn == self.window_.human and board.is_legal(row, col):
            what = "empty, you can play here"
        else:
            what = "empty"
        return f"{place_words(row, col)}: {what}"

    def mouseDoubleClickEvent(self, event):
        # Qt sends this in place of a double click's second press; the first press already played.
        event.accept()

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


class MainWindow(QMainWindow):
    computer_moved = pyqtSignal()  # after the computer's move (and any pass it leads to)

    def __init__(self, settings=None):
        super().__init__()
        self.setWindowTitle(DISPLAY_NAME)
        self.settings = settings if settings is not None else QSettings()
        self.board = Board()
        self.note = None
        self.rng = random.Random()
        self.level = self._stored_level()
        self.human = self._stored_colour()  # DARK moves first
        self.game_level = self.level  # the weakest level the computer played at in this game
        self.took_back = False
        self.recorded = False
        self.new_best = False
        self.view = BoardView(self)
        central = QWidget()
        self.status = StatusLine(central)
        layout = QVBoxLayout(central)
        layout.addWidget(self.view, 1)
        layout.addWidget(self.status)
        self.setCentralWidget(central)
        self.speaker = Speaker(self.view, self.view.cell_words, self.status, self.score_words)
        self._build_menus()

        self.replay = Replay()
        self.replay.begin(self.board)
        self.search = Search(self)
        self.search.found.connect(self.computer_found)
        self.search.failed.connect(self.computer_failed)
        self.hint_search = Search(self)
        self.hint_search.found.connect(self.hint_found)
        self.hint_search.failed.connect(self.computer_failed)

        self.resize(560, 640)
        self.view.setFocus()
        if self.board.turn == self.computer:
            self.start_computer()
        self.refresh()

    def _build_menus(self):
        game = self.menuBar().addMenu("&Game")
        self.new_action = add_action(self, game, "&New game", QKeySequence.StandardKey.New, self.new_game)
        self.undo_action = add_action(self, game, "&Undo move", QKeySequence.StandardKey.Undo, self.undo)
        self.redo_action, _ = add_redo_and_restart(self, game, self.redo, self.restart)
        game.addSeparator()
        level_menu = game.addMenu("&Level")
        group = QActionGroup(self)
        self.level_actions = []
        for i, level in enumerate(ai.LEVELS):
            action = QAction(f"&{level.name} ({level.words})", self, checkable=True)
            action.setChecked(i == self.level)
            action.triggered.connect(lambda checked, i=i: self.set_level(i))
            group.addAction(action)
            level_menu.addAction(action)
            self.level_actions.append(action)
        colour_menu = game.addMenu("&Colour")
        group = QActionGroup(self)
        self.colour_actions = {}
        for colour, text in ((DARK, "&Dark (moves first)"), (LIGHT, "&Light")):
            action = QAction(text, self, checkable=True)
            action.setChecked(colour == self.human)
            action.triggered.connect(lambda checked, colour=colour: self.set_colour(colour))
            group.addAction(action)
            colour_menu.addAction(action)
            self.colour_actions[colour] = action
        add_action(self, game, "&Hint", "H", self.show_hint)
        add_action(self, game, "&Records…", None, self.show_records)
        game.addSeparator()
        add_action(self, game, "&Quit", QKeySequence.StandardKey.Quit, self.close)
        add_help_menu(self, DISPLAY_NAME, HELP, VERSION)

    # The computer's turn ------------------------------------------------

    @property
    def thinking(self):
        return self.search.busy()

    def start_computer(self):
        self.game_level = min(self.game_level, self.level)
        self.view.setCursor(Qt.CursorShape.BusyCursor)
        board, level, rng = self.board.copy(), ai.LEVELS[self.level], self.rng
        self.search.start(lambda cancelled: ai.choose_move(board, level, rng, cancelled))

    def stop_computer(self):
        """Call off the search under way; its answer, should one still come, is dropped."""
        self.search.cancel()
        self.hint_search.cancel()
        self.view.hint = None
        self.view.unsetCursor()

    def show_hint(self):
        """Look for the move the strongest level would play for the player."""
        board = self.board
        if board.over() or self.hint_search.busy() or not board.legal_moves():
            return
        if self.thinking or board.turn != self.human:
            self.note = "Wait for the computer's move."
            self.refresh()
            return
        board, rng = board.copy(), random.Random(len(board.history))
        self.hint_search.start(lambda cancelled: ai.hint(board, rng, cancelled))
        self.note = "Looking for a hint…"
        self.refresh()

    def hint_found(self, move):
        self.took_back = True  # like a take-back, a hint keeps the game out of the records
        self.view.hint = move
        self.note = f"Hint: {place_words(*move)}."
        self.refresh()

    def computer_found(self, move):
        board = self.board
        if move is None or not board.is_legal(*move):
            self.computer_failed(f"it chose {move}, which is not a legal move")
            return
        self.view.unsetCursor()
        flipped = board.play(*move)
        self.note = None
        self.view.show_move(flipped, self.human)
        self.advance()
        self.computer_moved.emit()

    def computer_failed(self, message):
        self.view.unsetCursor()
        self.note = (f"The computer could not move ({message}). "
                     "Ctrl+Z takes your move back, Ctrl+N starts a new game.")
        self.refresh()

    def computer_last(self):
        """(row, col) of the computer's latest move, or None."""
        board = self.board
        for entry, mover in zip(reversed(board.history), reversed(board.movers)):
            if mover == self.computer and entry is not None:
                return entry
        return None

    def score_words(self):
        board = self.board
        words = f"Dark {board.count(DARK)}, light {board.count(LIGHT)}."
        last = self.computer_last()
        if last is not None:
            words += f" The computer last played {place_words(*last)}."
        return words

    def advance(self):
        """Pass for whoever cannot move; then start the computer on its turn."""
        board = self.board
        if not board.over() and board.must_pass():
            board.pass_turn()  # the other side can move, so never twice in a row
        if board.over():
            self.game_ended()
        elif board.turn == self.computer:
            self.start_computer()
        self.refresh()

    # The player's actions ----------------------------------------------

    def human_move(self, row, col):
        board = self.board
        if board.over():
            return
        if self.thinking or board.turn != self.human:
            self.note = "Wait for the computer's move."
            self.refresh()
            return
        if self.view.showing_reply():
            return  # a move is taken only once the computer's reply is in view
        if not board.is_legal(row, col):
            self.note = (f"You can't play there: a move must turn over at least one "
                         f"{COLOUR_NAME[self.computer]} disc.")
            self.refresh()
            return
        self.hint_search.cancel()
        self.view.hint = None
        flipped = board.play(row, col)
        self.replay.moved()
        self.note = None
        self.view.show_move(flipped, self.computer)
        self.advance()

    def new_game(self):
        self.stop_computer()
        self.board = Board()
        self.note = None
        self.took_back = False
        self.recorded = False
        self.new_best = False
        self.game_level = self.level
        self.view.square = START_CURSOR
        self.view.still()
        self.replay.begin(self.board)
        if self.board.turn == self.computer:
            self.start_computer()
        self.refresh()

    @property
    def computer(self):
        return self.human ^ 1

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
        name = COLOUR_NAME[colour]
        ask = QMessageBox(QMessageBox.Icon.Question, "Change colour",
                          f"Play {name} from a new game? The game under way ends.",
                          QMessageBox.StandardButton.Yes | QMessageBox.StandardButton.Cancel, self)
        ask.setDefaultButton(QMessageBox.StandardButton.Cancel)
        ask.setAttribute(Qt.WidgetAttribute.WA_DeleteOnClose)
        ask.setObjectName("colourBox")
        ask.button(QMessageBox.StandardButton.Yes).setText(f"New game as {name}")
        ask.button(QMessageBox.StandardButton.Yes).clicked.connect(lambda: self._play_colour(colour))
        ask.show()

    def _play_colour(self, colour):
        self.human = colour
        self.colour_actions[colour].setChecked(True)
        self.settings.setValue("colour", COLOUR_NAME[colour])
        self.new_game()

    def _stored_colour(self):
        name = self.settings.value("colour", COLOUR_NAME[DARK])
        return LIGHT if name == COLOUR_NAME[LIGHT] else DARK

    def can_undo(self):
        board = self.board
        return any(m == self.human and e is not None for e, m in zip(board.history, board.movers))

    def undo(self):
        """Take back the player's last move and everything after it."""
        if not self.can_undo():
            self.note = "There is no move of yours to take back."
            self.refresh()
            return
        self.stop_computer()
        board = self.board
        self.replay.took_back(self.replay.keep(board))
        while board.history:
            mover = board.movers[-1]
            if board.undo() is not None and mover == self.human:
                break
        self.took_back = True
        self.note = "Move taken back. Your move."
        self.view.still()
        self.refresh()

    def redo(self):
        """Play again the moves last taken back, the computer's replies with them."""
        state = self.replay.redo()
        if state is None:
            self.note = "There is no move taken back to play again."
            self.refresh()
            return
        self.stop_computer()
        self.board = state
        self.note = None
        self.view.still()
        self.advance()

    def restart(self):
        """The same game from its start: every move taken back at once."""
        took_back = self.took_back or len(self.board.history) > len(self.replay.restart().history)
        self.new_game()
        self.took_back = took_back

    def set_level(self, index):
        self.level = index
        self.level_actions[index].setChecked(True)
        self.settings.setValue("level", ai.LEVELS[index].name)
        self.refresh()

    def _stored_level(self):
        name = self.settings.value("level", ai.LEVELS[DEFAULT_LEVEL].name)
        names = [level.name for level in ai.LEVELS]
        return names.index(name) if name in names else DEFAULT_LEVEL

    # Records ------------------------------------------------------------

    def game_ended(self):
        """Count a finished game once in the records of its level."""
        board = self.board
        if not board.over() or self.recorded:
            return
        self.recorded = True
        self.new_best = False
        if self.took_back:
            return  # a game with moves taken back sets no record
        key = f"records/{ai.LEVELS[self.game_level].name}"
        winner = board.winner()
        outcome = "wins" if winner == self.human else "losses" if winner == self.computer else "draws"
        s = self.settings
        s.setValue(f"{key}/{outcome}", int(s.value(f"{key}/{outcome}", 0)) + 1)
        if winner == self.human:
            mine, theirs = board.count(self.human), board.count(self.computer)
            best = s.value(f"{key}/best_win")
            if best is None or mine - theirs > self._margin(best):
                s.setValue(f"{key}/best_win", f"{mine}-{theirs}")
                self.new_best = True
        s.sync()

    @staticmethod
    def _margin(text):
        try:
            mine, theirs = (int(x) for x in str(text).split("-"))
        except ValueError:
            return -65  # unreadable: any win beats it
        return mine - theirs

    def records_text(self):
        lines = []
        for level in ai.LEVELS:
            key = f"records/{level.name}"
            wins, losses, draws = (int(self.settings.value(f"{key}/{k}", 0)) for k in ("wins", "losses", "draws"))
            best = self.settings.value(f"{key}/best_win")
            line = f"{level.name}: {plural(wins, 'win')}, {plural(losses, 'loss', 'losses')}, {plural(draws, 'draw')}"
            if best and self._margin(best) > -65:
                mine, theirs = str(best).split("-")
                line += f"; best win: {mine} to {theirs}"
            lines.append(line + ".")
        return "\n".join(lines)

    def show_records(self):
        show_records(self, self.records_text() + "\n\n" + RECORDS_RULE, Records(self.settings).clear)

    # Texts --------------------------------------------------------------

    def verdict(self):
        board = self.board
        mine, theirs = board.count(self.human), board.count(self.computer)
        if board.winner() == self.human:
            return f"You win, {mine} to {theirs}!"
        if board.winner() == self.computer:
            return f"The computer wins, {theirs} to {mine}."
        return f"A draw, {mine} all."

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
            return "You have no move and pass."
        if board.turn == self.human and self.computer in passed:
            return "The computer had no move and passed: your move again."
        if board.turn == self.human and self.human in passed:
            return "You had no move and passed, so the computer moved again. Your move."
        return None

    def refresh(self):
        board = self.board
        level = ai.LEVELS[self.game_level].name
        note = self.note or self.pass_note()
        if board.over():
            text = self.verdict()
            if board.winner() == self.human:
                if self.took_back:
                    text += " " + NO_RECORD
                elif self.new_best:
                    text += f" A new best on {level}."
            text += " Ctrl+N for a new game."
        elif self.thinking:
            text = "The computer is thinking…" if note is None else f"{note} The computer is thinking…"
        elif board.turn == self.computer:
            text = note or "The computer's turn."
        else:
            text = note or (f"Your move ({COLOUR_NAME[self.human]}): click a square with a dot, "
                            "or use the arrow keys and Enter.")
        self.status.show_text(text)
        self.undo_action.setEnabled(self.can_undo())
        self.view.update()

    # Closing ------------------------------------------------------------

    def shutdown(self):
        """Call off the search and end its thread; safe to call more than once."""
        self.stop_computer()
        self.search.shut_down()

    def closeEvent(self, event):
        self.shutdown()
        super().closeEvent(event)


def level_name(text):
    """A level's name as the player may type it, in any case."""
    for level in ai.LEVELS:
        if text.lower() == level.name.lower():
            return level.name
    raise argparse.ArgumentTypeError(f"no level {text!r}: choose from {', '.join(l.name for l in ai.LEVELS)}")


def parse_args(argv):
    """The settings given on the command line, as {settings key: value}; a wrong argument ends
    the program with a message and status 2."""
    parser = argparse.ArgumentParser(prog=APP_NAME, description="Turn the computer's discs and own the board.")
    parser.add_argument("--level", type=level_name,
                        help="the computer's level: Easy, Casual, Medium or Hard (default: the last one chosen)")
    parser.add_argument("--colour", choices=list(COLOUR_NAME.values()),
                        help="your colour; dark moves first (default: the last one chosen, else dark)")
    args = parser.parse_args(argv)
    given = {"level": args.level, "colour": args.colour}
    return {key: value for key, value in given.items() if value is not None}


def with_settings(given, make_window):
    """`make_window()` once the settings `given` are kept, as if chosen in the menu."""
    def make():
        settings = QSettings()
        for key, value in given.items():
            settings.setValue(key, value)
        return make_window()
    return make


def main(argv):
    given = parse_args(argv[1:])
    return run(argv, APP_NAME, DISPLAY_NAME, with_settings(given, MainWindow))


if __name__ == "__main__":
    sys.exit(main(sys.argv))

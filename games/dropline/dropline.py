# SPDX-License-Identifier: MIT
"""Drop Line: line up four discs before the computer does."""

import argparse
import random
import sys

from PyQt6.QtCore import QAbstractAnimation, QEasingCurve, QRectF, QSettings, Qt, QVariantAnimation, pyqtSignal
from PyQt6.QtGui import QAction, QActionGroup, QColor, QFont, QFontMetrics, QKeySequence, QPainter, QPalette, QPen
from PyQt6.QtWidgets import QMainWindow, QSizePolicy, QVBoxLayout, QWidget

from gamekit import (NO_RECORD, RECORDS_RULE, Records, Replay, Search, Speaker, StatusLine, add_action,
                     add_help_menu, add_redo_and_restart, plural, run, show_records)
import ai
from board import COLS, ROWS, Board

APP_NAME = "dropline"
DISPLAY_NAME = "Drop Line"
VERSION = "1.1"

HUMAN, COMPUTER = 0, 1
DEFAULT_LEVEL = 2   # Medium
ANIMATION_MS = 150  # a disc's fall; the move itself is already on the board

# Colours, chosen once.  The two players' discs differ in lightness as well
# as in hue, and each mark on a disc has a colour that stands out on it.
FRAME = QColor("#2f5fb3")
DISC = {HUMAN: QColor("#e53935"), COMPUTER: QColor("#fdd835")}
MARK = {HUMAN: QColor("#ffffff"), COMPUTER: QColor("#000000")}
COLOUR_NAME = {HUMAN: "red", COMPUTER: "yellow"}

HELP = """<p>Drop Line is played on an upright frame of 7 columns and 6 rows.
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
<p>Game ▸ Records… shows the games won, lost and drawn on each level. """ + RECORDS_RULE + "</p>"




class BoardView(QWidget):
    def __init__(self, window):
        super().__init__(window)
        self.window_ = window
        self.column = COLS // 2  # the column chosen by keys or the mouse
        self.animations = True
        self.falling = None  # (row, col) of the disc shown falling
        self.hint = None  # the column a hint suggests
        self.fall = QVariantAnimation(self)
        self.fall.setDuration(ANIMATION_MS)
        self.fall.setStartValue(0.0)
        self.fall.setEndValue(1.0)
        self.fall.setEasingCurve(QEasingCurve.Type.InQuad)
        self.fall.valueChanged.connect(self.update)
        self.fall.finished.connect(self._landed)
        self.setFocusPolicy(Qt.FocusPolicy.StrongFocus)
        self.setMouseTracking(True)
        self.setMinimumSize(200, 180)
        self.setSizePolicy(QSizePolicy.Policy.Expanding, QSizePolicy.Policy.Expanding)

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

    def banner_colours(self):
        """Text and background of the result banner."""
        pal = self.palette()
        return pal.color(QPalette.ColorRole.Text), pal.color(QPalette.ColorRole.Base)

    def draw_banner(self, p, text):
        rect = self.banner_rect(text)
        fore, back = self.banner_colours()
        p.setFont(self.banner_font(text))
        p.setPen(QPen(self.palette().color(QPalette.ColorRole.Highlight), 2))
        p.setBrush(back)
        p.drawRoundedRect(rect, rect.height() / 4, rect.height() / 4)
        p.setPen(fore)
        p.drawText(rect, Qt.AlignmentFlag.AlignCenter, text)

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
            return f"column {col + 1}: empty"
        room = "full" if len(discs) == ROWS else f"room for {ROWS - len(discs)} more"
        return (f"column {col + 1}: {plural(len(discs), 'disc')}, from the bottom "
                f"{', '.join(COLOUR_NAME[disc] for disc in discs)}; {room}")

    def mouseDoubleClickEvent(self, event):
        # Qt sends this in place of a double click's second press; the first press already played.
        event.accept()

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


class MainWindow(QMainWindow):
    computer_moved = pyqtSignal()  # after the computer's disc is on the board

    def __init__(self, settings=None):
        super().__init__()
        self.setWindowTitle(DISPLAY_NAME)
        self.settings = settings if settings is not None else QSettings()
        self.board = Board()
        self.game_number = 0
        self.note = None
        self.rng = random.Random()
        self.level = self._stored_level()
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
        self.speaker = Speaker(self.view, self.view.cell_words, self.status, self.last_move_words)
        self._build_menus()

        self.replay = Replay()
        self.replay.begin(self.board)
        self.search = Search(self)
        self.search.found.connect(self.computer_found)
        self.search.failed.connect(self.computer_failed)
        self.hint_search = Search(self)
        self.hint_search.found.connect(self.hint_found)
        self.hint_search.failed.connect(self.computer_failed)

        self.resize(600, 600)
        self.view.setFocus()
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
        if board.over() or self.hint_search.busy():
            return
        if self.thinking or board.turn != HUMAN:
            self.note = "Wait for the computer's move."
            self.refresh()
            return
        board, rng = board.copy(), random.Random(len(board.history))
        self.hint_search.start(lambda cancelled: ai.choose_move(board, ai.LEVELS[-1], rng, cancelled))
        self.note = "Looking for a hint…"
        self.refresh()

    def hint_found(self, col):
        self.took_back = True  # like a take-back, a hint keeps the game out of the records
        self.view.hint = col
        self.note = f"Hint: column {col + 1}."
        self.refresh()

    def computer_found(self, col):
        board = self.board
        if not board.can_drop(col):
            self.computer_failed(f"it chose column {col + 1}, which is not open")
            return
        self.view.unsetCursor()
        row = board.drop(col)
        self.note = None
        self.view.drop(row, col)
        self.game_ended()
        self.refresh()
        self.computer_moved.emit()

    def computer_failed(self, message):
        self.view.unsetCursor()
        self.note = (f"The computer could not move ({message}). "
                     "Ctrl+Z takes your move back, Ctrl+N starts a new game.")
        self.refresh()

    def computer_last(self):
        """(row, col) of the computer's latest disc, or None."""
        board = self.board
        for i in range(len(board.history) - 1, -1, -1):
            if self.mover(i) == COMPUTER:
                col = board.history[i]
                row = sum(1 for c in board.history[:i] if c == col)
                return row, col
        return None

    def last_move_words(self):
        last = self.computer_last()
        return "" if last is None else f"The computer's last disc is in column {last[1] + 1}."

    def mover(self, i):
        """Who dropped the i-th disc of the game."""
        first = COMPUTER if self.game_number % 2 else HUMAN
        return first ^ (i % 2)

    # The player's actions ----------------------------------------------

    def human_move(self, col):
        board = self.board
        if board.over():
            return
        if self.thinking or board.turn != HUMAN:
            self.note = "Wait for the computer's move."
            self.refresh()
            return
        if self.view.showing_reply():
            return  # a move is taken only once the computer's reply is in view
        if not board.can_drop(col):
            self.note = "That column is full."
            self.refresh()
            return
        self.hint_search.cancel()
        self.view.hint = None
        row = board.drop(col)
        self.replay.moved()
        self.note = None
        self.view.drop(row, col)
        self.game_ended()
        if not board.over():
            self.start_computer()
        self.refresh()

    def new_game(self):
        # Take turns at starting: the computer opens every second game.
        self.stop_computer()
        self.game_number += 1
        self.board = Board()
        self.note = None
        self.took_back = False
        self.recorded = False
        self.new_best = False
        self.game_level = self.level
        self.view.column = COLS // 2
        self.view.still()
        if self.game_number % 2:
            self.board.turn = COMPUTER
        self.replay.begin(self.board)
        if self.board.turn == COMPUTER:
            self.start_computer()
        self.refresh()

    def can_undo(self):
        return any(self.mover(i) == HUMAN for i in range(len(self.board.history)))

    def undo(self):
        """Take back the player's last disc and everything after it."""
        if not self.can_undo():
            self.note = "There is no move of yours to take back."
            self.refresh()
            return
        self.stop_computer()
        board = self.board
        self.replay.took_back(self.replay.keep(board))
        while board.history:
            mover = self.mover(len(board.history) - 1)
            board.undo()
            if mover == HUMAN:
                break
        self.took_back = True
        self.note = "Move taken back. Your turn."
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
        self.game_ended()
        if not self.board.over() and self.board.turn == COMPUTER:
            self.start_computer()
        self.refresh()

    def restart(self):
        """The same game from its start: every move taken back at once."""
        started = self.replay.restart()
        took_back = self.took_back or len(self.board.history) > len(started.history)
        self.game_number -= 1  # the same side opens again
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
        outcome = "wins" if board.winner == HUMAN else "losses" if board.winner == COMPUTER else "draws"
        s = self.settings
        s.setValue(f"{key}/{outcome}", int(s.value(f"{key}/{outcome}", 0)) + 1)
        if board.winner == HUMAN:
            moves = self.human_moves()
            best = int(s.value(f"{key}/fewest_moves", 0))
            if not best or moves < best:
                s.setValue(f"{key}/fewest_moves", moves)
                self.new_best = True
        s.sync()

    def human_moves(self):
        return sum(1 for i in range(len(self.board.history)) if self.mover(i) == HUMAN)

    def records_text(self):
        lines = []
        for level in ai.LEVELS:
            key = f"records/{level.name}"
            wins, losses, draws = (int(self.settings.value(f"{key}/{k}", 0)) for k in ("wins", "losses", "draws"))
            fewest = int(self.settings.value(f"{key}/fewest_moves", 0))
            line = f"{level.name}: {plural(wins, 'win')}, {plural(losses, 'loss', 'losses')}, {plural(draws, 'draw')}"
            if fewest:
                line += f"; fewest moves to win: {fewest}"
            lines.append(line + ".")
        return "\n".join(lines)

    def show_records(self):
        show_records(self, self.records_text() + "\n\n" + RECORDS_RULE, Records(self.settings).clear)

    # Texts --------------------------------------------------------------

    def verdict(self):
        board = self.board
        if board.winner == HUMAN:
            return "You win!"
        if board.winner == COMPUTER:
            return "The computer wins."
        return "A draw: the frame is full."

    def refresh(self):
        board = self.board
        level = ai.LEVELS[self.game_level].name
        if board.winner == HUMAN:
            moves = plural(self.human_moves(), "move")
            if self.took_back:
                text = f"You lined up four in {moves}. {NO_RECORD}"
            elif self.new_best:
                text = f"You lined up four in {moves}: a new best on {level}!"
            else:
                text = f"You lined up four in {moves} and win on {level}."
            text += " Ctrl+N for a new game."
        elif board.winner == COMPUTER:
            text = "The computer lined up four. Ctrl+Z takes back your move, Ctrl+N starts a new game."
        elif board.is_draw():
            text = "Draw: the frame is full. Ctrl+N for a new game."
        elif self.thinking:
            text = "The computer is thinking…" + (f" {self.note}" if self.note else "")
        elif board.turn == COMPUTER:
            text = self.note or "The computer's turn."
        else:
            text = self.note or "Your turn (red): click a column, or use ← → and Enter."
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
    parser = argparse.ArgumentParser(prog=APP_NAME, description="Line up four discs before the computer does.")
    parser.add_argument("--level", type=level_name,
                        help="the computer's level: Easy, Casual, Medium or Hard (default: the last one chosen)")
    args = parser.parse_args(argv)
    return {} if args.level is None else {"level": args.level}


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

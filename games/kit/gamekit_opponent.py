# SPDX-License-Identifier: MIT
"""A game against the computer: whose turn it is, the computer's search on a thread of its
own, the player's input refused until the computer's reply is in view and a moment after,
hints from the strongest level (or the game's own hint), levels kept per user with records per level, undo, redo and restart, and
the status line that says all of it ("The computer is thinking…").

A game subclasses OpponentWindow and OpponentView and keeps only its board and its drawing.
"""

import argparse
import random
import time

from PyQt6.QtCore import QT_TRANSLATE_NOOP, QCoreApplication, QSettings, Qt, pyqtSignal
from PyQt6.QtGui import QAction, QActionGroup, QKeySequence, QPalette, QPen
from PyQt6.QtWidgets import QMainWindow, QSizePolicy, QVBoxLayout, QWidget

from gamekit import (GAME_MENU, HINT_ENTRY, LOOKING_FOR_HINT, NEW_GAME, QUIT, RECORDS, RECORDS_RULE, UNDO_MOVE, Records,
                     Replay, Search, Tally, Speaker, StatusLine, add_action, add_help_menu, add_redo_and_restart,
                     show_records, tally_words, translated)

WAIT = QT_TRANSLATE_NOOP("gamekit", "Wait for the computer's move.")
# No person answers a move in less: input that comes this soon after the computer's reply
# lands was meant for before it (a double press, a click already on its way) and is no move.
REPLY_GUARD = 0.3
THINKING = QT_TRANSLATE_NOOP("gamekit", "The computer is thinking…")
COMPUTERS_TURN = QT_TRANSLATE_NOOP("gamekit", "The computer's turn.")
# The context in which each game marks its levels' names and the words on whom they suit.
LEVELS_CONTEXT = "levels"


def level_name(level):
    """A level's name in the player's language; the name itself stays the key of its records."""
    return translated(level.name, LEVELS_CONTEXT)


class OpponentView(QWidget):
    """The board's widget: focus from keys, room to grow, and the result banner.  The game's
    subclass draws the board and says where the banner goes (banner_rect, banner_font), and
    gives: `hint` (the move a hint marks, or None), still() (end any motion),
    showing_reply() (whether the computer's move is still in motion), start_over() (the
    cursor back where a game starts), cell_words() (the place under the cursor, in words) and
    the board as a table for screen readers: table_size(), cell_text(row, col) and
    table_cursor(), as the kit's BoardTable reads them."""

    def __init__(self, window, minimum):
        super().__init__(window)
        self.window_ = window
        self.animations = True
        self.hint = None
        self.setFocusPolicy(Qt.FocusPolicy.StrongFocus)
        self.setMinimumSize(*minimum)
        self.setSizePolicy(QSizePolicy.Policy.Expanding, QSizePolicy.Policy.Expanding)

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

    def mouseDoubleClickEvent(self, event):
        # Qt sends this in place of a double click's second press; the first press already played.
        event.accept()


class OpponentWindow(QMainWindow):
    """The window of a game against the computer.  The game's subclass says, as class attributes:
      TITLE, VERSION, HELP   its name, version and How to play text (with {rule} where the
                             records' rule goes), the text marked for translation in CONTEXT;
      AI                     its search module: LEVELS (each with a name) and
                             choose_move(board, level, rng, cancelled), looked up at each search;
      DEFAULT_LEVEL          the index in LEVELS of the level a new player starts on;
      SIZE                   the window's first size;
      TAKEN_BACK             the note once the player's move is taken back, marked as HELP is;
    and gives these methods:
      new_board(), make_view()       a fresh board, and its OpponentView;
      play(move)                     put `move` of the side to play on the board, and show it;
      refusal(move)                  why the player cannot play `move` (the status says it), or
                                     None when it is legal;
      reply_fault(move)              what is wrong with the computer's `move`, or None;
      move_words(move)               `move` as a hint names it;
      can_undo(), take_back()        whether the player has a move to take back; take it off
                                     the board, and everything after it;
      winner()                       the winning side, or None;
      record_moves()                 the moves of a won game, where fewer is better, or None;
      record_best(key)               enter a won game under `key` if it is the best there yet,
                                     and say whether it was;
      best_words(key)                the best game under `key` as the Records box shows it
                                     after the tally ("" while there is none);
      status_text(), board_words()   the status line; what a screen reader tells of the board
                                     besides the place under the cursor.
    Its board has `turn`, `history`, over(), copy() and legal_moves(); the sides are 0 and 1.
    """

    computer_moved = pyqtSignal()  # after the computer's move is on the board (and what it leads to)
    now = staticmethod(time.monotonic)  # the clock of the reply guard

    def __init__(self, settings=None):
        super().__init__()
        self.setWindowTitle(self.TITLE)
        self.settings = settings if settings is not None else QSettings()
        self.note = None
        self.rng = random.Random()
        self.level = self._stored_level()
        self.human = self.chosen_side()
        self.board = self.new_board()
        self.game_level = self.level  # the weakest level the computer played at in this game
        self.took_back = False
        self.new_best = False
        self.replied_at = float("-inf")  # when the computer's last reply landed
        self.records = Records(self.settings)
        self._carry_over()
        self.tally = Tally(self.records)
        self.tally.begin(self.AI.LEVELS[self.level].name)
        self.view = self.make_view()
        central = QWidget()
        self.status = StatusLine(central)
        layout = QVBoxLayout(central)
        layout.addWidget(self.view, 1)
        layout.addWidget(self.status)
        self.setCentralWidget(central)
        self.speaker = Speaker(self.view, self.view.cell_words, self.status, self.board_words, cells=self.view)
        self._build_menus()

        self.replay = Replay()
        self.replay.begin(self.board)
        self.search = Search(self)
        self.search.found.connect(self.computer_found)
        self.search.failed.connect(self.computer_failed)
        self.hint_search = Search(self)
        self.hint_search.found.connect(self.hint_found)
        self.hint_search.failed.connect(self.computer_failed)

        self.resize(*self.SIZE)
        self.view.setFocus()
        if self.board.turn == self.computer:
            self.start_computer()
        self.refresh()

    def _build_menus(self):
        game = self.menuBar().addMenu(translated(GAME_MENU))
        self.new_action = add_action(self, game, translated(NEW_GAME), QKeySequence.StandardKey.New, self.new_game)
        self.undo_action = add_action(self, game, translated(UNDO_MOVE), QKeySequence.StandardKey.Undo, self.undo)
        self.redo_action, _ = add_redo_and_restart(self, game, self.redo, self.restart)
        game.addSeparator()
        level_menu = game.addMenu(QCoreApplication.translate("gamekit", "&Level"))
        group = QActionGroup(self)
        self.level_actions = []
        for i, level in enumerate(self.AI.LEVELS):
            # Who each level suits, where the game says it, so a beginner knows where to start.
            words = translated(getattr(level, "words", ""), LEVELS_CONTEXT)
            name = level_name(level)
            text = (QCoreApplication.translate("gamekit", "&{level} ({whom})").format(level=name, whom=words)
                    if words else f"&{name}")
            action = QAction(text, self, checkable=True)
            action.setChecked(i == self.level)
            action.triggered.connect(lambda checked, i=i: self.set_level(i))
            group.addAction(action)
            level_menu.addAction(action)
            self.level_actions.append(action)
        self.add_choices(game)
        add_action(self, game, translated(HINT_ENTRY), "H", self.show_hint)
        add_action(self, game, translated(RECORDS), None, self.show_records)
        game.addSeparator()
        add_action(self, game, translated(QUIT), QKeySequence.StandardKey.Quit, self.close)
        add_help_menu(self, self.TITLE, self.help_text(), self.VERSION)

    def help_text(self):
        """The How to play text in the player's language, the records' rule in its {rule}."""
        return translated(self.HELP, self.CONTEXT).format(rule=translated(RECORDS_RULE))

    @property
    def computer(self):
        return self.human ^ 1

    def chosen_side(self):
        """The side the player plays; 0 moves first."""
        return 0

    def add_choices(self, menu):
        """Menus of the game's own, after Level."""

    # The computer's turn ------------------------------------------------

    @property
    def thinking(self):
        return self.search.busy()

    def start_computer(self):
        self.game_level = min(self.game_level, self.level)
        self.tally.move_to(self.AI.LEVELS[self.game_level].name)
        self.view.setCursor(Qt.CursorShape.BusyCursor)
        ai, board, level, rng = self.AI, self.board.copy(), self.AI.LEVELS[self.level], self.rng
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
            self.note = translated(WAIT)
            self.refresh()
            return
        board, rng = board.copy(), random.Random(len(board.history))
        self.hint_search.start(lambda cancelled: self.find_hint(board, rng, cancelled))
        self.note = translated(LOOKING_FOR_HINT)
        self.refresh()

    def find_hint(self, board, rng, cancelled):
        """The player's move on `board` as the strongest level sees it; runs off the GUI thread."""
        return self.AI.choose_move(board, self.AI.LEVELS[-1], rng, cancelled)

    def hint_found(self, move):
        self.took_back = True  # like a take-back, a hint keeps the game out of the records
        self.view.hint = move
        self.note = QCoreApplication.translate("gamekit", "Hint: {move}.").format(move=self.move_words(move))
        self.refresh()

    def computer_found(self, move):
        fault = self.reply_fault(move)
        if fault is not None:
            self.computer_failed(fault)
            return
        self.view.unsetCursor()
        self.note = None
        self.replied_at = self.now()
        self.play(move)
        self.advance()
        self.computer_moved.emit()

    def computer_failed(self, message):
        self.view.unsetCursor()
        self.note = QCoreApplication.translate(
            "gamekit", "The computer could not move ({fault}). Ctrl+Z takes your move back, Ctrl+N starts a new game."
        ).format(fault=message)
        self.refresh()

    def advance(self):
        """After a move: count the game once it is over, else start the computer on its turn."""
        if self.board.over():
            self.game_ended()
        elif self.board.turn == self.computer:
            self.start_computer()
        self.refresh()

    # The player's actions -----------------------------------------------

    def human_move(self, move):
        if self.board.over():
            return
        if self.thinking or self.board.turn != self.human:
            self.note = translated(WAIT)
            self.refresh()
            return
        if self.view.showing_reply() or self.now() - self.replied_at < REPLY_GUARD:
            return  # a move is taken only once the computer's reply is in view, and seen
        refusal = self.refusal(move)
        if refusal is not None:
            self.note = refusal
            self.refresh()
            return
        self.hint_search.cancel()
        self.view.hint = None
        self.replay.moved()
        self.tally.moved()
        self.note = None
        self.play(move)
        self.advance()

    def new_game(self):
        """A new game; one under way counts as played and not won."""
        self.tally.begin(self.AI.LEVELS[self.level].name)
        self._start_over()

    def _start_over(self):
        self.stop_computer()
        self.board = self.new_board()
        self.note = None
        self.took_back = False
        self.new_best = False
        self.game_level = self.level
        self.tally.move_to(self.AI.LEVELS[self.game_level].name)
        self.view.start_over()
        self.view.still()
        self.replay.begin(self.board)
        if self.board.turn == self.computer:
            self.start_computer()
        self.refresh()

    def undo(self):
        """Take back the player's last move and everything after it."""
        if not self.can_undo():
            self.note = QCoreApplication.translate("gamekit", "There is no move of yours to take back.")
            self.refresh()
            return
        self.stop_computer()
        self.replay.took_back(self.replay.keep(self.board))
        self.take_back()
        self.took_back = True
        self.note = translated(self.TAKEN_BACK, self.CONTEXT)
        self.view.still()
        self.refresh()

    def redo(self):
        """Play again the moves last taken back, the computer's replies with them."""
        state = self.replay.redo()
        if state is None:
            self.note = QCoreApplication.translate("gamekit", "There is no move taken back to play again.")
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
        self._start_over()  # the same game: it counts in the records once, as it did
        self.took_back = took_back

    def set_level(self, index):
        self.level = index
        self.level_actions[index].setChecked(True)
        self.settings.setValue("level", self.AI.LEVELS[index].name)
        self.refresh()

    def _stored_level(self):
        name = self.settings.value("level", self.AI.LEVELS[self.DEFAULT_LEVEL].name)
        names = [level.name for level in self.AI.LEVELS]
        return names.index(name) if name in names else self.DEFAULT_LEVEL

    # Records ------------------------------------------------------------

    def game_ended(self):
        """Count a finished game in the records of its level, once however often its end
        comes back."""
        if not self.board.over():
            return
        won = self.winner() == self.human
        self.tally.finished(won, None, self.record_moves() if won else None, self.took_back)
        if self.tally.first:
            self.new_best = won and not self.took_back and (
                bool(self.tally.new) or self.record_best(f"records/{self.tally.level}"))
            self.settings.sync()

    def record_best(self, key):
        """Enter a won game under `key` as a game keeps it besides its moves, and say whether it
        was the best there yet."""
        return False

    def record_moves(self):
        """The moves of a won game, where fewer is better (None where they say nothing)."""
        return None

    def _carry_over(self):
        # Wins, losses and draws, as they were kept before games counted as played from
        # their first move.
        for level in self.AI.LEVELS:
            key = f"records/{level.name}"
            wins, losses, draws = (self.records._read(f"{key}/{k}") or 0 for k in ("wins", "losses", "draws"))
            self.records.carry_over(level.name, wins + losses + draws, wins,
                                    self.records._read(f"{key}/fewest_moves"))

    def records_text(self):
        lines = []
        for level in self.AI.LEVELS:
            played, won = self.records.tally(level.name)
            line = tally_words(level_name(level), played, won)
            lines.append(line + self.best_words(f"records/{level.name}") + ".")
        return "\n".join(lines)

    def show_records(self):
        show_records(self, self.records_text() + "\n\n" + translated(RECORDS_RULE), self.records.clear)

    # Texts and closing --------------------------------------------------

    def refresh(self):
        self.status.show_text(self.status_text())
        self.undo_action.setEnabled(self.can_undo())
        self.view.update()

    def shutdown(self):
        """Call off the search and end its thread; safe to call more than once."""
        self.stop_computer()
        self.search.shut_down()

    def closeEvent(self, event):
        self.shutdown()
        super().closeEvent(event)


def level_argument(levels):
    """An argparse type that takes a level's name as the player may type it, in any case."""
    def level_name(text):
        for level in levels:
            if text.lower() == level.name.lower():
                return level.name
        raise argparse.ArgumentTypeError(f"no level {text!r}: choose from {', '.join(l.name for l in levels)}")
    return level_name

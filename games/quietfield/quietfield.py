# SPDX-License-Identifier: MIT
"""Quiet Field: open every cell that hides no mine."""

import argparse
import sys

from PyQt6.QtCore import QT_TRANSLATE_NOOP, QCoreApplication, QSettings, Qt
from PyQt6.QtWidgets import (QDialog, QDialogButtonBox, QFormLayout, QFrame, QLabel, QMainWindow, QScrollArea,
                             QSpinBox, QVBoxLayout, QWidget)

from field import LOST, MAX_COLS, MAX_ROWS, PLAYING, WON, Field, SizeError, check_size
from fieldview import FieldView
from gamekit import (GAME_MENU, NEW_GAME, QUIT, RECORDS, RECORDS_RULE, GameClock, Pause, Records, Replay, Speaker,
                     StatusLine, Tally, add_action, FRAME_RESERVE, add_choice_menu, add_help_menu,
                     add_redo_and_restart, clock, fit_to_screen, run, show_records, stored_choice, translated,
                     units)

DEFAULT_LEVEL = (9, 9, 10)
LEVELS = ((QT_TRANSLATE_NOOP("quietfield", "&Small field"), "Ctrl+1", 9, 9, 10),
          (QT_TRANSLATE_NOOP("quietfield", "&Medium field"), "Ctrl+2", 16, 16, 40),
          (QT_TRANSLATE_NOOP("quietfield", "&Large field"), "Ctrl+3", 16, 30, 99))
PRESETS = [(r, c, m) for _, _, r, c, m in LEVELS]
# Kinds of field: one that reasoning alone clears from the first cell, or mines laid at random.
NO_GUESS, CLASSIC = "no-guess", "classic"
KINDS = ((NO_GUESS, QT_TRANSLATE_NOOP("quietfield", "&Without guessing")),
         (CLASSIC, QT_TRANSLATE_NOOP("quietfield", "&Classic (may need a guess)")))
GUESS_NEEDED = QT_TRANSLATE_NOOP("quietfield",
                                 "No field without guessing turned up for this size; this one may need a guess.")


VERSION = "1.1"

RULES = QT_TRANSLATE_NOOP("quietfield", """Open every cell that hides no mine.

An opened cell shows how many of its eight neighbours hide a mine; a cell with none \
opens its neighbours by itself. The first cell you open is always safe.

Mouse: a left click opens a cell; a right click puts a flag on a cell you believe hides \
a mine, a second one turns the flag into a question mark for a cell you are unsure of, and \
a third clears it. A question mark does not stop the cell from opening. Opening a number whose mines are all flagged opens the rest of \
its neighbours.

Keys: the arrow keys move the frame from cell to cell; Enter or Space opens the cell in \
it, F marks it as a right click does. Ctrl+Z takes the last opening or flag back, Ctrl+N starts a new game.

Every field can be cleared by reasoning alone, from the first cell you open, without a \
guess; Game > Field kind > Classic lays the mines at random instead, as in the original \
game, where a guess is sometimes needed.

Game > Field size (Ctrl+1, Ctrl+2, Ctrl+3, or Custom… for rows, columns and mines of \
your own) sets the size of the field; Game > Records… \
shows the games played and won, and the best time and the fewest openings of each size. \
{rule}""")


class MainWindow(QMainWindow):
    def __init__(self, rows=None, cols=None, mines=None, settings=None, kind=None):
        """A field of the size and kind given, else of those last chosen."""
        super().__init__()
        self.setWindowTitle("Quiet Field")
        self.settings = settings if settings is not None else QSettings()
        self.records = Records(self.settings)
        self.tally = Tally(self.records)
        self.replay = Replay()
        self.clock = GameClock(self)
        self.level = (rows, cols, mines) if rows is not None else stored_level(self.settings)
        self.kind = kind or stored_choice(self.settings, "field/kind", [k for k, _ in KINDS], NO_GUESS)
        self.field = self.make_field()
        self.scroll = QScrollArea(self)
        self.scroll.setFrameShape(QFrame.Shape.NoFrame)
        self.scroll.setWidgetResizable(True)
        self.scroll.setFocusPolicy(Qt.FocusPolicy.NoFocus)
        self.view = FieldView(self)
        self.scroll.setWidget(self.view)
        self.status = StatusLine(self)
        central = QWidget(self)
        layout = QVBoxLayout(central)
        layout.setContentsMargins(6, 6, 6, 6)
        layout.addWidget(self.scroll, 1)
        layout.addWidget(self.status)
        self.setCentralWidget(central)
        self.speaker = Speaker(self.view, self.view.cell_words, self.status, cells=self.view)

        game = self.menuBar().addMenu(translated(GAME_MENU))
        add_action(self, game, translated(NEW_GAME), "Ctrl+N", self.new_game)
        add_action(self, game, QCoreApplication.translate("quietfield", "&Undo"), "Ctrl+Z", self.undo)
        add_redo_and_restart(self, game, self.redo, self.restart)
        add_action(self, game, translated(RECORDS), None, self.show_records)
        game.addSeparator()
        self.size_menu = add_choice_menu(
            self, game, QCoreApplication.translate("quietfield", "&Field size"),
            [((r, c, m), QCoreApplication.translate("quietfield", "{field} ({size}, %n mine(s))", None, m).format(
                field=translated(text, "quietfield"), size=f"{c}×{r}"), shortcut)
             for text, shortcut, r, c, m in LEVELS],
            self.level, lambda level: self.set_level(*level))
        self.custom_action = add_action(self, self.size_menu, QCoreApplication.translate("quietfield", "&Custom…"),
                                        None, self.ask_custom_size)
        self.custom_action.setCheckable(True)
        self.size_menu.actions()[0].actionGroup().addAction(self.custom_action)
        self._check_size_menu()
        self.kind_menu = add_choice_menu(self, game, QCoreApplication.translate("quietfield", "Field &kind"),
                                         [(k, translated(text, "quietfield"), None) for k, text in KINDS],
                                         self.kind, self.set_kind)
        game.addSeparator()
        self.pause = Pause(self, game, self.scroll, self.clock, self.view)
        game.addSeparator()
        add_action(self, game, translated(QUIT), "Ctrl+Q", self.close)
        add_help_menu(self, "Quiet Field", translated(RULES, "quietfield").format(rule=translated(RECORDS_RULE)),
                      VERSION)

        self.tally.begin(self.level_key())
        self._reset_round()
        self.view.setFocus()
        self.fit_window()
        self.refresh()

    def level_key(self, level=None):
        rows, cols, mines = level or self.level
        return f"{cols}x{rows}-{mines}"

    def show_records(self):
        levels = [(r, c, m) for _, _, r, c, m in LEVELS]
        if self.level not in levels:
            levels.append(self.level)
        names = [(self.level_key(level), QCoreApplication.translate("quietfield", "{size}, %n mine(s)", None, level[2])
                  .format(size=f"{level[1]}×{level[0]}")) for level in levels]
        show_records(self, self.records.text(names, "opening"), self.records.clear)

    def fit_window(self):
        """The window at the size that suits the field, inside the screen."""
        rows, cols, _ = self.level
        self.view.follow_field(rows, cols, self.scroll, self.chrome())
        cell = 34
        self.resize(max(380, cols * cell + 20), rows * cell + 80 + self.status.height())
        fit_to_screen(self)
        self.fitted_size = self.size()

    def make_field(self):
        return Field(*self.level, no_guess=self.kind == NO_GUESS)

    def set_kind(self, kind):
        """The kind of field from the next game on; the game under way is left as it is."""
        self.kind = kind
        self.settings.setValue("field/kind", kind)
        if not self.tally.played:
            self.new_game()

    def chrome(self):
        """Width and height the window and its frame take beside the field."""
        margins = self.centralWidget().layout().contentsMargins()
        spacing = self.centralWidget().layout().spacing()
        extra_w, extra_h = FRAME_RESERVE
        return (margins.left() + margins.right() + extra_w,
                margins.top() + margins.bottom() + spacing + self.menuBar().sizeHint().height()
                + self.status.height() + extra_h)

    def set_level(self, rows, cols, mines):
        self.level = (rows, cols, mines)
        for key, value in zip(("rows", "cols", "mines"), self.level):
            self.settings.setValue(f"level/{key}", value)
        self.new_game()
        if self.size() == self.fitted_size:
            self.fit_window()
        else:
            # The player chose this size: keep it, only as large as the new field needs.
            self.view.follow_field(rows, cols, self.scroll, self.chrome())
            self.resize(self.size().expandedTo(self.minimumSizeHint()))
            fit_to_screen(self)

    def _reset_round(self):
        self.clock.reset()
        self.assisted = False  # a take-back was used
        self.result = None  # the end banner's text
        self.view.cursor = (0, 0)
        self.replay.begin(self.field)

    def new_game(self):
        self.field = self.make_field()
        self.tally.begin(self.level_key())
        self._reset_round()
        self.refresh()

    def open_cell(self, row, col):
        field = self.field
        if field.state != PLAYING:
            return
        if not self.clock.started():
            self.clock.start()
        self.tally.moved()
        self.replay.moved()
        if (row, col) in field.opened:
            field.open_around(row, col)
        else:
            field.open(row, col)
        self._after_move()

    def flag(self, row, col):
        """Step the cell's mark on: a flag, a question mark, none."""
        if self.field.state == PLAYING:
            self.replay.moved()
            self.field.cycle_mark(row, col)
            self._after_move()

    def ask_custom_size(self):
        dialog = CustomSizeDialog(self, self.level)
        if dialog.exec() == QDialog.DialogCode.Accepted:
            self.set_level(*dialog.level())
        self._check_size_menu()

    def _check_size_menu(self):
        """Tick the entry of the size in play: a preset, else Custom…."""
        presets = dict(zip(PRESETS, self.size_menu.actions()))
        presets.get(self.level, self.custom_action).setChecked(True)

    def undo(self):
        field = self.field
        kept = self.replay.keep(field)
        if not field.undo():
            return
        self.replay.took_back(kept)
        self.assisted = True
        self.result = None
        self.refresh()

    def redo(self):
        state = self.replay.redo()
        if state is None:
            return
        self.field = state
        self._after_move()

    def restart(self):
        """The same mines from the start: every opening and flag taken back at once.  Before
        the first opening no mine is laid yet, so that is a new field like any other."""
        field = self.field
        took_back = bool(field.history) or self.assisted
        if field.mines:
            self.field = Field.with_mines(field.rows, field.cols, field.mines)
            self.field.guess_free = field.guess_free
        else:
            self.field = self.make_field()
        self._reset_round()
        self.assisted = took_back
        self.refresh()

    def _after_move(self):
        field = self.field
        self.clock.set_over(field.state != PLAYING)
        if field.state == WON:
            seconds = self.clock.seconds()
            text = QCoreApplication.translate("quietfield", "Cleared in {time}, {openings}.").format(
                time=clock(seconds), openings=units("opening", field.moves))
            text += " " + self.tally.finished(True, seconds, field.moves, self.assisted, "opening")
            self.result = text + " " + QCoreApplication.translate("quietfield", "Ctrl+N: new game.")
        elif field.state == LOST:
            self.tally.finished(False)
            self.result = QCoreApplication.translate(
                "quietfield", "Boom: you opened a mine. Ctrl+Z takes it back, Ctrl+N starts a new game.")
        self.refresh()

    def refresh(self):
        field = self.field
        self.clock.set_over(field.state != PLAYING)
        if field.state != PLAYING and self.result:
            self.status.show_text(self.result, banner=True)
        else:
            text = QCoreApplication.translate("quietfield", "Mines left: {mines}   F: flag").format(
                mines=field.mines_left())
            if field.no_guess and field.mines and not field.guess_free:
                text += "\n" + translated(GUESS_NEEDED, "quietfield")
            self.status.show_text(text)
        self.view.update()


def stored_level(settings):
    """The field size kept from the last game, if it is one this program accepts."""
    try:
        level = tuple(int(settings.value(f"level/{key}")) for key in ("rows", "cols", "mines"))
    except (TypeError, ValueError):
        return DEFAULT_LEVEL
    return level if valid_level(*level) is None else DEFAULT_LEVEL


def valid_level(rows, cols, mines):
    """What is wrong with a field of that size, or None."""
    try:
        check_size(rows, cols, mines)
    except SizeError as problem:
        return translated(problem.words, "quietfield").format(**problem.values)
    return None


class CustomSizeDialog(QDialog):
    """Rows, columns and mines of the player's own choosing; OK only for a field that can be
    played, with what is wrong said beside it."""

    TITLE = QT_TRANSLATE_NOOP("quietfield", "Custom field")
    # Room the window manager's title bar takes beside the title: an icon and three buttons.
    TITLE_BAR_EXTRA = 140

    def __init__(self, parent, level):
        super().__init__(parent)
        self.setWindowTitle(translated(self.TITLE, "quietfield"))
        form = QFormLayout(self)
        self.rows, self.cols, self.mines = (QSpinBox(self) for _ in range(3))
        for box, label, top, value in ((self.rows, QCoreApplication.translate("quietfield", "&Rows:"), MAX_ROWS,
                                        level[0]),
                                       (self.cols, QCoreApplication.translate("quietfield", "&Columns:"), MAX_COLS,
                                        level[1]),
                                       (self.mines, QCoreApplication.translate("quietfield", "&Mines:"),
                                        MAX_ROWS * MAX_COLS - 1, level[2])):
            box.setRange(1, top)
            box.setValue(value)
            box.valueChanged.connect(self._check)
            form.addRow(label, box)
        self.problem = QLabel(self)
        self.problem.setWordWrap(True)
        form.addRow(self.problem)
        self.buttons = QDialogButtonBox(QDialogButtonBox.StandardButton.Ok | QDialogButtonBox.StandardButton.Cancel,
                                        self)
        self.buttons.accepted.connect(self.accept)
        self.buttons.rejected.connect(self.reject)
        form.addRow(self.buttons)
        self._make_room(form)
        self._check()

    def _make_room(self, form):
        """Wide enough for the whole title, and room under the boxes for the longest complaint:
        a wrapped label in a form is otherwise given one line and cut off."""
        metrics = self.fontMetrics()
        width = max(320, metrics.horizontalAdvance(self.windowTitle()) + self.TITLE_BAR_EXTRA)
        self.setMinimumWidth(width)
        margins = form.contentsMargins()
        room = width - margins.left() - margins.right()
        longest = max((valid_level(MAX_ROWS, MAX_COLS, 0), valid_level(1, 1, 1)), key=len)
        needed = metrics.boundingRect(0, 0, room, 100000, int(Qt.TextFlag.TextWordWrap), longest)
        self.problem.setMinimumHeight(needed.height() + 2)

    def level(self):
        return self.rows.value(), self.cols.value(), self.mines.value()

    def _check(self):
        problem = valid_level(*self.level())
        self.problem.setText(problem or "")
        self.buttons.button(QDialogButtonBox.StandardButton.Ok).setEnabled(problem is None)


def parse_args(argv):
    """The field size given on the command line, None where none was given."""
    parser = argparse.ArgumentParser(prog="quietfield", description="Open every cell that hides no mine.")
    parser.add_argument("--rows", type=int, help="rows of the field (default: the last size chosen, else 9)")
    parser.add_argument("--cols", type=int, help="columns of the field (default: the last size chosen, else 9)")
    parser.add_argument("--mines", type=int, help="mines on the field (default: the last size chosen, else 10)")
    parser.add_argument("--kind", choices=[k for k, _ in KINDS],
                        help="a field that reasoning alone clears, or mines laid at random "
                             "(default: the last kind chosen, else no-guess)")
    args = parser.parse_args(argv)
    given = (args.rows, args.cols, args.mines)
    if given == (None, None, None):
        return None, args.kind
    level = tuple(DEFAULT_LEVEL[i] if value is None else value for i, value in enumerate(given))
    problem = valid_level(*level)
    if problem:
        parser.error(problem)
    return level, args.kind


def main(argv):
    level, kind = parse_args(argv[1:])
    level = level or (None, None, None)
    return run(argv, "quietfield", "Quiet Field", lambda: MainWindow(*level, kind=kind))


if __name__ == "__main__":
    sys.exit(main(sys.argv))

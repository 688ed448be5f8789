# SPDX-License-Identifier: MIT
"""The games' shared kit: every game finds it, and its parts work on their own."""

import json
import os
import subprocess
import sys
import tempfile
import threading
import unittest

from gamekit_testing import APP, GUARD, contrast, scratch_settings, show_window, wait_until, with_kit  # first: it sets up Qt

from PyQt6.QtCore import QLocale, Qt  # noqa: E402
from PyQt6.QtGui import QColor, QPalette  # noqa: E402
from PyQt6.QtTest import QTest  # noqa: E402
from PyQt6.QtWidgets import QLabel, QMainWindow, QMessageBox, QTableView, QWidget  # noqa: E402

import gamekit_testing  # noqa: E402

import gamekit  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
GAMES = os.path.dirname(HERE)


# Runs in a game's directory as the game would, and lists its window's actions.
ACTIONS_PROBE = r"""
import os, sys
sys.path.insert(0, os.getcwd())
import gamekit
from PyQt6.QtCore import QTimer
from PyQt6.QtGui import QAction

def report(app, window):
    for action in window.findChildren(QAction):
        keys = ",".join(key.toString() for key in action.shortcuts())
        print("ACTION", action.text().replace("&", ""), "|", keys, flush=True)
    QTimer.singleShot(0, app.quit)

gamekit.announce_when_shown = report
module = sys.argv[1]
sys.argv = [module]
main = __import__("glowgrid.app").app.main if module == "glowgrid" else __import__(module).main
sys.exit(main(sys.argv))
"""


class ActionsTest(unittest.TestCase):
    def test_every_game_has_the_shared_actions(self):
        with open(os.path.join(GAMES, os.pardir, "games.json"), encoding="utf-8") as f:
            games = json.load(f)["games"]
        for game in games:
            with self.subTest(game["id"]):
                result = subprocess.run([sys.executable, "-B", "-c", ACTIONS_PROBE, game["module"]],
                                        cwd=os.path.join(GAMES, game["id"]), capture_output=True, text=True,
                                        timeout=GUARD, env=with_kit(QT_QPA_PLATFORM="offscreen"))
                actions = dict(line[len("ACTION "):].split(" | ") for line in result.stdout.splitlines()
                               if line.startswith("ACTION "))
                keys = {key for each in actions.values() for key in each.split(",") if key}
                self.assertTrue({"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y", "Ctrl+R", "F1"} <= keys,
                                f"{sorted(keys)}\n{result.stderr[-2000:]}")
                self.assertTrue(any(text.startswith("Records") for text in actions), sorted(actions))


class LanguageChecksTest(unittest.TestCase):
    """The checks that every game's window passes in each language find what they look for."""

    def test_cut_texts_and_letters_given_twice_are_found(self):
        window = QMainWindow()
        game = window.menuBar().addMenu("&Game")
        for text in ("&New", "&Next", "&Quit"):
            game.addAction(text)
        for number in range(8):  # more than the menu bar has room for
            window.menuBar().addMenu(f"A menu with a long title {number}")
        label = QLabel("A text far longer than its label is wide", window)
        label.setFixedWidth(40)
        window.setCentralWidget(label)
        window.resize(320, 200)
        show_window(self, window, window)
        cut = gamekit_testing.cut_texts(window)
        self.assertIn("label: A text far longer than its label is wide", cut)
        self.assertIn("menu title: A menu with a long title 7", cut)
        self.assertNotIn("menu title: &Game", cut)
        self.assertEqual(gamekit_testing.mnemonic_clashes(window.menuBar()), [["&New", "&Next"]])


class SearchTest(unittest.TestCase):
    def setUp(self):
        self.owner = QMainWindow()
        self.search = gamekit.Search(self.owner)
        self.found, self.failed = [], []
        self.search.found.connect(self.found.append)
        self.search.failed.connect(self.failed.append)
        self.addCleanup(self.search.shut_down)

    def test_work_runs_off_the_gui_thread_and_answers_on_it(self):
        threads = []

        def work(cancelled):
            threads.append(threading.current_thread())
            return 42

        answered_on = []
        self.search.found.connect(lambda _r: answered_on.append(threading.current_thread()))
        self.search.start(work)
        self.assertTrue(self.search.busy())
        wait_until(lambda: self.found, "the answer")
        self.assertEqual(self.found, [42])
        self.assertIsNot(threads[0], threading.main_thread())
        self.assertIs(answered_on[0], threading.main_thread())
        self.assertFalse(self.search.busy())

    def test_called_off_work_never_answers(self):
        # Each row: how the first piece of work is called off, and what the work does then.
        for how in ("cancel", "newer start"):
            for gives_up in (True, False):
                with self.subTest(how=how, gives_up=gives_up):
                    self.found.clear()
                    self.failed.clear()
                    started, release = threading.Event(), threading.Event()

                    def held(cancelled):
                        started.set()
                        release.wait(GUARD)
                        if gives_up and cancelled():
                            raise RuntimeError("called off")
                        return "old"

                    self.search.start(held)
                    started.wait(GUARD)
                    if how == "cancel":
                        self.search.cancel()
                        self.search.start(lambda cancelled: "marker")
                    else:
                        self.search.start(lambda cancelled: "new")
                    release.set()
                    wait_until(lambda: self.found, "the later answer")
                    self.assertEqual(self.found, ["marker" if how == "cancel" else "new"])
                    self.assertEqual(self.failed, [])

    def test_a_fault_in_the_work_is_reported_not_raised(self):
        def broken(cancelled):
            raise ValueError("no move")

        self.search.start(broken)
        wait_until(lambda: self.failed, "the failure")
        self.assertEqual(self.failed, ["ValueError: no move"])
        self.assertFalse(self.search.busy())

    def test_shut_down_ends_the_thread_and_may_repeat(self):
        self.search.start(lambda cancelled: 1)
        self.search.shut_down()
        self.search.shut_down()
        self.assertFalse(self.search.thread.is_alive())
        self.assertFalse(self.search.busy())


class TextsTest(unittest.TestCase):
    def test_plural(self):
        for count, word, words, text in ((1, "move", None, "1 move"), (0, "move", None, "0 moves"),
                                         (2, "press", None, "2 presses"), (2, "loss", None, "2 losses"),
                                         (3, "mouse", "mice", "3 mice"), (1, "mouse", "mice", "1 mouse")):
            with self.subTest(word=word, count=count):
                self.assertEqual(gamekit.plural(count, word, words), text)

    def test_clock(self):
        for seconds, text in ((0, "0:00"), (59.9, "0:59"), (61, "1:01"), (3600, "60:00"), (-5, "0:00")):
            with self.subTest(seconds=seconds):
                self.assertEqual(gamekit.clock(seconds), text)


class TranslatorsTest(unittest.TestCase):
    def test_the_locale_chooses_the_language_and_english_keeps_its_plurals(self):
        # French counts 0 as one, English and German as many.
        for locale, board, two, none in (("de_DE", "Spielbrett", "2 Züge", "0 Züge"),
                                         ("fr_FR", "Plateau", "2 coups", "0 coup"),
                                         ("fr_CA", "Plateau", "2 coups", "0 coup"),
                                         ("en_GB", "Board", "2 moves", "0 moves"),
                                         ("C", "Board", "2 moves", "0 moves")):
            with self.subTest(locale=locale):
                installed = gamekit.install_translators(APP, QLocale(locale))
                try:
                    self.assertEqual(gamekit.translated("Board"), board)
                    self.assertEqual((gamekit.units("move", 2), gamekit.units("move", 0)), (two, none))
                finally:
                    for translator in installed:
                        APP.removeTranslator(translator)


class RecordsTest(unittest.TestCase):
    def test_only_better_games_set_records(self):
        records = gamekit.Records(scratch_settings())
        for seconds, moves, new in ((60, 30, {"time", "moves"}), (70, 25, {"moves"}), (50, 40, {"time"}),
                                    (50, 25, set())):
            with self.subTest(seconds=seconds, moves=moves):
                self.assertEqual(records.enter("4x4", seconds, moves), new)
        self.assertEqual(records.best("4x4"), (50, 25))
        self.assertEqual(records.best("5x5"), (None, None))

    def test_damaged_values_count_as_no_record(self):
        settings = scratch_settings()
        settings.setValue("records/4x4/seconds", "soon")
        settings.setValue("records/4x4/moves", -3)
        self.assertEqual(gamekit.Records(settings).best("4x4"), (None, None))


class RecordsViewTest(unittest.TestCase):
    def test_played_and_won_beside_the_best(self):
        records = gamekit.Records(scratch_settings())
        levels = [("small", "Small"), ("large", "Large"), ("never", "Never played")]
        for _ in range(3):
            records.count("small", "played")
        records.count("small", "won")
        records.enter("small", 75, 12)
        records.count("large", "played")
        self.assertEqual(records.tally("small"), (3, 1))
        self.assertEqual(records.text(levels, "press").splitlines()[:2],
                         ["Small: 3 played, 1 won; best time 1:15; fewest presses 12.",
                          "Large: 1 played, 0 won."])
        self.assertIn(gamekit.RECORDS_RULE, records.text(levels))
        self.assertTrue(gamekit.Records(scratch_settings()).text(levels).startswith("No games played yet."))

    def test_clearing_asks_first(self):
        window = QMainWindow()
        self.addCleanup(window.close)
        for answer, cleared in (("Cancel", False), ("Clear records", True)):
            with self.subTest(answer=answer):
                records = gamekit.Records(scratch_settings())
                records.enter("small", 75, 12)
                box = gamekit.show_records(window, records.text([("small", "Small")]), records.clear)
                [clear] = [b for b in box.buttons() if b.text() == "Clear records…"]
                clear.click()
                self.assertFalse(box.isVisible())
                self.assertEqual(records.best("small"), (75, 12), "nothing is cleared before the answer")
                [ask] = [b for b in window.findChildren(QMessageBox) if b.isVisible()]
                self.assertEqual(ask.defaultButton().text(), "Cancel")
                [button] = [b for b in ask.buttons() if b.text() == answer]
                button.click()
                self.assertEqual(records.best("small"), (None, None) if cleared else (75, 12))
                self.assertEqual(records.tally("small"), (0, 0))


class TallyTest(unittest.TestCase):
    def test_a_game_counts_once_from_its_first_move_to_its_end(self):
        cases = [
            # label, what happens to each game (m: a move, w: a win, l: a loss, a: an assisted win,
            # |: the next game), played, won, best (seconds, moves)
            ("a win", "mw", 1, 1, (30, 4)),
            ("its end brought back again and again", "mwwww", 1, 1, (30, 4)),
            ("given up after a move", "m|m|", 2, 0, (None, None)),
            ("given up before any move", "|||", 0, 0, (None, None)),
            ("a loss, then a win", "ml|mw", 2, 1, (30, 4)),
            ("a win with a hint", "ma", 1, 1, (None, None)),
            ("an end that comes without a move of the player's", "w", 1, 1, (30, 4)),
        ]
        for label, script, played, won, best in cases:
            with self.subTest(label):
                records = gamekit.Records(scratch_settings())
                tally = gamekit.Tally(records)
                tally.begin("small")
                for step in script:
                    if step == "m":
                        tally.moved()
                    elif step == "|":
                        tally.begin("small")
                    else:
                        tally.finished(step in "wa", 30, 4, assisted=step == "a")
                self.assertEqual(records.tally("small"), (played, won))
                self.assertEqual(records.best("small"), best)

    def test_the_end_says_the_same_each_time(self):
        records = gamekit.Records(scratch_settings())
        tally = gamekit.Tally(records)
        tally.begin("small")
        first = tally.finished(True, 30, 4, unit="press")
        self.assertEqual(first, "New best time and fewest presses!")
        self.assertEqual(tally.finished(True, 30, 4, unit="press"), first)
        tally.begin("small")
        self.assertEqual(tally.finished(True, 40, 3, unit="press"), "New fewest presses! Best: 0:30, 3 presses.")
        tally.begin("small")
        self.assertEqual(tally.finished(False), "")

    def test_a_game_without_a_clock_keeps_only_its_moves(self):
        records = gamekit.Records(scratch_settings())
        tally = gamekit.Tally(records)
        tally.begin("Easy")
        self.assertEqual(tally.finished(True, None, 9), "New fewest moves!")
        tally.begin("Easy")
        self.assertEqual(tally.finished(True, None, 11), "Best: 9 moves.")
        self.assertEqual(records.best("Easy"), (None, 9))
        self.assertEqual(records.text([("Easy", "Easy")]).splitlines()[0], "Easy: 2 played, 2 won; fewest moves 9.")

    def test_counts_kept_in_an_older_form_are_carried_over_once(self):
        records = gamekit.Records(scratch_settings())
        records.carry_over("Easy", 7, 3, 12)
        self.assertEqual((records.tally("Easy"), records.best("Easy")), ((7, 3), (None, 12)))
        records.count("Easy", "played")
        records.carry_over("Easy", 7, 3, 12)  # a second time changes nothing
        self.assertEqual(records.tally("Easy"), (8, 3))
        records.carry_over("Hard", 0, 0)  # nothing kept: nothing to carry over
        self.assertIsNone(records.settings.value("records/Hard/played"))


class ReplayTest(unittest.TestCase):
    def test_redo_and_restart(self):
        replay = gamekit.Replay()
        self.assertIsNone(replay.restart())
        board = [1]
        replay.begin(board)
        board.append(2)
        board.append(3)
        for _ in range(2):  # take back both moves, keeping the state before each
            kept = replay.keep(board)
            board.pop()
            replay.took_back(kept)
        self.assertTrue(replay.can_redo())
        self.assertEqual(replay.redo(), [1, 2])
        board = replay.redo()
        self.assertEqual(board, [1, 2, 3])
        self.assertIsNone(replay.redo())
        # A move of the player's own ends what could be played again.
        replay.took_back(replay.keep(board))
        replay.moved()
        self.assertFalse(replay.can_redo())
        start = replay.restart()
        self.assertEqual(start, [1])
        start.append(9)
        self.assertEqual(replay.restart(), [1], "a restart hands out a copy, never the start itself")


class ClockTest(unittest.TestCase):
    def setUp(self):
        self.time = 1000.0
        self.window = QMainWindow()
        self.clock = gamekit.GameClock(self.window, now=lambda: self.time)
        show_window(self, self.window, self.window)
        wait_until(self.window.isActiveWindow, "the window to be active")

    def test_runs_from_when_the_board_is_shown_to_the_end(self):
        clock = self.clock
        self.assertTrue(clock.started(), "running since the window was shown, before any move")
        self.time += 65
        self.assertEqual(clock.seconds(), 65)
        clock.set_over(True)
        self.time += 100
        self.assertEqual(clock.seconds(), 65)
        clock.set_over(False)  # the last move taken back: the game goes on
        self.time += 10
        self.assertEqual(clock.seconds(), 75)
        clock.reset()  # a new game, its board in view at once
        self.time += 5
        self.assertEqual((clock.seconds(), clock.started()), (5, True))

    def test_waits_for_the_board_to_be_shown(self):
        window = QMainWindow()
        clock = gamekit.GameClock(window, now=lambda: self.time)
        self.time += 50
        self.assertEqual((clock.started(), clock.seconds(), clock.label.text()), (False, 0, ""))
        show_window(self, window, window)
        self.time += 7
        self.assertEqual(clock.seconds(), 7)

    def test_a_pause_stops_it_until_the_player_goes_on(self):
        clock = self.clock
        clock.hold(True)
        self.time += 100
        self.assertEqual(clock.seconds(), 0)
        self.assertEqual(clock.label.text(), "Paused 0:00")
        clock.hold(False)
        self.time += 3
        self.assertEqual(clock.seconds(), 3)

    def test_stops_while_the_game_is_in_the_background(self):
        other = QMainWindow()
        self.addCleanup(other.close)

        def dialog():
            box = gamekit.show_message(self.window, "How to play", "Rules.")
            # Closed, the focus goes back to the window (a window manager's work, done here by hand).
            return lambda: (box.close(), self.window.activateWindow())

        def minimised():
            self.window.showMinimized()
            return lambda: (self.window.showNormal(), self.window.activateWindow())

        def elsewhere():
            other.show()
            other.activateWindow()
            return self.window.activateWindow

        self.clock.start()
        for label, leave in (("a dialog open", dialog), ("minimised", minimised), ("another window active", elsewhere)):
            with self.subTest(label):
                before = self.clock.seconds()
                come_back = leave()
                wait_until(lambda: self.clock.paused, "the clock to stop")
                self.assertTrue(self.clock.label.text().startswith(gamekit.GameClock.PAUSED))
                self.time += 30
                self.assertEqual(self.clock.seconds(), before)
                come_back()
                wait_until(lambda: not self.clock.paused, "the clock to go on")
                self.time += 7
                self.assertEqual(self.clock.seconds(), before + 7)
                self.assertFalse(self.clock.label.text().startswith(gamekit.GameClock.PAUSED))


TINY_GAME = """
import sys
import gamekit
from PyQt6.QtCore import QTimer
from PyQt6.QtWidgets import QMainWindow

def report(app, window):
    print("ICON", "none" if app.windowIcon().isNull() else "set", flush=True)
    QTimer.singleShot(0, app.quit)

gamekit.announce_when_shown = report
sys.exit(gamekit.run(sys.argv, "tiny", "Tiny", QMainWindow))
"""

SQUARE_SVG = ('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">'
              '<rect width="16" height="16" fill="#2f5fb3"/></svg>')


class StatusLineTest(unittest.TestCase):
    def test_the_end_banner_reads_in_any_theme_and_the_line_comes_back(self):
        def drawn(label):
            """The background and the text colour the label shows: the colour at its right
            end (the text keeps left) and the one that stands out most from it."""
            image = label.grab().toImage()
            inset = label.frameWidth() + 1
            back = QColor(image.pixel(image.width() - inset - 1, image.height() // 2))
            pixels = (QColor(image.pixel(x, y)) for x in range(inset, image.width() - inset)
                      for y in range(inset, image.height() - inset))
            return back, max(pixels, key=lambda colour: contrast(colour, back))

        for theme, window_colour, text_colour in (("light", "#f0f0f0", "#000000"), ("dark", "#202020", "#f0f0f0")):
            with self.subTest(theme):
                window = QMainWindow()
                palette = window.palette()
                palette.setColor(QPalette.ColorRole.Window, QColor(window_colour))
                palette.setColor(QPalette.ColorRole.WindowText, QColor(text_colour))
                window.setPalette(palette)
                status = gamekit.StatusLine(window)
                window.setCentralWidget(status)
                show_window(self, window, status)
                status.show_text("Solved in 12 moves, 1:05. A new best time!", banner=True)
                back, text = drawn(status)
                self.assertTrue(status.font().bold())
                self.assertGreaterEqual(contrast(back, text), 4.5, f"{text.name()} on {back.name()}")
                self.assertGreaterEqual(contrast(back, QColor(window_colour)), 1.5, "the banner stands out")
                status.show_text("Moves: 0")
                back, text = drawn(status)
                self.assertFalse(status.font().bold())
                self.assertEqual(back, QColor(window_colour))
                self.assertGreaterEqual(contrast(back, text), 4.5)


def board_window(test):
    """A window whose board is a plain focusable widget with a status line under it."""
    window = QMainWindow()
    test.addCleanup(window.close)
    view = QWidget(window)
    view.setFocusPolicy(Qt.FocusPolicy.StrongFocus)
    window.setCentralWidget(view)
    return window, view, gamekit.StatusLine(window)


class SpeakerTest(unittest.TestCase):
    def test_name_and_description_follow_the_board(self):
        window, view, status = board_window(self)
        cursor = [0]
        gamekit.Speaker(view, lambda: f"column {cursor[0] + 1}: empty", status, lambda: "Red to play.")
        status.show_text("Your turn.")
        self.assertEqual((view.accessibleName(), view.accessibleDescription()),
                         ("column 1: empty", "Your turn. Red to play."))
        # A key that only moves the cursor: the name follows once the board has handled it.
        cursor[0] = 3
        QTest.keyClick(view, Qt.Key.Key_Right)
        wait_until(lambda: view.accessibleName() == "column 4: empty", "the name to follow the cursor")
        status.show_text("The computer is thinking…")
        self.assertEqual(view.accessibleDescription(), "The computer is thinking… Red to play.")


class BoardTableTest(unittest.TestCase):
    """The table a screen reader reads the board by: it follows the board, and leaves the
    board every click and key."""

    class Cells:
        def __init__(self):
            self.size, self.content, self.cursor = (2, 3), {}, (0, 0)

        def table_size(self):
            return self.size

        def cell_text(self, row, col):
            return self.content.get((row, col), "empty")

        def table_cursor(self):
            return self.cursor

    def test_the_table_follows_the_board_and_leaves_it_the_input(self):
        window, view, status = board_window(self)
        cells = self.Cells()
        speaker = gamekit.Speaker(view, lambda: "a cell", status, cells=cells)
        window.resize(300, 200)
        show_window(self, window, view)
        table = view.findChild(QTableView, "boardTable")
        model = table.model()

        def names():
            return [[model.index(r, c).data(Qt.ItemDataRole.AccessibleTextRole) for c in range(model.columnCount())]
                    for r in range(model.rowCount())]

        speaker.speak()
        self.assertEqual(names(), [["empty"] * 3] * 2)
        # A move changes a square, a new size changes the table; the current cell is the cursor's.
        for size, content, cursor in (((2, 3), {(1, 2): "red disc"}, (1, 2)),
                                      ((4, 4), {(3, 0): "peg"}, (3, 0))):
            with self.subTest(size=size):
                cells.size, cells.content, cells.cursor = size, content, cursor
                status.show_text(f"{content}")
                self.assertEqual((model.rowCount(), model.columnCount()), size)
                self.assertEqual([(r, c) for r in range(size[0]) for c in range(size[1])
                                  if names()[r][c] != "empty"], list(content))
                self.assertEqual([names()[r][c] for r, c in content], list(content.values()))
                self.assertEqual((table.currentIndex().row(), table.currentIndex().column()), cursor)
        # Over the whole board, invisible to the mouse and never taking the focus.
        wait_until(lambda: table.geometry() == view.rect(), "the table to cover the board")
        self.assertIsNone(view.childAt(view.rect().center()))
        self.assertEqual(table.focusPolicy(), Qt.FocusPolicy.NoFocus)
        view.setFocus()
        QTest.keyClick(view, Qt.Key.Key_Right)
        self.assertTrue(view.hasFocus())
        window.resize(400, 300)
        wait_until(lambda: table.geometry() == view.rect(), "the table to follow the board's size")


class IconTest(unittest.TestCase):
    def test_a_game_started_from_its_directory_shows_its_icon(self):
        for label, icon, shown in (("with icon.svg", True, "set"), ("without", False, "none")):
            with self.subTest(label), tempfile.TemporaryDirectory() as game:
                with open(os.path.join(game, "tiny.py"), "w") as f:
                    f.write(TINY_GAME)
                if icon:
                    with open(os.path.join(game, gamekit.ICON_FILE), "w") as f:
                        f.write(SQUARE_SVG)
                result = subprocess.run([sys.executable, "-B", "-m", "tiny"], cwd=game, capture_output=True,
                                        text=True, timeout=GUARD, env=with_kit(QT_QPA_PLATFORM="offscreen"))
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn(f"ICON {shown}", result.stdout)
                self.assertNotIn("icon", result.stderr.lower(), "a missing icon is no cause for a message")

    def test_icon_only_where_the_game_has_one(self):
        with tempfile.TemporaryDirectory() as directory:
            self.assertIsNone(gamekit.game_icon(directory))
            with open(os.path.join(directory, gamekit.ICON_FILE), "w") as f:
                f.write(SQUARE_SVG)
            icon = gamekit.game_icon(directory)
            self.assertIsNotNone(icon)
            self.assertFalse(icon.pixmap(16, 16).isNull())


class FitTest(unittest.TestCase):
    def test_window_shrinks_into_the_available_area_and_moves_inside(self):
        area = gamekit.available_area(QMainWindow())
        extra_w, extra_h = gamekit.FRAME_RESERVE
        rows = (("fits", (300, 200), (10, 10), (300, 200)),
                ("too tall", (300, area.height() * 2), (0, 0), (300, area.height() - extra_h)),
                ("too wide", (area.width() * 2, 200), (0, 0), (area.width() - extra_w, 200)),
                ("off to the right", (300, 200), (area.width() * 3, 0), (300, 200)))
        for name, size, place, expected in rows:
            with self.subTest(name):
                window = QMainWindow()
                window.resize(*size)
                window.move(*place)
                gamekit.fit_to_screen(window)
                self.assertEqual((window.width(), window.height()), expected)
                frame = window.frameGeometry()
                self.assertGreaterEqual(frame.x(), area.x())
                self.assertLessEqual(frame.x() + window.width() + extra_w, area.x() + area.width())
                self.assertLessEqual(frame.y() + window.height() + extra_h, area.y() + area.height())


if __name__ == "__main__":
    unittest.main()

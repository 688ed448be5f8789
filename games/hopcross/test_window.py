# SPDX-License-Identifier: MIT
"""The Hop Cross window driven through real Qt widgets on the offscreen platform."""

import unittest

# Before anything of Qt: it sets up the environment Qt reads as it starts.
from gamekit_testing import (PauseChecks, RecordsChecks, ReplayChecks, ShellChecks, assert_contrasts, find_action,
                             scratch_settings, show_window, shown_message, text_fits, wait_until)


from PyQt6.QtCore import QEvent, QPoint, Qt  # noqa: E402
from PyQt6.QtGui import QPalette, QKeyEvent  # noqa: E402
from PyQt6.QtTest import QTest  # noqa: E402
from PyQt6.QtWidgets import QApplication  # noqa: E402

import hopcross  # noqa: E402
from board import CENTRE, HOLES, Board  # noqa: E402
from test_board import played  # noqa: E402
from gamekit import BANNER_BACK, MOTION_MS, NO_RECORD, RECORDS_RULE  # noqa: E402


# (5, 4) can jump up twice in a row, over (4, 4) and then over (2, 4), and so win.
CHAIN = {(5, 4), (4, 4), (2, 4)}


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.settings = scratch_settings()
        self.window = hopcross.MainWindow(self.settings)
        self.view = self.window.view
        show_window(self, self.window, self.view)

    def use(self, pegs):
        self.window.board = Board(pegs)
        self.window.tally.begin(self.window.tally.level)  # a new game
        self.window._reset_round()
        self.window.refresh()

    def click(self, cell):
        QTest.mouseClick(self.view, Qt.MouseButton.LeftButton, pos=self.view.centre_of(cell).toPoint())

    def hint(self):
        """Press H and wait for the search beside the window to answer."""
        self.window.show_hint()
        wait_until(lambda: not self.window.hint_search.busy(), "the hint")



class SelectionTest(WindowTest):
    def test_clicks(self):
        # clicks, the peg in hand after each click, jumps made
        cases = [
            ("second click keeps the peg", [(5, 4), (5, 4)], [(5, 4), (5, 4)], 0),
            ("a chain goes on after clicking the peg again",
             [(5, 4), (3, 4), (3, 4), (1, 4)], [(5, 4), (3, 4), (3, 4), None], 2),
            ("a hole without a ring puts it down", [(5, 4), (3, 3)], [(5, 4), None], 0),
            ("empty wood puts it down", [(5, 4), (0, 0)], [(5, 4), None], 0),
            ("another peg is taken instead", [(5, 4), (2, 4)], [(5, 4), (2, 4)], 0),
        ]
        for label, clicks, held, jumps in cases:
            with self.subTest(label):
                self.use(CHAIN)
                for cell, expected in zip(clicks, held):
                    self.click(cell)
                    self.assertEqual(self.view.selected, expected, cell)
                self.assertEqual(len(self.window.board.history), jumps)

    def test_keyboard_chain(self):
        self.use(CHAIN)
        self.view.cursor = (5, 4)
        for key in (Qt.Key.Key_Return, Qt.Key.Key_Up, Qt.Key.Key_Up, Qt.Key.Key_Space,
                    Qt.Key.Key_Return, Qt.Key.Key_Up, Qt.Key.Key_Up, Qt.Key.Key_Return):
            QTest.keyClick(self.view, key)
        self.assertEqual(self.window.board.pegs, {(1, 4)})

    def test_escape_puts_down(self):
        self.use(CHAIN)
        self.click((5, 4))
        QTest.keyClick(self.view, Qt.Key.Key_Escape)
        self.assertIsNone(self.view.selected)

    def test_undo(self):
        self.click((1, 3))
        self.click(CENTRE)
        QTest.keyClick(self.window, Qt.Key.Key_Z, Qt.KeyboardModifier.ControlModifier)
        self.assertEqual(self.window.board.pegs, HOLES - {CENTRE})


class EndTest(WindowTest):
    def win(self):
        self.use(CHAIN)
        for cell in ((5, 4), (3, 4), (1, 4)):
            self.click(cell)

    def test_win_in_one_move(self):
        self.win()
        text = self.window.status.text()
        self.assertIn("One peg left: solved! 1 move,", text)
        self.assertTrue(self.window.status.banner)
        self.assertEqual(self.window.status.palette().color(QPalette.ColorRole.Window), BANNER_BACK)

    def test_final_position_stays_visible(self):
        self.win()
        self.view.motion.stop()
        image = self.view.grab().toImage()
        ratio = image.devicePixelRatio()
        for cell in HOLES:
            centre = self.view.centre_of(cell)
            colour = image.pixelColor(QPoint(int(centre.x() * ratio), int(centre.y() * ratio))).name()
            with self.subTest(cell=cell):
                if cell == (1, 4):
                    self.assertNotEqual(colour, hopcross.HOLE.name())
                else:
                    self.assertEqual(colour, hopcross.HOLE.name())

    def test_status_texts_fit_the_smallest_window(self):
        self.window.resize(1, 1)  # Qt keeps the window at its minimum size
        QApplication.processEvents()
        self.assertEqual(self.window.size(), self.window.minimumSizeHint().expandedTo(self.window.minimumSize()))
        texts = [self.window.status.text()]
        self.click((1, 3))
        texts.append(self.window.status.text())
        self.use({(0, 2), (0, 3), (6, 4), (4, 4)})  # (0, 3) has no jump; nothing leads to one peg
        self.click((0, 3))
        texts.append(self.window.status.text())
        self.hint()
        texts.append(self.window.status.text())
        self.use(CHAIN)
        self.hint()
        texts.append(self.window.status.text())
        self.window.board.history = [((5, 2), (4, 2), (3, 2))] * 1000  # a long game to record
        self.click((5, 4))
        self.click((3, 4))
        self.click((1, 4))
        texts.append(self.window.status.text())
        self.use({(3, 2), (3, 4), (2, 3)})  # a jump that ends with two pegs apart
        self.click((2, 3))
        texts.append(self.window.status.text())
        self.use({(5, 2), (4, 2), (2, 2)})  # perfect needs the centre; this is the plain win
        texts.append("One peg, in the centre: perfect! 1000 moves, 59:59. New best time and fewest moves!")
        for text in texts:
            with self.subTest(text=text):
                self.assertTrue(text_fits(self.window.status, text))


class LookTest(unittest.TestCase):
    def test_cues_read_without_hue(self):
        cases = [
            ("pegs on the wood", hopcross.PEG, hopcross.WOOD),
            ("holes in the wood", hopcross.HOLE, hopcross.WOOD),
            ("the peg in hand against the others", hopcross.PEG_SELECTED, hopcross.PEG),
            ("the rim of the peg in hand on the wood", hopcross.PEG_RIM, hopcross.WOOD),
            ("rings of the holes to jump into", hopcross.TARGET, hopcross.WOOD),
            ("hint rings", hopcross.HINT, hopcross.WOOD),
        ]
        assert_contrasts(self, cases)


class HintTest(WindowTest):
    def test_hint_leads_to_one_peg(self):
        self.use({(4, 2), (4, 3), (4, 4), (3, 3), (2, 3)})
        for _ in range(4):
            self.hint()
            start, to = self.view.hint
            self.assertIn(to, self.window.board.jumps_from(start))
            self.window.act(start)
            self.window.act(to)
        self.assertTrue(self.window.board.won())
        self.assertIn("no record", self.window.status.text())
        self.assertEqual(self.window.records.best(hopcross.LEVEL), (None, None))

    def test_no_hint_said_honestly(self):
        self.use({(3, 2), (3, 3), (0, 2), (6, 4)})
        self.hint()
        self.assertIsNone(self.view.hint)
        self.assertIn("no longer be reached", self.window.status.text())

    def test_one_press_searches_until_it_has_an_answer(self):
        # Rounds far too short for an answer: the one search goes on through as many as it takes.
        hopcross.HINT_BUDGET, budget = 50, hopcross.HINT_BUDGET
        self.addCleanup(setattr, hopcross, "HINT_BUDGET", budget)
        self.use(played(1, 8))  # an answer takes some thousand positions
        self.hint()
        self.assertIsNotNone(self.view.hint, self.window.status.text())
        self.assertIn("Hint: jump", self.window.status.text())

    def test_a_long_search_can_be_called_off_and_does_not_stack(self):
        hopcross.HINT_BUDGET, budget = 10**9, hopcross.HINT_BUDGET
        self.addCleanup(setattr, hopcross, "HINT_BUDGET", budget)
        # Random play strands pegs here in a way that takes long to prove.
        self.use(played(2, 6, keep_winnable=False))
        self.window.show_hint()
        self.assertTrue(self.window.hint_search.busy())
        started = self.window.hint_search.number
        self.window.show_hint()
        self.assertEqual(self.window.hint_search.number, started, "a second press starts no second search")
        self.assertIn("Still looking", self.window.status.text())
        QTest.keyClick(self.view, Qt.Key.Key_Escape)
        self.assertFalse(self.window.hint_search.busy())
        self.assertIn("called off", self.window.status.text())
        # The next search runs only once the one called off has stopped; its answer is the
        # only one to show.
        self.use(CHAIN)
        self.hint()
        self.assertEqual(self.view.hint, ((5, 4), (3, 4)))

    def test_a_jump_calls_off_the_search(self):
        hopcross.HINT_BUDGET, budget = 10**9, hopcross.HINT_BUDGET
        self.addCleanup(setattr, hopcross, "HINT_BUDGET", budget)
        self.use(played(2, 6, keep_winnable=False))
        self.window.show_hint()
        start, to = self.window.board.legal_jumps()[0]
        self.window.act(start)
        self.window.act(to)
        self.assertFalse(self.window.hint_search.busy())
        self.assertIsNone(self.view.hint)


class RecordTest(WindowTest):
    def test_fewest_moves_kept(self):
        self.use(CHAIN)
        for cell in ((5, 4), (3, 4), (1, 4)):
            self.click(cell)
        self.assertIn("New best time and fewest moves!", self.window.status.text())
        self.assertEqual(self.window.records.best(hopcross.LEVEL)[1], 1)
        self.use({(5, 2), (4, 2), (2, 3), (1, 3)})  # one jump, then a chain of two: two moves
        for cell in ((5, 2), (3, 2), (1, 3), (3, 3), (3, 1)):
            self.click(cell)
        self.assertTrue(self.window.board.won())
        self.assertIn("Best: ", self.window.status.text())
        self.assertIn("1 move.", self.window.status.text())
        self.assertEqual(self.window.records.best(hopcross.LEVEL)[1], 1)


    def test_a_take_back_sets_no_record(self):
        self.use(CHAIN)
        self.click((5, 4))
        self.click((3, 4))
        find_action(self, self.window, "Undo").trigger()
        for cell in ((5, 4), (3, 4), (1, 4)):
            self.click(cell)
        self.assertTrue(self.window.board.won())
        self.assertIn(NO_RECORD, self.window.status.text())
        self.assertEqual(self.window.records.best(hopcross.LEVEL), (None, None))

    def test_records_view_counts_games_played_and_won(self):
        find_action(self, self.window, "Records").trigger()
        self.assertTrue(shown_message(self, self.window).text().startswith("No games played yet."))
        self.use(CHAIN)
        for cell in ((5, 4), (3, 4), (1, 4)):
            self.click(cell)
        find_action(self, self.window, "Records").trigger()
        text = shown_message(self, self.window).text()
        self.assertIn("The cross: 1 played, 1 won; best time 0:00; fewest moves 1.", text)
        self.assertIn(RECORDS_RULE, text)


class ReplayTest(WindowTest, ReplayChecks, RecordsChecks):
    def fresh_game(self):
        self.use(CHAIN)

    def almost_won(self):
        self.use({(3, 2), (3, 3)})

    def winning_move(self):
        self.click((3, 2))
        self.click((3, 4))

    def make_move(self):
        self.click((5, 4))
        self.click((3, 4))

    def state(self):
        return set(self.window.board.pegs)

    def took_back(self):
        return self.window.assisted


class MotionTest(WindowTest):
    def test_jump_is_shown_moving_but_already_done(self):
        self.click((1, 3))
        self.click(CENTRE)
        self.assertTrue(self.window.board.has_peg(CENTRE))
        self.assertEqual(self.view.motion.payload, ((1, 3), CENTRE))
        self.assertLessEqual(MOTION_MS, 150)

    def test_held_key_skips_the_motion(self):
        self.view.cursor = (1, 3)
        QTest.keyClick(self.view, Qt.Key.Key_Return)
        self.view.cursor = CENTRE
        QApplication.sendEvent(self.view, QKeyEvent(QEvent.Type.KeyPress, Qt.Key.Key_Return,
                                                    Qt.KeyboardModifier.NoModifier, "", True))
        self.assertTrue(self.window.board.has_peg(CENTRE))
        self.assertIsNone(self.view.motion.payload)


class ShellTest(WindowTest, ShellChecks, PauseChecks):
    TITLE, APP_ID, VERSION = "Hop Cross", "hopcross", hopcross.VERSION
    RULES_WORDS = ("Jump pegs",)


if __name__ == "__main__":
    unittest.main()

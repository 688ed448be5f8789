# SPDX-License-Identifier: MIT
"""The command line: the settings Flipside has are taken, anything else refused."""
import unittest

from gamekit_testing import assert_refused, run_game  # first: it sets up Qt for the tests

import flipside  # noqa: E402
from board import DARK, LIGHT  # noqa: E402


class ArgsTest(unittest.TestCase):
    def test_the_settings_it_has_are_taken(self):
        cases = [
            # arguments, settings given, the level and colour the window plays with
            ([], {}, None, None),
            (["--level", "Easy"], {"level": "Easy"}, 0, None),
            (["--level", "casual", "--colour", "light"], {"level": "Casual", "colour": "light"}, 1, LIGHT),
            (["--colour=dark", "--level=HARD"], {"level": "Hard", "colour": "dark"}, 3, DARK),
        ]
        for args, given, level, colour in cases:
            with self.subTest(args=args):
                self.assertEqual(flipside.parse_args(args), given)
                if level is not None:
                    window = flipside.with_settings(given, flipside.MainWindow)()
                    self.addCleanup(window.close)
                    self.assertEqual(window.level, level)
                    self.assertTrue(window.level_actions[level].isChecked())
                if colour is not None:
                    self.assertEqual(window.human, colour)

    def test_anything_else_is_refused_with_a_message_and_status_2(self):
        cases = [
            # arguments, what the message says
            (["--size", "3"], "unrecognized arguments: --size 3"),
            (["--level", "Expert"], "no level 'Expert'"),
            (["--level"], "expected one argument"),
            (["--colour", "red"], "invalid choice: 'red'"),
            (["Easy"], "unrecognized arguments: Easy"),
        ]
        assert_refused(self, flipside.parse_args, cases)

    def test_the_game_itself_refuses_before_it_opens_a_window(self):
        done = run_game("flipside", "--size", "3")
        self.assertEqual(done.returncode, 2)
        self.assertIn("flipside: error: unrecognized arguments: --size 3", done.stderr)


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: MIT
"""The command line: the settings Drop Line has are taken, anything else refused."""
import unittest

from gamekit_testing import assert_refused, run_game  # first: it sets up Qt for the tests

import dropline  # noqa: E402


class ArgsTest(unittest.TestCase):
    def test_the_settings_it_has_are_taken(self):
        cases = [
            # arguments, settings given, the level the window plays at
            ([], {}, None),
            (["--level", "Easy"], {"level": "Easy"}, 0),
            (["--level", "casual"], {"level": "Casual"}, 1),
            (["--level=HARD"], {"level": "Hard"}, 3),
        ]
        for args, given, level in cases:
            with self.subTest(args=args):
                self.assertEqual(dropline.parse_args(args), given)
                if level is not None:
                    window = dropline.with_settings(given, dropline.MainWindow)()
                    self.addCleanup(window.close)
                    self.assertEqual(window.level, level)
                    self.assertTrue(window.level_actions[level].isChecked())

    def test_anything_else_is_refused_with_a_message_and_status_2(self):
        cases = [
            # arguments, what the message says
            (["--size", "3"], "unrecognized arguments: --size 3"),
            (["--level", "Expert"], "no level 'Expert'"),
            (["--level"], "expected one argument"),
            (["Easy"], "unrecognized arguments: Easy"),
        ]
        assert_refused(self, dropline.parse_args, cases)

    def test_the_game_itself_refuses_before_it_opens_a_window(self):
        done = run_game("dropline", "--size", "3")
        self.assertEqual(done.returncode, 2)
        self.assertIn("dropline: error: unrecognized arguments: --size 3", done.stderr)


if __name__ == "__main__":
    unittest.main()

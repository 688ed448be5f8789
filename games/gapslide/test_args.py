# SPDX-License-Identifier: MIT
"""The command line: the settings Gap Slide has are taken, anything else refused."""
import unittest
from unittest import mock

from gamekit_testing import assert_refused, run_game  # first: it sets up Qt for the tests

import gapslide  # noqa: E402


class ArgsTest(unittest.TestCase):
    def test_the_settings_it_has_are_taken(self):
        cases = [
            # arguments, settings given
            ([], {}),
            (["--size", "3"], {"level/size": 3}),
            (["--shuffle", "light", "--size=5"], {"level/size": 5, "level/shuffle": "light"}),
        ]
        for args, given in cases:
            with self.subTest(args=args):
                self.assertEqual(gapslide.parse_args(args), given)
                built = []
                with mock.patch.object(gapslide, "run", lambda argv, app_id, name, make: built.append(make())):
                    gapslide.main(["gapslide", *args])
                window = built[0]
                self.addCleanup(window.close)
                self.assertEqual(window.size_, given.get("level/size", window.size_))
                self.assertEqual(window.board.rows, window.size_)
                self.assertEqual(window.shuffle, given.get("level/shuffle", window.shuffle))

    def test_anything_else_is_refused_with_a_message_and_status_2(self):
        cases = [
            # arguments, what the message says
            (["--size", "6"], "argument --size: invalid choice"),  # the value quoted or not by release
            (["--size", "big"], "invalid int value: 'big'"),
            (["--shuffle", "none"], "invalid choice: 'none'"),
            (["--level", "Easy"], "unrecognized arguments: --level Easy"),
        ]
        assert_refused(self, gapslide.parse_args, cases)

    def test_the_game_itself_refuses_before_it_opens_a_window(self):
        done = run_game("gapslide", "--size", "9")
        self.assertEqual(done.returncode, 2)
        self.assertIn("gapslide: error: argument --size: invalid choice", done.stderr)


if __name__ == "__main__":
    unittest.main()

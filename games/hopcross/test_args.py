# SPDX-License-Identifier: MIT
"""The command line: Hop Cross has nothing to set, so it refuses every argument."""
import unittest

from gamekit_testing import assert_refused, run_game  # first: it sets up Qt for the tests

import hopcross  # noqa: E402


class ArgsTest(unittest.TestCase):
    def test_no_argument_is_fine(self):
        self.assertIsNone(hopcross.parse_args([]))

    def test_every_argument_is_refused_with_a_message_and_status_2(self):
        cases = [(args, f"unrecognized arguments: {' '.join(args)}")
                 for args in (["--size", "3"], ["--level", "Easy"], ["board"])]
        assert_refused(self, hopcross.parse_args, cases)

    def test_the_game_itself_refuses_before_it_opens_a_window(self):
        done = run_game("hopcross", "--level", "Easy")
        self.assertEqual(done.returncode, 2)
        self.assertIn("hopcross: error: unrecognized arguments: --level Easy", done.stderr)


if __name__ == "__main__":
    unittest.main()

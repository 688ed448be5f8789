# SPDX-License-Identifier: MIT
"""The command line: Hop Cross has nothing to set, so it refuses every argument."""
import io
import subprocess
import sys
import unittest
from contextlib import redirect_stderr

import gamekit_testing  # noqa: F401  (first: it sets up Qt for the tests)

import gamekit  # noqa: E402
import hopcross  # noqa: E402


class ArgsTest(unittest.TestCase):
    def test_no_argument_is_fine(self):
        self.assertIsNone(hopcross.parse_args([]))

    def test_every_argument_is_refused_with_a_message_and_status_2(self):
        for args in (["--size", "3"], ["--level", "Easy"], ["board"]):
            with self.subTest(args=args):
                err = io.StringIO()
                with redirect_stderr(err), self.assertRaises(SystemExit) as end:
                    hopcross.parse_args(args)
                self.assertEqual(end.exception.code, 2)
                self.assertIn(f"unrecognized arguments: {' '.join(args)}", err.getvalue())

    def test_the_game_itself_refuses_before_it_opens_a_window(self):
        done = subprocess.run([sys.executable, "-B", "-m", "hopcross", "--level", "Easy"], cwd=gamekit.GAME_DIR,
                              capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 2)
        self.assertIn("hopcross: error: unrecognized arguments: --level Easy", done.stderr)


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: MIT
"""Two quick presses of Enter in Drop Line, sent through a real X server with a window manager:
a press that comes within the reply guard after the computer's reply has landed is no move,
one that comes later is."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from gamekit_opponent import REPLY_GUARD
from test_screens import GAMES, LIMIT, Display

# Runs Drop Line as the launcher would, and tells on its standard output when the window is
# ready for keys, when each computer reply lands, when a new game starts (and who opens it),
# and for each press of the player's: how long after the last reply it came, by the clock of
# the guard, and whether it played a disc.
PROBE = r"""
import os, sys
sys.path.insert(0, os.getcwd())
import gamekit
from PyQt6.QtCore import QTimer


def report(app, window):
    def ready():
        if window.isActiveWindow() and window.view.hasFocus():
            print("READY", flush=True)
        else:
            QTimer.singleShot(20, ready)

    pressed = window.human_move

    def human_move(move):
        gap = window.now() - window.replied_at
        before = len(window.board.history)
        pressed(move)
        print("PRESS", gap, len(window.board.history) - before, int(window.board.over()), flush=True)

    window.human_move = human_move
    window.computer_moved.connect(lambda: print("REPLY", flush=True))
    window.new_action.triggered.connect(
        lambda: print("NEW", int(window.board.turn == window.computer), flush=True))
    QTimer.singleShot(0, ready)


gamekit.announce_when_shown = report
import dropline
sys.exit(dropline.main(["dropline"]))
"""

# Seconds between the reply landing in view and the second press: inside the guard, at its
# edge and well past it.
DELAYS = (0.0, 0.175, 0.25, 0.4, 0.7)


@unittest.skipUnless(shutil.which("Xvfb") and shutil.which("openbox") and shutil.which("xdotool"),
                     "needs Xvfb, openbox and xdotool")
class QuickPressTest(unittest.TestCase):
    def next_line(self, game, *kinds):
        """The game's next line of one of `kinds`, split into words; waits for it."""
        while True:
            line = game.stdout.readline()
            if not line:
                self.fail(f"Drop Line ended before telling {kinds}: {game.stderr.read()[-2000:]}")
            words = line.split()
            if words and words[0] in kinds:
                return words

    def key(self, display, key):
        subprocess.run(["xdotool", "key", key], env=display.env, check=True, timeout=LIMIT)

    def test_a_press_within_the_guard_after_the_reply_is_no_move(self):
        with Display(1024, 768) as display, tempfile.TemporaryDirectory() as config:
            env = dict(display.env, XDG_CONFIG_HOME=config)
            game = subprocess.Popen([sys.executable, "-B", "-c", PROBE], cwd=os.path.join(GAMES, "dropline"),
                                    env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, text=True)
            self.addCleanup(game.wait)
            self.addCleanup(game.kill)
            self.next_line(game, "READY")
            presses = []
            for number, delay in enumerate(DELAYS):
                if number:
                    self.key(display, "ctrl+n")
                    computer_opens = self.next_line(game, "NEW")[1] == "1"
                else:
                    computer_opens = False  # the first game is the player's to open
                if not computer_opens:
                    # Pressed again till it plays: the last game's reply may be too recent still.
                    played = "0"
                    while played != "1":
                        self.key(display, "Return")
                        _, _, played, _ = self.next_line(game, "PRESS")
                self.next_line(game, "REPLY")
                time.sleep(delay)  # the point of the test: how soon the second press follows
                self.key(display, "Return")
                _, gap, played, over = self.next_line(game, "PRESS")
                presses.append((delay, float(gap), played == "1"))
                self.assertEqual(over, "0", "the game is still on")
                if played == "1":
                    self.next_line(game, "REPLY")
            for delay, gap, played in presses:
                with self.subTest(delay=delay, gap=gap):
                    self.assertEqual(played, gap >= REPLY_GUARD)
            # The slowest press always comes after the guard; the quickest comes inside it unless the
            # machine is too loaded to send a key within the guard, when the guard went untested.
            self.assertGreaterEqual(max(gap for _, gap, _ in presses), REPLY_GUARD, presses)
            if min(gap for _, gap, _ in presses) >= REPLY_GUARD:
                self.skipTest(f"no press reached the game within {REPLY_GUARD} s of a reply: {presses}")


if __name__ == "__main__":
    unittest.main()

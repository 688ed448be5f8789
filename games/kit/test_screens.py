# SPDX-License-Identifier: MIT
"""Every game opens inside the screen, frame included, under a real X server and window manager,
on small and large screens and at high scale factors."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
GAMES = os.path.dirname(HERE)
LIMIT = 600  # seconds for a process: a guard against hanging that no loaded machine reaches
# Screens and scale factors.  What decides whether a window fits is the screen's size in
# device-independent pixels (its size over the scale), so the rows try the tight ones: every
# scale on the smallest screen, scale 2 on the others and 1.5 on the widest low one.  Scale 1
# on a larger screen only gives more room than scale 1 on the smallest.
SCREENS = (((1024, 768), ("1", "1.5", "2")), ((1280, 1024), ("2",)), ((1366, 768), ("1.5", "2")),
           ((1920, 1080), ("2",)))

# Runs in the game's directory as the game would and, once the window manager has framed the
# window and the kit has fitted it, prints what `measure(app, window)` finds there, as JSON.
# MEASURE stands for that function's definition.
PROBE = r"""
import json, os, sys
sys.path.insert(0, os.getcwd())
import gamekit
from PyQt6.QtCore import QTimer

MEASURE

def report(app, window):
    def check():
        if window.isVisible() and window.property("fitted"):
            print("REPORT", json.dumps(measure(app, window)), flush=True)
            app.quit()
        else:
            QTimer.singleShot(20, check)
    QTimer.singleShot(0, check)

gamekit.announce_when_shown = report
module = sys.argv[1]
sys.argv = [module] + sys.argv[2:]
if module == "glowgrid":
    from glowgrid.app import main
else:
    main = __import__(module).main
sys.exit(main(sys.argv))
"""

# Where the window ended up: its frame, the screen's available area, and its own size.
WHERE = r"""
def measure(app, window):
    frame, area, inner = window.frameGeometry(), gamekit.available_area(window), window.geometry()
    return [frame.x(), frame.y(), frame.width(), frame.height(), area.x(), area.y(), area.width(), area.height(),
            inner.width(), inner.height()]
"""


def probe(test, game, measure, env):
    """What `measure` (the source of a function measure(app, window)) finds in `game`'s window,
    the game started in its directory with `env`."""
    result = subprocess.run([sys.executable, "-B", "-c", PROBE.replace("MEASURE", measure), game["module"],
                             *game.get("args", [])],
                            cwd=os.path.join(GAMES, game["id"]), env=env, capture_output=True, text=True,
                            timeout=LIMIT)
    lines = [line for line in result.stdout.splitlines() if line.startswith("REPORT ")]
    test.assertTrue(lines, result.stderr[-2000:])
    return json.loads(lines[0][len("REPORT "):])


def catalogue():
    with open(os.path.join(GAMES, os.pardir, "games.json"), encoding="utf-8") as f:
        return json.load(f)["games"]


class Display:
    """An X server of the given size with a window manager, for the time of a `with`."""

    def __init__(self, width, height):
        self.size = f"{width}x{height}x24"

    def __enter__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", self.size,
                                        "-nolisten", "tcp"],
                                       pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        # The games started on it find the kit (this directory) as their Makefiles give it.
        self.env = dict(os.environ, DISPLAY=f":{number}", QT_QPA_PLATFORM="xcb", PYTHONPATH=HERE)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # openbox owns the screen once it holds the WM selection; wait for that state.
        subprocess.run(["xdotool", "search", "--sync", "--limit", "1", "--class", "openbox"], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=LIMIT, check=False)
        return self

    def __exit__(self, *exc):
        for process in (self.wm, self.server):
            process.terminate()
            process.wait()


@unittest.skipUnless(shutil.which("Xvfb") and shutil.which("openbox") and shutil.which("xdotool"),
                     "needs Xvfb, openbox and xdotool")
class ScreenTest(unittest.TestCase):
    def open_game(self, display, game, scale, config):
        return probe(self, game, WHERE, dict(display.env, QT_SCALE_FACTOR=scale, XDG_CONFIG_HOME=config))

    def test_every_game_opens_inside_the_screen(self):
        for (width, height), scales in SCREENS:
            with Display(width, height) as display, tempfile.TemporaryDirectory() as config:
                for game in catalogue():
                    for scale in scales:
                        with self.subTest(screen=f"{width}x{height}", game=game["id"], scale=scale):
                            fx, fy, fw, fh, ax, ay, aw, ah, _w, _h = self.open_game(display, game, scale, config)
                            self.assertGreaterEqual(fx, ax)
                            self.assertGreaterEqual(fy, ay)
                            self.assertLessEqual(fx + fw, ax + aw, f"frame {fw}x{fh} at {fx},{fy} in {aw}x{ah}")
                            self.assertLessEqual(fy + fh, ay + ah, f"frame {fw}x{fh} at {fx},{fy} in {aw}x{ah}")

    def test_the_largest_custom_field_fits_the_smallest_screen(self):
        # Quiet Field's biggest field: it scrolls, its cells kept at a size that reads.
        game = {"id": "quietfield", "module": "quietfield",
                "args": ["--rows", "40", "--cols", "60", "--mines", "400", "--kind", "classic"]}
        with Display(1024, 768) as display, tempfile.TemporaryDirectory() as config:
            for scale in ("1", "2"):
                with self.subTest(scale=scale):
                    fx, fy, fw, fh, ax, ay, aw, ah, _w, _h = self.open_game(display, game, scale, config)
                    self.assertLessEqual(fx + fw, ax + aw, f"frame {fw}x{fh} at {fx},{fy} in {aw}x{ah}")
                    self.assertLessEqual(fy + fh, ay + ah, f"frame {fw}x{fh} at {fx},{fy} in {aw}x{ah}")
                    self.assertGreaterEqual(min(fx, fy), 0)


if __name__ == "__main__":
    unittest.main()

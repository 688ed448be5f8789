# SPDX-License-Identifier: MIT
"""Each game played a few moves by keyboard and read back through AT-SPI, the tree a screen
reader reads, under a real X server with a window manager."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from test_screens import GAMES, Display, catalogue

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# Runs inside its own D-Bus session: starts the accessibility bus, then each game in turn,
# presses keys with xdotool and prints what the game's board says after each press.
DRIVER = r"""
import json, os, subprocess, sys, time
import pyatspi

GUARD = 300.0  # seconds before a wait gives up: a guard against hanging that no loaded machine reaches
bus = subprocess.Popen([sys.argv[1], "--launch-immediately"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
plays = json.loads(sys.argv[2])


def wait(condition, what):
    deadline = time.monotonic() + GUARD
    while True:
        try:
            value = condition()
        except Exception:  # the tree is still being built, or an object went away
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise SystemExit(f"gave up waiting for {what}")
        time.sleep(0.05)


def focused(node, depth=0):
    if node is None or depth > 12:
        return None
    if node.getState().contains(pyatspi.STATE_FOCUSED) and node.getRole() != pyatspi.ROLE_FRAME:
        return node
    for child in node:
        found = focused(child, depth + 1)
        if found is not None:
            return found
    return None


def find_role(node, role, depth=0):
    if node is None or depth > 12:
        return None
    if node.getRole() == role:
        return node
    for child in node:
        found = find_role(child, role, depth + 1)
        if found is not None:
            return found
    return None


# The board's table: its size, and each cell's name, as a reader moving by cell meets them.
def read_table(frame, board):
    table = wait(lambda: find_role(frame, pyatspi.ROLE_TABLE), "the board's table")
    cells = table.queryTable()
    rows, cols = cells.nRows, cells.nColumns
    names = [[cells.getAccessibleAt(r, c).name for c in range(cols)] for r in range(rows)]
    print("TABLE", json.dumps({"rows": rows, "columns": cols, "cells": names, "board": board.name}), flush=True)


def game_frame(title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for frame in app:
            if frame is not None and frame.name == title:
                return frame
    return None


try:
    for play in plays:
        game = subprocess.Popen([sys.executable, "-B", "-m", play["module"]], cwd=play["dir"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            frame = wait(lambda: game_frame(play["title"]), f"the {play['title']} window on the accessibility bus")
            board = wait(lambda: focused(frame), "the board to have the focus")
            wait(lambda: board.name, "the board to name its cell")
            print("GAME", play["title"], "|", board.name, "|", board.description, flush=True)
            for keys, expect in play["keys"]:
                # "a|b": press a; should the board refuse it (it answers, but not as expected), b.
                # The last key's answer may come in steps (the person's move, then the computer's
                # reply, which takes longer the busier the machine): wait for the one expected.
                alternatives = keys.split("|")
                for key in alternatives:
                    before = (board.name, board.description)
                    subprocess.run(["xdotool", "key", key], check=True)
                    told = wait(lambda: (board.name, board.description) != before
                                and board.name + " | " + board.description, f"an answer to {key}")
                    if key == alternatives[-1]:
                        told = wait(lambda: expect in board.name + " | " + board.description
                                    and board.name + " | " + board.description, f"{expect!r} after {keys}")
                    print("KEY", key, "|", told, flush=True)
                    if expect in told:
                        break
            read_table(frame, board)
        finally:
            game.terminate()
            game.wait()
finally:
    bus.terminate()
"""

# Per game: the keys pressed in turn, and a text the board must tell once each has been handled.
PLAYS = {
    "dropline": [("Right", "column 5: empty"), ("Return", "The computer's last disc"),
                 ("Left", "column 4")],
    "flipside": [("Return", "The computer last played"), ("Right", "row 3, column 5")],
    "gapslide": [("shift+Up", ": "), ("Down|Up", "Moves: 1")],
    "glowgrid": [("Right", "row 1, column 2"), ("Return", "Presses: 1")],
    "hopcross": [("Up", "row 3, column 4: peg"), ("Up", "row 2, column 4: peg, can jump"),
                 ("Return", "peg in hand"), ("Down", "row 3, column 4: peg"),
                 ("Down", "the peg in hand can land here"), ("Return", "Pegs: 31")],
    "quietfield": [("Right", "row 1, column 2: closed"), ("Return", "row 1, column 2: ")],
}


# Per game: the board's rows and columns, and cells whose names the moves above fix.
TABLES = {
    "dropline": (6, 7, {(5, 4): "red disc", (0, 4): "empty"}),
    "flipside": (8, 8, {(0, 0): "empty"}),
    "gapslide": (4, 4, {}),
    "glowgrid": (5, 5, {}),
    "hopcross": (7, 7, {(0, 0): "off the board", (3, 3): "peg", (2, 3): "empty hole", (1, 3): "empty hole"}),
    "quietfield": (9, 9, {}),
}
PLACE = re.compile(r"row (\d+), column (\d+): (.*)")


def tools_missing():
    needed = ("Xvfb", "openbox", "xdotool", "dbus-run-session")
    missing = [tool for tool in needed if not shutil.which(tool)]
    if not os.path.exists(LAUNCHER):
        missing.append(LAUNCHER)
    if subprocess.run([sys.executable, "-c", "import pyatspi"], capture_output=True).returncode:
        missing.append("python3-pyatspi")
    return missing


@unittest.skipIf(tools_missing(), f"needs {', '.join(tools_missing())}")
class ScreenReaderTest(unittest.TestCase):
    def test_each_game_is_played_by_keyboard_through_the_accessibility_tree(self):
        plays = []
        for game in catalogue():
            plays.append({"module": game["module"], "dir": os.path.join(GAMES, game["id"]),
                          "title": game["name"], "keys": PLAYS[game["id"]]})
        with Display(1366, 768) as display, tempfile.TemporaryDirectory() as config:
            env = dict(display.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=config)
            env.pop("DBUS_SESSION_BUS_ADDRESS", None)
            result = subprocess.run(["dbus-run-session", "--", sys.executable, "-B", "-c", DRIVER, LAUNCHER,
                                     json.dumps(plays)], env=env, capture_output=True, text=True, timeout=3600)
        transcript = result.stdout
        self.assertEqual(result.returncode, 0, transcript + result.stderr[-3000:])
        for game in catalogue():
            with self.subTest(game["id"]):
                self.assertIn(f"GAME {game['name']} |", transcript)
        tables = [json.loads(line[len("TABLE "):]) for line in transcript.splitlines() if line.startswith("TABLE ")]
        self.assertEqual(len(tables), len(catalogue()), transcript)
        for game, table in zip(catalogue(), tables):
            with self.subTest(game["id"]):
                rows, cols, fixed = TABLES[game["id"]]
                self.assertEqual((table["rows"], table["columns"]), (rows, cols))
                self.assertEqual([len(row) for row in table["cells"]], [cols] * rows)
                for (row, col), name in fixed.items():
                    self.assertEqual(table["cells"][row][col], name, (row, col))
                # The cell under the keyboard cursor reads as the board says it.
                place = PLACE.fullmatch(table["board"])
                if place:
                    row, col, what = int(place[1]) - 1, int(place[2]) - 1, place[3]
                    self.assertEqual(table["cells"][row][col], what)
        presses = [line for line in transcript.splitlines() if line.startswith("KEY")]
        self.assertGreaterEqual(len(presses), sum(len(keys) for keys in PLAYS.values()))
        if os.environ.get("ORRIMO_ATSPI_TRANSCRIPT"):
            with open(os.environ["ORRIMO_ATSPI_TRANSCRIPT"], "w", encoding="utf-8") as f:
                f.write(transcript)


if __name__ == "__main__":
    unittest.main()

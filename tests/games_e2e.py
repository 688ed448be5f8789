#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Start every game of games.json through the launcher's run mode and check
that each one really shows its main window.

Each game is started with ORRIMO_GAME_SMOKE=1 in its environment.  A game
then prints the line "ORRIMO_GAME_SHOWN <window title>" once its main
window is visible and exposed, and quits.  A game passes when that line
names the game as games.json does and the process ends with status 0; a
game that never shows its window fails on the time limit.

Usage: games_e2e.py LAUNCHER ROOT
"""

import json
import os
import subprocess
import sys
import tempfile

MARKER = "ORRIMO_GAME_SHOWN"
LIMIT = 600.0  # seconds; only a hung game ever comes near it, however loaded the machine


def check_game(launcher, game, env):
    """Returns None when the game showed its window, else a description of the failure."""
    with tempfile.TemporaryFile() as err:
        try:
            proc = subprocess.Popen([launcher, "--run", game["id"]], stdin=subprocess.DEVNULL,
                                    stdout=subprocess.PIPE, stderr=err, env=env)
        except OSError as exc:
            return f"cannot start {launcher}: {exc}"
        try:
            out, _ = proc.communicate(timeout=LIMIT)
            status = proc.returncode
        except subprocess.TimeoutExpired:
            proc.kill()
            out, _ = proc.communicate()
            status = None
        err.seek(0)
        tail = err.read().decode("utf-8", "replace")[-2000:].strip()
    lines = out.decode("utf-8", "replace").splitlines()
    expected = f"{MARKER} {game['name']}"
    if expected in lines and status == 0:
        return None
    if status is None:
        problem = (f"showed its window but did not quit within {LIMIT:.0f} s (killed)" if expected in lines
                   else f"showed no window within {LIMIT:.0f} s (killed)")
    elif status != 0:
        problem = f"ended with status {status}"
    else:
        shown = [line for line in lines if line.startswith(MARKER)]
        problem = (f"showed a window titled {shown[0][len(MARKER):].strip()!r}, expected {game['name']!r}"
                   if shown else "ended without showing its window")
    return problem + (f"; its error output:\n{tail}" if tail else "")


def main(argv):
    if len(argv) != 3:
        print("usage: games_e2e.py LAUNCHER ROOT", file=sys.stderr)
        return 2
    launcher, root = os.path.abspath(argv[1]), argv[2]
    manifest = os.path.join(root, "games.json")
    try:
        with open(manifest, encoding="utf-8") as f:
            games = json.load(f)["games"]
        games = [{"id": game["id"], "name": game["name"]} for game in games]
    except (OSError, ValueError, KeyError, TypeError) as exc:
        print(f"FAIL: cannot read the game list from {manifest}: {exc}", file=sys.stderr)
        return 1
    if not games:
        print(f"FAIL: {manifest} lists no games", file=sys.stderr)
        return 1

    passed = failed = 0
    with tempfile.TemporaryDirectory() as config:
        # The games keep records with QSettings: point them at a scratch directory.
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", ORRIMO_GAME_SMOKE="1",
                   XDG_CONFIG_HOME=config)
        for game in games:
            problem = check_game(launcher, game, env)
            if problem is None:
                passed += 1
                print(f"ok    {game['id']}")
            else:
                failed += 1
                print(f"FAIL  {game['id']}: {problem}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Start every game of games.json through the launcher's run mode and check
that each one comes up: the process must still be running after a moment
(its window opened without an error).  Then end it.

Usage: games_e2e.py LAUNCHER ROOT
"""

import json
import os
import signal
import subprocess
import sys
import tempfile
import time

SETTLE = 1.5      # seconds a game must survive after its start
GRACE = 3.0       # seconds a game gets to end after SIGTERM


def stop(proc):
    if proc.poll() is not None:
        return
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(GRACE)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def check_game(launcher, game_id, env):
    """Returns None when the game came up, else a description of the failure."""
    with tempfile.TemporaryFile() as err:
        try:
            proc = subprocess.Popen([launcher, "--run", game_id], stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=err, env=env)
        except OSError as exc:
            return f"cannot start {launcher}: {exc}"
        try:
            deadline = time.monotonic() + SETTLE
            while time.monotonic() < deadline and proc.poll() is None:
                time.sleep(0.05)
            status = proc.poll()
        finally:
            stop(proc)
        if status is None:
            return None
        err.seek(0)
        tail = err.read().decode("utf-8", "replace")[-2000:].strip()
        return f"ended within {SETTLE} s with status {status}" + (f"; its error output:\n{tail}" if tail else "")


def main(argv):
    if len(argv) != 3:
        print("usage: games_e2e.py LAUNCHER ROOT", file=sys.stderr)
        return 2
    launcher, root = os.path.abspath(argv[1]), argv[2]
    manifest = os.path.join(root, "games.json")
    try:
        with open(manifest, encoding="utf-8") as f:
            games = json.load(f)["games"]
        ids = [game["id"] for game in games]
    except (OSError, ValueError, KeyError, TypeError) as exc:
        print(f"FAIL: cannot read the game list from {manifest}: {exc}", file=sys.stderr)
        return 1
    if not ids:
        print(f"FAIL: {manifest} lists no games", file=sys.stderr)
        return 1

    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    passed = failed = 0
    for game_id in ids:
        problem = check_game(launcher, game_id, env)
        if problem is None:
            passed += 1
            print(f"ok    {game_id}")
        else:
            failed += 1
            print(f"FAIL  {game_id}: {problem}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

# SPDX-License-Identifier: MIT
"""Prints the games' level series as a markdown table: who played whom, how many games, and
how the stronger side fared, over the seeds the strength tests play.

usage: /usr/bin/python3 bench/level_strength.py [GAME ...]   (default: dropline flipside)

It runs each game's own test_strength_slow.py, unchanged, with its play_out recording every
game, so the figures are those the tests judge; each test's verdict is printed too. Each
game runs in a process of its own, since the games' modules share names (ai, board).
"""

import json
import os
import subprocess
import sys
import unittest
from unittest import mock

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def record_series(game):
    """Runs the game's series in this process; returns its games and the tests' verdicts."""
    game_dir = os.path.join(ROOT, "games", game)
    os.chdir(game_dir)
    sys.path[:0] = [game_dir, os.path.join(ROOT, "games", "kit")]
    import ai
    import test_board
    import test_strength_slow

    games = []
    real_play_out = test_strength_slow.play_out

    def play_out(first, second, seed, *args, **kwargs):
        winner = real_play_out(first, second, seed, *args, **kwargs)
        # The simple player is whatever test_board's beginner is at the moment (a test may
        # swap it for another way of playing).
        beginner = getattr(test_board, "greedy_move", None) or test_board.simple_move
        names = [p.name if p is not None else f"beginner ({beginner.__name__})"
                 for p in (first, second)]
        games.append({"players": names, "seed": seed, "winner": winner})
        return winner

    verdicts = {}
    with mock.patch.object(test_strength_slow, "play_out", play_out):
        tests = unittest.TestLoader().loadTestsFromTestCase(test_strength_slow.StrengthTest)
        for test in tests:
            result = unittest.TestResult()
            test.run(result)
            verdicts[test.id().rsplit(".", 1)[1]] = (
                "ok" if result.wasSuccessful() else "FAILED: " + "; ".join(
                    str(failed) for failed, _ in result.failures + result.errors))
    level_names = [level.name for level in ai.LEVELS]
    return {"games": games, "verdicts": verdicts, "levels": level_names}


def stronger_first(pair, levels):
    """The pair with the side expected to win more first: the higher level, or a beginner
    against Easy (the tests expect a beginner to beat Easy more often than not)."""
    a, b = pair
    if a in levels and b in levels:
        return pair if levels.index(a) > levels.index(b) else (b, a)
    level, beginner = (a, b) if a in levels else (b, a)
    return (beginner, level) if level == levels[0] else (level, beginner)


def seed_span(seeds):
    seeds = sorted(set(seeds))
    if seeds == list(range(seeds[0], seeds[-1] + 1)):
        return f"{seeds[0]}–{seeds[-1]}" if len(seeds) > 1 else str(seeds[0])
    return ", ".join(map(str, seeds))


def table_rows(game, record):
    groups = {}
    for played in record["games"]:
        pair = stronger_first(tuple(sorted(played["players"])), record["levels"])
        groups.setdefault(pair, []).append(played)
    for (strong, weak), games in groups.items():
        won = drawn = lost = 0
        for played in games:
            if played["winner"] is None:
                drawn += 1
            elif played["players"][played["winner"]] == strong:
                won += 1
            else:
                lost += 1
        seeds = seed_span(p["seed"] for p in games)
        yield (f"| {game} | {strong} | {weak} | {len(games)} | {won} / {drawn} / {lost} "
               f"| {seeds}, each from both sides |")


def main(argv):
    if argv[1:2] == ["--record"]:
        print(json.dumps(record_series(argv[2])))
        return 0
    games = argv[1:] or ["dropline", "flipside"]
    print("| game | stronger side | opponent | games | won / drawn / lost | seeds |")
    print("|---|---|---|---|---|---|")
    verdicts = []
    for game in games:
        out = subprocess.run([sys.executable, "-B", os.path.abspath(__file__), "--record", game],
                             check=True, capture_output=True, text=True).stdout
        record = json.loads(out)
        for row in table_rows(game, record):
            print(row)
        verdicts += [f"{game} {name}: {verdict}" for name, verdict in record["verdicts"].items()]
    print()
    print("\n".join(verdicts))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

# SPDX-License-Identifier: MIT
"""Runs the launcher's benchmarks against their baselines and prints one table.

usage: /usr/bin/python3 bench/bench.py BUILD_DIR [--quick] [--instructions]

BUILD_DIR is a Release build configured with -DORRIMO_BENCH=ON. Every figure is the median
of whole-process runs timed by hyperfine (or, for memory, of the processes' own peak
resident size). Ours and the baseline are measured in the same run, in alternating rounds,
so that a busy machine slows both alike.

--quick takes a handful of runs instead (a smoke test of the harness, not a figure to quote).
--instructions adds, for the whole-process measures, the ratio of the instructions both
commands execute (one run each under callgrind): slow, but it holds still on a busy machine.
"""

import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

ROUNDS = 3  # alternating rounds of ours and the baseline
RUNS = 10  # hyperfine runs per command and round: 30 in all
WARMUP = 3

NOOP_GAME = "pass\n"

# Opens a window and quits as soon as the event loop runs.
QT_GAME = """\
import sys
from PyQt6.QtCore import QTimer
from PyQt6.QtWidgets import QApplication, QMainWindow
app = QApplication(sys.argv)
window = QMainWindow()
window.show()
QTimer.singleShot(0, app.quit)
sys.exit(app.exec())
"""


# Its first line writes the time it ran (CLOCK_MONOTONIC, as the launcher's steady clock) to the
# file named by its first argument.
STAMP_GAME = """\
import sys, time; open(sys.argv[1], "w").write(str(time.monotonic_ns()))
"""

# A gibibyte to standard output and one to standard error, interleaved in MiB blocks.
FLOOD_GAME = """\
import sys
block = b"x" * (1 << 20)
for _ in range(1024):
    sys.stdout.buffer.write(block)
    sys.stderr.buffer.write(block)
"""


class Bundle:
    """A self-contained launcher in base/bin with a generated catalogue in base/share/orrimo."""

    def __init__(self, build: Path, base: Path, count: int, games: dict[str, str],
                 args: dict[str, list[str]] | None = None):
        self.base = base
        self.root = base / "share" / "orrimo"
        self.exe = base / "bin" / "orrimo-launcher"
        (base / "bin").mkdir(parents=True)
        shutil.copy2(build / "bundle" / "bin" / "orrimo-launcher", self.exe)
        lib = base / "lib" / "orrimo"
        lib.mkdir(parents=True)
        for module in sorted(build.glob("lib*.so")):
            shutil.copy2(module, lib / module.name)
        entries = []
        for number in range(count):
            game_id = f"game{number:05d}"
            entries.append(
                {
                    "id": game_id,
                    "name": f"Game number {number}",
                    "blurb": "A generated game for the benchmarks, with a blurb of some length.",
                    "module": "main",
                    "args": ["--level", str(number % 7)],
                    "inspired_by": None if number % 3 else f"Classic {number}",
                }
            )
            self.add_game(game_id, "main", NOOP_GAME)
        for game_id, source in games.items():
            entries.append(
                {"id": game_id, "name": game_id, "blurb": "A benchmark game.", "module": game_id,
                 "args": (args or {}).get(game_id, [])}
            )
            self.add_game(game_id, game_id, source)
        self.manifest = self.root / "games.json"
        self.manifest.write_text(json.dumps({"games": entries}, indent=2) + "\n")

    def add_game(self, game_id: str, module: str, source: str) -> None:
        directory = self.game_dir(game_id)
        directory.mkdir(parents=True)
        (directory / f"{module}.py").write_text(source)

    def game_dir(self, game_id: str) -> Path:
        return self.root / "games" / game_id


class Bench:
    def __init__(self, build: Path, work: Path, quick: bool, instructions: bool):
        self.build = build
        self.work = work
        self.rounds, self.runs, self.warmup = (1, 5, 1) if quick else (ROUNDS, RUNS, WARMUP)
        self.env = {
            key: value for key, value in os.environ.items() if not key.startswith("PYTHON")
        }
        runtime = work / "runtime"
        runtime.mkdir(mode=0o700)
        self.env.update(QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=str(runtime))
        self.rows = []
        self.counter = 0
        self.instructions = instructions
        self.ir_ratio = "-"

    def times(self, ours: list[str], baseline: list[str], cwd: Path, env=None) -> tuple:
        """Median wall-clock seconds of both commands, alternating rounds of hyperfine -N."""
        if self.instructions:
            ratio = (count_instructions(ours, cwd, env or self.env) /
                     count_instructions(baseline, cwd, env or self.env))
            self.ir_ratio = f"{ratio:.2f}x"
        samples = {"ours": [], "baseline": []}
        for _ in range(self.rounds):
            for name, argv in (("ours", ours), ("baseline", baseline)):
                self.counter += 1
                report = self.work / f"hyperfine-{self.counter}.json"
                done = subprocess.run(
                    ["hyperfine", "-N", "--style", "none", "--warmup", str(self.warmup),
                     "--runs", str(self.runs), "--export-json", str(report),
                     "--command-name", name, subprocess.list2cmdline(argv)],
                    cwd=cwd, env=env or self.env, stdout=subprocess.DEVNULL,
                    stderr=subprocess.PIPE, text=True,
                )
                if done.returncode != 0:
                    raise SystemExit(f"bench: hyperfine failed on {argv}:\n{done.stderr}")
                result = json.loads(report.read_text())["results"][0]
                if any(code != 0 for code in result["exit_codes"]):
                    raise SystemExit(f"bench: {argv} failed: {result['exit_codes']}")
                samples[name] += result["times"]
        return statistics.median(samples["ours"]), statistics.median(samples["baseline"])

    def peak_memory(self, ours: list[str], baseline: list[str], env: dict) -> tuple:
        """Median peak resident size in bytes of both commands (run under the first-frame shim,
        which records it), alternating."""
        samples = {"ours": [], "baseline": []}
        for _ in range(self.rounds * self.runs):
            for name, argv in (("ours", ours), ("baseline", baseline)):
                peak = self.work / "peak"
                peak.unlink(missing_ok=True)
                subprocess.run(argv, env=dict(env, ORRIMO_BENCH_PEAK=str(peak)), check=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                samples[name].append(int(peak.read_text()) * 1024)
        return statistics.median(samples["ours"]), statistics.median(samples["baseline"])

    def add_time(self, measure: str, ours: float, baseline: float, goal: float) -> None:
        ratio = ours / baseline
        self.add_row(measure, f"{ours * 1e3:.2f} ms", f"{baseline * 1e3:.2f} ms", f"{ratio:.2f}x",
                     f"<= {goal:g}x", ratio <= goal)

    def add_memory(self, measure: str, ours: float, baseline: float, goal: float) -> None:
        ratio = ours / baseline
        self.add_row(measure, mib(ours), mib(baseline), f"{ratio:.2f}x", f"<= {goal:g}x",
                     ratio <= goal)

    def add_row(self, measure, ours, baseline, ratio, goal, met) -> None:
        row = (measure, ours, baseline, ratio, goal, "met" if met else "NOT MET")
        if self.instructions:
            row += (self.ir_ratio,)
            self.ir_ratio = "-"
        self.rows.append(row)

    def listing(self, count: int, goal: float) -> None:
        bundle = Bundle(self.build, self.work / f"list-{count}", count, {})
        ours, base = self.times(
            [str(bundle.exe), "--list"], ["cat", str(bundle.manifest)], self.work
        )
        self.add_time(f"--list, {count} games (vs cat games.json)", ours, base, goal)

    def run_mode(self) -> None:
        bundle = Bundle(self.build, self.work / "run", 0, {"noop": NOOP_GAME, "qtquit": QT_GAME})
        for game_id, measure, goal in (
            ("noop", "--run, module only returns (vs python3 -B -m)", 1.05),
            ("qtquit", "--run, PyQt6 window quits (vs python3 -B -m)", 1.05),
        ):
            ours, base = self.times(
                [str(bundle.exe), "--run", game_id],
                ["/usr/bin/python3", "-B", "-m", game_id],
                bundle.game_dir(game_id),
            )
            self.add_time(measure, ours, base, goal)

    def window_start(self) -> None:
        shim = self.build / "bench" / "first_frame.so"
        minimal = self.build / "bench" / "minimal_window"
        bundle = Bundle(self.build, self.work / "window", 100, {})
        env = dict(self.env, LD_PRELOAD=str(shim))
        ours, base = self.times([str(bundle.exe)], [str(minimal)], self.work, env)
        self.add_time("window: start until tiles shown, 100 games (vs empty QMainWindow)",
                      ours, base, 1.5)
        ours, base = self.peak_memory([str(bundle.exe)], [str(minimal)], env)
        self.add_memory("window: peak memory, 100 games (vs empty QMainWindow)", ours, base, 1.3)

    def window_games(self) -> None:
        """Click until first line, and memory while a child floods both streams (in process)."""
        stamp = self.work / "stamp"
        bundle = Bundle(self.build, self.work / "clicks", 100,
                        {"stamp": STAMP_GAME, "flood": FLOOD_GAME}, {"stamp": [str(stamp)]})
        runs = self.rounds * self.runs
        clicks = self.drive(bundle, "click", runs, {"ORRIMO_BENCH_GAME": "stamp",
                                                    "ORRIMO_BENCH_GAME_ID": "stamp",
                                                    "ORRIMO_BENCH_STAMP": str(stamp)})
        self.add_time("window: click until the game's first line (vs --run from a shell)",
                      statistics.median(clicks["click_ns"]) / 1e9,
                      statistics.median(clicks["shell_ns"]) / 1e9, 1.1)
        flood = self.drive(bundle, "flood", 1 if self.rounds == 1 else 5,
                           {"ORRIMO_BENCH_GAME": "flood"})
        before = statistics.median(flood["before_bytes"])
        growth = statistics.median(p - b for p, b in zip(flood["peak_bytes"], flood["before_bytes"]))
        self.add_row("window: memory while a child writes 1 GiB to each stream",
                     f"+{mib(growth)}", mib(before), "-", "<= +2 MiB", growth <= 2 * 2**20)

    def drive(self, bundle: Bundle, mode: str, runs: int, settings: dict) -> dict:
        out = self.work / f"drive-{mode}.json"
        env = dict(self.env, LD_PRELOAD=str(self.build / "bench" / "window_driver.so"),
                   ORRIMO_BENCH_MODE=mode, ORRIMO_BENCH_RUNS=str(runs),
                   ORRIMO_BENCH_OUT=str(out), **settings)
        done = subprocess.run([str(bundle.exe)], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, text=True, timeout=1800)
        if done.returncode != 0 or not out.exists():
            raise SystemExit(f"bench: the window driver failed ({mode}):\n{done.stderr}")
        return json.loads(out.read_text())

    def print_table(self) -> None:
        header = ("measure", "ours (median)", "baseline (median)", "ratio", "goal", "")
        if self.instructions:
            header += ("instructions",)
        rows = [header] + self.rows
        widths = [max(len(row[column]) for row in rows) for column in range(len(header))]
        for number, row in enumerate(rows):
            print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
            if number == 0:
                print("  ".join("-" * width for width in widths))


def count_instructions(argv: list[str], cwd: Path, env: dict) -> int:
    """Instructions one run of argv executes, as callgrind counts them."""
    done = subprocess.run(
        ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", *argv],
        cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
    )
    for line in done.stderr.splitlines():
        if "Collected :" in line:
            return int(line.split(":")[-1])
    raise SystemExit(f"bench: callgrind counted nothing for {argv}:\n{done.stderr}")


def mib(size: float) -> str:
    return f"{size / 2**20:.1f} MiB"


def main() -> None:
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    build = Path(sys.argv[1]).resolve()
    quick = "--quick" in sys.argv[2:]
    instructions = "--instructions" in sys.argv[2:]
    print(f"load average: {os.getloadavg()[0]:.2f} on {os.cpu_count()} cores", file=sys.stderr)
    with tempfile.TemporaryDirectory(prefix="orrimo-bench-") as work:
        bench = Bench(build, Path(work), quick, instructions)
        bench.listing(100, 2)
        bench.listing(10_000, 3)
        bench.run_mode()
        bench.window_start()
        bench.window_games()
        bench.print_table()


if __name__ == "__main__":
    main()

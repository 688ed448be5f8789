# SPDX-License-Identifier: MIT
"""Runs the launcher's benchmarks against fair anchors and prints the tables.

usage: BUILD_DIR/bench.sh [--quick] [--only=STEP,...]  (or: PYTHON bench/bench.py BUILD_DIR ...,
with the games' interpreter; `make bench` runs it). The steps: listing, window, run_mode,
window_games, compiled_games. --windows=shipped,1000 measures the window at these catalogues
only, on the main screen.

BUILD_DIR is a Release build configured with -DORRIMO_BENCH=ON. Each goal compares the launcher
with an anchor: a plain program doing the same job (bench/plain_window, bench/minimal_list,
bench/minimal_embedder). Floors that no correct program reaches (an empty window, `cat` of the
catalogue, `python3 -B -m`) are printed for information and judge nothing.

A verdict must hold on a busy machine, so each is decided by the measure load does not move:
work that is mostly computation (the window until its first frame, run mode) by the
instructions it executes, counted by callgrind; work that is mostly system calls (the listing)
by wall-clock time over many runs of ours and the anchor in turn (A B A B ...), so that a change
in load falls on both alike, with the spread printed beside it.

--quick takes a few runs and small catalogues only: a smoke test of the harness, not figures to
quote.
"""

import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field, replace
from pathlib import Path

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

# The collection's icons, which the generated games wear in turn.
ICONS = sorted((Path(__file__).resolve().parent.parent / "games").glob("*/icon.svg"))

# Growth counts as linear while the cost of each game added from the second largest catalogue to
# the largest stays within this factor of the cost of each game added before.
LINEAR = 1.5


@dataclass
class Plan:
    sizes: tuple  # catalogue sizes of the listing's scale table
    windows: tuple  # catalogues of the window measures: SHIPPED, then generated sizes
    counted_windows: tuple  # of these, where the window's instructions are counted
    screens: tuple  # names of SCREENS the window is measured on, the first the main one
    list_pairs: dict  # interleaved pairs of listing runs per size
    window_pairs: dict  # interleaved pairs of window runs per catalogue
    memory_pairs: dict  # interleaved pairs of peak-memory runs per catalogue
    clicks: int
    floods: int
    game_pairs: int  # interleaved pairs per real game, compiled and not
    warmup: int  # pairs run first and not counted


# The collection's own catalogue, installed as `make install` installs it.
SHIPPED = "shipped"

# Where the window is measured: a real X server at the sizes of common screens, and Qt's
# offscreen platform (an 800x800 screen without an icon theme), for comparison only.
SCREENS = {"X11 1920x1080": (1920, 1080), "X11 1366x768": (1366, 768), "offscreen": None}

# The window's goals against the plain program, in instructions until the first frame.
WINDOW_GOALS = {SHIPPED: 0.85, 100: 0.75, 1_000: 0.5}
# The largest catalogue's first frame, in seconds of CPU time, which load moves far less than
# wall-clock time (callgrind would take many minutes there).
LARGEST_FIRST_FRAME = 1.0
PEAK_MEMORY = 1.05

FULL = Plan(sizes=(10, 100, 1_000, 10_000), windows=(SHIPPED, 100, 1_000, 10_000),
            counted_windows=(SHIPPED, 100, 1_000), screens=tuple(SCREENS),
            list_pairs={10: 150, 100: 150, 1_000: 100, 10_000: 30},
            window_pairs={SHIPPED: 10, 100: 10, 1_000: 5, 10_000: 3},
            memory_pairs={SHIPPED: 10, 100: 10, 1_000: 5, 10_000: 3},
            clicks=30, floods=5, game_pairs=20, warmup=3)
QUICK = Plan(sizes=(10, 100, 1_000), windows=(SHIPPED, 100), counted_windows=(SHIPPED, 100),
             screens=("X11 1920x1080", "offscreen"),
             list_pairs={10: 20, 100: 20, 1_000: 10},
             window_pairs={SHIPPED: 2, 100: 2}, memory_pairs={SHIPPED: 2, 100: 2},
             clicks=3, floods=1, game_pairs=2, warmup=1)


class Xvfb:
    """A virtual X server with one screen of the given size, for the length of a with block."""

    def __init__(self, size: tuple[int, int]):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{size[0]}x{size[1]}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as display:
            number = display.readline().strip()
        if not number:
            self.process.kill()
            raise SystemExit("bench: Xvfb did not start")
        self.display = f":{number}"

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()


class Installed:
    """The tree `make install` made, with the collection's own catalogue."""

    def __init__(self, prefix: Path):
        self.exe = prefix / "bin" / "orrimo-launcher"
        self.root = prefix / "share" / "orrimo"
        self.count = len(json.loads((self.root / "games.json").read_text())["games"])


class Bundle:
    """A self-contained launcher in base/bin with a generated catalogue in base/share/orrimo."""

    def __init__(self, build: Path, base: Path, count: int, games: dict[str, str],
                 args: dict[str, list[str]] | None = None):
        self.base = base
        self.count = count + len(games)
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
            # Every tenth game is not installed: its tile is disabled, its line says missing.
            if number % 10 != 9:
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
        # Each game with an icon, the collection's own in turn, as in a real collection.
        if ICONS:
            shutil.copyfile(ICONS[sum(map(ord, game_id)) % len(ICONS)], directory / "icon.svg")

    def game_dir(self, game_id: str) -> Path:
        return self.root / "games" / game_id


@dataclass
class Times:
    """Seconds of interleaved runs: wall clock, and CPU time (user and system) where known."""
    samples: list
    cpu: list = field(default_factory=list)

    @property
    def median(self) -> float:
        return statistics.median(self.samples)

    @property
    def cpu_median(self) -> float:
        return statistics.median(self.cpu)

    def spread(self) -> str:
        """The middle half of the wall-clock samples, in ms."""
        low, high = self.samples[0], self.samples[0]
        if len(self.samples) > 1:
            low, _, high = statistics.quantiles(self.samples, n=4)
        return f"{low * 1e3:.2f}-{high * 1e3:.2f}"


class Bench:
    def __init__(self, build: Path, work: Path, plan: Plan):
        self.build = build
        self.helpers = build / "bench"
        self.work = work
        self.plan = plan
        self.env = {
            key: value for key, value in os.environ.items()
            if not key.startswith("PYTHON") and key != "LD_PRELOAD"
        }
        runtime = work / "runtime"
        runtime.mkdir(mode=0o700)
        # The same string hashes in every run, so that instruction counts of Python repeat.
        # The launcher installed as `make install` installs it: the shipped catalogue, and the
        # window's icon in the icon theme where the window looks for it.
        self.installed = work / "installed"
        subprocess.run(["cmake", "--install", str(build), "--prefix", str(self.installed)],
                       stdout=subprocess.DEVNULL, check=True)
        data_dirs = os.environ.get("XDG_DATA_DIRS") or "/usr/local/share:/usr/share"
        self.env.update(QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=str(runtime),
                        XDG_DATA_DIRS=f"{self.installed / 'share'}:{data_dirs}",
                        PYTHONHASHSEED="0")
        self.first_frame = dict(self.env, LD_PRELOAD=str(self.helpers / "first_frame.so"))
        self.null = os.open(os.devnull, os.O_RDWR)
        self.goals = []  # (measure, ours, anchor, ratio, goal, verdict, decided by, spread)
        self.floors = []  # (measure, ours, floor, ratio, measured by)
        self.scale = {}  # (what, size) -> (ours, anchor), in seconds or instructions
        self.compiled = []  # (game, from source, compiled, saved, CPU saved, instructions, spreads)
        self.bundles = {}

    # ---- measuring ----

    def bundle(self, count) -> "Bundle | Installed":
        if count == SHIPPED:
            return Installed(self.installed)
        if count not in self.bundles:
            self.bundles[count] = Bundle(self.build, self.work / f"bundle-{count}", count, {})
        return self.bundles[count]

    def run_once(self, argv: list[str], env: dict) -> tuple[float, float]:
        """Wall-clock seconds of one run, from spawn until reaped, and the CPU seconds it used."""
        start = time.perf_counter_ns()
        pid = os.posix_spawn(argv[0], argv, env, file_actions=[
            (os.POSIX_SPAWN_DUP2, self.null, 0), (os.POSIX_SPAWN_DUP2, self.null, 1),
            (os.POSIX_SPAWN_DUP2, self.null, 2)])
        _, status, usage = os.wait4(pid, 0)
        elapsed = time.perf_counter_ns() - start
        if os.waitstatus_to_exitcode(status) != 0:
            done = subprocess.run(argv, env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, text=True)
            raise SystemExit(f"bench: {argv} failed ({done.returncode}):\n{done.stderr}")
        return elapsed / 1e9, usage.ru_utime + usage.ru_stime

    def interleaved(self, commands: dict[str, list[str]], pairs: int, env: dict,
                    warmup: int | None = None) -> dict:
        """Times of the commands run in turn, pairs times each after the warm-up."""
        warmup = self.plan.warmup if warmup is None else warmup
        samples = {name: Times([]) for name in commands}
        for round_ in range(warmup + pairs):
            for name, argv in commands.items():
                elapsed, cpu = self.run_once(argv, env)
                if round_ >= warmup:
                    samples[name].samples.append(elapsed)
                    samples[name].cpu.append(cpu)
        return samples

    def instructions(self, argv: list[str], env: dict, cwd: Path | None = None) -> int:
        """Instructions one run executes, as callgrind counts them, after one run to warm the
        caches it reads (fonts, modules)."""
        subprocess.run(argv, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
        done = subprocess.run(
            ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", *argv],
            cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
        )
        # Only the process itself: on X11 without a session bus, D-Bus forks a helper whose
        # count callgrind reports as well.
        pid = None
        for line in done.stderr.splitlines():
            if pid is None and "Command:" in line:
                pid = line.split("==")[1]
            if pid is not None and line.startswith(f"=={pid}==") and "Collected :" in line:
                return int(line.split(":")[-1])
        raise SystemExit(f"bench: callgrind counted nothing for {argv}:\n{done.stderr}")

    def peak_memory(self, commands: dict[str, list[str]], pairs: int, env: dict) -> dict:
        """Median peak resident size in bytes of each command until its first frame, in turn."""
        samples = {name: [] for name in commands}
        peak = self.work / "peak"
        for _ in range(pairs):
            for name, argv in commands.items():
                peak.unlink(missing_ok=True)
                self.run_once(argv, dict(env, ORRIMO_BENCH_PEAK=str(peak)))
                samples[name].append(int(peak.read_text()) * 1024)
        return {name: statistics.median(values) for name, values in samples.items()}

    def goal(self, measure, ours, anchor, ratio, limit, decided_by, spread="",
             same=True) -> None:
        """A ratio against its limit; a window's ratio is met only where its first frame is the
        plain program's (same)."""
        verdict = "met" if ratio <= limit and same else "NOT MET"
        if ratio <= limit and not same:
            verdict += " (frames differ)"
        self.goals.append((measure, ours, anchor, f"{ratio:.2f}x", f"<= {limit:g}x", verdict,
                           decided_by, spread))

    def skipped(self, measure, why) -> None:
        self.goals.append((measure, "-", "-", "-", "-", "skipped", why, ""))

    # ---- checks that the anchors do the same job ----

    def check_same_listing(self, count: int) -> None:
        bundle = self.bundle(count)
        ours = subprocess.run([str(bundle.exe), "--list"], env=self.env, capture_output=True,
                              check=True).stdout
        anchor = subprocess.run([str(self.helpers / "minimal_list"), str(bundle.root)],
                                env=self.env, capture_output=True, check=True).stdout
        if ours != anchor or ours.count(b"\n") != count:
            raise SystemExit(f"bench: the minimal listing of {count} games differs from ours")

    def grab(self, argv: list[str], name: str, env: dict) -> bytes:
        image = self.work / f"{name}.png"
        image.unlink(missing_ok=True)
        subprocess.run(argv, env=dict(env, LD_PRELOAD=str(self.helpers / "frame_grab.so"),
                                      ORRIMO_BENCH_GRAB=str(image)),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        return image.read_bytes()

    # ---- the measures ----

    def listing(self) -> None:
        cat = shutil.which("cat")
        for count in self.plan.sizes:
            self.check_same_listing(count)
            bundle = self.bundle(count)
            times = self.interleaved(
                {"ours": [str(bundle.exe), "--list"],
                 "anchor": [str(self.helpers / "minimal_list"), str(bundle.root)],
                 "floor": [cat, str(bundle.manifest)]},
                self.plan.list_pairs[count], self.env)
            ours, anchor, floor = times["ours"], times["anchor"], times["floor"]
            self.scale["--list, wall", count] = (ours.median, anchor.median)
            self.scale["--list, CPU", count] = (ours.cpu_median, anchor.cpu_median)
            pairs = len(ours.samples)
            spread = f"ours {ours.spread()}, anchor {anchor.spread()} ms"
            limit = {100: 1.3, 10_000: 1.1}.get(count)
            if limit:
                self.goal(f"--list, {count:,} games (vs minimal listing)", ms(ours.median),
                          ms(anchor.median), ours.median / anchor.median, limit,
                          f"wall, {pairs} interleaved pairs", spread)
                self.floors.append((f"--list, {count:,} games (vs cat games.json)",
                                    ms(ours.median), ms(floor.median),
                                    ours.median / floor.median, f"wall, {pairs} interleaved"))
        if 10_000 not in self.plan.sizes:
            self.skipped("--list, 10,000 games (vs minimal listing)", "--quick")

    def window(self) -> None:
        for number, screen in enumerate(self.plan.screens):
            size = SCREENS[screen]
            if size is None:
                self.window_on(screen, dict(self.env, QT_QPA_PLATFORM="offscreen"), number == 0)
                continue
            with Xvfb(size) as server:
                self.window_on(screen, dict(self.env, QT_QPA_PLATFORM="xcb",
                                            DISPLAY=server.display), number == 0)

    def window_on(self, screen: str, env: dict, main: bool) -> None:
        """The window against the plain program on one screen: the first frames compared pixel
        for pixel, then the instructions until the first frame, the time of the largest
        catalogue's and, on the main screen, the peak memory and the scale. A ratio counts as
        met only where both first frames are the same."""
        plain = str(self.helpers / "plain_window")
        empty = str(self.helpers / "minimal_window")
        first_frame = dict(env, LD_PRELOAD=str(self.helpers / "first_frame.so"))
        for count in self.plan.windows:
            bundle = self.bundle(count)
            games = f"the shipped {bundle.count} games" if count == SHIPPED else f"{count:,} games"
            where = f"window on {screen}, {games}"
            print(f"bench:   {where}", file=sys.stderr)
            ours_argv, anchor_argv = [str(bundle.exe)], [plain, str(bundle.root)]
            same = self.grab(ours_argv, "ours", env) == self.grab(anchor_argv, "anchor", env)
            self.goals.append((f"{where}: first frame, pixel for pixel", "-", "-", "-",
                               "identical", "met" if same else "NOT MET",
                               "PNG grab of both first frames", ""))

            if count in self.plan.counted_windows:
                ours = self.instructions(ours_argv, first_frame)
                anchor = self.instructions(anchor_argv, first_frame)
                if main:
                    self.scale["window, instructions", bundle.count] = (ours, anchor)
                self.goal(f"{where}: until first frame (vs plain Qt program)", mega(ours),
                          mega(anchor), ours / anchor, WINDOW_GOALS[count],
                          "instructions, callgrind", same=same)
                if main and count == SHIPPED:
                    floor = self.instructions([empty], first_frame)
                    self.floors.append((f"{where}: until first frame (vs empty window)",
                                        mega(ours), mega(floor), ours / floor,
                                        "instructions, callgrind"))

            if main or count == self.plan.windows[-1]:
                pairs = self.plan.window_pairs[count]
                times = self.interleaved({"ours": ours_argv, "anchor": anchor_argv}, pairs,
                                         first_frame, warmup=1)
                ours, anchor = times["ours"], times["anchor"]
                if main:
                    self.scale["window, CPU", bundle.count] = (ours.cpu_median, anchor.cpu_median)
                if count == 10_000:
                    verdict = "met" if ours.cpu_median <= LARGEST_FIRST_FRAME and same \
                        else "NOT MET"
                    self.goals.append((
                        f"{where}: first frame in CPU time (wall beside)",
                        f"{ms(ours.cpu_median)} ({ms(ours.median)})",
                        f"{ms(anchor.cpu_median)} ({ms(anchor.median)})",
                        f"{ours.cpu_median / anchor.cpu_median:.2f}x",
                        f"<= {LARGEST_FIRST_FRAME * 1e3:g} ms", verdict,
                        f"CPU, median of {pairs} interleaved pairs",
                        f"wall: ours {ours.spread()}, anchor {anchor.spread()} ms"))

            if main:
                pairs = self.plan.memory_pairs[count]
                commands = {"ours": ours_argv, "anchor": anchor_argv}
                if count == SHIPPED:
                    commands["floor"] = [empty]
                peaks = self.peak_memory(commands, pairs, first_frame)
                self.goal(f"{where}: peak memory until first frame (vs plain Qt program)",
                          mib(peaks["ours"]), mib(peaks["anchor"]),
                          peaks["ours"] / peaks["anchor"], PEAK_MEMORY,
                          f"VmHWM, median of {pairs} interleaved pairs", same=same)
                if "floor" in peaks:
                    self.floors.append((f"{where}: peak memory (vs empty window)",
                                        mib(peaks["ours"]), mib(peaks["floor"]),
                                        peaks["ours"] / peaks["floor"], "VmHWM"))
        for count in WINDOW_GOALS:
            if count not in self.plan.counted_windows:
                games = "the shipped games" if count == SHIPPED else f"{count:,} games"
                self.skipped(f"window on {screen}, {games}: until first frame",
                             "--quick" if self.plan is QUICK else "not asked for")

    def run_mode(self) -> None:
        bundle = Bundle(self.build, self.work / "run", 0, {"noop": NOOP_GAME, "qtquit": QT_GAME})
        for game_id, what in (("noop", "a module that returns"), ("qtquit", "a PyQt6 game")):
            cwd = bundle.game_dir(game_id)
            ours = self.instructions([str(bundle.exe), "--run", game_id], self.env, cwd)
            anchor = self.instructions([str(self.helpers / "minimal_embedder"), game_id],
                                       self.env, cwd)
            floor = self.instructions([sys.executable, "-B", "-m", game_id], self.env, cwd)
            self.goal(f"--run, {what} (vs minimal embedder)", mega(ours), mega(anchor),
                      ours / anchor, 1.02, "instructions, callgrind")
            self.floors.append((f"--run, {what} (vs python3 -B -m)", mega(ours), mega(floor),
                                ours / floor, "instructions, callgrind"))

    def window_games(self) -> None:
        """Click until first line, and memory while a child floods both streams (in process)."""
        stamp = self.work / "stamp"
        bundle = Bundle(self.build, self.work / "clicks", 100,
                        {"stamp": STAMP_GAME, "flood": FLOOD_GAME}, {"stamp": [str(stamp)]})
        clicks = self.drive(bundle, "click", self.plan.clicks,
                            {"ORRIMO_BENCH_GAME": "stamp", "ORRIMO_BENCH_GAME_ID": "stamp",
                             "ORRIMO_BENCH_STAMP": str(stamp)})
        click = Times([ns / 1e9 for ns in clicks["click_ns"]])
        shell = Times([ns / 1e9 for ns in clicks["shell_ns"]])
        self.goal("window: click until the game's first line (vs --run from a shell)",
                  ms(click.median), ms(shell.median), click.median / shell.median, 1.05,
                  f"wall, {self.plan.clicks} interleaved pairs in process",
                  f"ours {click.spread()}, anchor {shell.spread()} ms")
        flood = self.drive(bundle, "flood", self.plan.floods, {"ORRIMO_BENCH_GAME": "flood"})
        before = statistics.median(flood["before_bytes"])
        growth = statistics.median(p - b for p, b in zip(flood["peak_bytes"], flood["before_bytes"]))
        self.goals.append(("window: memory while a child writes 1 GiB to each stream",
                           f"+{mib(growth)}", f"{mib(before)} before", "-", "<= +2 MiB",
                           "met" if growth <= 2 * 2**20 else "NOT MET",
                           f"VmHWM growth, median of {self.plan.floods}", ""))

    def compiled_games(self) -> None:
        """Each real game from --run until its first frame, its modules compiled as the bundle
        ships them (packaging/build_packages.sh) and from source only: what a click saves, in
        wall-clock and CPU time of interleaved runs, and in instructions (callgrind)."""
        source = Path(__file__).resolve().parent.parent
        catalogue = json.loads((source / "games.json").read_text())["games"]
        bundles = {}
        for compiled in (False, True):
            bundle = Bundle(self.build, self.work / f"games-{compiled}", 0, {"noop": NOOP_GAME})
            shutil.rmtree(bundle.root / "games")
            shutil.copytree(source / "games", bundle.root / "games",
                            ignore=shutil.ignore_patterns("__pycache__", "*.pyc", "test_*.py"))
            bundle.manifest.write_text(json.dumps({"games": catalogue}))
            if compiled:
                subprocess.run([sys.executable, "-m", "compileall", "-q", "--invalidation-mode",
                                "checked-hash", "-d", "games", str(bundle.root / "games")],
                               check=True)
            bundles[compiled] = bundle
        # `python3 -m` finds the games' kit where run mode puts it: right after the game's own
        # directory.
        kit = bundles[True].root / "games" / "kit"
        python_m = dict(self.first_frame, **({"PYTHONPATH": str(kit)} if kit.is_dir() else {}))
        starts = {}
        for game in catalogue:
            commands = {compiled: [str(bundle.exe), "--run", game["id"]]
                        for compiled, bundle in bundles.items()}
            times = self.interleaved(commands, self.plan.game_pairs, self.first_frame)
            plain, compiled = times[False], times[True]
            counts = {which: self.instructions(argv, self.first_frame)
                      for which, argv in commands.items()}
            directory = bundles[True].game_dir(game["id"])
            anchor = self.instructions([sys.executable, "-m", game["module"]], python_m,
                                       directory)
            starts[game["id"]] = counts[True]
            self.goal(f"--run {game['id']} until its first frame, compiled (vs python3 -m in "
                      f"its directory)", mega(counts[True]), mega(anchor),
                      counts[True] / anchor, 1.0, "instructions, callgrind")
            self.compiled.append((game["id"], ms(plain.median), ms(compiled.median),
                                  ms(plain.median - compiled.median),
                                  ms(plain.cpu_median - compiled.cpu_median),
                                  f"{mega(counts[False])} / {mega(counts[True])}",
                                  f"{plain.spread()} / {compiled.spread()} ms"))
        self.clicks_to_frame(bundles[True], catalogue, kit)
        if "hopcross" in starts:
            others = statistics.median(count for game, count in starts.items()
                                       if game != "hopcross")
            self.goal("--run hopcross until its first frame (vs the median of the other games)",
                      mega(starts["hopcross"]), mega(others), starts["hopcross"] / others, 1.1,
                      "instructions, callgrind")

    def clicks_to_frame(self, bundle: Bundle, catalogue: list, kit: Path) -> None:
        """Each real game from a click on its tile until its first frame, against `python3 -m`
        in its directory until its first frame, in turn in the window's process (wall clock:
        the click's cost lies in two processes)."""
        stamp = self.work / "frame-stamp"
        for game in catalogue:
            times = self.drive(bundle, "frame", self.plan.game_pairs, {
                "ORRIMO_BENCH_GAME": game["name"], "ORRIMO_BENCH_STAMP": str(stamp),
                "ORRIMO_BENCH_CHILD_PRELOAD": str(self.helpers / "first_frame.so"),
                "ORRIMO_BENCH_ANCHOR": json.dumps([sys.executable, "-m", game["module"]]),
                "ORRIMO_BENCH_ANCHOR_DIR": str(bundle.game_dir(game["id"])),
                "ORRIMO_BENCH_ANCHOR_PATH": str(kit)})
            click = Times([ns / 1e9 for ns in times["click_ns"]])
            anchor = Times([ns / 1e9 for ns in times["shell_ns"]])
            self.goal(f"window: click on {game['id']} until its first frame, compiled (vs "
                      f"python3 -m in its directory)", ms(click.median), ms(anchor.median),
                      click.median / anchor.median, 1.0,
                      f"wall, {self.plan.game_pairs} interleaved pairs in process",
                      f"ours {click.spread()}, anchor {anchor.spread()} ms")

    def drive(self, bundle: Bundle, mode: str, runs: int, settings: dict) -> dict:
        out = self.work / f"drive-{mode}.json"
        env = dict(self.env, LD_PRELOAD=str(self.helpers / "window_driver.so"),
                   ORRIMO_BENCH_MODE=mode, ORRIMO_BENCH_RUNS=str(runs),
                   ORRIMO_BENCH_OUT=str(out), **settings)
        done = subprocess.run([str(bundle.exe)], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, text=True, timeout=1800)
        if done.returncode != 0 or not out.exists():
            raise SystemExit(f"bench: the window driver failed ({mode}):\n{done.stderr}")
        return json.loads(out.read_text())

    # ---- the tables ----

    def print_tables(self) -> None:
        print("Goals: ours against an anchor doing the same job")
        print_table(("measure", "ours", "anchor", "ratio", "goal", "verdict", "decided by",
                     "spread (p25-p75)"), self.goals)
        print()
        print("Floors, for information only (no correct program reaches them)")
        print_table(("measure", "ours", "floor", "ratio", "measured by"),
                    [(m, o, f, f"{r:.2f}x", b) for m, o, f, r, b in self.floors])
        print()
        print(f"Scale: each game's cost from the previous size; linear while the last step "
              f"costs <= {LINEAR:g}x the one before. CPU time is user and system time, which "
              f"load moves far less than wall-clock time; window instructions stop at 1,000 "
              f"games (callgrind would take minutes beyond)")
        rows = []
        columns = sorted({size for _, size in self.scale})
        for what in ("--list, wall", "--list, CPU", "window, CPU", "window, instructions"):
            sizes = [size for size in columns if (what, size) in self.scale]
            for who, column in (("ours", 0), ("anchor", 1)):
                values = [self.scale[what, size][column] for size in sizes]
                cells = [amount(what, self.scale[what, size][column])
                         if (what, size) in self.scale else "-" for size in columns]
                per_game = [(values[i] - values[i - 1]) / (sizes[i] - sizes[i - 1])
                            for i in range(1, len(sizes))]
                steps = [amount(what, cost) for cost in per_game]
                verdict = "-"
                if len(per_game) >= 2:
                    linear = per_game[-1] <= LINEAR * per_game[-2]
                    verdict = "linear" if linear else "NOT LINEAR"
                rows.append((what, who, " / ".join(cells), " / ".join(steps), verdict))
        sizes = " / ".join(f"{size:,}" for size in columns)
        print_table(("measure", "who", f"at {sizes} games", "per game, step by step",
                     "growth"), rows)
        print()
        print(f"Games: --run until the first frame, modules from source and compiled as the "
              f"bundle ships them; wall median of {self.plan.game_pairs} interleaved pairs")
        print_table(("game", "from source", "compiled", "saved", "CPU saved",
                     "instructions, source / compiled", "spread (p25-p75), source / compiled"),
                    self.compiled)


def print_table(header: tuple, rows: list) -> None:
    rows = [header] + [tuple(str(cell) for cell in row) for row in rows]
    widths = [max(len(row[column]) for row in rows) for column in range(len(header))]
    for number, row in enumerate(rows):
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
        if number == 0:
            print("  ".join("-" * width for width in widths))


def amount(what: str, value: float) -> str:
    if what.endswith("instructions"):
        return mega(value)
    return ms(value)


def ms(seconds: float) -> str:
    if abs(seconds) < 1e-3:
        return f"{seconds * 1e6:.1f} us"
    return f"{seconds * 1e3:.2f} ms"


def mega(instructions: float) -> str:
    if abs(instructions) < 1e6:
        return f"{instructions / 1e3:.1f}K"
    return f"{instructions / 1e6:.1f}M"


def mib(size: float) -> str:
    return f"{size / 2**20:.1f} MiB"


def main() -> None:
    if len(sys.argv) < 2 or sys.argv[1].startswith("-"):
        raise SystemExit(__doc__)
    build = Path(sys.argv[1]).resolve()
    plan = QUICK if "--quick" in sys.argv[2:] else FULL
    steps = ("listing", "window", "run_mode", "window_games", "compiled_games")
    only = [arg.split("=", 1)[1].split(",") for arg in sys.argv[2:] if arg.startswith("--only=")]
    if only and not set(only[-1]) <= set(steps):
        raise SystemExit(f"bench: --only= takes some of {','.join(steps)}")
    chosen = only[-1] if only else steps
    # --windows=shipped,1000: the window measured at these catalogues only, on its main screen.
    for arg in sys.argv[2:]:
        if arg.startswith("--windows="):
            wanted = [SHIPPED if size == SHIPPED else int(size)
                      for size in arg.split("=", 1)[1].split(",")]
            plan = replace(plan, windows=tuple(wanted), screens=plan.screens[:1],
                           counted_windows=tuple(size for size in wanted if size != 10_000))
    started = time.monotonic()
    print(f"load average: {os.getloadavg()[0]:.2f} on {os.cpu_count()} cores", file=sys.stderr)
    with tempfile.TemporaryDirectory(prefix="orrimo-bench-") as work:
        bench = Bench(build, Path(work), plan)
        for name in steps:
            if name in chosen:
                print(f"bench: {name} ...", file=sys.stderr)
                getattr(bench, name)()
        bench.print_tables()
    print(f"\n{time.monotonic() - started:.0f} s; load average then {os.getloadavg()[0]:.2f}",
          file=sys.stderr)


if __name__ == "__main__":
    main()

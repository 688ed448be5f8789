# SPDX-License-Identifier: MIT
"""Every game on the desktop, as `cmake --install` lays the build out: each desktop entry and
AppStream file installed passes desktop-file-validate and appstreamcli validate --no-net, each
installed game has an entry of its own, and a game started from its own entry, as a desktop
starts it (GLib's desktop app info), or from a tile of the launcher's window shows a window
that names that entry: its X11 window class under Xvfb with openbox, which StartupWMClass
matches, and its Wayland app id as the compositor (weston) receives it.

usage: test_desktop_games.py BUILD_DIR SOURCE_DIR WINDOW_PROBE [unittest options]
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import gi

gi.require_version("Gio", "2.0")
gi.require_version("GLib", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

BUILD = os.path.abspath(sys.argv.pop(1))
SOURCE = os.path.abspath(sys.argv.pop(1))
WINDOW_PROBE = os.path.abspath(sys.argv.pop(1))
# Far above what a loaded machine needs for a game's window to appear.
PATIENCE = 600


def wait_for(what, found, patience=PATIENCE):
    """found()'s first true answer, asked again until it gives one."""
    deadline = time.monotonic() + patience
    while True:
        answer = found()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise AssertionError(f"waited {patience} s in vain for {what}")
        time.sleep(0.05)


def shipped_games():
    with open(os.path.join(SOURCE, "games.json"), encoding="utf-8") as file:
        return [(game["id"], game["name"]) for game in json.load(file)["games"]]


def keyfile(path):
    keys = GLib.KeyFile()
    keys.load_from_file(path, GLib.KeyFileFlags.NONE)
    return keys


def end(pid):
    """Ends a game this test started and collects it."""
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    try:
        os.waitpid(pid, 0)
    except ChildProcessError:
        pass  # not this test's child: the launcher's


class Installed:
    """The build installed into a temporary prefix, with a home of its own for the games'
    records."""

    def __init__(self):
        self.directory = tempfile.TemporaryDirectory()
        self.prefix = os.path.join(self.directory.name, "prefix")
        subprocess.run(["cmake", "--install", BUILD, "--prefix", self.prefix], check=True,
                       stdout=subprocess.DEVNULL)
        self.home = os.path.join(self.directory.name, "home")
        os.mkdir(self.home)
        self.runtime = os.path.join(self.directory.name, "runtime")
        os.mkdir(self.runtime, 0o700)

    def applications(self):
        return os.path.join(self.prefix, "share", "applications")

    def entry(self, game_id):
        return os.path.join(self.applications(), f"org.orrimo.{game_id}.desktop")

    def environment(self, **extra):
        """As a desktop session gives it: the installed launcher on PATH, the C.UTF-8 locale,
        none of the developer's Qt, Python or display settings."""
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("PYTHON", "QT_", "LC_", "WAYLAND_", "XDG_"))
               and key not in ("LANG", "LANGUAGE", "DISPLAY", "LD_PRELOAD")}
        env.update(PATH=os.path.join(self.prefix, "bin") + os.pathsep + env.get("PATH", ""),
                   LANG="C.UTF-8", HOME=self.home, XDG_RUNTIME_DIR=self.runtime)
        env.update(extra)
        return env

    def launch_entry(self, game_id, env):
        """Starts the game's own entry as a desktop does; returns the started process's id."""
        # GLib looks for the command on this process's PATH as it reads the entry.
        os.environ["PATH"] = env["PATH"]
        info = Gio.DesktopAppInfo.new_from_filename(self.entry(game_id))
        assert info is not None, self.entry(game_id)
        context = Gio.AppLaunchContext()
        for key in os.environ:
            if key not in env:
                context.unsetenv(key)
        for key, value in env.items():
            context.setenv(key, value)
        pids = []
        info.launch_uris_as_manager(
            [], context, GLib.SpawnFlags.SEARCH_PATH | GLib.SpawnFlags.DO_NOT_REAP_CHILD,
            None, None, lambda _info, pid, *_: pids.append(pid), None)
        return pids[0]


INSTALLED = None


def setUpModule():
    global INSTALLED
    INSTALLED = Installed()


def tearDownModule():
    INSTALLED.directory.cleanup()


class InstalledFilesTest(unittest.TestCase):
    def test_every_entry_and_metainfo_validates(self):
        applications = INSTALLED.applications()
        metainfo = os.path.join(INSTALLED.prefix, "share", "metainfo")
        entries = sorted(os.listdir(applications))
        components = sorted(os.listdir(metainfo))
        expected = ["org.orrimo.launcher"] + [f"org.orrimo.{i}" for i, _ in shipped_games()]
        self.assertEqual(entries, sorted(name + ".desktop" for name in expected))
        self.assertEqual(components, sorted(name + ".metainfo.xml" for name in expected))
        for name in entries:
            with self.subTest(name):
                check = subprocess.run(["desktop-file-validate", os.path.join(applications, name)],
                                       capture_output=True, text=True)
                self.assertEqual((check.returncode, check.stdout + check.stderr), (0, ""))
        for name in components:
            with self.subTest(name):
                check = subprocess.run(["appstreamcli", "validate", "--no-net",
                                        os.path.join(metainfo, name)],
                                       capture_output=True, text=True)
                self.assertEqual(check.returncode, 0, check.stdout + check.stderr)

    def test_each_game_has_an_entry_of_its_own(self):
        icons = os.path.join(INSTALLED.prefix, "share", "icons", "hicolor", "scalable", "apps")
        metainfo = os.path.join(INSTALLED.prefix, "share", "metainfo")
        for game_id, name in shipped_games():
            with self.subTest(game_id):
                keys = keyfile(INSTALLED.entry(game_id))
                group = "Desktop Entry"
                self.assertEqual(keys.get_string(group, "Name"), name)
                self.assertTrue(keys.get_string(group, "Comment"))
                self.assertEqual(keys.get_string(group, "Exec"), f"orrimo-launcher --run {game_id}")
                self.assertEqual(keys.get_string(group, "StartupWMClass"), f"org.orrimo.{game_id}")
                icon = keys.get_string(group, "Icon")
                self.assertTrue(os.path.isfile(os.path.join(icons, icon + ".svg")), icon)
                categories = keys.get_string_list(group, "Categories")
                self.assertEqual(categories[0], "Game")
                self.assertTrue({"BoardGame", "LogicGame"} & set(categories), categories)
                self.assertTrue(keys.get_string_list(group, "Keywords"))
                with open(os.path.join(metainfo, f"org.orrimo.{game_id}.metainfo.xml"),
                          encoding="utf-8") as file:
                    component = file.read()
                self.assertIn(f"<launchable type=\"desktop-id\">org.orrimo.{game_id}.desktop"
                              "</launchable>", component)
                self.assertIn("<keyword>", component)

    def test_the_launchers_entry_keeps_its_actions(self):
        keys = keyfile(os.path.join(INSTALLED.applications(), "org.orrimo.launcher.desktop"))
        self.assertEqual(keys.get_string_list("Desktop Entry", "Actions"),
                         [f"game-{i}" for i, _ in shipped_games()])


class X11:
    """A private Xvfb with openbox, for as long as the test class runs."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=[write])
        os.close(write)
        with os.fdopen(read) as number:
            self.display = ":" + number.readline().strip()
        self.manager = subprocess.Popen(["openbox", "--sm-disable"],
                                        env=dict(os.environ, DISPLAY=self.display))
        wait_for("openbox to manage the screen",
                 lambda: "window id" in self.tool("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))

    def tool(self, *words):
        result = subprocess.run(words, capture_output=True, text=True, timeout=PATIENCE,
                                env=dict(os.environ, DISPLAY=self.display))
        return result.stdout if result.returncode == 0 else ""

    def windows(self, *criteria):
        return self.tool("xdotool", "search", "--onlyvisible", *criteria).split()

    def window_class(self, window):
        """WM_CLASS: (instance, class)."""
        return tuple(re.findall(r'"([^"]*)"', self.tool("xprop", "-id", window, "WM_CLASS")))

    def stop(self):
        for process in (self.manager, self.server):
            process.terminate()
            process.wait()


class X11Test(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        missing = [tool for tool in ("Xvfb", "openbox", "xdotool", "xprop") if not shutil.which(tool)]
        if missing:
            raise AssertionError(f"{missing[0]} is not installed (make deps installs it)")
        cls.x11 = X11()

    @classmethod
    def tearDownClass(cls):
        cls.x11.stop()

    def environment(self):
        return INSTALLED.environment(DISPLAY=self.x11.display, QT_QPA_PLATFORM="xcb")

    def game_window(self, game_id):
        """The game's window, found by the class its desktop entry expects."""
        expected = keyfile(INSTALLED.entry(game_id)).get_string("Desktop Entry", "StartupWMClass")
        pattern = "^" + re.escape(expected) + "$"
        window = wait_for(f"a window of class {expected}",
                          lambda: self.x11.windows("--class", pattern))[0]
        self.assertEqual(self.x11.window_class(window), (expected, expected))
        return window

    def test_game_from_its_own_entry(self):
        for game_id, _ in shipped_games():
            with self.subTest(game_id):
                pid = INSTALLED.launch_entry(game_id, self.environment())
                try:
                    window = self.game_window(game_id)
                    self.assertEqual(self.x11.tool("xdotool", "getwindowpid", window).strip(),
                                     str(pid))
                finally:
                    end(pid)

    def test_game_from_the_launchers_tile(self):
        games = shipped_games()
        for number, (game_id, _) in enumerate(games):
            with self.subTest(game_id):
                launcher = subprocess.Popen(["orrimo-launcher"], env=self.environment(),
                                            stderr=subprocess.DEVNULL)
                try:
                    window = wait_for("the launcher's window",
                                      lambda: self.x11.windows("--pid", str(launcher.pid)))[0]
                    # The first tile has the keyboard; Tab walks the tiles in their order.
                    self.x11.tool("xdotool", "windowactivate", "--sync", window)
                    self.x11.tool("xdotool", "key", "--clearmodifiers", *["Tab"] * number,
                                  "Return")
                    game = self.game_window(game_id)
                    end(int(self.x11.tool("xdotool", "getwindowpid", game)))
                finally:
                    launcher.terminate()
                    launcher.wait()


class Wayland:
    """A headless weston whose protocol log tells what each client asked of it."""

    SOCKET = "orrimo-games"

    def __init__(self):
        env = INSTALLED.environment()
        self.compositor = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=" + self.SOCKET,
             "--idle-time=0", "--no-config", "--debug"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("weston's socket",
                 lambda: os.path.exists(os.path.join(INSTALLED.runtime, self.SOCKET)))
        self.log = tempfile.TemporaryFile(mode="w+")
        self.logger = subprocess.Popen(["weston-debug", "proto"], stdout=self.log,
                                       env=dict(env, WAYLAND_DISPLAY=self.SOCKET))
        # The logger is itself a client, so its own requests show that the log has begun.
        wait_for("the protocol log", lambda: "weston_debug" in self.text())

    def text(self):
        self.log.seek(0)
        return self.log.read()

    def app_ids(self):
        return re.findall(r'xdg_toplevel@\d+\.set_app_id\("([^"]*)"\)', self.text())

    def stop(self):
        for process in (self.logger, self.compositor):
            process.terminate()
            process.wait()
        self.log.close()


class WaylandTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not shutil.which("weston") or not shutil.which("weston-debug"):
            raise AssertionError("weston is not installed (make deps installs it)")
        cls.wayland = Wayland()

    @classmethod
    def tearDownClass(cls):
        cls.wayland.stop()

    def environment(self, **extra):
        # Qt picks Wayland in a Wayland session by itself.
        return INSTALLED.environment(WAYLAND_DISPLAY=Wayland.SOCKET, XDG_SESSION_TYPE="wayland",
                                     **extra)

    def app_id_shown(self, game_id, before):
        expected = f"org.orrimo.{game_id}"
        wait_for(f"a window of app id {expected}",
                 lambda: expected in self.wayland.app_ids()[before:])

    def test_game_from_its_own_entry(self):
        for game_id, _ in shipped_games():
            with self.subTest(game_id):
                before = len(self.wayland.app_ids())
                pid = INSTALLED.launch_entry(game_id, self.environment())
                try:
                    self.app_id_shown(game_id, before)
                finally:
                    end(pid)

    def test_game_from_the_launchers_tile(self):
        for number, (game_id, _) in enumerate(shipped_games()):
            with self.subTest(game_id):
                before = len(self.wayland.app_ids())
                report = os.path.join(INSTALLED.directory.name, f"seen-{number}")
                # The window probe clicks the tile's button and closes the window; the game it
                # starts inherits the probe, which closes the game's window once it is shown.
                env = self.environment(LD_PRELOAD=WINDOW_PROBE, ORRIMO_WINDOW_PROBE=report,
                                       ORRIMO_WINDOW_PROBE_CLICK=str(number),
                                       ORRIMO_WINDOW_PROBE_PLATFORM="1")
                launcher = subprocess.run(["orrimo-launcher"], env=env, timeout=PATIENCE,
                                          capture_output=True)
                self.assertEqual(launcher.returncode, 0, launcher.stderr)
                self.assertIn(f"desktop file: org.orrimo.{game_id}\n", wait_for(
                    "the game's report", lambda: game_reported(report, game_id)))
                self.app_id_shown(game_id, before)


def game_reported(report, game_id):
    try:
        with open(report, encoding="utf-8") as file:
            text = file.read()
    except FileNotFoundError:
        return None
    return text if f"desktop file: org.orrimo.{game_id}\n" in text else None


if __name__ == "__main__":
    unittest.main()

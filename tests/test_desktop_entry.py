# SPDX-License-Identifier: MIT
"""The desktop entry generator on fixture manifests: what it writes passes
desktop-file-validate, and every action, launched the way a desktop launches it (GLib's
desktop app info), starts the launcher with "--run" and exactly the game's id. With --games,
each installed game's own entry and AppStream component pass desktop-file-validate and
appstreamcli validate --no-net, and start the launcher with "--run" and the game's id.

usage: test_desktop_entry.py PACKAGING_DIR [unittest options]
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import gi

gi.require_version("Gio", "2.0")
gi.require_version("GLib", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

PACKAGING = os.path.abspath(sys.argv.pop(1))
GENERATOR = os.path.join(PACKAGING, "desktop_entry.py")
TEMPLATE = os.path.join(PACKAGING, "org.orrimo.launcher.desktop.in")
METAINFO_TEMPLATE = os.path.join(PACKAGING, "org.orrimo.launcher.metainfo.xml.in")

# Stands in for the launcher on PATH: records its arguments, then exits.
FAKE_LAUNCHER = """#!/usr/bin/python3 -B
import json, os, sys
out = os.environ["RECORDED_ARGV"]
with open(out + ".part", "w") as f:
    json.dump(sys.argv[1:], f)
os.rename(out + ".part", out)
"""

HOSTILE_IDS = [
    "glow grid",
    "a;rm -rf ~",
    "$(touch pwned)",
    "`touch pwned`",
    '"double"',
    "'single'",
    "back\\slash",
    "two\\\\back",
    "100%",
    "%f",
    "%%u",
    "~tilde",
    "a|b&c>d<e",
    "*?#()",
    "[Desktop Entry]",
    "key=value",
    "--list",
    "-",
    " leading blank",
    "jeu-été-✓",
    'mix "$x" `y` \\z %k',
]


def manifest(*games):
    return {"games": [{"id": i, "name": n, "blurb": "b", "module": "m"} for i, n in games]}


class Generated:
    def __init__(self, directory, document, raw=None):
        self.manifest = os.path.join(directory, "games.json")
        self.path = os.path.join(directory, "org.orrimo.launcher.desktop")
        with open(self.manifest, "wb") as file:
            file.write(raw if raw is not None else json.dumps(document).encode("utf-8"))
        self.result = subprocess.run(
            [sys.executable, "-B", GENERATOR, TEMPLATE, self.manifest, self.path],
            capture_output=True, text=True)

    def text(self):
        with open(self.path, encoding="utf-8") as file:
            return file.read()

    def keyfile(self):
        keys = GLib.KeyFile()
        keys.load_from_file(self.path, GLib.KeyFileFlags.NONE)
        return keys


class DesktopEntryTest(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.TemporaryDirectory()
        self.dir = self.directory.name
        self.addCleanup(self.directory.cleanup)
        bin_dir = os.path.join(self.dir, "bin")
        os.mkdir(bin_dir)
        fake = os.path.join(bin_dir, "orrimo-launcher")
        with open(fake, "w") as file:
            file.write(FAKE_LAUNCHER)
        os.chmod(fake, 0o755)
        self.run_dir = os.path.join(self.dir, "cwd")
        os.mkdir(self.run_dir)
        self.saved_environment = dict(os.environ)
        self.addCleanup(self.restore_environment)
        os.environ["PATH"] = bin_dir + os.pathsep + os.environ.get("PATH", "")
        self.saved_cwd = os.getcwd()
        os.chdir(self.run_dir)
        self.addCleanup(os.chdir, self.saved_cwd)

    def restore_environment(self):
        os.environ.clear()
        os.environ.update(self.saved_environment)

    def generate(self, document, raw=None):
        generated = Generated(self.dir, document, raw)
        self.assertEqual(generated.result.returncode, 0, generated.result.stderr)
        return generated

    def assert_valid(self, generated):
        check = subprocess.run(["desktop-file-validate", generated.path],
                               capture_output=True, text=True)
        self.assertEqual((check.returncode, check.stdout + check.stderr), (0, ""), generated.text())

    def launched_argv(self, generated, action=None):
        """The arguments the launcher gets when a desktop starts the entry or an action."""
        out = os.path.join(self.dir, "argv-%d.json" % time.monotonic_ns())
        os.environ["RECORDED_ARGV"] = out
        info = Gio.DesktopAppInfo.new_from_filename(generated.path)
        self.assertIsNotNone(info, generated.text())
        if action is None:
            self.assertTrue(info.launch([], None))
        else:
            info.launch_action(action, None)
        deadline = time.monotonic() + 600  # a guard against hanging, far above any start-up
        while not os.path.exists(out):
            self.assertLess(time.monotonic(), deadline, "the launcher was never started")
            time.sleep(0.02)
        with open(out) as file:
            return json.load(file)

    def test_empty_collection_has_no_actions(self):
        generated = self.generate(manifest())
        self.assert_valid(generated)
        self.assertNotIn("Actions", generated.text())
        self.assertNotIn("[Desktop Action", generated.text())
        self.assertEqual(generated.keyfile().get_groups()[0], ["Desktop Entry"])
        self.assertEqual(self.launched_argv(generated), [])

    def test_one_action_per_game_in_manifest_order(self):
        generated = self.generate(manifest(("glowgrid", "Glow Grid"), ("gapslide", "Gap Slide")))
        self.assert_valid(generated)
        keys = generated.keyfile()
        self.assertEqual(keys.get_string_list("Desktop Entry", "Actions"),
                         ["game-glowgrid", "game-gapslide"])
        self.assertEqual(keys.get_string("Desktop Action game-gapslide", "Name"), "Gap Slide")
        self.assertEqual(keys.get_string("Desktop Action game-glowgrid", "Exec"),
                         "orrimo-launcher --run glowgrid")
        info = Gio.DesktopAppInfo.new_from_filename(generated.path)
        self.assertEqual(info.list_actions(), ["game-glowgrid", "game-gapslide"])
        self.assertEqual(info.get_action_name("game-glowgrid"), "Glow Grid")
        self.assertEqual(self.launched_argv(generated, "game-gapslide"), ["--run", "gapslide"])

    def test_actions_show_the_icons_games_ship(self):
        games = os.path.join(self.dir, "games")
        for game_id in ("glowgrid", "two words"):
            os.makedirs(os.path.join(games, game_id))
            with open(os.path.join(games, game_id, "icon.svg"), "w") as file:
                file.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"/>')
        os.makedirs(os.path.join(games, "plain"))
        os.makedirs(os.path.join(games, "folder", "icon.svg"))
        generated = self.generate(manifest(("glowgrid", "Glow Grid"), ("plain", "Plain"),
                                           ("folder", "Folder"), ("two words", "Two"),
                                           ("missing", "Missing")))
        self.assert_valid(generated)
        keys = generated.keyfile()
        expected = {"game-glowgrid": "org.orrimo.glowgrid", "game-plain": None,
                    "game-folder": None, "game-two-words": "org.orrimo.two words",
                    "game-missing": None}
        for action, icon in expected.items():
            with self.subTest(action):
                group = "Desktop Action " + action
                self.assertEqual("Icon" in keys.get_keys(group)[0], icon is not None)
                if icon:
                    self.assertEqual(keys.get_string(group, "Icon"), icon)
        self.assertEqual(self.launched_argv(generated, "game-glowgrid"), ["--run", "glowgrid"])

    def test_hostile_ids_reach_the_launcher_unchanged(self):
        generated = self.generate(manifest(*[(i, "Game %d" % n) for n, i in enumerate(HOSTILE_IDS)]))
        self.assert_valid(generated)
        info = Gio.DesktopAppInfo.new_from_filename(generated.path)
        actions = info.list_actions()
        self.assertEqual(len(actions), len(HOSTILE_IDS))
        self.assertEqual(len(set(actions)), len(actions))
        for number, (game_id, action) in enumerate(zip(HOSTILE_IDS, actions)):
            with self.subTest(id=game_id):
                self.assertRegex(action, r"^[A-Za-z0-9-]+$")
                self.assertEqual(info.get_action_name(action), "Game %d" % number)
                self.assertEqual(self.launched_argv(generated, action), ["--run", game_id])
        self.assertEqual(os.listdir(self.run_dir), [], "an id was run as a command")

    def test_names_cannot_add_groups_or_keys(self):
        name = "Evil\n[Desktop Action x]\nExec=touch pwned\r\tend\\n"
        generated = self.generate(manifest(("evil", name), ("blank", "  "), ("lead", " Lead")))
        self.assert_valid(generated)
        keys = generated.keyfile()
        self.assertEqual(keys.get_groups()[0], ["Desktop Entry", "Desktop Action game-evil",
                                               "Desktop Action game-blank",
                                               "Desktop Action game-lead"])
        self.assertEqual(keys.get_keys("Desktop Action game-evil")[0], ["Name", "Exec"])
        self.assertEqual(keys.get_string("Desktop Action game-evil", "Name"), name)
        # A blank name would leave an empty menu item: the id stands in.
        self.assertEqual(keys.get_string("Desktop Action game-blank", "Name"), "blank")
        self.assertEqual(keys.get_string("Desktop Action game-lead", "Name"), " Lead")

    def test_ids_that_cannot_run_get_no_action(self):
        unusable = ["", ".", "..", "a/b", "/abs", "tab\there", "line\nbreak", "bell\x07", "del\x7f"]
        generated = self.generate(manifest(*[(i, "X") for i in unusable], ("fine", "Fine")))
        self.assert_valid(generated)
        self.assertEqual(generated.keyfile().get_string_list("Desktop Entry", "Actions"),
                         ["game-fine"])
        for game_id in unusable:
            self.assertIn("no desktop action for game id %r" % game_id, generated.result.stderr)

    def test_repeated_and_colliding_ids(self):
        generated = self.generate(manifest(("a b", "First"), ("a-b", "Second"), ("a b", "Again"),
                                           ("a.b", "Third")))
        self.assert_valid(generated)
        info = Gio.DesktopAppInfo.new_from_filename(generated.path)
        actions = info.list_actions()
        # A repeated id runs the first game of that id, so it gets no second action.
        self.assertEqual([info.get_action_name(a) for a in actions], ["First", "Second", "Third"])
        self.assertEqual([self.launched_argv(generated, a) for a in actions],
                         [["--run", "a b"], ["--run", "a-b"], ["--run", "a.b"]])

    def test_read_as_the_launcher_reads(self):
        # The last of repeated keys counts; nesting to the launcher's limit is fine.
        raw = (b'{"games": [{"id": "x", "name": "X", "blurb": "b", "module": "m"}], "deep": '
               + b"[" * 1023 + b"]" * 1023
               + b', "games": [{"id": "g", "name": "First", "blurb": "b", "module": "m", '
               b'"name": "G", "args": ["-1", "2"], "inspired_by": null}]}')
        keys = self.generate(None, raw).keyfile()
        self.assertEqual(keys.get_string_list("Desktop Entry", "Actions"), ["game-g"])
        self.assertEqual(keys.get_string("Desktop Action game-g", "Name"), "G")

    def test_manifests_the_launcher_cannot_load_fail_the_build(self):
        good = json.dumps(manifest(("g", "G"))).encode()
        cases = {
            "byte-order mark": b"\xef\xbb\xbf" + good,
            "invalid UTF-8": good.replace(b'"G"', b'"\xff"'),
            "not JSON": b'{"games": [',
            "no games": b'{"game": []}',
            "games not an array": b'{"games": {}}',
            "entry not an object": b'{"games": ["g"]}',
            "id not text": b'{"games": [{"id": 3, "name": "G", "blurb": "b", "module": "m"}]}',
            "no name": b'{"games": [{"id": "g", "blurb": "b", "module": "m"}]}',
            "no blurb": b'{"games": [{"id": "g", "name": "G", "module": "m"}]}',
            "unknown key": good.replace(b'"module"', b'"inspired": "X", "module"'),
            "args not strings": good.replace(b'"module"', b'"args": [1], "module"'),
            "credit a number": good.replace(b'"module"', b'"inspired_by": 1, "module"'),
            "NaN": good.replace(b'{"games"', b'{"x": NaN, "games"'),
            "number beyond a double": good.replace(b'{"games"', b'{"x": 1e309, "games"'),
            "integer beyond 64 bits": good.replace(b'{"games"', b'{"x": 18446744073709551616, "games"'),
            "lone surrogate": good.replace(b'"G"', b'"\\ud800"'),
            "lone surrogate in a replaced value": good.replace(b'"G"', b'"\\udc00", "name": "G"'),
            "nested too deep": good.replace(b'{"games"', b'{"x": ' + b"[" * 1025 + b"]" * 1025 + b', "games"'),
            "raw tab in a string": good.replace(b'"G"', b'"a\tb"'),
        }
        for case, raw in cases.items():
            with self.subTest(case):
                if os.path.exists(os.path.join(self.dir, "org.orrimo.launcher.desktop")):
                    os.remove(os.path.join(self.dir, "org.orrimo.launcher.desktop"))
                generated = Generated(self.dir, None, raw)
                self.assertEqual(generated.result.returncode, 1)
                self.assertIn(generated.manifest, generated.result.stderr)
                self.assertFalse(os.path.exists(generated.path))


class GameEntriesTest(unittest.TestCase):
    """Each game's own desktop entry and metainfo (desktop_entry.py --games)."""

    def setUp(self):
        self.directory = tempfile.TemporaryDirectory()
        self.addCleanup(self.directory.cleanup)
        self.dir = self.directory.name
        self.out = os.path.join(self.dir, "out")
        self.launcher_metainfo = os.path.join(self.dir, "launcher.metainfo.xml")
        with open(METAINFO_TEMPLATE, encoding="utf-8") as file:
            text = file.read()
        with open(self.launcher_metainfo, "w", encoding="utf-8") as file:
            file.write(text.replace("@PROJECT_VERSION@", "1.2.3")
                       .replace("@ORRIMO_RELEASE_DATE@", "2026-01-02"))

    def add_game(self, game_id, description=None, icon=False):
        directory = os.path.join(self.dir, "games", game_id)
        os.makedirs(directory)
        with open(os.path.join(directory, "main.py"), "w") as file:
            file.write("")
        if description is not None:
            with open(os.path.join(directory, "desktop.json"), "w", encoding="utf-8") as file:
                file.write(description if isinstance(description, str) else json.dumps(description))
        if icon:
            with open(os.path.join(directory, "icon.svg"), "w") as file:
                file.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"/>')

    def generate(self, games, code=0):
        with open(os.path.join(self.dir, "games.json"), "w", encoding="utf-8") as file:
            json.dump({"games": [{"id": i, "name": n, "blurb": b, "module": "m"}
                                 for i, n, b in games]}, file)
        result = subprocess.run([sys.executable, "-B", GENERATOR, "--games",
                                 os.path.join(self.dir, "games.json"), self.launcher_metainfo,
                                 self.out], capture_output=True, text=True)
        self.assertEqual(result.returncode, code, result.stderr)
        return result

    def written(self):
        return sorted(os.listdir(self.out))

    def entry(self, game_id):
        keys = GLib.KeyFile()
        keys.load_from_file(os.path.join(self.out, f"org.orrimo.{game_id}.desktop"),
                            GLib.KeyFileFlags.KEEP_TRANSLATIONS)
        return keys

    def metainfo(self, game_id):
        with open(os.path.join(self.out, f"org.orrimo.{game_id}.metainfo.xml"),
                  encoding="utf-8") as file:
            return file.read()

    def assert_valid(self):
        for name in self.written():
            with self.subTest(name):
                path = os.path.join(self.out, name)
                if name.endswith(".desktop"):
                    check = subprocess.run(["desktop-file-validate", path],
                                           capture_output=True, text=True)
                    self.assertEqual((check.returncode, check.stdout + check.stderr), (0, ""))
                else:
                    check = subprocess.run(["appstreamcli", "validate", "--no-net", path],
                                           capture_output=True, text=True)
                    self.assertEqual(check.returncode, 0, check.stdout + check.stderr)

    def test_described_game(self):
        self.add_game("lamps", {"categories": ["LogicGame"], "summary": "Switch the lamps off",
                                "keywords": ["lights", "a;b", "back\\slash"],
                                "description": ["One & <two>.", "Three."]}, icon=True)
        self.generate([("lamps", "Lamps & Co", "Switch every lamp off.")])
        self.assertEqual(self.written(), ["org.orrimo.lamps.desktop",
                                          "org.orrimo.lamps.metainfo.xml"])
        self.assert_valid()
        keys = self.entry("lamps")
        group = "Desktop Entry"
        self.assertEqual(keys.get_string(group, "Name"), "Lamps & Co")
        self.assertEqual(keys.get_string(group, "Comment"), "Switch every lamp off.")
        self.assertEqual(keys.get_string(group, "Icon"), "org.orrimo.lamps")
        self.assertEqual(keys.get_string(group, "StartupWMClass"), "org.orrimo.lamps")
        self.assertEqual(keys.get_string_list(group, "Categories"), ["Game", "LogicGame"])
        self.assertEqual(keys.get_string_list(group, "Keywords"), ["lights", "a;b", "back\\slash"])
        metainfo = self.metainfo("lamps")
        for part in ("<id>org.orrimo.lamps</id>", "<name>Lamps &amp; Co</name>",
                     "<summary>Switch the lamps off</summary>", "<p>One &amp; &lt;two&gt;.</p>",
                     "<p>Three.</p>", "<keyword>a;b</keyword>",
                     '<launchable type="desktop-id">org.orrimo.lamps.desktop</launchable>',
                     '<release version="1.2.3" date="2026-01-02"'):
            self.assertIn(part, metainfo)
        # The launcher's words on its release are not the game's.
        self.assertNotIn("First release", metainfo)

    def test_translated_game(self):
        german = {"comment": "Alle Lampen aus.", "summary": "Lampen ausschalten", "keywords": ["Lichter", "Lampen"],
                  "description": ["Eins & <zwei>.", "Drei."]}
        self.add_game("lamps", {"summary": "Switch the lamps off", "keywords": ["lights"],
                                "description": ["One.", "Three."], "translations": {"de": german}})
        self.generate([("lamps", "Lamps", "Switch every lamp off.")])
        self.assert_valid()
        keys = self.entry("lamps")
        group = "Desktop Entry"
        self.assertEqual(keys.get_locale_string(group, "Comment", "de"), "Alle Lampen aus.")
        self.assertEqual(keys.get_locale_string_list(group, "Keywords", "de"), ["Lichter", "Lampen"])
        self.assertEqual(keys.get_string(group, "Comment"), "Switch every lamp off.")
        metainfo = self.metainfo("lamps")
        for part in ('<summary xml:lang="de">Lampen ausschalten</summary>', "<p>One.</p>",
                     '<p xml:lang="de">Eins &amp; &lt;zwei&gt;.</p>', '<p xml:lang="de">Drei.</p>',
                     '<keyword xml:lang="de">Lampen</keyword>'):
            self.assertIn(part, metainfo)

    def test_undescribed_game_is_told_by_its_blurb(self):
        self.add_game("plain")
        self.generate([("plain", "Plain", "Clear the board.")])
        self.assert_valid()
        keys = self.entry("plain")
        self.assertEqual(keys.get_string_list("Desktop Entry", "Categories"), ["Game"])
        self.assertEqual(keys.get_string("Desktop Entry", "Icon"), "org.orrimo.launcher")
        self.assertIn("<summary>Clear the board</summary>", self.metainfo("plain"))
        self.assertIn("<p>Clear the board.</p>", self.metainfo("plain"))

    def test_only_installed_games_with_names_for_a_desktop_file(self):
        for game_id in ("one", "a b", "2nd", "été", "dup"):
            self.add_game(game_id)
        os.makedirs(os.path.join(self.dir, "games", "empty"))
        result = self.generate([(i, i, "b") for i in
                                ("one", "missing", "empty", "a b", "2nd", "été", "dup", "dup",
                                 "..", "a/b")])
        self.assertEqual(self.written(), ["org.orrimo.dup.desktop", "org.orrimo.dup.metainfo.xml",
                                          "org.orrimo.one.desktop", "org.orrimo.one.metainfo.xml"])
        self.assert_valid()
        for game_id in ("a b", "2nd", "été"):
            self.assertIn(f"no desktop entry of its own for game id {game_id!r}", result.stderr)

    def test_entry_starts_the_game(self):
        self.add_game("one")
        self.generate([("one", "One", "b")])
        bin_dir = os.path.join(self.dir, "bin")
        os.mkdir(bin_dir)
        with open(os.path.join(bin_dir, "orrimo-launcher"), "w") as file:
            file.write(FAKE_LAUNCHER)
        os.chmod(os.path.join(bin_dir, "orrimo-launcher"), 0o755)
        out = os.path.join(self.dir, "argv.json")
        saved = dict(os.environ)
        self.addCleanup(lambda: (os.environ.clear(), os.environ.update(saved)))
        # GLib looks for the command on PATH as it reads the entry.
        os.environ["PATH"] = bin_dir + os.pathsep + os.environ.get("PATH", "")
        context = Gio.AppLaunchContext()
        context.setenv("RECORDED_ARGV", out)
        info = Gio.DesktopAppInfo.new_from_filename(os.path.join(self.out, "org.orrimo.one.desktop"))
        self.assertTrue(info.launch([], context))
        deadline = time.monotonic() + 600  # a guard against hanging, far above any start-up
        while not os.path.exists(out):
            self.assertLess(time.monotonic(), deadline, "the launcher was never started")
            time.sleep(0.02)
        with open(out) as file:
            self.assertEqual(json.load(file), ["--run", "one"])

    def test_games_gone_since_leave_no_files(self):
        self.add_game("one")
        self.add_game("two")
        self.generate([("one", "One", "b"), ("two", "Two", "b")])
        shutil.rmtree(os.path.join(self.dir, "games", "two"))
        self.generate([("one", "One", "b"), ("two", "Two", "b")])
        self.assertEqual(self.written(), ["org.orrimo.one.desktop", "org.orrimo.one.metainfo.xml"])

    def test_descriptions_that_fail_the_build(self):
        cases = {
            "not JSON": "{",
            "not an object": "[]",
            "unknown key": {"colour": "red"},
            "unknown category": {"categories": ["Office"]},
            "categories not texts": {"categories": "LogicGame"},
            "empty keyword": {"keywords": [""]},
            "summary not a text": {"summary": 3},
            "translations not an object": {"translations": ["de"]},
            "a language that is no code": {"translations": {"de/../x": {}}},
            "a translation that leaves out a text": {"translations": {"de": {"comment": "a", "summary": "b",
                                                                              "keywords": ["c"]}}},
            "a translation with a paragraph too many": {"description": ["One."], "translations": {"de": {
                "comment": "a", "summary": "b", "keywords": ["c"], "description": ["Eins.", "Zwei."]}}},
            "an empty translated summary": {"translations": {"de": {
                "comment": "a", "summary": " ", "keywords": ["c"], "description": ["Eins."]}}},
        }
        for case, description in cases.items():
            with self.subTest(case):
                shutil.rmtree(os.path.join(self.dir, "games"), ignore_errors=True)
                self.add_game("one", description)
                result = self.generate([("one", "One", "b")], code=1)
                self.assertIn(os.path.join("one", "desktop.json"), result.stderr)


if __name__ == "__main__":
    unittest.main()

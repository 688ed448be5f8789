# SPDX-License-Identifier: MIT
"""Every game in German and in French, as the user's locale gives it: its window shows no
English text of its own, its menus give each letter once, and at scale 2, on the smallest
screen, none of its texts is cut."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from test_screens import GAMES, LIMIT, Display, catalogue

LANGUAGES = {"de": "de_DE.UTF-8", "fr": "fr_FR.UTF-8"}
# Words that are the same in the language as in English.
SAME = {"de": {"Pause", "&Pause"}, "fr": {"Records", "Records…", "Re&cords…", "&Pause"}}

# Runs in the game's directory as the game would, and reports, once the kit has fitted the
# window to the screen, what it shows and what of it is cut.
PROBE = r"""
import json, os, sys
sys.path.insert(0, os.getcwd())
import gamekit
from PyQt6.QtCore import QTimer

def report(app, window):
    def check():
        if not (window.isVisible() and window.property("fitted")):
            QTimer.singleShot(20, check)
            return
        import gamekit_testing
        gamekit_testing.settle()
        print("REPORT", json.dumps({"cut": gamekit_testing.cut_texts(window),
                                    "clashes": gamekit_testing.mnemonic_clashes(window.menuBar()),
                                    "texts": gamekit_testing.shown_texts(window)}), flush=True)
        app.quit()
    QTimer.singleShot(0, check)

gamekit.announce_when_shown = report
module = sys.argv[1]
sys.argv = [module] + sys.argv[2:]
main = __import__("glowgrid.app").app.main if module == "glowgrid" else __import__(module).main
sys.exit(main(sys.argv))
"""


def has_letters(text):
    return any(c.isalpha() for c in text)


@unittest.skipUnless(shutil.which("Xvfb") and shutil.which("openbox") and shutil.which("xdotool"),
                     "needs Xvfb, openbox and xdotool")
class LanguagesTest(unittest.TestCase):
    def open_game(self, display, game, locale, config):
        env = dict(display.env, LANG=locale, QT_SCALE_FACTOR="2", XDG_CONFIG_HOME=config)
        for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            env.pop(variable, None)
        result = subprocess.run([sys.executable, "-B", "-c", PROBE, game["module"], *game.get("args", [])],
                                cwd=os.path.join(GAMES, game["id"]), env=env, capture_output=True, text=True,
                                timeout=LIMIT)
        lines = [line for line in result.stdout.splitlines() if line.startswith("REPORT ")]
        self.assertTrue(lines, result.stderr[-2000:])
        return json.loads(lines[0][len("REPORT "):])

    def test_every_game_speaks_the_language_in_full(self):
        names = {game["name"] for game in catalogue()}
        with Display(1024, 768) as display:
            for game in catalogue():
                with tempfile.TemporaryDirectory() as config:
                    english = self.open_game(display, game, "C.UTF-8", config)
                for language, locale in LANGUAGES.items():
                    with self.subTest(game=game["id"], language=language), \
                            tempfile.TemporaryDirectory() as config:
                        shown = self.open_game(display, game, locale, config)
                        self.assertEqual([where for where, _ in shown["texts"]],
                                         [where for where, _ in english["texts"]], "the same window")
                        same = SAME[language] | names
                        untranslated = [text for (_, text), (_, source) in zip(shown["texts"], english["texts"])
                                        if text == source and has_letters(text) and text not in same]
                        self.assertEqual(untranslated, [])
                        self.assertEqual(shown["clashes"], [], "a letter twice in a menu")
                        self.assertEqual(shown["cut"], [], "texts cut at scale 2")


if __name__ == "__main__":
    unittest.main()

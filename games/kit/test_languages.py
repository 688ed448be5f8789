# SPDX-License-Identifier: MIT
"""Every game in German and in French, as the user's locale gives it: its window shows no
English text of its own, its menus give each letter once, and at scale 2, on the smallest
screen, none of its texts is cut."""

import shutil
import tempfile
import unittest

from test_screens import Display, catalogue, probe

LANGUAGES = {"de": "de_DE.UTF-8", "fr": "fr_FR.UTF-8"}
# Words that are the same in the language as in English.
SAME = {"de": {"Pause", "&Pause"}, "fr": {"Records", "Records…", "Re&cords…", "&Pause"}}

# What the window shows, and what of it is cut.
SHOWN = r"""
def measure(app, window):
    import gamekit_testing
    gamekit_testing.settle()
    return {"cut": gamekit_testing.cut_texts(window), "clashes": gamekit_testing.mnemonic_clashes(window.menuBar()),
            "texts": gamekit_testing.shown_texts(window)}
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
        return probe(self, game, SHOWN, env)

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

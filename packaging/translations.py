#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The games' translation catalogues, Qt's .ts files: the kit's, from games/kit/gamekit*.py
(its test scaffolding left out), as games/kit/translations/gamekit_<language>.ts, and each
game's, from the modules in its directory, as games/<id>/translations/<id>_<language>.ts.  The
build compiles each into a .qm beside it, where the kit looks for it.

usage: translations.py [GAMES_DIR]

extracts every translatable text of the sources afresh into each catalogue (pylupdate6, from
pyqt6-dev-tools): a new text arrives unfinished, for the translator to fill in (Qt Linguist, or
any editor), and a text gone from the sources is dropped with its translation.
"""

import glob
import os
import subprocess
import sys

# The languages shipped, each complete.  The English catalogues hold only the plural forms, as
# Qt's own English texts do (the sources' "%n move(s)" reads "1 move", "2 moves").
LANGUAGES = ("de", "fr")
ENGLISH = "en"
KIT = "kit"
KIT_CATALOGUE = "gamekit"
TRANSLATIONS_DIR = "translations"
EXTRACTOR = "pylupdate6"
HERE = os.path.dirname(os.path.abspath(__file__))


def sources(directory, kit):
    """The modules whose texts a catalogue holds: the game's own or the kit's, never tests."""
    found = []
    for path in sorted(glob.glob(os.path.join(glob.escape(directory), "**", "*.py"), recursive=True)):
        name = os.path.basename(path)
        if name.startswith("test_") or name == "gamekit_testing.py":
            continue
        if kit and not name.startswith("gamekit"):
            continue
        found.append(path)
    return found


def catalogues(games_dir):
    """(name, directory, sources) of the kit and of every game directory, by name."""
    result = []
    for directory in sorted(glob.glob(os.path.join(glob.escape(games_dir), "*", ""))):
        directory = directory.rstrip(os.sep)
        kit = os.path.basename(directory) == KIT
        found = sources(directory, kit)
        if found:
            result.append((KIT_CATALOGUE if kit else os.path.basename(directory), directory, found))
    return result


def ts_path(directory, name, language):
    return os.path.join(directory, TRANSLATIONS_DIR, f"{name}_{language}.ts")


def extract(sources, ts_file, language):
    """Brings `ts_file` up to date with the texts of `sources`, made for `language` if it does
    not exist (lrelease takes the language's plural forms from the file)."""
    os.makedirs(os.path.dirname(ts_file), exist_ok=True)
    if not os.path.exists(ts_file):
        with open(ts_file, "w", encoding="utf-8") as file:
            file.write(f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                       f'<TS version="2.1" language="{language}" sourcelanguage="en">\n</TS>\n')
    subprocess.run([EXTRACTOR, "--no-obsolete", "--no-summary", *sources, "--ts", ts_file], check=True)


def main(argv):
    games_dir = argv[1] if len(argv) > 1 else os.path.join(HERE, os.pardir, "games")
    for name, directory, found in catalogues(games_dir):
        for language in LANGUAGES + (ENGLISH,):
            extract(found, ts_path(directory, name, language), language)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

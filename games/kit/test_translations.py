# SPDX-License-Identifier: MIT
"""The translations keep up with the sources: every text that the kit and the games mark for
translation, extracted afresh, has a finished translation in each language shipped and no
translation is left of a text gone from the sources; and every translation keeps its source's
placeholders, markup and menu letter."""

import collections
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from xml.etree import ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
GAMES = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(GAMES, os.pardir, "packaging"))
import translations  # noqa: E402

LIMIT = 600  # seconds for the extraction: a guard against hanging that no loaded machine reaches
# What a text is filled in with after translation, and its markup: each must come through.
PLACEHOLDER = re.compile(r"\{[a-z_]*\}|%n|%[0-9]")
TAG = re.compile(r"</?[a-zA-Z]+[^>]*>")


def messages(ts_file):
    """(context, source, translation element, whether a plural) of every message of a .ts file."""
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source"), message.find("translation"), message.get("numerus") == "yes"


def forms(translation):
    """The translation's texts: its plural forms, or the one text."""
    plural = translation.findall("numerusform")
    return [form.text or "" for form in plural] if plural else [translation.text or ""]


def finished(translation):
    return translation.get("type") is None and all(forms(translation))


def extracted_afresh(sources, ts_file, directory):
    """A copy of `ts_file` brought up to date with the texts of `sources`: a new text in it is
    unfinished, one gone from the sources vanished."""
    copy = os.path.join(directory, os.path.basename(ts_file))
    shutil.copyfile(ts_file, copy)
    subprocess.run([translations.EXTRACTOR, "--no-summary", *sources, "--ts", copy], check=True,
                   capture_output=True, timeout=LIMIT)
    return copy


def staleness(sources, ts_file, english):
    """What of `ts_file` does not match `sources`: texts without a finished translation (in the
    English catalogue only plurals need one) and translations of texts the sources no longer
    hold, each as (fault, context, source)."""
    faults = []
    with tempfile.TemporaryDirectory() as directory:
        for context, source, translation, plural in messages(extracted_afresh(sources, ts_file, directory)):
            if translation.get("type") in ("vanished", "obsolete"):
                faults.append(("obsolete", context, source))
            elif (plural or not english) and not finished(translation):
                faults.append(("unfinished", context, source))
    return faults


def mnemonics(text):
    return text.replace("&&", "").count("&")


def mismatches(ts_file):
    """The finished translations of `ts_file` that do not keep their source's placeholders,
    tags or menu letter, each as (context, source, translation)."""
    faults = []
    for context, source, translation, _ in messages(ts_file):
        if not finished(translation):
            continue
        for text in forms(translation):
            if (collections.Counter(PLACEHOLDER.findall(text)) != collections.Counter(PLACEHOLDER.findall(source))
                    or [tag.split()[0] for tag in TAG.findall(text)] != [tag.split()[0] for tag in TAG.findall(source)]
                    or mnemonics(text) != mnemonics(source)):
                faults.append((context, source, text))
    return faults


FIXTURE_SOURCE = '''
from PyQt6.QtCore import QCoreApplication
QCoreApplication.translate("fixture", "kept {count}")
QCoreApplication.translate("fixture", "&new")
QCoreApplication.translate("fixture", "%n disc(s)", None, 2)
'''

FIXTURE_TS = '''<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
  <context>
    <name>fixture</name>
    <message><source>kept {count}</source><translation>behalten {anzahl}</translation></message>
    <message><source>%n disc(s)</source><translation><numerusform>%n Scheibe</numerusform><numerusform>Scheiben</numerusform></translation></message>
    <message><source>gone</source><translation>weg</translation></message>
  </context>
</TS>
'''


class CheckerTest(unittest.TestCase):
    """The checks below find the faults they look for, on a catalogue that has each of them."""

    def test_the_checks_find_each_fault(self):
        with tempfile.TemporaryDirectory() as directory:
            source, ts_file = os.path.join(directory, "fixture.py"), os.path.join(directory, "fixture_de.ts")
            for path, text in ((source, FIXTURE_SOURCE), (ts_file, FIXTURE_TS)):
                with open(path, "w", encoding="utf-8") as file:
                    file.write(text)
            self.assertEqual(sorted(staleness([source], ts_file, english=False)),
                             [("obsolete", "fixture", "gone"), ("unfinished", "fixture", "&new")])
            self.assertEqual(mismatches(ts_file), [("fixture", "kept {count}", "behalten {anzahl}"),
                                                   ("fixture", "%n disc(s)", "Scheiben")])


class CataloguesTest(unittest.TestCase):
    def catalogue_files(self):
        """(name, sources, .ts file, language) of every catalogue in every language shipped."""
        found = []
        for name, directory, sources in translations.catalogues(GAMES):
            for language in translations.LANGUAGES + (translations.ENGLISH,):
                found.append((name, sources, translations.ts_path(directory, name, language), language))
        return found

    def test_every_text_has_a_finished_translation(self):
        names = [name for name, *_ in self.catalogue_files()]
        self.assertIn(translations.KIT_CATALOGUE, names)
        for name, sources, ts_file, language in self.catalogue_files():
            with self.subTest(catalogue=name, language=language):
                self.assertTrue(os.path.isfile(ts_file), f"no catalogue {ts_file}")
                self.assertEqual(staleness(sources, ts_file, language == translations.ENGLISH), [])

    def test_translations_keep_placeholders_markup_and_menu_letters(self):
        for name, _, ts_file, language in self.catalogue_files():
            with self.subTest(catalogue=name, language=language):
                self.assertEqual(mismatches(ts_file), [])

    def test_every_game_tells_the_desktop_of_itself_in_each_language(self):
        # The generator checks each translation is whole; here, that each language has one.
        for game in sorted(os.listdir(GAMES)):
            path = os.path.join(GAMES, game, "desktop.json")
            if os.path.isfile(path):
                with self.subTest(game=game), open(path, encoding="utf-8") as file:
                    self.assertEqual(sorted(json.load(file).get("translations", {})), sorted(translations.LANGUAGES))

    def test_each_catalogue_says_its_language(self):
        # lrelease takes the plural forms from it: French has its own rule for 0.
        for name, _, ts_file, language in self.catalogue_files():
            with self.subTest(catalogue=name, language=language):
                self.assertEqual(ElementTree.parse(ts_file).getroot().get("language"), language)


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: MIT
"""The licence terms hold together: every tracked file that can carry a comment carries an
SPDX-License-Identifier line, whose licence is the one debian/copyright gives that file, and
LICENSE holds the same MIT terms and copyright as debian/copyright.

usage: test_licensing.py SOURCE_DIR [unittest options]
"""

import fnmatch
import os
import re
import subprocess
import sys
import unittest

SOURCE = os.path.abspath(sys.argv.pop(1))

# Files that cannot or need not carry the line, by pattern (matched as debian/copyright
# matches: "*" crosses directories), each with the reason.
EXEMPT = [
    ("*.json", "JSON has no comments: the manifest, the fuzzer's seeds and regressions"),
    ("*.md", "documentation, not a work of its own; debian/copyright covers it"),
    ("*.png", "pictures (the screenshots in doc/): PNG has no comments; debian/copyright covers them"),
    ("LICENSE", "the licence itself"),
    ("debian/copyright", "the licence statement itself"),
    ("debian/changelog", "its format has no comments"),
    ("debian/source/format", "its format has no comments"),
    ("games/*/translations/*.ts", "Qt's translation sources, written whole by the extraction tool, which keeps "
     "no comment"),
]

# Where in a file the line must stand: after a shebang or an XML declaration at most.
HEAD_LINES = 5
SPDX = re.compile(r"SPDX-License-Identifier: ([A-Za-z0-9.+-]+)")


def tracked_files():
    listing = subprocess.run(["git", "-C", SOURCE, "ls-files", "-z", "--recurse-submodules"],
                             capture_output=True, check=True)
    return [name for name in listing.stdout.decode("utf-8").split("\0") if name]


def paragraphs(text):
    """The paragraphs of a deb822 file, each as {field: value}, continuation lines kept."""
    result = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, name = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and name:
                fields[name] += "\n" + line
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        result.append(fields)
    return result


def license_text(value):
    """A License field's full text, as plain words."""
    body = value.split("\n", 1)[1] if "\n" in value else ""
    lines = [line.strip() for line in body.splitlines()]
    return " ".join(" ".join("" if line == "." else line for line in lines).split())


def plain(text):
    return " ".join(text.split())


class Copyright:
    def __init__(self):
        with open(os.path.join(SOURCE, "debian/copyright"), encoding="utf-8") as file:
            self.paragraphs = paragraphs(file.read())
        self.files = [p for p in self.paragraphs if "Files" in p]
        self.licenses = {p["License"].split("\n")[0].strip(): p["License"]
                         for p in self.paragraphs if "Files" not in p and "License" in p}

    def stanza(self, path):
        """The last Files stanza matching the path, as the format says."""
        found = None
        for stanza in self.files:
            if any(fnmatch.fnmatchcase(path, pattern) for pattern in stanza["Files"].split()):
                found = stanza
        return found


class LicensingTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.exists(os.path.join(SOURCE, ".git")):
            raise unittest.SkipTest("not a git checkout: the tracked files are unknown")
        cls.copyright = Copyright()

    def test_every_tracked_file_names_its_licence(self):
        files = tracked_files()
        self.assertIn("orrimo_launcher/launcher.cpp", files)
        for path in files:
            reason = next((why for pattern, why in EXEMPT if fnmatch.fnmatchcase(path, pattern)),
                          None)
            full = os.path.join(SOURCE, path)
            if reason or not os.path.isfile(full) or os.path.getsize(full) == 0:
                continue
            with self.subTest(path):
                with open(full, "rb") as file:
                    head = file.read().decode("utf-8", "replace").splitlines()[:HEAD_LINES]
                found = [m.group(1) for m in map(SPDX.search, head) if m]
                self.assertEqual(len(found), 1,
                                 f"{path}: needs one SPDX-License-Identifier line at its top")
                stanza = self.copyright.stanza(path)
                self.assertIsNotNone(stanza, f"{path}: no Files stanza of debian/copyright")
                self.assertEqual(found[0], stanza["License"].split("\n")[0].strip(),
                                 f"{path}: its licence differs from debian/copyright's")

    def test_copyright_is_machine_readable_and_complete(self):
        header = self.copyright.paragraphs[0]
        self.assertEqual(header.get("Format"),
                         "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
        self.assertEqual(self.copyright.files[0]["Files"], "*")
        games = self.copyright.stanza("games/any/game.py")
        self.assertEqual(games["Files"], "games/*", "the games' licence is stated on its own")
        for stanza in self.copyright.files:
            with self.subTest(stanza["Files"]):
                self.assertTrue(stanza.get("Copyright"))
                name = stanza["License"].split("\n")[0].strip()
                self.assertIn(name, self.copyright.licenses, "a licence without its text")

    def test_license_file_matches_debian_copyright(self):
        with open(os.path.join(SOURCE, "LICENSE"), encoding="utf-8") as file:
            license = file.read()
        mit = license_text(self.copyright.licenses["MIT"])
        self.assertTrue(mit.startswith("Permission is hereby granted"), mit)
        self.assertIn(mit, plain(license))
        holder = self.copyright.files[0]["Copyright"]
        self.assertIn(f"Copyright (c) {holder}", plain(license))


if __name__ == "__main__":
    unittest.main()

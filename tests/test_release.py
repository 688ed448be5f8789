# SPDX-License-Identifier: MIT
"""The release's metadata agrees with the build: debian/changelog carries the project's
version, debian/control asks for the minimums the build checks, and configuring refuses an
interpreter that cannot import PyQt6, saying what to install.

usage: test_release.py SOURCE_DIR PROJECT_VERSION MIN_PYTHON MIN_QT MIN_PYQT6 [unittest options]
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

SOURCE, VERSION, MIN_PYTHON, MIN_QT, MIN_PYQT6 = sys.argv[1:6]
del sys.argv[1:6]
SOURCE = os.path.abspath(SOURCE)


def read(relative):
    with open(os.path.join(SOURCE, relative), encoding="utf-8") as file:
        return file.read()


def build_depends():
    """debian/control's Build-Depends as {package: "(op version)" or ""}."""
    text = re.sub(r"^#.*\n", "", read("debian/control"), flags=re.M)
    match = re.search(r"^Build-Depends:(.*(?:\n[ \t].*)*)", text, re.M)
    depends = {}
    for item in match.group(1).split(","):
        item = item.strip()
        if not item:
            continue
        name, _, version = item.partition(" ")
        depends[name] = " ".join(version.split())
    return depends


class ReleaseMetadataTest(unittest.TestCase):
    def test_changelog_carries_the_project_version(self):
        first = read("debian/changelog").splitlines()[0]
        match = re.match(r"orrimo-launcher \(([^)]+)\) ", first)
        self.assertIsNotNone(match, first)
        # A native package: the upstream version is the package version, with no revision.
        self.assertEqual(match.group(1), VERSION,
                         "debian/changelog's newest entry must carry project()'s version")

    def test_control_asks_for_the_build_minimums(self):
        depends = build_depends()
        for package, minimum in [("python3-dev", MIN_PYTHON), ("qt6-base-dev", MIN_QT),
                                 ("python3-pyqt6", MIN_PYQT6)]:
            with self.subTest(package):
                self.assertIn(package, depends)
                self.assertEqual(depends[package], f"(>= {minimum})")


class RequirementsTest(unittest.TestCase):
    def test_configure_refuses_an_interpreter_without_pyqt6(self):
        with tempfile.TemporaryDirectory() as scratch:
            # The games' interpreter with its site packages, and so PyQt6, out of reach.
            interpreter = os.path.join(scratch, "python-without-site")
            with open(interpreter, "w") as file:
                file.write("#!/bin/sh\nexec /usr/bin/python3 -S \"$@\"\n")
            os.chmod(interpreter, 0o755)
            named = os.path.realpath(interpreter)
            configure = subprocess.run(
                ["cmake", "-S", SOURCE, "-B", os.path.join(scratch, "build"), "-G", "Ninja",
                 "-DPython3_EXECUTABLE=" + interpreter, "-DBUILD_TESTING=OFF"],
                capture_output=True, text=True)
        self.assertNotEqual(configure.returncode, 0, configure.stdout)
        message = " ".join(configure.stderr.split())
        self.assertIn(f"The games need PyQt6 {MIN_PYQT6} or later, which {named} cannot import",
                      message)
        self.assertIn("No module named 'PyQt6'", message)
        self.assertIn("python3-pyqt6", message)


if __name__ == "__main__":
    unittest.main()

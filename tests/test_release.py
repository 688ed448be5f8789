# SPDX-License-Identifier: MIT
"""The release's metadata agrees with the build: debian/changelog carries the project's
version and gives the release date the build writes (a binNMU's entry left aside),
debian/control asks for the minimums the build checks, and configuring refuses an interpreter
that cannot import PyQt6, saying what to install.

usage: test_release.py SOURCE_DIR BUILD_DIR PROJECT_VERSION MIN_PYTHON MIN_QT MIN_PYQT6
       [unittest options]
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

SOURCE, BUILD, VERSION, MIN_PYTHON, MIN_QT, MIN_PYQT6 = sys.argv[1:7]
del sys.argv[1:7]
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
        # The newest entry but binNMUs, which a build daemon adds above it.
        first = next(line for line in read("debian/changelog").splitlines()
                     if line.startswith("orrimo-launcher ") and "binary-only=yes" not in line)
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


def entry(version, date, binary_only=False):
    """A debian/changelog entry."""
    options = "urgency=low, binary-only=yes" if binary_only else "urgency=medium"
    return (f"orrimo-launcher ({version}) unstable; {options}\n\n  * A change.\n\n"
            f" -- Someone <someone@example.org>  {date}\n\n")


class ReleaseDateTest(unittest.TestCase):
    """The date of the AppStream release and of the manual page."""

    def release_date(self, changelog, source_date_epoch=None):
        with tempfile.TemporaryDirectory() as scratch:
            path = os.path.join(scratch, "changelog")
            if changelog is not None:
                with open(path, "w", encoding="utf-8") as file:
                    file.write(changelog)
            environment = dict(os.environ)
            environment.pop("SOURCE_DATE_EPOCH", None)
            if source_date_epoch is not None:
                environment["SOURCE_DATE_EPOCH"] = source_date_epoch
            result = subprocess.run(
                ["cmake", "-DCHANGELOG=" + path, "-P", os.path.join(SOURCE, "cmake/release_date.cmake")],
                capture_output=True, text=True, env=environment)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.strip()

    def test_the_release_entry_gives_the_date(self):
        release = entry("0.2.0", "Mon, 01 Mar 2027 23:30:00 -0200")  # 2 March in UTC
        older = entry("0.1.0", "Tue, 15 Dec 2026 07:00:00 +0000")
        binnmu = entry("0.2.0+b1", "Wed, 03 Mar 2027 09:00:00 +0000", binary_only=True)
        binnmu2 = entry("0.2.0+b2", "Thu, 04 Mar 2027 09:00:00 +0000", binary_only=True)
        cases = [
            ("a release", release + older, "2027-03-02"),
            ("a binNMU of it", binnmu + release + older, "2027-03-02"),
            ("two binNMUs", binnmu2 + binnmu + release + older, "2027-03-02"),
            ("a Debian revision's binNMU", entry("0.2.0-1+b1", "Wed, 03 Mar 2027 09:00:00 +0000", True)
             + entry("0.2.0-1", "Mon, 01 Mar 2027 23:30:00 -0200"), "2027-03-02"),
        ]
        for label, changelog, date in cases:
            with self.subTest(label):
                # SOURCE_DATE_EPOCH is the binNMU's own date in its build: it does not count.
                self.assertEqual(self.release_date(changelog, "1804150800"), date)
                self.assertEqual(self.release_date(changelog), date)

    def test_without_a_changelog_source_date_epoch_counts(self):
        self.assertEqual(self.release_date(None, "1804150800"), "2027-03-04")

    def test_the_build_writes_the_changelogs_date(self):
        date = self.release_date(read("debian/changelog"))
        with open(os.path.join(BUILD, "packaging/orrimo-launcher.6"), encoding="utf-8") as file:
            title = next(line for line in file if line.startswith(".TH "))
        self.assertEqual(title.split()[3], date)
        with open(os.path.join(BUILD, "packaging/org.orrimo.launcher.metainfo.xml"), encoding="utf-8") as file:
            self.assertIn(f'<release version="{VERSION}" date="{date}">', file.read())


class DesktopMetadataTest(unittest.TestCase):
    """The launcher's AppStream metainfo and manual page as the build writes them."""

    def test_metainfo_passes_the_pedantic_validator(self):
        metainfo = os.path.join(BUILD, "packaging/org.orrimo.launcher.metainfo.xml")
        result = subprocess.run(["appstreamcli", "validate", "--pedantic", "--no-net", metainfo],
                                capture_output=True, text=True)
        issues = re.findall(r"^[EWIP]: \S+ (\S+)", result.stdout, re.M)
        version = subprocess.run(["appstreamcli", "--version"], capture_output=True, text=True).stdout
        if re.search(r"version: 0\.", version):
            # <developer> is AppStream 1.0's: older validators (Debian 12's) do not know it yet.
            issues = [issue for issue in issues if issue != "unknown-tag"]
        self.assertEqual(issues, [], result.stdout + result.stderr)

    def test_metainfo_names_the_developer_and_where_to_report_bugs(self):
        with open(os.path.join(BUILD, "packaging/org.orrimo.launcher.metainfo.xml"), encoding="utf-8") as file:
            text = file.read()
        self.assertRegex(text, r'<developer id="[a-z0-9.]+">\s*<name>[^<]+</name>\s*</developer>')
        self.assertNotIn("developer_name", text)
        self.assertRegex(text, r'<url type="homepage">https://')
        self.assertRegex(text, r'<url type="bugtracker">https://')

    def test_manual_page_reads_cleanly_and_says_where_the_games_keep_their_records(self):
        page = os.path.join(BUILD, "packaging/orrimo-launcher.6")
        environment = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
        # As lintian reads manual pages: any warning of groff's is a fault.
        result = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page],
                                capture_output=True, text=True, env=environment)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        shown = subprocess.run(["man", "-l", page], capture_output=True, text=True, env=environment).stdout
        text = " ".join(shown.split())
        # Where QSettings keeps each game's file: the kit names the organisation, the game its id.
        organisation = re.search(r'^ORGANISATION = "([^"]+)"', read("games/kit/gamekit.py"), re.M).group(1)
        self.assertIn(f"~/.config/{organisation}/ID.conf", text)
        self.assertIn(f"$XDG_CONFIG_HOME/{organisation}/", text)
        self.assertIn("Clear records", text)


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

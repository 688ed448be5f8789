# SPDX-License-Identifier: MIT
"""Two package builds of one commit (packaging/build_packages.sh) give the same bytes: the
same .deb and .tar.gz files in both, each identical. Where one differs, the test names the
archive members that differ, and how.

usage: compare_packages.py FIRST_DIR SECOND_DIR [unittest options]
"""

import glob
import hashlib
import io
import os
import subprocess
import sys
import tarfile
import unittest

FIRST, SECOND = (os.path.abspath(path) for path in sys.argv[1:3])
del sys.argv[1:3]


def packages(directory):
    return sorted(os.path.basename(path) for pattern in ("*.deb", "*.tar.gz")
                  for path in glob.glob(os.path.join(directory, pattern)))


def digest(path):
    with open(path, "rb") as file:
        return hashlib.sha256(file.read()).hexdigest()


def tar_members(data):
    """{name: "mode owner mtime content"} of a tar archive, the content as a digest or a link."""
    members = {}
    with tarfile.open(fileobj=io.BytesIO(data)) as archive:
        for member in archive:
            content = "-> " + member.linkname if member.linkname else ""
            if member.isfile():
                content = "sha256 " + hashlib.sha256(archive.extractfile(member).read()).hexdigest()
            members[member.name] = (f"type {member.type.decode()} mode {member.mode:o} {member.uid}/{member.gid}"
                                    f" mtime {member.mtime} {content}").strip()
    return members


def archives(path):
    """The tar archives inside a package, by what they hold."""
    if path.endswith(".deb"):
        return {part: subprocess.run(["dpkg-deb", f"--{part}-tarfile", path], check=True,
                                     capture_output=True).stdout
                for part in ("ctrl", "fsys")}
    with open(path, "rb") as file:
        return {"tar": file.read()}


def differences(first, second):
    found = []
    first_parts, second_parts = archives(first), archives(second)
    for part in first_parts:
        a, b = tar_members(first_parts[part]), tar_members(second_parts[part])
        for name in sorted(set(a) | set(b)):
            if a.get(name) != b.get(name):
                found.append(f"  {part} {name}:\n    {a.get(name)}\n    {b.get(name)}")
    return found or ["  every member is the same: the archives' own headers differ"]


class ReproducibleTest(unittest.TestCase):
    def test_both_builds_made_the_same_packages(self):
        names = packages(FIRST)
        self.assertTrue(any(name.endswith(".deb") for name in names), names)
        self.assertTrue(any(name.endswith(".tar.gz") for name in names), names)
        self.assertEqual(packages(SECOND), names)

    def test_packages_are_byte_identical(self):
        for name in packages(FIRST):
            with self.subTest(name):
                first, second = os.path.join(FIRST, name), os.path.join(SECOND, name)
                self.assertTrue(os.path.exists(second), f"the second build made no {name}")
                if digest(first) != digest(second):
                    self.fail(f"{name} differs between the builds:\n"
                              + "\n".join(differences(first, second)[:40]))


if __name__ == "__main__":
    unittest.main()

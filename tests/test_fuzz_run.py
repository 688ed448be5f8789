# SPDX-License-Identifier: MIT
"""fuzz/run.sh, the runner behind `make fuzz`, on a stand-in fuzzer: the limits it passes, and
which artifacts reach the tracked fuzz/regressions/ and which stay in the build directory."""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(__file__).resolve().parent.parent

# Writes the artifacts named in its environment where libFuzzer would, records its arguments,
# and ends as libFuzzer does on a finding.
STAND_IN = """#!/bin/sh
printf '%s\\n' "$@" >"$RECORD"
for arg in "$@"; do
  case $arg in -artifact_prefix=*) prefix=${arg#-artifact_prefix=} ;; esac
done
for name in $ARTIFACTS; do echo input >"$prefix$name"; done
exit $STATUS
"""


class FuzzRunTest(unittest.TestCase):
    def setUp(self):
        temporary = tempfile.TemporaryDirectory()
        self.addCleanup(temporary.cleanup)
        self.root = pathlib.Path(temporary.name)
        # A copy of fuzz/, so that the tracked tree is never written.
        self.fuzz = self.root / "fuzz"
        (self.fuzz / "seeds").mkdir(parents=True)
        (self.fuzz / "regressions").mkdir()
        shutil.copy(SOURCE / "fuzz" / "run.sh", self.fuzz / "run.sh")
        self.fuzzer = self.root / "fuzzer"
        self.fuzzer.write_text(STAND_IN)
        self.fuzzer.chmod(0o755)
        self.build = self.root / "build-fuzz"

    def run_fuzzer(self, artifacts, status):
        environment = dict(os.environ, RECORD=str(self.root / "arguments"),
                           ARTIFACTS=" ".join(artifacts), STATUS=str(status))
        return subprocess.run(
            [str(self.fuzz / "run.sh"), str(self.fuzzer), str(self.build), "-max_total_time=5"],
            env=environment, capture_output=True, text=True, timeout=600)

    def arguments(self):
        return (self.root / "arguments").read_text().splitlines()

    def test_limits_and_places(self):
        ran = self.run_fuzzer([], 0)
        self.assertEqual(ran.returncode, 0, ran.stderr)
        arguments = self.arguments()
        self.assertIn("-timeout=60", arguments)
        self.assertIn("-max_total_time=5", arguments)
        self.assertIn(f"-artifact_prefix={self.build}/artifacts/", arguments)
        # New inputs go to the first corpus directory: the build's.
        corpora = [a for a in arguments if not a.startswith("-")]
        self.assertEqual(corpora[0], str(self.build / "corpus"))
        self.assertEqual(corpora[1:], [str(self.fuzz / "seeds"), str(self.fuzz / "regressions")])

    def test_artifacts(self):
        # (artifacts written, those that reach fuzz/regressions/, the runner's status)
        cases = [
            (["timeout-1"], [], 70),
            (["slow-unit-2"], [], 0),
            (["crash-3"], ["crash-3"], 1),
            (["leak-4"], ["leak-4"], 1),
            (["oom-5"], ["oom-5"], 1),
            (["timeout-6", "crash-7"], ["crash-7"], 1),
        ]
        for artifacts, findings, status in cases:
            with self.subTest(artifacts=artifacts):
                self.setUp()
                ran = self.run_fuzzer(artifacts, status)
                self.assertEqual(ran.returncode, status, ran.stderr)
                regressions = sorted(p.name for p in (self.fuzz / "regressions").iterdir())
                self.assertEqual(regressions, findings)
                kept = sorted(p.name for p in (self.build / "artifacts").iterdir())
                self.assertEqual(kept, sorted(set(artifacts) - set(findings)))
                for name in kept:
                    self.assertIn(name, ran.stderr)
                for name in findings:
                    self.assertIn("fuzz/regressions/" + name, ran.stderr)


if __name__ == "__main__":
    sys.exit(unittest.main())

# SPDX-License-Identifier: MIT
"""The catalogue reader's placement of syntax errors against a reference reader
(json_placer.py) on a few thousand mutated catalogues: each refused text is placed at the
first character no JSON text can have there, or at the end of the file, and a text the
reference finds sound is never refused as malformed. Seeded, so a failure repeats; the
classes it found are rows of tst_manifest's syntaxErrors.

ORRIMO_MANIFEST_PROBE names the reader's probe (manifest_probe)."""

import os
import pathlib
import random
import re
import subprocess
import tempfile
import unittest

from json_placer import line_and_column, place

SOURCE = pathlib.Path(__file__).resolve().parent.parent
SEED = 2026
COUNT = 3000

# Sound catalogues to mutate, besides the project's own and the fuzzer's valid seeds.
SAMPLES = [
    b'{"games": []}',
    b'{"games": [{"id": "g", "name": "G\\u00e9 \\ud83c\\udfb2", "blurb": "b\\n\\"q\\"\\\\",'
    b' "module": "m", "args": ["-x", "1"], "inspired_by": null}]}',
    b'{"games": [], "x": [0, -1, 2.5e-3, 1E+2, -0.0, true, false, null, {"a": {}}, []]}',
    b'{\n  "games": [\n    {"id": "a", "name": "\xc3\xa9t\xc3\xa9 \xe2\x82\xac", "blurb": "", '
    b'"module": "m"}\n  ],\r\n\t"n": 18446744073709551615\n}\n',
]

# Pieces put into a catalogue: structure, broken strings, escapes, numbers at their limits,
# words, blanks, control characters and bytes that are not UTF-8.
PIECES = [
    b'"', b"\\", b",", b":", b"[", b"]", b"{", b"}", b" ", b"\n", b"\r", b"\t", b"\x00",
    b"\x01", b"\x1b", b"\x7f", b"\x0c", b"\xff", b"\x80", b"\xc3", b"\xc3\xa9", b"\xe2\x80\xa8",
    b"\xed\xa0\x80", b"\xf4\x90\x80\x80", b"\xef\xbb\xbf", b"\xc0\xaf", b"u", b"\\u", b"\\ud800",
    b"\\udc00", b"\\ud800\\u", b"\\u00", b"\\x", b"\\g", b"0", b"01", b"-", b"1e", b"1e309",
    b"1.", b".5", b"e", b"+", b"true", b"tru", b"nul", b"null", b"fals", b"x", b"NaN",
    b'"a\n"', b'"k": 1', b"18446744073709551616", b"-9223372036854775809", b"1.8e308",
    b'"games": []', b"//", b"'",
]


def mutate(rng, text):
    for _ in range(rng.randint(1, 3)):
        at = rng.randint(0, len(text))
        choice = rng.randrange(7)
        if choice == 0 and text:  # delete a byte or a few
            text = text[:at] + text[at + rng.randint(1, 4):]
        elif choice == 1:  # insert a piece
            text = text[:at] + rng.choice(PIECES) + text[at:]
        elif choice == 2 and text:  # replace a byte by a piece
            text = text[:at] + rng.choice(PIECES) + text[at + 1:]
        elif choice == 3:  # cut the text short
            return text[:at]
        elif choice == 4 and text:  # repeat a stretch
            end = min(len(text), at + rng.randint(1, 12))
            text = text[:end] + text[at:end] + text[end:]
        elif choice == 5 and len(text) > at + 1:  # swap two bytes
            text = text[:at] + text[at + 1:at + 2] + text[at:at + 1] + text[at + 2:]
        else:  # insert a piece after a quote, where strings are broken most often
            quote = text.find(b'"', at)
            if quote >= 0:
                text = text[:quote + 1] + rng.choice(PIECES) + text[quote + 1:]
    return text


def samples():
    found = [SOURCE / "games.json"] + sorted((SOURCE / "fuzz" / "seeds").glob("valid-*.json"))
    return SAMPLES + [path.read_bytes() for path in found if path.is_file()]


# What the reader's message says about the syntax, as the reference would answer.
PLACED = re.compile(r"not valid JSON at line (\d+), column (\d+): ")
UTF8 = re.compile(r"not valid UTF-8 at line (\d+), column (\d+) \(byte (\d+)\)")


def reader_answer(message):
    if "not valid" not in message and "byte-order mark" not in message:
        return None  # loaded, or refused for its contents: sound JSON either way
    if "begins with a byte-order mark" in message:
        return ("bom",)
    if "not valid JSON at the end of the file: " in message:
        return ("end",)
    if "not valid JSON: the file holds no JSON" in message:
        return ("empty",)
    if match := UTF8.search(message):
        return ("utf8", int(match[1]), int(match[2]), int(match[3]))
    if match := PLACED.search(message):
        return ("json", int(match[1]), int(match[2]))
    return ("unplaced", message)


def reference_answer(data):
    fault = place(data)
    if fault is None:
        return None
    kind, offset = fault
    if kind in ("end", "empty"):
        return (kind,)
    if data.startswith(b"\xef\xbb\xbf"):
        return ("bom",)  # the reader names a leading byte-order mark instead of placing it
    line, column = line_and_column(data, offset)
    return (kind, line, column, offset) if kind == "utf8" else (kind, line, column)


class PlacementTest(unittest.TestCase):
    def test_mutated_catalogues(self):
        probe = os.environ["ORRIMO_MANIFEST_PROBE"]
        rng = random.Random(SEED)
        bases = samples()
        texts = [mutate(rng, rng.choice(bases)) for _ in range(COUNT)]
        with tempfile.TemporaryDirectory() as directory:
            for number, text in enumerate(texts):
                pathlib.Path(directory, f"{number:06}.json").write_bytes(text)
            ran = subprocess.run([probe, directory], capture_output=True, timeout=600)
        self.assertEqual(ran.returncode, 0, ran.stderr)
        lines = ran.stdout.decode("utf-8").splitlines()
        self.assertEqual(len(lines), COUNT)

        refused = 0
        disagreements = []
        for text, line in zip(texts, lines):
            message = line.split("\t", 1)[1]
            expected, answered = reference_answer(text), reader_answer(message)
            refused += expected is not None
            if expected != answered:
                disagreements.append(f"{text!r}\n    reference {expected}, reader: {message}")
        # The mutations must reach the reader's refusals, not only its sound texts.
        self.assertGreater(refused, COUNT // 2)
        if disagreements:
            self.fail(f"{len(disagreements)} of {COUNT} placed elsewhere:\n" +
                      "\n".join(disagreements[:15]))


if __name__ == "__main__":
    unittest.main()

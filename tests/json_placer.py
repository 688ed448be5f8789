# SPDX-License-Identifier: MIT
"""A small strict JSON reader that says where a text first stops being JSON.

place(data) reads the bytes as UTF-8 and JSON (RFC 8259) with the limits of the launcher's
reader: containers nest at most 1024 deep, an integer fits 64 bits (signed when negative),
another number a double, and a surrogate escape comes in pairs. It answers None for a sound
text, or (kind, offset): kind "json" or "utf8" with the byte offset of the first character
that no JSON text can have there, "end" when the text stops inside the document, "empty" when
it holds nothing but blanks. A byte that is not UTF-8 is that first character where it stands.

Written apart from the launcher, as a recursive reader of decoded characters, to check its
placement of syntax errors.
"""

import sys

MAX_DEPTH = 1024
BLANKS = " \t\r\n"
ESCAPES = '"\\/bfnrt'
HEX = "0123456789abcdefABCDEF"


class Fault(Exception):
    def __init__(self, kind, index):
        super().__init__(kind, index)
        self.kind = kind
        self.index = index


def not_utf8(character):
    # surrogateescape turns each byte that is not part of UTF-8 into U+DC80..U+DCFF, which
    # UTF-8 itself can never decode to.
    return "\udc80" <= character <= "\udcff"


class Reader:
    def __init__(self, text):
        self.text = text
        self.i = 0

    def peek(self):
        if self.i >= len(self.text):
            raise Fault("end", self.i)
        character = self.text[self.i]
        if not_utf8(character):
            raise Fault("utf8", self.i)
        return character

    def fail(self):
        self.peek()  # a byte that is not UTF-8, or the end, says so first
        raise Fault("json", self.i)

    def expect(self, allowed):
        if self.peek() not in allowed:
            self.fail()
        self.i += 1
        return self.text[self.i - 1]

    def blanks(self):
        while self.i < len(self.text) and self.text[self.i] in BLANKS:
            self.i += 1

    def document(self):
        self.blanks()
        if self.i == len(self.text):
            raise Fault("empty", self.i)
        self.value(1)
        self.blanks()
        if self.i < len(self.text):
            self.fail()

    def value(self, depth):
        character = self.peek()
        if character in "[{":
            if depth > MAX_DEPTH:
                self.fail()
            self.container(depth)
        elif character == '"':
            self.string()
        elif character == "-" or character.isascii() and character.isdigit():
            self.number()
        elif character in "tfn":
            for letter in {"t": "true", "f": "false", "n": "null"}[character]:
                self.expect(letter)
        else:
            self.fail()

    def container(self, depth):
        closing = "]" if self.text[self.i] == "[" else "}"
        self.i += 1
        self.blanks()
        if self.peek() == closing:
            self.i += 1
            return
        while True:
            if closing == "}":
                if self.peek() != '"':
                    self.fail()
                self.string()
                self.blanks()
                self.expect(":")
                self.blanks()
            self.value(depth + 1)
            self.blanks()
            if self.expect("," + closing) == closing:
                return
            self.blanks()

    def string(self):
        self.i += 1
        while True:
            character = self.peek()
            if character == '"':
                self.i += 1
                return
            if ord(character) < 0x20:
                self.fail()
            self.i += 1
            if character == "\\":
                kind = self.expect(ESCAPES + "u")
                if kind == "u":
                    self.unicode_escape()

    def hex_digits(self, allowed_first=HEX, allowed_second=None):
        """Four hex digits, the first two from the sets given; the code they make."""
        digits = ""
        for position in range(4):
            allowed = HEX
            if position == 0:
                allowed = allowed_first
            elif position == 1 and allowed_second is not None:
                allowed = allowed_second
            digits += self.expect(allowed)
        return int(digits, 16)

    def unicode_escape(self):
        digits = ""
        for position in range(4):
            character = self.peek()
            if character not in HEX:
                self.fail()
            # The second half of a pair cannot start one: \uDC.. is refused at its second digit.
            if position == 1 and digits[0] in "dD" and character in "cdefCDEF":
                self.fail()
            digits += character
            self.i += 1
        code = int(digits, 16)
        if 0xD800 <= code <= 0xDBFF:
            self.expect("\\")
            self.expect("u")
            self.hex_digits("dD", "cdefCDEF")

    def number(self):
        start = self.i

        def digits(required):
            if required:
                self.expect("0123456789")
            while self.i < len(self.text) and self.text[self.i] in "0123456789":
                self.i += 1

        if self.text[self.i] == "-":
            self.i += 1
        if self.peek() == "0":
            self.i += 1
        else:
            digits(True)
        if self.i < len(self.text) and self.text[self.i] == ".":
            self.i += 1
            digits(True)
        if self.i < len(self.text) and self.text[self.i] in "eE":
            self.i += 1
            if self.i < len(self.text) and self.text[self.i] in "+-":
                self.i += 1
            digits(True)
        token = self.text[start:self.i]
        if any(mark in token for mark in ".eE"):
            beyond = float(token) in (float("inf"), float("-inf"))
        else:
            beyond = not -(2**63) <= int(token) <= 2**64 - 1
        if beyond:
            raise Fault("json", start)


def place(data):
    text = data.decode("utf-8", "surrogateescape")
    limit = sys.getrecursionlimit()
    sys.setrecursionlimit(max(limit, 4 * MAX_DEPTH + 100))
    try:
        Reader(text).document()
        return None
    except Fault as fault:
        if fault.kind in ("end", "empty"):
            return fault.kind, len(data)
        offset = len(text[: fault.index].encode("utf-8", "surrogateescape"))
        return fault.kind, offset
    finally:
        sys.setrecursionlimit(limit)


def line_and_column(data, offset):
    """Line and column of a byte offset, counting characters (a byte that is not UTF-8 as one)
    from 1."""
    before = data[:offset].decode("utf-8", "surrogateescape")
    line_start = before.rfind("\n") + 1
    return before.count("\n") + 1, len(before) - line_start + 1

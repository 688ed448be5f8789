# SPDX-License-Identifier: MIT
"""The kit's words: texts in the user's language, counts and their nouns, times on the clock,
and a square's place on the board as a screen reader says it."""

from PyQt6.QtCore import QCoreApplication, QT_TRANSLATE_NOOP


def translated(text, context="gamekit", count=-1):
    """`text` in the user's language; for a text marked with QT_TRANSLATE_NOOP in `context`."""
    return QCoreApplication.translate(context, text, None, count)


def plural(count, word, words=None):
    """"1 move", "2 moves", "3 presses"; `words` where the plural is not regular."""
    return f"{count} {word if count == 1 else words or nouns(word)}"


def nouns(word):
    return word + ("es" if word.endswith(("s", "sh", "ch", "x")) else "s")


def units(unit, count):
    """`count` of the game's `unit` ("move", "press", "opening"), as a translated plural."""
    if unit == "press":
        return QCoreApplication.translate("gamekit", "%n press(es)", None, count)
    if unit == "opening":
        return QCoreApplication.translate("gamekit", "%n opening(s)", None, count)
    if unit == "move":
        return QCoreApplication.translate("gamekit", "%n move(s)", None, count)
    return plural(count, unit)


# What the records say of a unit, by the unit: the fewest, a new fewest, both records at once.
UNIT_WORDS = {
    "move": (QT_TRANSLATE_NOOP("gamekit", "fewest moves {count}"), QT_TRANSLATE_NOOP("gamekit", "New fewest moves!"),
             QT_TRANSLATE_NOOP("gamekit", "New best time and fewest moves!")),
    "press": (QT_TRANSLATE_NOOP("gamekit", "fewest presses {count}"),
              QT_TRANSLATE_NOOP("gamekit", "New fewest presses!"),
              QT_TRANSLATE_NOOP("gamekit", "New best time and fewest presses!")),
    "opening": (QT_TRANSLATE_NOOP("gamekit", "fewest openings {count}"),
                QT_TRANSLATE_NOOP("gamekit", "New fewest openings!"),
                QT_TRANSLATE_NOOP("gamekit", "New best time and fewest openings!")),
}


def unit_words(unit, which):
    """The records' words for `unit`: which is 0 (the fewest), 1 (a new fewest) or 2 (both new)."""
    if unit in UNIT_WORDS:
        return translated(UNIT_WORDS[unit][which])
    return ("fewest " + nouns(unit) + " {count}", f"New fewest {nouns(unit)}!",
            f"New best time and fewest {nouns(unit)}!")[which]


def clock(seconds):
    seconds = max(0, int(seconds))
    return f"{seconds // 60}:{seconds % 60:02d}"


def place_words(row, col):
    return QCoreApplication.translate("gamekit", "row {row}, column {column}").format(row=row + 1, column=col + 1)


def place_and_content(row, col, content):
    """A square and what is on it, in words: "row 2, column 3: empty"."""
    return QCoreApplication.translate("gamekit", "{place}: {content}").format(place=place_words(row, col),
                                                                             content=content)

# SPDX-License-Identifier: MIT
"""A game's records, kept per user with QSettings: games played and won, best time and fewest
moves for each level, and the tally that counts a game once, from its first move to its end."""

from PyQt6.QtCore import QCoreApplication, QSettings, QT_TRANSLATE_NOOP

from gamekit_words import clock, translated, unit_words, units


# One rule for every game's records, said the same way in each How to play.
RECORDS_RULE = QT_TRANSLATE_NOOP("gamekit", "A game in which a hint or a take-back was used sets no record.")
NO_RECORD = QT_TRANSLATE_NOOP("gamekit", "A hint or a take-back was used, so no record.")


class Records:
    """Games played and won, best time and fewest moves for each level, kept per user with
    QSettings."""

    def __init__(self, settings=None):
        self.settings = settings if settings is not None else QSettings()

    def _read(self, key):
        try:
            value = int(self.settings.value(key))
        except (TypeError, ValueError):
            return None  # missing or not a number: no record
        return value if value >= 0 else None

    def best(self, level):
        """(seconds, moves) of the best so far for `level`; None where there is none."""
        return self._read(f"records/{level}/seconds"), self._read(f"records/{level}/moves")

    def enter(self, level, seconds, moves):
        """Keep a finished game; returns which records it set, a subset of {"time", "moves"}.
        A game without a clock gives None for `seconds`."""
        best_seconds, best_moves = self.best(level)
        new = set()
        if seconds is not None and (best_seconds is None or seconds < best_seconds):
            self.settings.setValue(f"records/{level}/seconds", int(seconds))
            new.add("time")
        if moves is not None and (best_moves is None or moves < best_moves):
            self.settings.setValue(f"records/{level}/moves", int(moves))
            new.add("moves")
        self.settings.sync()
        return new

    def count(self, level, what, step=1):
        """Count one more game "played" (at its first move) or "won" on `level` (or `step` more)."""
        key = f"records/{level}/{what}"
        self.settings.setValue(key, max(0, (self._read(key) or 0) + step))
        self.settings.sync()

    def tally(self, level):
        """(games played, games won) on `level`."""
        return self._read(f"records/{level}/played") or 0, self._read(f"records/{level}/won") or 0

    def text(self, levels, unit="move"):
        """A line for each level played so far: `levels` holds (level, name) in the order to show."""
        lines = []
        for level, name in levels:
            played, won = self.tally(level)
            seconds, moves = self.best(level)
            if not played and seconds is None:
                continue
            line = tally_words(name, played, won)
            if seconds is not None:
                line += QCoreApplication.translate("gamekit", "; best time {time}").format(time=clock(seconds))
            if moves is not None:
                line += "; " + unit_words(unit, 0).format(count=moves)
            lines.append(line + ".")
        lines = lines or [QCoreApplication.translate("gamekit", "No games played yet.")]
        return "\n".join(lines) + "\n\n" + translated(RECORDS_RULE)

    def clear(self):
        self.settings.remove("records")
        self.settings.sync()

    def carry_over(self, level, played, won, moves=None):
        """Take over a level's counts kept in an older form, once: nothing changes once the level
        has counts of its own."""
        if self.settings.value(f"records/{level}/played") is not None or not played:
            return
        self.settings.setValue(f"records/{level}/played", int(played))
        self.settings.setValue(f"records/{level}/won", int(won))
        if moves:
            self.settings.setValue(f"records/{level}/moves", int(moves))
        self.settings.sync()

    def summary(self, level, new, unit="move"):
        """One sentence about a win measured against the records; `new` as `enter` gave it,
        `unit` the game's word for a move."""
        best_seconds, best_moves = self.best(level)
        if new == {"time", "moves"}:
            return unit_words(unit, 2)
        if new == {"moves"} and best_seconds is None:  # a game without a clock
            return unit_words(unit, 1)
        parts = []
        if "time" in new:
            parts.append(QCoreApplication.translate("gamekit", "New best time!"))
        if "moves" in new:
            parts.append(unit_words(unit, 1))
        if best_moves is None:  # a game whose record is not a count of moves
            if best_seconds is not None:
                parts.append(QCoreApplication.translate("gamekit", "Best: {time}.").format(time=clock(best_seconds)))
        elif best_seconds is None:
            parts.append(QCoreApplication.translate("gamekit", "Best: {count}.").format(count=units(unit, best_moves)))
        else:
            best = QCoreApplication.translate("gamekit", "Best: {time}, {count}.")
            parts.append(best.format(time=clock(best_seconds), count=units(unit, best_moves)))
        return " ".join(parts)


def tally_words(level, played, won):
    """A level's line in the Records box, before its best: "Easy: 3 played, 1 won"."""
    words = QCoreApplication.translate("gamekit", "{level}: {played} played, {won} won")
    return words.format(level=level, played=played, won=won)


class Tally:
    """One game's place in the records.  A game counts as played from its first move, so one
    given up (a new game, another level, quitting) counts as played and not won; it is counted
    as finished once, however often taking back and playing again brings its end back."""

    def __init__(self, records):
        self.records = records
        self.begin(None)

    def begin(self, level):
        """A new game on `level`; the same game from its start (Restart) is no new game."""
        self.level = level
        self.played = False
        self.won = None
        self.first = False  # whether the last end seen was the one counted
        self.new = set()  # the records its end set: "time", "moves"
        self.words = None  # what its end said about the records, once it has ended

    def move_to(self, level):
        """The game counts on `level` from now on, the played count with it (a game against the
        computer counts on the weakest level it was played at)."""
        if level != self.level and self.played:
            self.records.count(self.level, "played", -1)
            self.records.count(level, "played")
        self.level = level

    def moved(self):
        """A move of the player's: the first one counts the game as played."""
        if not self.played:
            self.played = True
            self.records.count(self.level, "played")

    def finished(self, won, seconds=None, moves=None, assisted=False, unit="move"):
        """The game's end: counted the first time only.  Returns what it means for the
        records, in words ("" for a game lost or drawn), the same words each time the same end
        comes back."""
        if self.words is not None:
            # Counted already.  An end other than the first one comes only after a take-back.
            self.first = False
            return self.words if won == self.won else translated(NO_RECORD) if won else ""
        self.won = won
        self.first = True
        self.moved()
        if not won:
            self.words = ""
        else:
            self.records.count(self.level, "won")
            if assisted:
                self.words = translated(NO_RECORD)
            else:
                self.new = self.records.enter(self.level, seconds, moves)
                self.words = self.records.summary(self.level, self.new, unit)
        return self.words

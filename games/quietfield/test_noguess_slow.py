# SPDX-License-Identifier: MIT
"""Fields dealt without guessing, thousands of them, played to the end by a player who opens
only what the numbers prove safe.  The player here is written apart from the generator's own
reasoning and plays the real Field through its public moves, so a fault in either shows."""

import itertools
import random
import unittest

from field import PLAYING, WON, Field


def neighbours(field, cell):
    return field.neighbours(*cell)


def proven(field, known_mines, settled):
    """Cells the numbers prove safe, and cells they prove to hide a mine, as a player sees them:
    each number alone, each two numbers that share closed cells, and the mines left in all.
    `settled` gathers the opened cells with nothing closed around them, to pass over next time."""
    closed = {cell for cell in field.cells() if cell not in field.opened and cell not in known_mines}
    facts = []
    for cell in field.opened - settled:
        around = neighbours(field, cell)
        hidden = frozenset(n for n in around if n in closed)
        if hidden:
            facts.append((hidden, field.count(*cell) - sum(n in known_mines for n in around)))
        else:
            settled.add(cell)
    safe, mines = set(), set()
    for hidden, left in facts:
        if left == 0:
            safe |= hidden
        if left == len(hidden):
            mines |= hidden
    if safe or mines:
        return safe, mines
    by_cell = {}
    for fact in facts:
        for cell in fact[0]:
            by_cell.setdefault(cell, []).append(fact)
    pairs = {(a, b) for shared in by_cell.values() for a, b in itertools.permutations(shared, 2)}
    for (a, left_a), (b, left_b) in pairs:
        # b holds at least left_b - left_a mines outside a: if that is all of them, the rest of a is free.
        if left_b - left_a == len(b - a):
            mines |= b - a
            safe |= a - b
    if safe or mines:
        return safe, mines
    left = field.mine_count - len(known_mines)
    if left == 0:
        return closed, set()
    if left == len(closed):
        return set(), closed
    return set(), set()


def play_without_guessing(test, field, first):
    """Open `first`, then only cells proven safe; the field must end won, never lost."""
    field.open(*first)
    known_mines, settled = set(), set()
    while field.state == PLAYING:
        safe, mines = proven(field, known_mines, settled)
        if not safe and not mines:
            test.fail(f"stuck with {field.rows * field.cols - len(field.opened) - len(known_mines)} cells "
                      f"unknown, mines {sorted(field.mines)}, first {first}")
        known_mines |= mines
        test.assertTrue(mines <= field.mines, "a proof marked a free cell")
        for cell in safe:
            field.open(*cell)
    test.assertEqual(field.state, WON)


class NoGuessTest(unittest.TestCase):
    # rows, cols, mines, fields: the three sizes of the menu, most of them small; then crowded
    # custom fields.
    SIZES = ((9, 9, 10, 2000), (16, 16, 40, 200), (16, 30, 99, 40), (9, 9, 35, 100), (8, 30, 60, 40))

    def test_every_field_dealt_is_cleared_by_reasoning_alone(self):
        rng = random.Random(2026)
        for rows, cols, mines, count in self.SIZES:
            with self.subTest(rows=rows, cols=cols, mines=mines):
                for _ in range(count):
                    field = Field(rows, cols, mines, random.Random(rng.random()), no_guess=True, seconds=600)
                    first = (rng.randrange(rows), rng.randrange(cols))
                    play_without_guessing(self, field, first)
                    self.assertTrue(field.guess_free)
                    self.assertEqual(len(field.mines), mines)
                    self.assertNotIn(first, field.mines)

    def test_the_player_here_gets_stuck_on_classic_fields(self):
        # The check above means something only if this player cannot clear any field at all.
        rng = random.Random(7)
        stuck = 0
        for _ in range(100):
            field = Field(16, 30, 99, random.Random(rng.random()))
            field.open(8, 15)
            known, settled = set(), set()
            while field.state == PLAYING:
                safe, mines = proven(field, known, settled)
                if not safe and not mines:
                    stuck += 1
                    break
                known |= mines
                for cell in safe:
                    field.open(*cell)
        self.assertGreater(stuck, 50)


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: MIT
"""Fields that can be cleared by reasoning alone, from the first cell opened.

`lay_mines` deals mines at random and then plays the field as a careful player would, with
nothing but what the opened numbers and the count of mines prove.  Where that player gets
stuck, one mine next to what is open moves into the untouched part of the field: what the
player knows stays true (every opened cell is still safe, every deduced mine still a mine;
a number beside the moved mine drops, which may open more), and the reasoning goes on from
there.  A layout that runs out of room to move mines into is dealt again.
"""

# The rules a player uses, and nothing more: a number whose mines are all found frees the rest
# of its neighbours; a number with as many closed neighbours as mines left marks them all; two
# numbers side by side whose difference settles the cells only one of them touches; and the
# count of mines left over the whole field.


class Board:
    """The true layout and what a reasoning player knows of it."""

    def __init__(self, rows, cols, mines):
        self.rows, self.cols = rows, cols
        self.mines = set(mines)
        self.total = len(self.mines)
        self.around = {(r, c): [(r + dr, c + dc) for dr in (-1, 0, 1) for dc in (-1, 0, 1)
                                if (dr or dc) and 0 <= r + dr < rows and 0 <= c + dc < cols]
                       for r in range(rows) for c in range(cols)}
        self.number = {cell: sum(n in self.mines for n in near) for cell, near in self.around.items()}
        self.opened = set()
        self.marked = set()  # cells proven to hide a mine
        self.live = set()    # opened cells that may have a closed, unmarked neighbour
        self.dirty = set()   # opened cells whose neighbourhood changed since last looked at
        self.near = {}

    def count(self, cell):
        return self.number[cell]

    def unknown(self, cell):
        return [n for n in self.around[cell] if n not in self.opened and n not in self.marked]

    def open(self, cell):
        """Open a safe cell as the game does: a cell with no mine around opens its neighbours."""
        todo = [cell]
        while todo:
            cell = todo.pop()
            if cell in self.opened:
                continue
            assert cell not in self.mines, "reasoning opened a mine"
            self.opened.add(cell)
            self._touched(cell)
            self.live.add(cell)
            self.dirty.add(cell)
            if self.number[cell] == 0:
                todo.extend(n for n in self.around[cell] if n not in self.opened)

    def mark(self, cell):
        assert cell in self.mines, "reasoning marked a free cell"
        self.marked.add(cell)
        self._touched(cell)

    def _touched(self, cell):
        for n in self.around[cell]:
            if n in self.opened:
                self.live.add(n)
                self.dirty.add(n)

    def rule(self, cell):
        """(closed unmarked neighbours, mines among them) of an opened cell."""
        unknown = self.unknown(cell)
        left = self.number[cell] - sum(n in self.marked for n in self.around[cell])
        return frozenset(unknown), left

    def settle(self, safe, mined):
        for cell in mined - self.marked:
            self.mark(cell)
        for cell in safe:
            if cell not in self.opened:
                self.open(cell)
        return bool(safe or mined)

    def single(self):
        """Each number on its own, for as long as one proves something."""
        progress = False
        while self.dirty:
            cells, left = self.rule(self.dirty.pop())
            if cells and left == 0:
                progress |= self.settle(cells, set())
            elif cells and left == len(cells):
                progress |= self.settle(set(), set(cells))
        return progress

    def pairs(self):
        """Two numbers side by side."""
        rules = {}
        for cell in list(self.live):
            cells, left = self.rule(cell)
            if cells:
                rules[cell] = (cells, left)
            else:
                self.live.discard(cell)
        safe, mined = set(), set()
        for cell, (a, left_a) in rules.items():
            for other in self._near(cell):
                if other not in rules:
                    continue
                b, left_b = rules[other]
                only_b = b - a
                if left_b - left_a == len(only_b):
                    mined |= only_b
                    safe |= a - b
        return self.settle(safe, mined)

    def whole(self):
        """The count of mines left over the whole field."""
        left = self.total - len(self.marked)
        closed = self.rows * self.cols - len(self.opened) - len(self.marked)
        if left not in (0, closed):
            return False
        closed = [cell for cell in self.around if cell not in self.opened and cell not in self.marked]
        if closed and left == 0:
            return self.settle(set(closed), set())
        if closed and left == len(closed):
            return self.settle(set(), set(closed))
        return False

    def _near(self, cell):
        # Only numbers within two steps can share a closed neighbour.
        near = self.near.get(cell)
        if near is None:
            r, c = cell
            near = self.near[cell] = [(r + dr, c + dc) for dr in range(-2, 3) for dc in range(-2, 3)
                                      if (dr or dc) and 0 <= r + dr < self.rows and 0 <= c + dc < self.cols]
        return near

    def reason(self):
        """Reason until stuck; whether the whole field is clear."""
        while self.single() or self.pairs() or self.whole():
            pass
        return self.cleared()

    def cleared(self):
        return len(self.opened) == self.rows * self.cols - self.total

    def move_mines(self, rng):
        """Move some of the mines beside the opened cells to where nothing is known yet (one in
        eight of them, at least one); whether there was room.  The numbers beside a mine's old
        place drop, and a zero opens its neighbours."""
        edge = sorted({n for cell in self.live for n in self.around[cell]
                       if n in self.mines and n not in self.marked})
        seen = self.opened.union(*(self.around[cell] for cell in self.live))
        room = sorted(cell for cell in self.around if cell not in self.mines and cell not in seen)
        moves = min(len(room), max(1, len(edge) // 8))
        if not edge or not room:
            return False
        olds = rng.sample(edge, moves)
        for old, new in zip(olds, rng.sample(room, moves)):
            self.mines.discard(old)
            self.mines.add(new)
            for cell in self.around[old]:
                self.number[cell] -= 1
            for cell in self.around[new]:
                self.number[cell] += 1
        for old in olds:
            for cell in self.around[old]:
                if cell in self.opened:
                    self.dirty.add(cell)
                    if self.number[cell] == 0:
                        for n in self.around[cell]:
                            self.open(n)
        return True


def solvable(rows, cols, mines, first):
    """Whether a player who never guesses clears this layout after opening `first`."""
    board = Board(rows, cols, mines)
    board.open(first)
    return board.reason()


def lay_mines(rows, cols, count, first, safe, rng, layouts=30, give_up=lambda: False):
    """`count` mines, none in `safe` (which holds `first`), such that the field can be cleared
    from `first` by reasoning alone; None if no such layout turned up within `layouts` deals,
    or before `give_up()` turned true (a field too crowded for one)."""
    candidates = [(r, c) for r in range(rows) for c in range(cols) if (r, c) not in safe]
    for _ in range(layouts):
        board = Board(rows, cols, rng.sample(candidates, count))
        board.open(first)
        while not board.reason():
            if give_up() or not board.move_mines(rng):
                break
        else:
            return board.mines
        if give_up():
            break
    return None

# SPDX-License-Identifier: MIT
"""A board as screen readers read it: a table over the drawn board, a cell per square named by
its content, following the keyboard's cursor, and what the game says as it goes."""

from PyQt6.QtCore import QAbstractTableModel, QCoreApplication, QEvent, QModelIndex, QObject, QTimer, Qt
from PyQt6.QtWidgets import QAbstractItemView, QFrame, QHeaderView, QTableView


class BoardCells(QAbstractTableModel):
    """The board's squares as a table model: a cell per square, its content in words."""

    def __init__(self, cells, parent):
        super().__init__(parent)
        self.cells = cells
        self.size = cells.table_size()

    def rowCount(self, parent=QModelIndex()):
        return 0 if parent.isValid() else self.size[0]

    def columnCount(self, parent=QModelIndex()):
        return 0 if parent.isValid() else self.size[1]

    def data(self, index, role=Qt.ItemDataRole.DisplayRole):
        if index.isValid() and role in (Qt.ItemDataRole.DisplayRole, Qt.ItemDataRole.AccessibleTextRole):
            return self.cells.cell_text(index.row(), index.column())
        return None

    def flags(self, index):
        return Qt.ItemFlag.ItemIsEnabled | Qt.ItemFlag.ItemIsSelectable if index.isValid() else Qt.ItemFlag.NoItemFlags

    def refresh(self):
        size = self.cells.table_size()
        if size != self.size:
            self.beginResetModel()
            self.size = size
            self.endResetModel()
        elif size[0] and size[1]:
            self.dataChanged.emit(self.index(0, 0), self.index(size[0] - 1, size[1] - 1))


class BoardTable(QTableView):
    """The board's face to screen readers: a table with a cell per square, named by its
    content, so a reader can move and read by cell.  It lies over the board, the same size,
    and is invisible to the eye, the mouse and the keyboard: the board below draws, and takes
    every click and key as before.  Its current cell follows the board's keyboard cursor.

    `cells` gives table_size() -> (rows, columns), cell_text(row, column) and, optionally,
    table_cursor() -> (row, column) or None."""

    def __init__(self, board, cells):
        super().__init__(board)
        self.board = board
        self.cells = cells
        self.setObjectName("boardTable")
        self.setAccessibleName(QCoreApplication.translate("gamekit", "Board"))
        self.setModel(BoardCells(cells, self))
        self.setAttribute(Qt.WidgetAttribute.WA_TransparentForMouseEvents)
        self.viewport().setAttribute(Qt.WidgetAttribute.WA_TransparentForMouseEvents)
        self.setFocusPolicy(Qt.FocusPolicy.NoFocus)
        self.setEditTriggers(QAbstractItemView.EditTrigger.NoEditTriggers)
        self.setSelectionMode(QAbstractItemView.SelectionMode.NoSelection)
        self.setFrameShape(QFrame.Shape.NoFrame)
        self.setShowGrid(False)
        self.setHorizontalScrollBarPolicy(Qt.ScrollBarPolicy.ScrollBarAlwaysOff)
        self.setVerticalScrollBarPolicy(Qt.ScrollBarPolicy.ScrollBarAlwaysOff)
        for header in (self.horizontalHeader(), self.verticalHeader()):
            header.hide()
            header.setMinimumSectionSize(1)
            header.setSectionResizeMode(QHeaderView.ResizeMode.Stretch)
        self.setAutoFillBackground(False)
        self.viewport().setAutoFillBackground(False)
        self.setStyleSheet("QTableView { background: transparent; border: none; }")
        self.setGeometry(board.rect())
        board.installEventFilter(self)

    def eventFilter(self, watched, event):
        if watched is self.board and event.type() == QEvent.Type.Resize:
            self.setGeometry(self.board.rect())
        return False

    def paintEvent(self, event):
        pass  # the board below draws its squares; a field of thousands of cells costs nothing here

    def refresh(self):
        self.model().refresh()
        place = self.cells.table_cursor() if hasattr(self.cells, "table_cursor") else None
        if place is not None:
            index = self.model().index(*place)
            if index != self.currentIndex():
                self.setCurrentIndex(index)


class Speaker(QObject):
    """Keeps a board's accessible name and description current, so that a screen reader can
    follow the game: the name tells the cell under the keyboard cursor in words, the
    description the game's state as the status line tells it, and what the last move
    changed.  Qt sends the accessibility update events with each change.  With `cells`, the
    board is also read as a table, a BoardTable (see there for what `cells` gives)."""

    def __init__(self, view, cell_words, status, more_words=None, cells=None):
        super().__init__(view)
        self.view = view
        self.cell_words = cell_words
        self.status = status
        self.more_words = more_words
        self.table = BoardTable(view, cells) if cells is not None else None
        view.installEventFilter(self)
        status.changed.connect(lambda _text: self.speak())

    def eventFilter(self, watched, event):
        if event.type() in (QEvent.Type.KeyPress, QEvent.Type.MouseButtonPress, QEvent.Type.FocusIn):
            # Once the board has handled it: a key may have moved the cursor and nothing else.
            QTimer.singleShot(0, self.speak)
        return False

    def speak(self):
        try:
            name = self.cell_words()
            description = " ".join(part for part in (self.status.text(), self.more_words and self.more_words())
                                   if part)
            if self.table is not None:
                self.table.refresh()
        except RuntimeError:
            return  # the window is gone
        if name != self.view.accessibleName():
            self.view.setAccessibleName(name)
        if description != self.view.accessibleDescription():
            self.view.setAccessibleDescription(description)

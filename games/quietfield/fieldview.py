# SPDX-License-Identifier: MIT
"""Quiet Field's field as the player sees it: the cells drawn to fit the room the screen has,
opened by mouse or keyboard, and each cell in words for screen readers."""

from PyQt6.QtCore import QCoreApplication, QPointF, QRectF, Qt
from PyQt6.QtGui import QColor, QFont, QPainter, QPalette, QPen, QPolygonF
from PyQt6.QtWidgets import QSizePolicy, QStyle, QWidget

from field import PLAYING
from gamekit import available_area, place_and_content

MIN_CELL = 16    # a cell's side in the smallest window the screen has room for
FLOOR_CELL = 10  # and never below this: a field that needs more than the screen has scrolls
# The share of the screen's width and height the field may take before it scrolls: the rest is
# for the menu bar, the status line and the window's frame.
SCREEN_SHARE = (0.9, 0.6)
MIN_WIDTH = 200  # room for the status line's text

# Colours, chosen once.  Closed and opened cells differ in lightness as well as in shape; the
# numbers are dark enough to read on an opened cell; flags and mines carry a dark outline.
CLOSED = QColor("#6a8099")
CLOSED_EDGE = QColor("#4f637a")
QUERY_TEXT = QColor("#ffffff")  # a question mark on a closed cell
OPENED = QColor("#e7ebef")
# Behind the cells, in the gaps between them: dark enough that an opened cell stands out from
# it (over 3:1) whatever the theme's window colour, light or dark.
FIELD = QColor("#2b3a4a")
FLAG = QColor("#d32f2f")
MINE = QColor("#212121")
EXPLODED = QColor("#d32f2f")
NUMBER = {1: QColor("#1e63c4"), 2: QColor("#1b6b20"), 3: QColor("#c62828"), 4: QColor("#283593"),
          5: QColor("#8d2d1f"), 6: QColor("#006670"), 7: QColor("#212121"), 8: QColor("#616161")}


class FieldView(QWidget):
    def __init__(self, window):
        super().__init__(window)
        self.window_ = window
        self.cursor = (0, 0)
        self.setFocusPolicy(Qt.FocusPolicy.StrongFocus)
        self.setSizePolicy(QSizePolicy.Policy.Expanding, QSizePolicy.Policy.Expanding)

    def follow_field(self, rows, cols, scroll, chrome):
        """A minimum size at which every cell of a rows x cols field stays readable, as far as
        the screen allows; a field that needs more room than the screen has scrolls in `scroll`,
        whose least size leaves the window room inside the screen beside `chrome`, the width and
        height of what else the window and its frame hold."""
        area = available_area(self)
        room_w = min(area.width() * SCREEN_SHARE[0], area.width() - chrome[0])
        room_h = min(area.height() * SCREEN_SHARE[1], area.height() - chrome[1])
        cell = max(FLOOR_CELL, min(MIN_CELL, int(min(room_w / cols, room_h / rows))))
        width, height = max(MIN_WIDTH, cols * cell), rows * cell
        self.setMinimumSize(width, height)
        bar = scroll.style().pixelMetric(QStyle.PixelMetric.PM_ScrollBarExtent)
        # Where one way scrolls, its scroll bar takes room from the other way too.
        wide = width + (bar if height > room_h else 0)
        high = height + (bar if width > room_w else 0)
        scroll.setMinimumSize(int(min(wide, room_w)), int(min(high, room_h)))

    def show_cursor(self):
        """Scroll the keyboard frame into view, where the field scrolls."""
        cell, left, top = self._geometry()
        r, c = self.cursor
        self.window_.scroll.ensureVisible(int(left + (c + 0.5) * cell), int(top + (r + 0.5) * cell),
                                          int(cell), int(cell))

    def _geometry(self):
        field = self.window_.field
        cell = min(self.width() / field.cols, self.height() / field.rows) * 0.97
        left = (self.width() - cell * field.cols) / 2
        top = (self.height() - cell * field.rows) / 2
        return cell, left, top

    def cell_rect(self, row, col):
        cell, left, top = self._geometry()
        pad = max(0.5, cell * 0.04)
        return QRectF(left + col * cell + pad, top + row * cell + pad, cell - 2 * pad, cell - 2 * pad)

    def cell_at(self, pos):
        field = self.window_.field
        cell, left, top = self._geometry()
        rc = (int((pos.y() - top) // cell), int((pos.x() - left) // cell))
        return rc if 0 <= rc[0] < field.rows and 0 <= rc[1] < field.cols else None

    def paintEvent(self, event):
        field = self.window_.field
        p = QPainter(self)
        p.setRenderHint(QPainter.RenderHint.Antialiasing)
        pal = self.palette()
        p.fillRect(self.rect(), pal.color(QPalette.ColorRole.Window))
        cell, left, top = self._geometry()
        p.fillRect(QRectF(left, top, cell * field.cols, cell * field.rows), FIELD)
        font = QFont(self.font())
        font.setBold(True)
        font.setPixelSize(max(7, int(cell * 0.6)))
        p.setFont(font)
        pad = max(0.5, cell * 0.04)
        show_mines = field.state != PLAYING and field.mines
        for r, c in field.cells():
            rect = QRectF(left + c * cell + pad, top + r * cell + pad, cell - 2 * pad, cell - 2 * pad)
            p.setPen(Qt.PenStyle.NoPen)
            is_mine = bool(field.mines) and (r, c) in field.mines
            if (r, c) in field.opened:
                p.setBrush(OPENED)
                p.drawRect(rect)
                n = field.count(r, c)
                if n:
                    p.setPen(NUMBER[n])
                    p.drawText(rect, Qt.AlignmentFlag.AlignCenter, str(n))
                continue
            if (r, c) == field.exploded:
                p.setBrush(EXPLODED)
            else:
                # On a loss the mines that nobody flagged lie open; flagged cells stay closed.
                p.setBrush(OPENED if show_mines and is_mine and (r, c) not in field.flags else CLOSED)
            p.drawRoundedRect(rect, cell * 0.1, cell * 0.1)
            if (r, c) in field.flags:
                self._flag(p, rect, wrong=show_mines and not is_mine)
            elif show_mines and is_mine:
                self._mine(p, rect)
            elif (r, c) in field.queries:
                p.setPen(QUERY_TEXT)
                p.setFont(self._query_font(cell))
                p.drawText(rect, Qt.AlignmentFlag.AlignCenter, "?")
            elif field.state == PLAYING:
                p.setPen(QPen(CLOSED_EDGE, max(1.0, cell * 0.05)))
                p.setBrush(Qt.BrushStyle.NoBrush)
                p.drawRoundedRect(rect.adjusted(pad, pad, -pad, -pad), cell * 0.08, cell * 0.08)
        if self.hasFocus() and field.state == PLAYING:
            r, c = self.cursor
            p.setPen(QPen(pal.color(QPalette.ColorRole.Highlight), max(2.0, cell * 0.1)))
            p.setBrush(Qt.BrushStyle.NoBrush)
            p.drawRect(QRectF(left + c * cell + pad, top + r * cell + pad, cell - 2 * pad, cell - 2 * pad))

    @staticmethod
    def _query_font(cell):
        font = QFont()
        font.setBold(True)
        font.setPixelSize(max(8, int(cell * 0.6)))
        return font

    def _flag(self, p, rect, wrong):
        w, h = rect.width(), rect.height()
        x, y = rect.left(), rect.top()
        p.setPen(QPen(MINE, max(1.0, w * 0.07)))
        p.drawLine(QPointF(x + w * 0.35, y + h * 0.2), QPointF(x + w * 0.35, y + h * 0.8))
        p.setPen(QPen(MINE, max(1.0, w * 0.04)))
        p.setBrush(FLAG)
        p.drawPolygon(QPolygonF([QPointF(x + w * 0.35, y + h * 0.2), QPointF(x + w * 0.78, y + h * 0.35),
                                 QPointF(x + w * 0.35, y + h * 0.5)]))
        if wrong:  # flagged but no mine: cross it out once the game is over
            p.setPen(QPen(MINE, max(1.0, w * 0.08)))
            p.drawLine(rect.topLeft() + QPointF(w * 0.15, h * 0.15), rect.bottomRight() - QPointF(w * 0.15, h * 0.15))
            p.drawLine(rect.topRight() + QPointF(-w * 0.15, h * 0.15), rect.bottomLeft() + QPointF(w * 0.15, -h * 0.15))

    def _mine(self, p, rect):
        c = rect.center()
        r = rect.width() * 0.25
        p.setPen(QPen(MINE, max(1.0, rect.width() * 0.07)))
        for dx, dy in ((1, 0), (0, 1), (0.7, 0.7), (0.7, -0.7)):
            p.drawLine(c + QPointF(-dx * r * 1.4, -dy * r * 1.4), c + QPointF(dx * r * 1.4, dy * r * 1.4))
        p.setPen(Qt.PenStyle.NoPen)
        p.setBrush(MINE)
        p.drawEllipse(c, r, r)

    def cell_words(self):
        """The cell under the cursor in words, for a screen reader."""
        return place_and_content(*self.cursor, self.cell_text(*self.cursor))

    def table_size(self):
        return self.window_.field.rows, self.window_.field.cols

    def cell_text(self, row, col):
        field, cell = self.window_.field, (row, col)
        if cell in field.opened:
            count = field.count(*cell)
            if count:
                return QCoreApplication.translate("quietfield", "%n mine(s) around", None, count)
            return QCoreApplication.translate("quietfield", "no mines around")
        if field.state != PLAYING and field.mines and cell in field.mines:
            if cell in field.flags:
                return QCoreApplication.translate("quietfield", "mine, flagged")
            return QCoreApplication.translate("quietfield", "mine")
        if cell in field.flags:
            return QCoreApplication.translate("quietfield", "flagged")
        if cell in field.queries:
            return QCoreApplication.translate("quietfield", "question mark")
        return QCoreApplication.translate("quietfield", "closed")

    def table_cursor(self):
        return self.cursor

    def mouseDoubleClickEvent(self, event):
        # Qt sends this in place of a double click's second press; the first press already played.
        event.accept()

    def mousePressEvent(self, event):
        cell = self.cell_at(event.position())
        if cell is None:
            return
        self.cursor = cell
        if event.button() == Qt.MouseButton.LeftButton:
            self.window_.open_cell(*cell)
        elif event.button() == Qt.MouseButton.RightButton:
            self.window_.flag(*cell)
        elif event.button() == Qt.MouseButton.MiddleButton:
            self.window_.open_cell(*cell)

    def keyPressEvent(self, event):
        key = event.key()
        field = self.window_.field
        steps = {Qt.Key.Key_Up: (-1, 0), Qt.Key.Key_Down: (1, 0),
                 Qt.Key.Key_Left: (0, -1), Qt.Key.Key_Right: (0, 1)}
        if key in steps:
            dr, dc = steps[key]
            r, c = self.cursor
            self.cursor = (min(field.rows - 1, max(0, r + dr)), min(field.cols - 1, max(0, c + dc)))
            self.show_cursor()
            self.update()
        elif key in (Qt.Key.Key_Return, Qt.Key.Key_Enter, Qt.Key.Key_Space):
            self.window_.open_cell(*self.cursor)
        elif key == Qt.Key.Key_F:
            self.window_.flag(*self.cursor)
        else:
            super().keyPressEvent(event)

// SPDX-License-Identifier: MIT

#include "tile_grid.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>

namespace orrimo_launcher::app {

namespace {

// Where a tile that cannot take the focus is passed over to, for each key.
int onward(int key) {
    switch (key) {
    case Qt::Key_Home:
        return Qt::Key_Right;
    case Qt::Key_End:
        return Qt::Key_Left;
    case Qt::Key_PageUp:
        return Qt::Key_Up;
    case Qt::Key_PageDown:
        return Qt::Key_Down;
    default:
        return key;
    }
}

} // namespace

std::optional<int> grid_step(int key, int from, int count, int columns, int page_rows) {
    const int last = count - 1;
    // Down by `rows`, to the last tile where the row below is shorter; not past the last row.
    const auto down = [&](int rows) {
        const int last_row = last / columns;
        const int row = std::min(from / columns + rows, last_row);
        return std::min(row * columns + from % columns, last);
    };
    const auto up = [&](int rows) {
        return std::max(from / columns - rows, 0) * columns + from % columns;
    };
    switch (key) {
    case Qt::Key_Left:
        return std::max(from - 1, 0);
    case Qt::Key_Right:
        return std::min(from + 1, last);
    case Qt::Key_Up:
        return up(1);
    case Qt::Key_Down:
        return down(1);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    case Qt::Key_PageUp:
        return up(std::max(page_rows, 1));
    case Qt::Key_PageDown:
        return down(std::max(page_rows, 1));
    default:
        return std::nullopt;
    }
}

GridKeys::GridKeys(QScrollArea& area, std::vector<Tile> tiles, int columns)
    : QObject(&area), area_(area), tiles_(std::move(tiles)), columns_(columns) {
    for (const Tile& tile : tiles_)
        tile.button->installEventFilter(this);
}

bool GridKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    if ((press->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    int key = press->key();
    // In a right-to-left layout the order runs leftwards.
    if (area_.layoutDirection() == Qt::RightToLeft && (key == Qt::Key_Left || key == Qt::Key_Right))
        key = key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
    const auto here = std::find_if(tiles_.begin(), tiles_.end(),
                                   [watched](const Tile& tile) { return tile.button == watched; });
    if (here == tiles_.end())
        return false;
    const int count = int(tiles_.size());
    const int from = int(here - tiles_.begin());
    std::optional<int> to = grid_step(key, from, count, columns_, page_rows());
    if (!to)
        return false;
    // Someone using the keyboard sees where they are from their first key on, though it
    // moves nothing.
    QWidget* window = tiles_[from].button->window();
    if (!window->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        tiles_[from].tile->update();
    }
    while (!tiles_[*to].button->isEnabled()) {
        const int next = *grid_step(onward(key), *to, count, columns_, page_rows());
        if (next == *to)
            return true; // nothing that can take the focus that way
        to = next;
    }
    focus(*to);
    return true;
}

// The rows of tiles the scroll area's view holds whole, at least one.
int GridKeys::page_rows() const {
    if (tiles_.empty())
        return 1;
    const int pitch = int(tiles_.size()) > columns_
                          ? tiles_[columns_].tile->y() - tiles_[0].tile->y()
                          : tiles_[0].tile->height();
    return pitch > 0 ? std::max(area_.viewport()->height() / pitch, 1) : 1;
}

void GridKeys::focus(int index) {
    const Tile& tile = tiles_[index];
    tile.button->setFocus(Qt::TabFocusReason);
    // Qt 6.11 takes the focus ring away again when the focus moves by a key other than Tab or
    // an arrow, so it is asked for once the focus has landed.
    tile.button->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    area_.ensureWidgetVisible(tile.tile, 0, 0);
}

} // namespace orrimo_launcher::app

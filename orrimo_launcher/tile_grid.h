// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <optional>
#include <vector>

class QScrollArea;
class QWidget;

namespace orrimo_launcher::app {

// The tile that `key` moves the keyboard focus to from tile `from` of `count`, laid out
// `columns` to a row in their order, where a screenful shows `page_rows` rows: Left and Right
// step through the order, Up and Down by a row, Home and End to the first and the last tile,
// Page Up and Page Down by a screenful of rows. Down into a shorter last row lands on its last
// tile. Empty for a key the grid leaves to others.
std::optional<int> grid_step(int key, int from, int count, int columns, int page_rows);

// Moves the focus between the tiles' buttons by the grid (see grid_step), on keys pressed
// without modifiers, and scrolls the tile it lands on into view. A tile whose button cannot
// take the focus (a game that is not installed) is passed over in the key's direction.
class GridKeys : public QObject {
  public:
    struct Tile {
        QWidget* tile;
        QWidget* button;
    };

    GridKeys(QScrollArea& area, std::vector<Tile> tiles, int columns);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int page_rows() const;
    void focus(int index);

    QScrollArea& area_;
    const std::vector<Tile> tiles_;
    const int columns_;
};

} // namespace orrimo_launcher::app

// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QString>
#include <utility>
#include <vector>

namespace orrimo_launcher::app {

// A word-wrapped label that remembers its height for each width it has been asked about.
//
// While a window is built and first shown, its layouts ask every label for its height at the
// same few widths again and again, and QLabel lays its text out anew for each question: in a
// window of 100 tiles, 1,500 layouts of 100 texts, more than half of all the work until the
// first frame. This label answers a repeated question from memory, and forgets everything as
// soon as anything a height depends on has changed (its text, font, margins, indent,
// alignment, text format, word wrapping or minimum width).
class WrappedLabel : public QLabel {
  public:
    static constexpr std::size_t KEPT_WIDTHS = 8;

    explicit WrappedLabel(const QString& text, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

  private:
    // What a height depends on besides the width.
    struct Inputs {
        QString text;
        QFont font;
        QMargins contents_margins;
        int margin = 0;
        int indent = 0;
        int minimum_width = 0;
        Qt::Alignment alignment;
        Qt::TextFormat format = Qt::AutoText;
        bool word_wrap = false;

        bool operator==(const Inputs&) const = default;
    };
    Inputs inputs() const;

    mutable Inputs measured; // what the heights below were measured with
    // Width and height, the latest last. Building a window asks about a few widths; resizing it
    // brings a new one at every step, so only the latest few are kept.
    mutable std::vector<std::pair<int, int>> heights;
};

} // namespace orrimo_launcher::app

// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTextLayout;

namespace orrimo_launcher::app {

// A word-wrapped label that shapes its text once, and answers every question about its size as
// QLabel would, to the pixel.
//
// While a window is built and first shown, its layouts ask every label for its size hints and
// for its height at a few widths, and QLabel shapes its text anew for each answer: eight times a
// tile, over half of all the work until the first frame of a window of 1,000 tiles. This label
// keeps its text shaped and only breaks it into lines again for a new width, and answers a
// width it has been asked about from memory. It forgets everything as soon as anything a size
// depends on has changed (its text, font, margins, indent, frame, alignment, text format, word
// wrapping, minimum or maximum size). Text that QLabel lays out by other means (rich text,
// selectable text, tabs, a buddy's shortcut) it leaves to QLabel; painting is QLabel's own.
//
// The shaped text takes about 4 KB for a sentence of 70 characters. Where there are thousands of
// labels, that is more memory than the answers save work: such a label can be told to shape its
// text anew for each new question instead (it still shapes once, not five times, for its size
// hints).
class WrappedLabel : public QLabel {
  public:
    static constexpr std::size_t KEPT_WIDTHS = 8;

    explicit WrappedLabel(const QString& text, QWidget* parent = nullptr);
    ~WrappedLabel() override;

    // Whether the shaped text is kept between questions (by default it is).
    void keep_shaped_text(bool keep);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

  private:
    // What a size depends on besides the width.
    struct Inputs {
        QString text;
        QFont font;
        QMargins contents_margins;
        int margin = 0;
        int indent = 0;
        int frame_width = 0;
        QSize minimum_size;
        QSize maximum_size;
        Qt::Alignment alignment;
        Qt::TextFormat format = Qt::AutoText;
        bool word_wrap = false;

        bool operator==(const Inputs&) const = default;
    };
    struct Hints {
        QSize size;
        QSize minimum;
    };

    Inputs inputs() const;
    bool laid_out_as_plain_text() const;
    void forget_if_stale() const;
    QSize size_for_width(int width) const;
    QRect text_bounds(int width, int flags) const;
    QTextLayout& shaped() const;
    void answered() const;

    mutable Inputs measured; // what everything below was measured with
    bool keeps_shaped_text = true;
    mutable std::unique_ptr<QTextLayout> layout; // the text, shaped, between line breakings
    mutable std::optional<Hints> hints;
    // Width and height, the latest last. Building a window asks about a few widths; resizing it
    // brings a new one at every step, so only the latest few are kept.
    mutable std::vector<std::pair<int, int>> heights;
};

} // namespace orrimo_launcher::app

// SPDX-License-Identifier: MIT

#include "wrapped_label.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace orrimo_launcher::app {

namespace {

// The text as Qt's text drawing lays it out: a carriage return is a space, a line feed breaks
// the line.
QString as_laid_out(QString text) {
    for (QChar& character : text) {
        if (character == u'\r')
            character = u' ';
        else if (character == u'\n')
            character = QChar::LineSeparator;
    }
    return text;
}

} // namespace

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
}

WrappedLabel::~WrappedLabel() = default;

void WrappedLabel::keep_shaped_text(bool keep) {
    keeps_shaped_text = keep;
    answered();
}

WrappedLabel::Inputs WrappedLabel::inputs() const {
    return {text(),        font(),        contentsMargins(), margin(),     indent(),  frameWidth(),
            minimumSize(), maximumSize(), alignment(),       textFormat(), wordWrap()};
}

// Whether QLabel lays this text out as plain text with Qt's text drawing, the way this label
// measures it. Otherwise (rich or selectable text, which it lays out as a document; tabs, which
// it expands; a shortcut for a buddy; a picture) QLabel measures it itself.
bool WrappedLabel::laid_out_as_plain_text() const {
    const QString& shown = text();
    if (shown.isEmpty() || buddy() || focusPolicy() != Qt::NoFocus ||
        (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)))
        return false;
    if (textFormat() == Qt::RichText ||
        (textFormat() == Qt::AutoText && Qt::mightBeRichText(shown)))
        return false;
    // U+009C separates the variants of a text of several lengths.
    return !shown.contains(u'\t') && !shown.contains(QChar(0x9c));
}

void WrappedLabel::forget_if_stale() const {
    if (Inputs now = inputs(); !(now == measured)) {
        measured = std::move(now);
        layout.reset();
        hints.reset();
        heights.clear();
    }
}

QSize WrappedLabel::sizeHint() const {
    if (!laid_out_as_plain_text())
        return QLabel::sizeHint();
    (void)minimumSizeHint();
    return hints->size;
}

// As QLabel: the size at a width of about 80 characters, narrower for a short text; the least
// width is the longest word's, the least height one line's.
QSize WrappedLabel::minimumSizeHint() const {
    ensurePolished();
    if (!laid_out_as_plain_text())
        return QLabel::minimumSizeHint();
    forget_if_stale();
    if (!hints) {
        const QSize size = size_for_width(-1);
        QSize minimum(size_for_width(0).width(), size_for_width(QWIDGETSIZE_MAX).height());
        minimum.setHeight(std::min(minimum.height(), size.height()));
        hints = Hints{size, minimum};
        answered();
    }
    return hints->minimum;
}

int WrappedLabel::heightForWidth(int width) const {
    if (!laid_out_as_plain_text())
        return QLabel::heightForWidth(width);
    forget_if_stale();
    const auto known = std::find_if(heights.begin(), heights.end(),
                                    [width](const auto& known) { return known.first == width; });
    if (known != heights.end())
        return known->second;
    const int height = size_for_width(width).height();
    if (heights.size() == KEPT_WIDTHS)
        heights.erase(heights.begin());
    heights.emplace_back(width, height);
    answered();
    return height;
}

// The label's size when `width` wide, or at the width it prefers where `width` is negative, as
// QLabel works it out for plain text.
QSize WrappedLabel::size_for_width(int width) const {
    if (minimumWidth() > 0)
        width = std::max(width, minimumWidth());
    const QMargins margins = contentsMargins();
    const QSize around(margins.left() + margins.right(), margins.top() + margins.bottom());
    int hextra = 2 * margin();
    int vextra = hextra;
    const QFontMetrics metrics = fontMetrics();
    // QLabel keeps its word wrapping and its expanding of tabs among its alignment's flags.
    const int stored = int(alignment()) | Qt::TextExpandTabs | (wordWrap() ? Qt::TextWordWrap : 0);
    const int align = int(QStyle::visualAlignment(
        text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, Qt::Alignment(QFlag(stored))));
    int indented = indent();
    if (indented < 0 && frameWidth())
        indented = metrics.horizontalAdvance(u'x') - margin() * 2;
    if (indented > 0) {
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            hextra += indented;
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            vextra += indented;
    }
    // Without centring, which would only round the size.
    const int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const bool try_width = width < 0 && (align & Qt::TextWordWrap);
    if (try_width)
        width = std::min(metrics.averageCharWidth() * 80, maximumWidth());
    else if (width < 0)
        width = 2000;
    width -= hextra + around.width();
    QRect bounds = text_bounds(width, flags);
    if (try_width && bounds.height() < 4 * metrics.lineSpacing() && bounds.width() > width / 2)
        bounds = text_bounds(width / 2, flags);
    if (try_width && bounds.height() < 2 * metrics.lineSpacing() && bounds.width() > width / 4)
        bounds = text_bounds(width / 4, flags);
    return (QSize(bounds.width() + hextra, bounds.height() + vextra) + around)
        .expandedTo(minimumSize());
}

// What QFontMetrics::boundingRect(0, 0, width, 2000, flags, text) answers, from the text shaped
// once: the lines are broken again for the width, each placed on a whole pixel below the one
// before, one leading apart.
QRect WrappedLabel::text_bounds(int width, int flags) const {
    const QRectF room(QRect(0, 0, width, 2000));
    const bool wrap = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    const qreal line_width = wrap ? std::max<qreal>(0, room.width()) : qreal(0x01000000);
    const qreal leading = QFontMetricsF(font()).leading();
    QTextLayout& lines = shaped();
    lines.clearLayout();
    qreal height = -leading;
    qreal widest = 0;
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLineWidth(line_width);
        height = std::ceil(height + leading);
        height += line.ascent() + line.descent();
        widest = std::max(widest, line.naturalTextWidth());
    }
    qreal x = 0;
    if (flags & Qt::AlignRight)
        x = room.width() - widest;
    const qreal y = (flags & Qt::AlignBottom) ? room.height() - height : 0;
    return QRectF(x, y, widest, height).toAlignedRect();
}

void WrappedLabel::answered() const {
    if (!keeps_shaped_text)
        layout.reset();
}

// The text shaped in the label's font, in the midst of a layout that is never ended: ending it,
// or beginning it anew, would throw the shaping away. Lines are cleared and broken again for
// each width.
QTextLayout& WrappedLabel::shaped() const {
    if (!layout) {
        layout = std::make_unique<QTextLayout>(as_laid_out(text()), font());
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
    }
    return *layout;
}

} // namespace orrimo_launcher::app

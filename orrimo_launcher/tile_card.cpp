// SPDX-License-Identifier: MIT

#include "tile_card.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>

namespace orrimo_launcher::app {

namespace {

// Paints a tile as one card that acts as its button, prepares text for wrapping and hides widgets
// from screen readers. The event filter turns hover, focus and enabled changes into repaints of
// the tile, and sends presses outside the button through press(), whose held state paint() then
// reads. breakable() measures words through a WordWidths that the caller keeps between texts.
// hide_from_readers() only sets a property, which hidden_from_readers() looks for when Qt asks it
// for an interface.
const char* const HIDDEN = "orrimo_hidden_from_readers";

// Blends each channel in a straight line: share 0 gives `under`, 1 gives `over`, and a channel
// going from 0.2 to 1.0 at share 0.30 becomes 0.44. Alpha is not blended; the result is opaque.
QColor mix(const QColor& under, const QColor& over, qreal share) {
    return QColor::fromRgbF(float(under.redF() + (over.redF() - under.redF()) * share),
                            float(under.greenF() + (over.greenF() - under.greenF()) * share),
                            float(under.blueF() + (over.blueF() - under.blueF()) * share));
}

class Hidden : public QAccessibleWidget {
  public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

} // namespace

CardLook::CardLook(QWidget& tile, QPushButton& button, QLabel& blurb)
    : QObject(&tile), tile_(tile), button_(button), blurb_(blurb) {
    // Without this attribute Qt sends the tile no HoverEnter or HoverLeave, and the card would not
    // repaint as the pointer comes and goes.
    tile.setAttribute(Qt::WA_Hover);
    // The card is drawn behind the button; a flat button shows it through.
    button.setFlat(true);
    blurb.setForegroundRole(QPalette::Text);
    for (QObject* part : {static_cast<QObject*>(&tile), static_cast<QObject*>(&button),
                          static_cast<QObject*>(&blurb)})
        part->installEventFilter(this);
}

bool CardLook::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Paint:
        // The filter runs before the tile's own paint handling, and child widgets are painted
        // later still, so the card ends up beneath them.
        if (watched == &tile_)
            paint();
        break;
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::EnabledChange:
        tile_.update();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (watched == &button_)
            tile_.update(); // the button's own press shows on the whole card
        else
            return press(event, watched);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// A press on the card outside the button: held while the button is held, a click on release
// over the card.
bool CardLook::press(QEvent* event, QObject* watched) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton || !button_.isEnabled())
        return false;
    // Qt sends a double click in place of the second press, so it counts as a press here and its
    // release clicks again.
    if (event->type() != QEvent::MouseButtonRelease) {
        pressed_ = true;
        tile_.update();
        return true;
    }
    // The position is relative to the watched widget: (5, 5) in a blurb whose corner is at (10,
    // 40) in the tile becomes (15, 45).
    const QPoint at = static_cast<QWidget*>(watched)->mapTo(&tile_, mouse->position().toPoint());
    const bool click = pressed_ && tile_.rect().contains(at);
    // Cleared before click(), which runs the button's handlers at once, so they find the card
    // already released.
    pressed_ = false;
    tile_.update();
    if (click)
        button_.click();
    return true;
}

void CardLook::paint() {
    QPainter painter(&tile_);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& palette = tile_.palette();
    const QColor base = palette.color(QPalette::Base);
    const QColor highlight = palette.color(QPalette::Highlight);
    QColor fill = base;
    if (button_.isEnabled()) {
        if (pressed_ || button_.isDown())
            fill = mix(base, highlight, 0.30);
        else if (tile_.underMouse())
            fill = mix(base, highlight, 0.14);
    }
    // The pen is centred on the outline, so half of it falls outside. With a ring of 2 the inset
    // is 1, which keeps the ring within the tile; the thin border uses the same inset, so the card
    // does not shift when the ring appears.
    const qreal inset = FOCUS_RING / 2.0;
    const QRectF card = QRectF(tile_.rect()).adjusted(inset, inset, -inset, -inset);
    const bool ring =
        button_.hasFocus() && tile_.window()->testAttribute(Qt::WA_KeyboardFocusChange);
    painter.setPen(ring ? QPen(highlight, FOCUS_RING)
                        : QPen(mix(base, palette.color(QPalette::Text), 0.25), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(card, CARD_RADIUS, CARD_RADIUS);
}

static const QRegularExpression& word_pattern() {
    static const QRegularExpression word("\\S+");
    return word;
}

int WordWidths::operator()(const QString& word) {
    const auto found = known_.constFind(word);
    if (found != known_.cend())
        return *found;
    const int width = metrics_.horizontalAdvance(word);
    // Entries stay for the object's life and hold for its one font; another font needs another
    // WordWidths.
    known_.insert(word, width);
    return width;
}

QString breakable(const QString& text, WordWidths& widths, int width) {
    const QRegularExpression& word = word_pattern();
    QString result;
    // End of the text copied so far. Words that fit are not copied at once but with the next long
    // word or at the end, spacing included: in "go abcd" with only "abcd" too wide, "go " is
    // copied first, then the four letters with three breaks between them.
    qsizetype done = 0;
    for (auto match = word.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        if (widths(found.captured()) <= width)
            continue;
        result += text.mid(done, found.capturedStart() - done);
        const QString long_word = found.captured();
        for (qsizetype i = 0; i < long_word.size(); ++i) {
            result += long_word[i];
            // Not inside a surrogate pair.
            if (i + 1 < long_word.size() && !long_word[i + 1].isLowSurrogate())
                result += QChar(0x200B); // zero width space: a place to break
        }
        done = found.capturedEnd();
    }
    return result + text.mid(done);
}

void hide_from_readers(QWidget& widget) {
    widget.setProperty(HIDDEN, true);
}

QAccessibleInterface* hidden_from_readers(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // A null answer leaves the object to Qt's other factories, so unmarked widgets keep their
    // usual interface.
    if (!widget || !widget->property(HIDDEN).toBool())
        return nullptr;
    return new Hidden(widget);
}

} // namespace orrimo_launcher::app

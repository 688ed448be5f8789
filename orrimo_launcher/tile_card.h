// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

class QAccessibleInterface;
class QFontMetrics;
class QLabel;
class QPushButton;
class QWidget;

namespace orrimo_launcher::app {

// The width of a tile's focus ring, and the rounding of its corners, in logical pixels.
inline constexpr int FOCUS_RING = 2;
inline constexpr int CARD_RADIUS = 8;

// Draws a tile as one card, from the palette (so a light or a dark one alike): the whole card
// answers to the pointer as it hovers and presses, a click anywhere on it does what a click on
// its button does, and while its button has the keyboard focus, which a key has moved there, a
// ring of FOCUS_RING pixels in the palette's highlight colour runs round it.
class CardLook : public QObject {
  public:
    CardLook(QWidget& tile, QPushButton& button, QLabel& blurb);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void paint();
    bool press(QEvent* event, QObject* watched);

    QWidget& tile_;
    QPushButton& button_;
    QLabel& blurb_;
    bool pressed_ = false;
};

// The width of the widest word of `text` in `metrics`.
int longest_word(const QString& text, const QFontMetrics& metrics);
// `text` with a place to break between every two characters of each word wider than `width`
// in `metrics`, so that a word-wrapped label breaks a long word instead of cutting it off.
QString breakable(const QString& text, const QFontMetrics& metrics, int width);

// Screen readers are shown nothing of `widget`: call before anything is set on it that a
// screen reader is told of (a label's text), as its accessible interface is made then.
void hide_from_readers(QWidget& widget);
// The accessible interface of such a widget: to be installed as a factory
// (QAccessible::installFactory) before the widget is made.
QAccessibleInterface* hidden_from_readers(const QString& key, QObject* object);

} // namespace orrimo_launcher::app

// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QObject>
#include <QString>

class QAccessibleInterface;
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

// Widths of words in one font. Each word is measured once however many texts hold it: shaping
// a word is the dearest step of laying out the blurbs, and a catalogue's blurbs share most of
// their words.
class WordWidths {
  public:
    explicit WordWidths(const QFont& font) : font_(font), metrics_(font) {}

    const QFont& font() const { return font_; }
    int operator()(const QString& word);

  private:
    QFont font_;
    QFontMetrics metrics_;
    QHash<QString, int> known_;
};

// `text` with a place to break between every two characters of each word wider than `width`,
// so that a word-wrapped label breaks a long word instead of cutting it off.
QString breakable(const QString& text, WordWidths& widths, int width);

// Screen readers are shown nothing of `widget`: call before anything is set on it that a
// screen reader is told of (a label's text), as its accessible interface is made then.
void hide_from_readers(QWidget& widget);
// The accessible interface of such a widget: to be installed as a factory
// (QAccessible::installFactory) before the widget is made.
QAccessibleInterface* hidden_from_readers(const QString& key, QObject* object);

} // namespace orrimo_launcher::app

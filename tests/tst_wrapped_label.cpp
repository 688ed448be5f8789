// SPDX-License-Identifier: MIT
//
// The tiles' word-wrapped label, which shapes its text once and remembers its height per width,
// against a plain QLabel given the same text and settings: the same size hints and heights for
// every width, asked in any order and again, and still the same after anything a size depends on
// has changed.

#include "orrimo_launcher/wrapped_label.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTest>
#include <functional>

using orrimo_launcher::app::WrappedLabel;

namespace {

// Applied to both labels alike.
using Change = std::function<void(QLabel&)>;

const QString SENTENCE = "Slide fifteen numbered tiles through the one gap until they stand "
                         "in order, then try again on a larger board.";

// Widths in an order layouts use: wide, narrow, back and forth, the same ones again.
const QList<int> WIDTHS{400, 120, 121, 119, 57, 400, 120, 1, 0, 2000, 119, 57, 240, 121, 13};

// Every size a layout asks a label for, from both labels.
void compareSizes(const WrappedLabel& wrapped, const QLabel& plain) {
    for (const int width : WIDTHS)
        QCOMPARE(wrapped.heightForWidth(width), plain.heightForWidth(width));
    QCOMPARE(wrapped.sizeHint(), plain.sizeHint());
    QCOMPARE(wrapped.minimumSizeHint(), plain.minimumSizeHint());
}

} // namespace

class TestWrappedLabel : public QObject {
    Q_OBJECT

  private slots:
    void sameHeightsAsAPlainLabel_data();
    void sameHeightsAsAPlainLabel();
    void forgetsWhatAChangeMakesStale_data();
    void forgetsWhatAChangeMakesStale();
    void manyWidthsStayRight();
    void everyWidthOfABlurb();
};

void TestWrappedLabel::sameHeightsAsAPlainLabel_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("sentence") << SENTENCE;
    QTest::newRow("one word") << "Flipside";
    QTest::newRow("empty") << "";
    QTest::newRow("word longer than a line")
        << "Supercalifragilisticexpialidocious-and-then-some-more words after it";
    QTest::newRow("line breaks") << "First line\nsecond line\n\nfourth line after a blank one";
    QTest::newRow("rich text") << "<b>Bold</b> and <i>italic</i> words, then a <br> break";
    QTest::newRow("other scripts") << "Jeu été ✓ 🎲 — 日本語のテキスト 한국어 текст";
    QTest::newRow("right to left")
        << "משחק לוח קטן עם חוקים פשוטים ומהלכים רבים, בשבילך ובשביל חבר";
    QTest::newRow("carriage returns") << "One line\r\nthen another\rand a third one of some length";
    QTest::newRow("tabs") << "Columns\tapart\tby tabs, which QLabel expands\tin its own way";
    QTest::newRow("short") << "Two words";
    QTest::newRow("spaces around") << "   spaces before and after the words   ";
    QTest::newRow("zero width spaces")
        << QString("Un\u200Bbreak\u200Bable\u200Bword\u200Bthat\u200Bbreaks\u200Banywhere");
}

// Whether or not the label keeps its text shaped between questions.
void TestWrappedLabel::sameHeightsAsAPlainLabel() {
    QFETCH(QString, text);
    QLabel plain(text);
    plain.setWordWrap(true);
    for (const bool kept : {true, false}) {
        WrappedLabel wrapped(text);
        wrapped.keep_shaped_text(kept);
        compareSizes(wrapped, plain);
    }
}

void TestWrappedLabel::forgetsWhatAChangeMakesStale_data() {
    QTest::addColumn<Change>("before"); // how both labels start
    QTest::addColumn<Change>("change");
    const Change nothing = [](QLabel&) {};
    QTest::newRow("text") << nothing << Change([](QLabel& label) {
        label.setText(SENTENCE + " " + SENTENCE);
    });
    QTest::newRow("font") << nothing << Change([](QLabel& label) {
        QFont larger = label.font();
        larger.setPointSize(larger.pointSize() * 2);
        label.setFont(larger);
    });
    QTest::newRow("font from a style sheet") << nothing << Change([](QLabel& label) {
        label.setStyleSheet("font-size: 30px");
        label.ensurePolished(); // a style sheet takes effect when the widget is polished
    });
    QTest::newRow("margin") << nothing << Change([](QLabel& label) { label.setMargin(9); });
    QTest::newRow("indent") << nothing << Change([](QLabel& label) { label.setIndent(40); });
    QTest::newRow("contents margins")
        << nothing << Change([](QLabel& label) { label.setContentsMargins(30, 5, 30, 5); });
    QTest::newRow("frame") << nothing << Change([](QLabel& label) {
        label.setFrameStyle(QFrame::Box | QFrame::Plain);
        label.setLineWidth(12);
    });
    QTest::newRow("alignment with an indent")
        << Change([](QLabel& label) { label.setIndent(12); })
        << Change([](QLabel& label) { label.setAlignment(Qt::AlignTop | Qt::AlignLeft); });
    QTest::newRow("word wrap off")
        << nothing << Change([](QLabel& label) { label.setWordWrap(false); });
    QTest::newRow("text format") << Change([](QLabel& label) {
        label.setText("<p>" + SENTENCE + "</p><p>" + SENTENCE + "</p>");
    }) << Change([](QLabel& label) { label.setTextFormat(Qt::PlainText); });
    QTest::newRow("minimum width")
        << nothing << Change([](QLabel& label) { label.setMinimumWidth(300); });
    QTest::newRow("minimum height")
        << nothing << Change([](QLabel& label) { label.setMinimumHeight(300); });
    QTest::newRow("maximum width")
        << nothing << Change([](QLabel& label) { label.setMaximumWidth(90); });
    QTest::newRow("aligned right and bottom") << nothing << Change([](QLabel& label) {
        label.setIndent(10);
        label.setAlignment(Qt::AlignRight | Qt::AlignBottom);
    });
    QTest::newRow("frame without an indent") << nothing << Change([](QLabel& label) {
        label.setFrameStyle(QFrame::Box | QFrame::Plain);
        label.setLineWidth(3);
        label.setMargin(2);
    });
    QTest::newRow("selectable") << nothing << Change([](QLabel& label) {
        label.setTextInteractionFlags(Qt::TextSelectableByMouse);
        label.setFont(QFont(label.font().family(), label.font().pointSize() * 2));
    });
}

void TestWrappedLabel::forgetsWhatAChangeMakesStale() {
    QFETCH(Change, before);
    QFETCH(Change, change);
    WrappedLabel wrapped(SENTENCE);
    QLabel plain(SENTENCE);
    plain.setWordWrap(true);
    before(wrapped);
    before(plain);
    compareSizes(wrapped, plain);

    change(wrapped);
    // QLabel itself keeps its size hints through some changes (its minimum and maximum size):
    // the changed label answers as one made with the change from the start.
    QLabel changed(SENTENCE);
    changed.setWordWrap(true);
    before(changed);
    change(changed);
    // The row must change a size, or it could not catch a stale one.
    QVERIFY(changed.heightForWidth(120) != plain.heightForWidth(120) ||
            changed.sizeHint() != plain.sizeHint() ||
            changed.minimumSizeHint() != plain.minimumSizeHint());
    compareSizes(wrapped, changed);
}

// More widths than the label keeps, then the first ones again.
void TestWrappedLabel::manyWidthsStayRight() {
    WrappedLabel wrapped(SENTENCE);
    QLabel plain(SENTENCE);
    plain.setWordWrap(true);
    for (int round = 0; round < 2; ++round)
        for (int width = 40; width < 40 + 3 * int(WrappedLabel::KEPT_WIDTHS); ++width)
            QCOMPARE(wrapped.heightForWidth(width * 5), plain.heightForWidth(width * 5));
}

// Every width from none to more than the text needs on one line: a line broken a pixel too early
// or too late shows as a height of its own.
void TestWrappedLabel::everyWidthOfABlurb() {
    const QString blurb = "Turn the lights off by pressing squares; each press flips its "
                          "neighbours too. Win in as few presses as you can.";
    WrappedLabel wrapped(blurb);
    QLabel plain(blurb);
    plain.setWordWrap(true);
    for (int width = 0; width <= plain.sizeHint().width() * 2; ++width)
        QCOMPARE(wrapped.heightForWidth(width), plain.heightForWidth(width));
}

QTEST_MAIN(TestWrappedLabel)
#include "tst_wrapped_label.moc"

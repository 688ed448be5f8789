// SPDX-License-Identifier: MIT
//
// The tiles' word-wrapped label, which remembers its height per width, against a plain QLabel
// given the same text and settings: the same heights for every width, asked in any order and
// again, and still the same after anything a height depends on has changed.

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

} // namespace

class TestWrappedLabel : public QObject {
    Q_OBJECT

  private slots:
    void sameHeightsAsAPlainLabel_data();
    void sameHeightsAsAPlainLabel();
    void forgetsWhatAChangeMakesStale_data();
    void forgetsWhatAChangeMakesStale();
    void manyWidthsStayRight();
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
}

void TestWrappedLabel::sameHeightsAsAPlainLabel() {
    QFETCH(QString, text);
    WrappedLabel wrapped(text);
    QLabel plain(text);
    plain.setWordWrap(true);
    for (const int width : WIDTHS)
        QCOMPARE(wrapped.heightForWidth(width), plain.heightForWidth(width));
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
}

void TestWrappedLabel::forgetsWhatAChangeMakesStale() {
    QFETCH(Change, before);
    QFETCH(Change, change);
    WrappedLabel wrapped(SENTENCE);
    QLabel plain(SENTENCE);
    plain.setWordWrap(true);
    before(wrapped);
    before(plain);
    const int width = 120;
    const int first = plain.heightForWidth(width);
    QCOMPARE(wrapped.heightForWidth(width), first);

    change(wrapped);
    change(plain);
    // The row must change the height, or it could not catch a stale one.
    QVERIFY(plain.heightForWidth(width) != first);
    QCOMPARE(wrapped.heightForWidth(width), plain.heightForWidth(width));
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

QTEST_MAIN(TestWrappedLabel)
#include "tst_wrapped_label.moc"

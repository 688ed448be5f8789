// SPDX-License-Identifier: MIT
//
// The tiles as cards and the window's desktop habits, in process on the offscreen platform:
// the keyboard by the grid, a click anywhere on a card, its hover, press and focus ring drawn
// from the palette, long words in blurbs, a blurb read once by screen readers, the platform's
// Quit key. The program is its own launcher in a temporary bundle (see window_harness.h).

#include "orrimo_launcher/app.h"
#include "orrimo_launcher/tile_card.h"
#include "window_harness.h"

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace orrimo_launcher;
using app::GameTile;
using app::LauncherWindow;
using namespace harness;

namespace {

const QByteArray QUICK = "import sys\nsys.exit(0)\n";

QLabel* blurb(const GameTile* tile) {
    return tile->findChild<QLabel*>();
}

// Games g0, g1, ... named "Game 0", "Game 1", ...; those in `missing` are not installed.
manifest::Catalogue games(int count, const QList<int>& missing = {}) {
    QJsonArray entries;
    for (int i = 0; i < count; ++i) {
        const QString id = QString("g%1").arg(i);
        if (!missing.contains(i))
            addGame(id, QUICK);
        entries.append(game(id, QString("Game %1").arg(i)));
    }
    return catalogue(entries);
}

// The name and description of every accessible in the tree under `node` that a screen
// reader is shown.
QStringList readable(QAccessibleInterface* node) {
    QStringList found;
    if (!node || node->state().invisible)
        return found;
    found << node->text(QAccessible::Name) << node->text(QAccessible::Description);
    for (int i = 0; i < node->childCount(); ++i)
        found << readable(node->child(i));
    return found;
}

bool inView(const QScrollArea& area, const QWidget& tile) {
    const QRect shown(tile.mapTo(area.viewport(), QPoint()), tile.size());
    return area.viewport()->rect().contains(shown);
}

} // namespace

class TestTiles : public QObject {
    Q_OBJECT

  private slots:
    void init();

    void keyboardByTheGrid_data();
    void keyboardByTheGrid();
    void pagesByAScreenful_data();
    void pagesByAScreenful();
    void clickAnywhereOnTheCard_data();
    void clickAnywhereOnTheCard();
    void cardAnswersToHoverAndPress();
    void focusRingInTheHighlight_data();
    void focusRingInTheHighlight();
    void longWordsWrap_data();
    void longWordsWrap();
    void blurbIsReadOnce();
    void quitKeyClosesTheWindow();

  private:
    std::unique_ptr<LauncherWindow> open(const manifest::Catalogue& catalogue) {
        auto window = std::make_unique<LauncherWindow>(catalogue);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get(), LONG_WAIT))
            qFatal("the window never became active");
        return window;
    }
};

void TestTiles::init() {
    resetBundle();
}

void TestTiles::keyboardByTheGrid_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("missing"); // games that are not installed
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    const QList<int> none;
    QTest::newRow("Right steps the order") << 6 << none << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("Right from a row's end to the next row")
        << 6 << none << 3 << int(Qt::Key_Right) << 4;
    QTest::newRow("Right at the last tile stays") << 6 << none << 5 << int(Qt::Key_Right) << 5;
    QTest::newRow("Left from a row's start to the row above")
        << 6 << none << 4 << int(Qt::Key_Left) << 3;
    QTest::newRow("Left at the first tile stays") << 6 << none << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("Down by a row of four") << 6 << none << 1 << int(Qt::Key_Down) << 5;
    QTest::newRow("Down to the shorter row's last tile")
        << 6 << none << 3 << int(Qt::Key_Down) << 5;
    QTest::newRow("Down in the last row stays") << 6 << none << 4 << int(Qt::Key_Down) << 4;
    QTest::newRow("Up by a row of four") << 6 << none << 5 << int(Qt::Key_Up) << 1;
    QTest::newRow("Up in the first row stays") << 6 << none << 2 << int(Qt::Key_Up) << 2;
    QTest::newRow("Home to the first") << 6 << none << 5 << int(Qt::Key_Home) << 0;
    QTest::newRow("End to the last") << 6 << none << 1 << int(Qt::Key_End) << 5;
    QTest::newRow("one tile: every key stays") << 1 << none << 0 << int(Qt::Key_Down) << 0;
    QTest::newRow("Right passes over a game not installed")
        << 6 << QList<int>{1, 2} << 0 << int(Qt::Key_Right) << 3;
    QTest::newRow("Down passes over a game not installed")
        << 12 << QList<int>{5} << 1 << int(Qt::Key_Down) << 9;
    QTest::newRow("End lands on the last installed game")
        << 6 << QList<int>{5} << 0 << int(Qt::Key_End) << 4;
    QTest::newRow("nothing installed that way: stays")
        << 6 << QList<int>{4, 5} << 3 << int(Qt::Key_Right) << 3;
}

// The focus moves by the grid, and the tile it lands on is in view.
void TestTiles::keyboardByTheGrid() {
    QFETCH(int, count);
    QFETCH(QList<int>, missing);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    auto window = open(games(count, missing));
    button(*window, from)->setFocus();
    QCOMPARE(QApplication::focusWidget(), button(*window, from));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), button(*window, to));
    // Moved by a key: the focus ring shows.
    QVERIFY(window->testAttribute(Qt::WA_KeyboardFocusChange));
    QVERIFY(inView(*qobject_cast<QScrollArea*>(window->centralWidget()), *window->tiles[to]));
    // A key of the grid starts no game.
    QVERIFY(window->processes.empty());
}

void TestTiles::pagesByAScreenful_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Page Down") << int(Qt::Key_PageDown);
    QTest::newRow("Page Up") << int(Qt::Key_PageUp);
}

// In a window that shows a few rows of many, Page Down and Page Up move the focus by as many
// rows as the window shows whole, in the same column, and scroll it into view; at the ends
// they stop at the first or last row.
void TestTiles::pagesByAScreenful() {
    QFETCH(int, key);
    const int count = 200;
    auto window = open(games(count));
    window->resize(window->width(), 400);
    auto* area = qobject_cast<QScrollArea*>(window->centralWidget());
    QTRY_VERIFY_WITH_TIMEOUT(area->verticalScrollBar()->maximum() > 0, LONG_WAIT);
    const int pitch = window->tiles[app::COLUMNS]->y() - window->tiles[0]->y();
    const int rows = std::max(area->viewport()->height() / pitch, 1);
    const int lastRow = (count - 1) / app::COLUMNS;
    const bool down = key == Qt::Key_PageDown;

    int at = down ? 1 : count - 3; // a tile in the middle columns
    button(*window, at)->setFocus();
    area->ensureWidgetVisible(window->tiles[at], 0, 0);
    for (int step = 0; step < 2 * lastRow / rows + 2; ++step) {
        const int row = std::clamp(at / app::COLUMNS + (down ? rows : -rows), 0, lastRow);
        const int expected = std::min(row * app::COLUMNS + at % app::COLUMNS, count - 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), button(*window, expected));
        QVERIFY2(inView(*area, *window->tiles[expected]), qPrintable(QString::number(expected)));
        at = expected;
    }
    QCOMPARE(at / app::COLUMNS, down ? lastRow : 0);
}

void TestTiles::clickAnywhereOnTheCard_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("starts");
    QTest::newRow("the blurb") << "blurb" << true;
    QTest::newRow("the card's margin") << "margin" << true;
    QTest::newRow("the button") << "button" << true;
    QTest::newRow("pressed on the blurb, let go outside") << "away" << false;
}

void TestTiles::clickAnywhereOnTheCard() {
    QFETCH(QString, where);
    QFETCH(bool, starts);
    auto window = open(games(2));
    GameTile* tile = window->tiles[0];
    QLabel* label = blurb(tile);
    if (where == "blurb") {
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    } else if (where == "margin") {
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->width() / 2, tile->height() - 2));
    } else if (where == "button") {
        QTest::mouseClick(tile->button, Qt::LeftButton);
    } else {
        QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
        QTest::mouseRelease(
            label, Qt::LeftButton, {},
            label->mapFromGlobal(window->tiles[1]->mapToGlobal(window->tiles[1]->rect().center())));
    }
    if (!starts) {
        QVERIFY(window->processes.empty());
        return;
    }
    QCOMPARE(window->processes.size(), std::size_t(1));
    QCOMPARE(window->statusBar()->currentMessage(), QString("started Game 0"));
    QTRY_COMPARE_WITH_TIMEOUT(window->statusBar()->currentMessage(), QString("Game 0 exited"),
                              LONG_WAIT);
}

// Pointing at any part of the card, its blurb too, changes how the whole card looks, and so
// does holding it down; a game that is not installed answers to neither.
void TestTiles::cardAnswersToHoverAndPress() {
    auto window = open(games(2, {1}));
    for (GameTile* tile : window->tiles) {
        const bool installed = tile->button->isEnabled();
        const QImage still = tile->grab().toImage();
        QLabel* label = blurb(tile);
        QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF(5, 5), QPointF(-1, -1));
        QTest::mouseMove(label, label->rect().center());
        QApplication::sendEvent(tile, &enter);
        const QImage hovered = tile->grab().toImage();
        QCOMPARE(hovered != still, installed);
        QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
        const QImage pressed = tile->grab().toImage();
        QCOMPARE(pressed != hovered && pressed != still, installed);
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-50, -50));
        QVERIFY(window->processes.empty());
    }
}

void TestTiles::focusRingInTheHighlight_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

// Once a key has moved the focus, the focused card has a ring at least FOCUS_RING logical
// pixels wide in the palette's highlight colour, and the card is drawn in the palette's own
// colours, a dark one too.
void TestTiles::focusRingInTheHighlight() {
    QFETCH(bool, dark);
    auto window = std::make_unique<LauncherWindow>(games(3));
    QPalette palette = window->palette();
    if (dark) {
        palette.setColor(QPalette::Window, QColor(40, 40, 44));
        palette.setColor(QPalette::Base, QColor(24, 24, 28));
        palette.setColor(QPalette::Text, QColor(235, 235, 235));
        palette.setColor(QPalette::WindowText, QColor(235, 235, 235));
        palette.setColor(QPalette::Highlight, QColor(255, 170, 0));
    } else {
        palette.setColor(QPalette::Highlight, QColor(0, 90, 200));
    }
    window->setPalette(palette);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get(), LONG_WAIT));
    button(*window, 0)->setFocus();
    QTest::keyClick(button(*window, 0), Qt::Key_Right);
    GameTile* focused = window->tiles[1];
    QCOMPARE(QApplication::focusWidget(), focused->button);

    const QImage image = focused->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const int middle = int(focused->height() / 2 * scale);
    const QColor highlight = palette.color(QPalette::Highlight);
    // Across the ring from the card's left edge inwards, device pixel by device pixel.
    int ring = 0;
    while (ring < image.width() && image.pixelColor(ring, middle) == highlight)
        ++ring;
    QVERIFY2(ring >= app::FOCUS_RING * scale,
             qPrintable(QString("ring %1 device pixels at scale %2").arg(ring).arg(scale)));
    // Inside the ring: the card's own colour from the palette.
    QCOMPARE(image.pixelColor(ring + int(2 * scale), middle), palette.color(QPalette::Base));
    // An unfocused card has no ring.
    const QImage other = window->tiles[2]->grab().toImage();
    QVERIFY(other.pixelColor(0, middle) != highlight);
}

// A word too long for the column breaks instead of being cut off or widening every column to
// its own width, in every blurb that holds it (a word is measured once for all of them); the
// button's description keeps the text as it is.
void TestTiles::longWordsWrap_data() {
    QTest::addColumn<int>("holding");
    QTest::newRow("one blurb") << 1;
    QTest::newRow("three blurbs") << 3;
}

void TestTiles::longWordsWrap() {
    QFETCH(int, holding);
    const QString word = QString("Pneumonoultramicroscopicsilicovolcanoconiosis").repeated(3);
    QJsonArray entries;
    for (int i = 0; i < holding; ++i) {
        const QString id = QString("g%1").arg(i);
        auto entry = game(id, "Long");
        entry["blurb"] = "A " + word + " word.";
        entries.append(entry);
        addGame(id, QUICK);
    }
    auto window = open(catalogue(entries));
    for (GameTile* tile : window->tiles) {
        QLabel* label = blurb(tile);
        QCOMPARE(label->text().remove(QChar(0x200B)), "A " + word + " word.");
        QVERIFY(tile->minimumSizeHint().width() < label->fontMetrics().horizontalAdvance(word));
        QVERIFY(label->height() > 2 * label->fontMetrics().height());
        const int room = label->contentsRect().width();
        for (const QString& piece : label->text().split(QRegularExpression("[ \u200B]")))
            QVERIFY2(label->fontMetrics().horizontalAdvance(piece) <= room, qPrintable(piece));
        QCOMPARE(tile->button->accessibleDescription(), "A " + word + " word.");
    }
}

// A screen reader finds the blurb once: as the description of the tile's button.
void TestTiles::blurbIsReadOnce() {
    auto entry = game("g", "Reader");
    entry["blurb"] = "Read me once.";
    addGame("g", QUICK);
    auto window = open(catalogue({entry}));
    const QStringList texts = readable(QAccessible::queryAccessibleInterface(window.get()));
    QCOMPARE(texts.count("Read me once."), 1);
    QCOMPARE(window->tiles[0]->button->accessibleDescription(), QString("Read me once."));
}

// Ctrl+Q, the platform's Quit key, closes the window as its close button does: main() returns 0.
void TestTiles::quitKeyClosesTheWindow() {
    games(1);
    bool closedByKey = false;
    QTimer::singleShot(0, qApp, [&closedByKey] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<LauncherWindow*>(widget);
            if (!window || !window->isVisible())
                continue;
            window->activateWindow();
            if (QTest::qWaitForWindowActive(window, LONG_WAIT))
                QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
            closedByKey = !window->isVisible();
            window->close(); // so that main() returns whatever the key did
        }
    });
    QCOMPARE(app::main(), 0);
    QVERIFY(closedByKey);
}

int main(int argc, char** argv) {
    return harness::main(argc, argv, [](int argc, char** argv) {
        TestTiles test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "tst_tiles.moc"

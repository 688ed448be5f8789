// SPDX-License-Identifier: MIT
//
// The launcher window, in process on the offscreen platform: its tiles, texts and About box, and
// the games it starts as real child processes. The program is its own launcher in a temporary
// bundle (see window_harness.h).

#include "fixture.h"
#include "orrimo_launcher/app.h"
#include "orrimo_launcher/deployment.h"
#include "orrimo_launcher/manifest.h"
#include "orrimo_launcher/version.h"
#include "window_harness.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QJsonArray>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <unistd.h>
#include <utility>

using namespace orrimo_launcher;
using app::GameTile;
using app::LauncherWindow;
using fixture::entry;
using namespace harness;

namespace {

const QByteArray NOISY_SUCCESS =
    PRELUDE + "print('x' * 100000)\nsay('only a warning\\n')\nprint('done')\n";
const QByteArray EXIT_3 = PRELUDE + "say('illegal move\\n')\nsys.exit(3)\n";
const QByteArray SILENT_EXIT_5 = "import sys\nsys.exit(5)\n";
const QByteArray CRASH = PRELUDE + R"(import signal
say("about to fall over\n")
os.kill(os.getpid(), signal.SIGKILL)
)";
const QByteArray INVALID_UTF8 =
    PRELUDE + R"(say(b"bad \xff\xfe byte \xc3( then \xed\xa0\x80 and \xf0\x9f\x98 cut\n")
sys.exit(3)
)";
// About 21 KB in many pieces: far more than 2000 code points, many of them four bytes long,
// with now and then an invalid byte and a sequence split across two writes.
const QByteArray LONG_OUTPUT = PRELUDE + R"(for i in range(600):
    line = f"{i:04d} \U0001F3B2\U0001F0CF dice \u00e9t\u00e9 \u2603\n".encode()
    if i % 50 == 7:
        line = b"\xff" + line
    if i % 3 == 0:
        say(line[:7])
        say(line[7:])
    else:
        say(line)
sys.exit(3)
)";
const QByteArray MARKUP =
    PRELUDE + R"(say("<b>bold</b> & <i>it</i> &amp; <a href='x'>link</a><br>\n")
sys.exit(2)
)";
// Ends as Python ends on an error deep in a game: a long traceback.
const QByteArray TRACEBACK = R"(import sys
def step(n):
    if n == 0:
        raise ValueError("no square <b>e9</b> & never will be")
    return [step][0](n - 1)
sys.setrecursionlimit(100)
step(40)
)";
const QByteArray MANY_LINES =
    "import sys\nfor i in range(700):\n    sys.stderr.write(f'line {i}\\n')\nsys.exit(3)\n";
// Lines of 120 characters, which a box 100 columns wide used to cut.
const QByteArray WIDE_LINES =
    "import sys\nfor i in range(3):\n    sys.stderr.write(str(i) * 119 + 'W\\n')\nsys.exit(4)\n";
const QByteArray LONG_LINE = "import sys\nsys.stderr.write('x' * 5000 + '\\n')\nsys.exit(2)\n";
// A game's icon: a small drawing.
const QByteArray ICON = "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'"
                        " viewBox='0 0 16 16'><rect width='16' height='16' rx='2' fill='#2456b8'/>"
                        "<circle cx='8' cy='8' r='4' fill='#e23b32'/></svg>";
// Well-formed, but no drawing with a size of its own: no width, height or viewBox.
const QByteArray NO_SIZE = "<svg xmlns='http://www.w3.org/2000/svg'></svg>";
const QByteArray READS_INPUT = "import sys\nsys.exit(0 if sys.stdin.read() == '' else 3)\n";

QLabel* label(const GameTile* tile) {
    return tile->findChild<QLabel*>();
}

// Starts the games `ids` (the first tiles, in order) from the launcher with the keyboard, then
// gives the keyboard to `other` and ends them, the first with status `code`, the next with
// code + 1 and so on: their reports are held for the launcher's turn.
void failWhileAway(LauncherWindow& window, QWidget& other, const QStringList& ids, int code) {
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, LONG_WAIT));
    for (int i = 0; i < ids.size(); ++i) {
        QTest::mouseClick(button(window, i), Qt::LeftButton);
        QVERIFY(window.processes.at(ids[i].toStdString())->waitForStarted(LONG_WAIT));
    }
    other.setWindowTitle("Another program");
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other, LONG_WAIT));
    for (int i = 0; i < ids.size(); ++i) {
        // Connected after the window's own handler, so this fires once that has run.
        QSignalSpy ended(window.processes.at(ids[i].toStdString()), &QProcess::finished);
        stop(ids[i], code + i);
        QVERIFY(ended.wait(LONG_WAIT));
    }
    QCOMPARE(QApplication::activeWindow(), &other);
}

// The tile's button ends up as `plain`'s, of a game without an icon.
void expectTileWithoutIcon(const QPushButton& tile, const QPushButton& plain) {
    QTRY_VERIFY_WITH_TIMEOUT(tile.icon().isNull(), LONG_WAIT);
    QCOMPARE(tile.iconSize(), plain.iconSize());
    QCOMPARE(tile.sizeHint(), plain.sizeHint());
    QTRY_COMPARE_WITH_TIMEOUT(tile.size(), plain.size(), LONG_WAIT);
}

QList<QProcess*> processChildren(const LauncherWindow& window) {
    return window.findChildren<QProcess*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestWindow : public WindowTestCase {
    Q_OBJECT

  private slots:
    // Construction
    void gridHasFourColumns_data();
    void gridHasFourColumns();
    void tileTextsAreTheCatalogues();
    void leadingZeroWidthNoBreakSpaceIsKept();
    void tooltips_data();
    void tooltips();
    void tileShowsTheGamesIcon_data();
    void tileShowsTheGamesIcon();
    void brokenIconFoundWhenScrolledTo();
    void columnsAreEqual_data();
    void columnsAreEqual();
    void windowFitsTheScreenAndScrolls_data();
    void windowFitsTheScreenAndScrolls();
    void helpMenuOpensAbout();
    void iconComesAfterTheFirstFrame();
    void keysOnATile_data();
    void keysOnATile();
    void statusOutlastsTheMenu_data();
    void statusOutlastsTheMenu();
    void aboutFitsTheScreen();
    void aboutHtml_data();
    void aboutHtml();

    // Error output
    void tailMatchesDecodingEverything();

    // Games as child processes
    void disabledTileStartsNothing();
    void successReportsExitedWithoutWarning();
    void secondClickWhileRunningStartsNothing();
    void restartReplacesTheEntry();
    void twoGamesSideBySide();
    void failedGameShowsWarning_data();
    void failedGameShowsWarning();
    void reportFitsEveryScreen_data();
    void reportFitsEveryScreen();
    void gameReadsEndOfInput();
    void endWithoutOutputOrByCrashWithCodeZero();
    void failedStartIsReported();
    void reportWaitsForTheLauncher();
    void heldReportIsWrittenAtClose();
    void heldReportsShareOneBox();
    void clickThatActivatesShowsTheReport();
    void reportIsWideEnoughForItsTitle();
    void gameRemovedAfterBuildReportsMissing();

    // Closing the window
    void closingWithoutGamesReturns();
    void brokenCatalogueIsShownInABox();
    void closingLeavesGamesRunning();
    void terminalSignalClosesTheWindow_data();
    void terminalSignalClosesTheWindow();
};

void TestWindow::gridHasFourColumns_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QPoint>>("cells"); // (column, row) of each tile
    QTest::newRow("none") << 0 << QList<QPoint>{};
    QTest::newRow("one") << 1 << QList<QPoint>{{0, 0}};
    QTest::newRow("four") << 4 << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    QTest::newRow("five") << 5 << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}};
}

void TestWindow::gridHasFourColumns() {
    QFETCH(int, count);
    QFETCH(QList<QPoint>, cells);
    QJsonArray entries;
    for (int i = 0; i < count; ++i)
        entries.append(game(QString("g%1").arg(i), QString("Game %1").arg(i)));
    const auto games = catalogue(entries);
    LauncherWindow window(games);

    QCOMPARE(window.windowTitle(), QString("orrimo"));
    QVERIFY(!window.parent());
    QCOMPARE(status(window), QString("%1 games").arg(count));
    QVERIFY(window.processes.empty());
    QVERIFY(window.games == games);

    auto* area = qobject_cast<QScrollArea*>(window.centralWidget());
    QVERIFY(area);
    QWidget* holder = area->widget();
    auto* grid = qobject_cast<QGridLayout*>(holder->layout());
    QVERIFY(grid);
    QCOMPARE(holder->metaObject(), &QWidget::staticMetaObject);
    QCOMPARE(grid->count(), count);
    QCOMPARE(window.tiles.size(), std::size_t(count));
    for (int i = 0; i < count; ++i) {
        GameTile* tile = window.tiles[i];
        QCOMPARE(tile->parentWidget(), holder);
        QCOMPARE(&tile->window, &window);
        QVERIFY(tile->game == games[i]);
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(tile), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QPoint(column, row), cells[i]);
        QCOMPARE(rowSpan, 1);
        QCOMPARE(columnSpan, 1);
        QCOMPARE(grid->itemAt(grid->indexOf(tile))->alignment(), Qt::Alignment());
    }
}

void TestWindow::tileTextsAreTheCatalogues() {
    auto first = game("a", "Tom & <Jerry>");
    first["blurb"] = "Chase \"the\" cat's <b>mouse</b> & more — ünïcødé.";
    const auto games = catalogue({first});
    LauncherWindow window(games);
    GameTile* tile = window.tiles.at(0);

    auto* layout = qobject_cast<QVBoxLayout*>(tile->layout());
    QVERIFY(layout);
    QCOMPARE(layout->count(), 2);
    QCOMPARE(layout->itemAt(0)->widget(), tile->button);
    QCOMPARE(layout->itemAt(1)->widget(), label(tile));
    // Shown as written: no mnemonic, no markup.
    QCOMPARE(shownText(tile->button->text()), QString("Tom & <Jerry>"));
    QCOMPARE(QKeySequence::mnemonic(tile->button->text()), QKeySequence());
    QCOMPARE(tile->button->minimumHeight(), 64);
    QCOMPARE(label(tile)->text(), QString("Chase \"the\" cat's <b>mouse</b> & more — ünïcødé."));
    QCOMPARE(label(tile)->textFormat(), Qt::PlainText);
    QVERIFY(label(tile)->wordWrap());
    QCOMPARE(label(tile)->alignment(), Qt::Alignment(Qt::AlignTop));
}

// A leading U+FEFF is a character of the text, not a byte-order mark to drop.
void TestWindow::leadingZeroWidthNoBreakSpaceIsKept() {
    const QString name = QString(QChar(0xFEFF)) + "Gap";
    const QString blurb = QString(QChar(0xFEFF)) + "Slide.";
    auto entry = game("g", name);
    entry["blurb"] = blurb;
    LauncherWindow window(catalogue({entry}));
    QCOMPARE(shownText(window.tiles.at(0)->button->text()), name);
    QCOMPARE(label(window.tiles.at(0))->text(), blurb);
}

void TestWindow::tooltips_data() {
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QJsonValue>("inspiredBy"); // Undefined: no key at all
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("buttonTip");
    QTest::addColumn<QString>("labelTip");
    const QString credit = "Inspired by Tic & <Tac>®";
    const QString markup = "Inspired by Tom & Jerry <script> <b>x</b>®";
    const QString missing = "not checked out; run `make games`";
    for (const bool installed : {true, false}) {
        const char* state = installed ? "installed" : "missing";
        const QString buttonTip = installed ? credit : missing;
        const QString noCreditTip = installed ? QString() : missing;
        QTest::addRow("%s, credit", state)
            << installed << QJsonValue("Tic & <Tac>") << installed << buttonTip << credit;
        QTest::addRow("%s, credit with markup", state)
            << installed << QJsonValue("Tom & Jerry <script> <b>x</b>") << installed
            << (installed ? markup : missing) << markup;
        QTest::addRow("%s, no credit key", state) << installed << QJsonValue(QJsonValue::Undefined)
                                                  << installed << noCreditTip << QString();
        QTest::addRow("%s, null credit", state)
            << installed << QJsonValue(QJsonValue::Null) << installed << noCreditTip << QString();
        QTest::addRow("%s, empty credit", state)
            << installed << QJsonValue("") << installed << noCreditTip << QString();
    }
}

void TestWindow::tooltips() {
    QFETCH(bool, installed);
    QFETCH(QJsonValue, inspiredBy);
    QFETCH(bool, enabled);
    QFETCH(QString, buttonTip);
    QFETCH(QString, labelTip);
    auto entry = game("g", "G");
    if (!inspiredBy.isUndefined())
        entry["inspired_by"] = inspiredBy;
    if (installed)
        addGame("g", "print('hello')\n");
    LauncherWindow window(catalogue({entry}));
    GameTile* tile = window.tiles.at(0);
    QCOMPARE(tile->button->isEnabled(), enabled);
    QCOMPARE(shownTip(tile->button->toolTip()), buttonTip);
    QCOMPARE(shownTip(label(tile)->toolTip()), labelTip);
    // A screen reader on the button hears the label's text, and the credit where there is one.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(tile->button);
    QVERIFY(read);
    QCOMPARE(read->role(), QAccessible::Button);
    QCOMPARE(read->text(QAccessible::Name), QString("G"));
    QCOMPARE(read->text(QAccessible::Description),
             labelTip.isEmpty() ? QString("A fixture game.") : "A fixture game.\n" + labelTip);
}

void TestWindow::tileShowsTheGamesIcon_data() {
    QTest::addColumn<QString>("what"); // at the icon's name: "nothing", a "directory", a "file"
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("shown");
    QTest::newRow("icon") << "file" << ICON << true;
    QTest::newRow("no icon") << "nothing" << QByteArray() << false;
    QTest::newRow("broken") << "file" << ICON.left(ICON.size() / 2) << false;
    QTest::newRow("no size of its own") << "file" << NO_SIZE << false;
    QTest::newRow("empty") << "file" << QByteArray() << false;
    QTest::newRow("a directory") << "directory" << QByteArray() << false;
}

// The icon sits on the button beside the name. Without a usable one the tile is exactly as a
// tile of a game that never had an icon, and nobody is told.
void TestWindow::tileShowsTheGamesIcon() {
    QFETCH(QString, what);
    QFETCH(QByteArray, content);
    QFETCH(bool, shown);
    addGame("plain", "pass\n");
    addGame("g", "pass\n");
    const QString path = gameDir("g") + "/icon.svg";
    if (what == "directory")
        QVERIFY(QDir().mkpath(path));
    else if (what == "file")
        writeFile(path, content);
    // Any warning but the offscreen platform's own about every window.
    QTest::failOnWarning(
        QRegularExpression("^(?!This plugin does not support propagateSizeHints)"));
    auto window = open(catalogue({game("plain", "Same"), game("g", "Same")}));
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), LONG_WAIT));
    const QPushButton* plain = window->tiles.at(0)->button;
    QPushButton* tile = window->tiles.at(1)->button;

    QVERIFY(plain->icon().isNull());
    QCOMPARE(shownText(tile->text()), QString("Same"));
    QVERIFY(tile->isEnabled());
    if (shown) {
        // Drawn, and what the drawing found has been acted on: the icon stays.
        tile->grab();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!tile->icon().isNull());
        QCOMPARE(tile->iconSize(), QSize(app::ICON_SIZE, app::ICON_SIZE));
        QVERIFY(!tile->icon().pixmap(tile->iconSize(), tile->devicePixelRatio()).isNull());
        QVERIFY(tile->sizeHint().width() > plain->sizeHint().width());
    } else {
        // A file that is no drawing is found out when the window draws the tile.
        expectTileWithoutIcon(*tile, *plain);
    }
    QCOMPARE(status(*window), QString("2 games"));
    QVERIFY(closer.boxes.isEmpty());
}

// A tile out of sight is not drawn, so its broken icon is found out only once it is scrolled
// into view; the tile then becomes as one without an icon.
void TestWindow::brokenIconFoundWhenScrolledTo() {
    addGame("plain", "pass\n");
    addGame("g", "pass\n");
    writeFile(gameDir("g") + "/icon.svg", ICON.left(ICON.size() / 2));
    QJsonArray entries{game("plain", "Same")};
    // Far more rows than any screen shows, then the broken one.
    for (int i = 0; i < 400; ++i)
        entries.append(game(QString("g%1").arg(i), "Same"));
    entries.append(game("g", "Same"));
    QTest::failOnWarning(
        QRegularExpression("^(?!This plugin does not support propagateSizeHints)"));
    auto window = open(catalogue(entries));
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), LONG_WAIT));
    const QPushButton* plain = window->tiles.front()->button;
    QPushButton* tile = window->tiles.back()->button;
    QVERIFY(tile->visibleRegion().isEmpty());
    QCoreApplication::sendPostedEvents(); // whatever the first frame's drawing found
    QVERIFY(!tile->icon().isNull());

    auto* area = qobject_cast<QScrollArea*>(window->centralWidget());
    QVERIFY(area);
    area->ensureWidgetVisible(tile);
    expectTileWithoutIcon(*tile, *plain);
    QVERIFY(closer.boxes.isEmpty());
}

void TestWindow::columnsAreEqual_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("grow"); // how much wider the window is made than it opens
    QTest::newRow("one row") << 4 << 0;
    QTest::newRow("a row and a part") << 6 << 0;
    QTest::newRow("made wider") << 6 << 301;
    QTest::newRow("made narrower") << 6 << -41;
}

// Each column as wide as the others, whatever the names and blurbs in it ask for.
void TestWindow::columnsAreEqual() {
    QFETCH(int, count);
    QFETCH(int, grow);
    const QStringList names{"Go", "A Game With A Rather Long Name", "Mid Name", "X"};
    const QStringList blurbs{"Short.", "A blurb that goes on and on about the game at length.",
                             "Medium blurb here.", "Tiny."};
    QJsonArray entries;
    for (int i = 0; i < count; ++i) {
        auto entry = game(QString("g%1").arg(i), names[i % names.size()]);
        entry["blurb"] = blurbs[i % blurbs.size()];
        entries.append(entry);
    }
    auto window = open(catalogue(entries));
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), LONG_WAIT));
    if (grow)
        window->resize(window->width() + grow, window->height());
    const auto columnWidth = [&](int i) { return window->tiles.at(i)->width(); };
    // Space that does not divide by four leaves the columns at most a pixel apart.
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            for (int i = 1; i < count; ++i)
                if (std::abs(columnWidth(i) - columnWidth(0)) > 1)
                    return false;
            return true;
        }(),
        qPrintable(QString("%1 %2 %3 %4")
                       .arg(columnWidth(0))
                       .arg(columnWidth(1))
                       .arg(columnWidth(2))
                       .arg(columnWidth(3))),
        LONG_WAIT);
    // Tiles below one another share their column's width exactly.
    for (int i = app::COLUMNS; i < count; ++i)
        QCOMPARE(columnWidth(i), columnWidth(i % app::COLUMNS));
}

void TestWindow::windowFitsTheScreenAndScrolls_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("tall"); // more than the screen's height
    QTest::addColumn<bool>("wide"); // more than its width
    QTest::newRow("one game") << 1 << "Game" << false << false;
    QTest::newRow("forty games") << 40 << "Game" << true << false;
    QTest::newRow("long names") << 4 << QString("A Rather Long Name For A Game ").repeated(2)
                                << false << true;
}

// The window opens at the size its tiles ask for, as far as the screen allows, takes no
// minimum size of its own, and scrolls either way when made smaller.
void TestWindow::windowFitsTheScreenAndScrolls() {
    QFETCH(int, count);
    QFETCH(QString, name);
    QFETCH(bool, tall);
    QFETCH(bool, wide);
    QJsonArray entries;
    for (int i = 0; i < count; ++i)
        entries.append(game(QString("g%1").arg(i), name + QString::number(i)));
    auto window = open(catalogue(entries));
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), LONG_WAIT));
    auto* area = qobject_cast<QScrollArea*>(window->centralWidget());
    QVERIFY(area);
    QCOMPARE(area->focusPolicy(), Qt::NoFocus);
    // The frame that the platform puts around the window is on the screen too.
    const QRect room = window->screen()->availableGeometry();
    QTRY_VERIFY2_WITH_TIMEOUT(room.contains(window->frameGeometry()),
                              qPrintable(describe(window->frameGeometry())), LONG_WAIT);
    // Where the tiles fit, nothing scrolls; where they do not, the window takes the whole room.
    QCOMPARE(area->verticalScrollBar()->maximum() > 0, tall);
    QCOMPARE(area->horizontalScrollBar()->maximum() > 0, wide);
    // A scroll bar is shown where it is needed, and only while it is.
    QCOMPARE(area->verticalScrollBar()->isVisible(), tall);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // (Up to the two points the window gives away to rounding at a scale other than 1.)
    QCOMPARE(room.height() - window->frameGeometry().height() <= 2, tall);
    QCOMPARE(room.width() - window->frameGeometry().width() <= 2, wide);
    if (!tall && !wide)
        QCOMPARE(area->size(), area->widget()->size());

    QCOMPARE(area->minimumSize(), QSize(0, 0));
    const QSize small(160, 120);
    QVERIFY(window->minimumSize().width() <= small.width());
    QVERIFY(window->minimumSize().height() <= small.height());
    window->resize(small);
    QTRY_COMPARE_WITH_TIMEOUT(window->size(), small, LONG_WAIT);
    // Whatever does not fit any more can be scrolled to.
    QWidget* holder = area->widget();
    const QWidget* viewport = area->viewport();
    QTRY_COMPARE_WITH_TIMEOUT(holder->width() > viewport->width(),
                              area->horizontalScrollBar()->isVisible(), LONG_WAIT);
    QTRY_COMPARE_WITH_TIMEOUT(holder->height() > viewport->height(),
                              area->verticalScrollBar()->isVisible(), LONG_WAIT);
    if (count > 1) {
        QVERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
    }
}

void TestWindow::helpMenuOpensAbout() {
    auto first = game("a", "A & B");
    first["inspired_by"] = "<Chess>";
    const auto games = catalogue({first, game("b", "Plain")});
    auto window = open(games);

    const auto menus = window->menuBar()->actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus[0]->text(), QString("&Help"));
    QVERIFY(menus[0]->menu());
    const auto actions = menus[0]->menu()->actions();
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions[0]->text(), QString("&About orrimo"));
    QCOMPARE(actions[0]->parent(), window.get());

    for (int opening = 1; opening <= 2; ++opening) {
        actions[0]->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), opening, LONG_WAIT);
        const Box& box = closer.boxes.last();
        QCOMPARE(box.title, QString("About orrimo"));
        QCOMPARE(box.text, app::about_html(games));
        QCOMPARE(box.format, Qt::AutoText);
        QCOMPARE(box.parent.data(), static_cast<QWidget*>(window.get()));
        QCOMPARE(box.version, QString("Version ") + VERSION);
        QVERIFY(box.okInView);
    }
}

// The window's icon is no part of its first frame: it comes right after it, and reaches the
// window system.
void TestWindow::iconComesAfterTheFirstFrame() {
    class FirstPaint : public QObject {
      public:
        std::optional<bool> hadIcon;
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (event->type() == QEvent::Paint && widget && widget->isWindow() && !hadIcon)
                hadIcon = widget->testAttribute(Qt::WA_SetWindowIcon);
            return false;
        }
    } firstPaint;
    LauncherWindow window(catalogue({game("a", "A")}));
    window.installEventFilter(&firstPaint);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, LONG_WAIT));
    QTRY_VERIFY_WITH_TIMEOUT(firstPaint.hadIcon.has_value(), LONG_WAIT);
    QCOMPARE(*firstPaint.hadIcon, false);
    QTRY_VERIFY_WITH_TIMEOUT(window.testAttribute(Qt::WA_SetWindowIcon), LONG_WAIT);
    QVERIFY(!window.windowIcon().pixmap(QSize(32, 32)).isNull());
    QVERIFY(!window.windowHandle()->icon().isNull());
}

// Sixty games make a text taller than a small screen: the box stays on it, and the text scrolls.
void TestWindow::aboutFitsTheScreen() {
    QJsonArray entries;
    for (int i = 0; i < 60; ++i) {
        auto entry = game(QString("g%1").arg(i), QString("Game number %1").arg(i));
        entry["inspired_by"] = "A Classic";
        entries.append(entry);
    }
    auto window = open(catalogue(entries));
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), LONG_WAIT));
    window->show_about();
    QCOMPARE(closer.boxes.size(), 1);
    const Box& box = closer.boxes[0];
    QVERIFY2(box.room.contains(box.frame), qPrintable(describe(box.frame)));
    QVERIFY(box.okInView);
    QVERIFY(box.overflowY > 0);
    QCOMPARE(box.overflowX, 0);
}

void TestWindow::keysOnATile_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("starts");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true;
    QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << false;
}

// The first key pressed on the focused tile shows the focus ring, whichever key it is; Return,
// Enter and Space start the game.
void TestWindow::keysOnATile() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, starts);
    addGame("g", NOISY_SUCCESS);
    auto window = open(catalogue({game("g", "Gap Slide"), game("h", "Other")}));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get(), LONG_WAIT));
    QPushButton* focused = button(*window, 0);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), focused, LONG_WAIT);
    // The tile draws the ring round its card.
    QWidget* tile = focused->parentWidget();
    const QImage before = tile->grab().toImage();

    QTest::keyClick(focused, Qt::Key(key), modifiers);
    QVERIFY(tile->grab().toImage() != before);
    if (!starts) {
        QVERIFY(window->processes.empty());
        QCOMPARE(status(*window), QString("2 games"));
        return;
    }
    QCOMPARE(window->processes.size(), std::size_t(1));
    QCOMPARE(status(*window), QString("started Gap Slide"));
    QTRY_COMPARE_WITH_TIMEOUT(status(*window), QString("Gap Slide exited"), LONG_WAIT);
}

void TestWindow::statusOutlastsTheMenu_data() {
    QTest::addColumn<QList<int>>("keys"); // pressed in the open menu, before Escape
    QTest::newRow("Alt+H, Esc") << QList<int>{};
    QTest::newRow("Alt+H, Down, Esc") << QList<int>{Qt::Key_Down};
}

// Opening the Help menu and leaving it changes nothing on the status bar.
void TestWindow::statusOutlastsTheMenu() {
    QFETCH(QList<int>, keys);
    addGame("g", WAITING);
    auto window = open(catalogue({game("g", "Gap Slide")}));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get(), LONG_WAIT));
    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QCOMPARE(status(*window), QString("started Gap Slide"));

    QMenu* help = window->menuBar()->actions().at(0)->menu();
    QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(help->isVisible(), LONG_WAIT);
    for (const int key : keys)
        QTest::keyClick(help, Qt::Key(key));
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!help->isVisible(), LONG_WAIT);
    QTest::keyClick(window->menuBar(), Qt::Key_Escape);
    QCOMPARE(status(*window), QString("started Gap Slide"));
    stop("g", 0);
    QTRY_COMPARE_WITH_TIMEOUT(status(*window), QString("Gap Slide exited"), LONG_WAIT);
}

void TestWindow::aboutHtml_data() {
    QTest::addColumn<QJsonArray>("entries");
    QTest::addColumn<QString>("items");
    auto with = [](QJsonObject entry, const QJsonValue& credit) {
        entry["inspired_by"] = credit;
        return entry;
    };
    QTest::newRow("no games") << QJsonArray{} << QString();
    QTest::newRow("credits absent, null and empty")
        << QJsonArray{game("a", "A"), with(game("b", "B"), QJsonValue::Null),
                      with(game("c", "C"), "")}
        << "<li><b>A</b></li><li><b>B</b></li><li><b>C</b></li>";
    QTest::newRow("credit") << QJsonArray{with(game("a", "Sq"), "Squares")}
                            << QString("<li><b>Sq</b> \u2014 inspired by Squares&reg;</li>");
    QTest::newRow("escaped name") << QJsonArray{game("a", "&<>\"'&amp;é")}
                                  << "<li><b>&amp;&lt;&gt;&quot;&#x27;&amp;amp;é</b></li>";
    QTest::newRow("escaped credit")
        << QJsonArray{with(game("a", "X"), "R&D <\"Q's\"> &lt;")}
        << QString("<li><b>X</b> \u2014 inspired by R&amp;D &lt;&quot;Q&#x27;s&quot;&gt; "
                   "&amp;lt;&reg;</li>");
}

void TestWindow::aboutHtml() {
    QFETCH(QJsonArray, entries);
    QFETCH(QString, items);
    const QString head = "<h3>orrimo</h3><p>Free board and puzzle games from the orrimo co-op, "
                         "all in one launcher.</p><ul>";
    const QString tail =
        "</ul><p><i>Names marked &reg; are trademarks of their respective owners. orrimo is not "
        "affiliated with or endorsed by them; our games are independent works inspired by those "
        "classics.</i></p>";
    QCOMPARE(app::about_html(catalogue(entries)), head + items + tail);
}

// Whatever the bytes and however they arrive, the kept tail shows the same characters as
// decoding all of them would.
void TestWindow::tailMatchesDecodingEverything() {
    const QList<QByteArray> pieces = {"a",
                                      "<&>\n",
                                      "\xc3\xa9",
                                      "\xe2\x98\x83",
                                      "\xf0\x9f\x8e\xb2",
                                      "\xf4\x8f\xbf\xbf",
                                      "\xff",
                                      "\x80",
                                      "\xc3",
                                      "\xe2\x98",
                                      "\xf0\x9f\x8e",
                                      "\xed\xa0\x80",
                                      "\xc0\x80",
                                      "\xf5\x80\x80\x80"};
    QRandomGenerator random(20240611);
    for (int round = 0; round < 400; ++round) {
        QByteArray whole;
        const int target = random.bounded(3 * app::STDERR_TAIL_BYTES);
        while (whole.size() < target)
            whole += pieces[random.bounded(round % 2 ? 5 : int(pieces.size()))];
        QByteArray kept;
        for (qsizetype at = 0; at < whole.size();) {
            const qsizetype size = 1 + random.bounded(round % 3 ? 64 : 12000);
            app::keep_tail(kept, whole.mid(at, size));
            at += size;
        }
        QVERIFY(kept.size() <= app::STDERR_TAIL_BYTES);
        const QString expected = lastCodePoints(QString::fromUtf8(whole), app::STDERR_TAIL);
        QCOMPARE(app::error_tail(whole), expected);
        QCOMPARE(app::error_tail(kept), expected);
    }
    // The last STDERR_TAIL characters take four bytes each, and the cut falls inside the
    // character before them: a bound any smaller than that shows a U+FFFD in their place.
    const QByteArray emoji = "\xf0\x9f\x8e\xb2";
    const QByteArray whole = "x" + emoji.repeated(app::STDERR_TAIL + 1);
    for (const qsizetype chunk : {qsizetype(1), qsizetype(5), whole.size()}) {
        QByteArray kept;
        for (qsizetype at = 0; at < whole.size(); at += chunk)
            app::keep_tail(kept, whole.mid(at, chunk));
        QCOMPARE(app::error_tail(kept), QString::fromUtf8(emoji.repeated(app::STDERR_TAIL)));
    }
}

void TestWindow::disabledTileStartsNothing() {
    addGame("on", NOISY_SUCCESS);
    auto window = open(catalogue({game("off", "Off"), game("on", "On")}));
    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QVERIFY(window->processes.empty());
    QCOMPARE(status(*window), QString("2 games"));

    QTest::mouseClick(button(*window, 1), Qt::LeftButton);
    QCOMPARE(window->processes.size(), std::size_t(1));
    QVERIFY(window->processes.count("on"));
    QCOMPARE(processChildren(*window).size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(status(*window), QString("On exited"), LONG_WAIT);
}

void TestWindow::successReportsExitedWithoutWarning() {
    addGame("noisy", NOISY_SUCCESS);
    auto window = open(catalogue({game("noisy", "Noisy <Game>")}));
    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QCOMPARE(status(*window), QString("started Noisy <Game>"));
    QProcess* process = window->processes.at("noisy");
    QCOMPARE(process->parent(), window.get());
    QTRY_COMPARE_WITH_TIMEOUT(status(*window), QString("Noisy <Game> exited"), LONG_WAIT);
    QCOMPARE(process->exitCode(), 0);
    QFile written(gameDir("noisy") + "/written.bin");
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("only a warning\n")); // it did complain
    // Nothing of its output piles up in the launcher: standard output went nowhere, and
    // standard error was taken as it came.
    QCOMPARE(process->readAllStandardOutput(), QByteArray());
    QCOMPARE(process->readAllStandardError(), QByteArray());
    // A box would have opened while the end was handled, before the status bar said "exited".
    QVERIFY(closer.boxes.isEmpty());
}

void TestWindow::secondClickWhileRunningStartsNothing() {
    addGame("w", WAITING);
    auto window = open(catalogue({game("w", "Waiter")}));
    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QProcess* first = window->processes.at("w");
    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QCOMPARE(status(*window), QString("Waiter already running"));
    QVERIFY(first->waitForStarted(LONG_WAIT));
    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QCOMPARE(status(*window), QString("Waiter already running"));
    QCOMPARE(window->processes.at("w"), first);
    QCOMPARE(processChildren(*window).size(), 1);

    stop("w", 0);
    QTRY_COMPARE_WITH_TIMEOUT(status(*window), QString("Waiter exited"), LONG_WAIT);
    QVERIFY(closer.boxes.isEmpty());
}

void TestWindow::restartReplacesTheEntry() {
    addGame("g", EXIT_3);
    auto window = open(catalogue({game("g", "G")}));
    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QPointer<QProcess> first = window->processes.at("g");
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 1, LONG_WAIT);

    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QCOMPARE(status(*window), QString("started G"));
    QProcess* second = window->processes.at("g");
    QVERIFY(second != first);
    QVERIFY(first);
    QCOMPARE(first->parent(), window.get());
    QCOMPARE(first->state(), QProcess::NotRunning);
    QCOMPARE(processChildren(*window).size(), 2);
    QCOMPARE(window->processes.size(), std::size_t(1));
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 2, LONG_WAIT);
    QCOMPARE(closer.boxes[1].text, QString("exit code 3\n\nillegal move\n"));
}

void TestWindow::twoGamesSideBySide() {
    addGame("a", WAITING);
    addGame("b", WAITING);
    auto window = open(catalogue({game("a", "Alpha"), game("b", "Beta")}));
    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QTest::mouseClick(button(*window, 1), Qt::LeftButton);
    QCOMPARE(status(*window), QString("started Beta"));
    QVERIFY(window->processes.at("a")->waitForStarted(LONG_WAIT));
    QVERIFY(window->processes.at("b")->waitForStarted(LONG_WAIT));

    stop("b", 0);
    QTRY_COMPARE_WITH_TIMEOUT(status(*window), QString("Beta exited"), LONG_WAIT);
    QCOMPARE(window->processes.at("a")->state(), QProcess::Running);

    stop("a", 4);
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 1, LONG_WAIT);
    QCOMPARE(closer.boxes[0].title, QString("Alpha stopped"));
    QCOMPARE(closer.boxes[0].text, QString("exit code 4\n\nwaiting\nstopping\n"));
    QCOMPARE(status(*window), QString("Beta exited"));
}

void TestWindow::failedGameShowsWarning_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("tail"); // the tail as it must read; empty: not checked here
    QTest::newRow("exit 3") << EXIT_3 << 3 << "illegal move\n";
    QTest::newRow("exit -1, as Python ends") << PRELUDE + "say('below zero\\n')\nsys.exit(-1)\n"
                                             << 255 << "below zero\n";
    QTest::newRow("killed by a signal") << CRASH << int(SIGKILL) << "about to fall over\n";
    QTest::newRow("invalid UTF-8")
        << INVALID_UTF8 << 3
        << QString("bad \ufffd\ufffd byte \ufffd( then \ufffd\ufffd\ufffd and \ufffd\ufffd\ufffd "
                   "cut\n");
    QTest::newRow("long, four-byte characters") << LONG_OUTPUT << 3 << QString();
    QTest::newRow("markup") << MARKUP << 2
                            << "<b>bold</b> & <i>it</i> &amp; <a href='x'>link</a><br>\n";
}

void TestWindow::failedGameShowsWarning() {
    QFETCH(QByteArray, source);
    QFETCH(int, code);
    QFETCH(QString, tail);
    addGame("f", source);
    auto window = open(catalogue({game("f", "Fail & <Co>")}));
    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 1, LONG_WAIT);

    QFile written(gameDir("f") + "/written.bin");
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString whole = QString::fromUtf8(written.readAll());
    const QString expected = lastCodePoints(whole, app::STDERR_TAIL);
    if (!tail.isEmpty())
        QCOMPARE(expected, tail);
    else
        QVERIFY(whole.toUcs4().size() > app::STDERR_TAIL);

    const Box& box = closer.boxes[0];
    QCOMPARE(box.title, QString("Fail & <Co> stopped"));
    QCOMPARE(box.text, "exit code " + QString::number(code) + "\n\n" + expected);
    QCOMPARE(box.format, Qt::PlainText);
    QCOMPARE(box.labelFormat, Qt::PlainText);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.parent.data(), static_cast<QWidget*>(window.get()));
    QVERIFY(box.hasView);
    QCOMPARE(status(*window), QString("started Fail & <Co>"));
}

// Whether lines that need `need` pixels fit into `room`: certain only well away from it. Near
// it, that depends on the monospaced font a system has (line heights of 14 and 17 pixels are
// both common); there only the rule that a scroll bar comes at the room's edge is checked.
static int fits(int room, int need) {
    return room > need * 5 / 4 ? 1 : room < need * 3 / 4 ? 0 : -1;
}

void TestWindow::reportFitsEveryScreen_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("fitsAcross"); // 1: every line whole, without a horizontal scroll bar;
    QTest::addColumn<int>("fitsDown");   // 1: every line in view at once; -1: as the font has it
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        const QByteArray name = screens[i]->name().toUtf8();
        // The box around the traceback wants some 680 by 500 pixels, around the lines of 120
        // some 1000 across. A screen at scale 2 has half as many.
        const QSize room = screens[i]->availableGeometry().size();
        QTest::addRow("%s: traceback", name.constData())
            << i << TRACEBACK << 1 << fits(room.width(), 680) << fits(room.height(), 500);
        QTest::addRow("%s: 700 lines", name.constData()) << i << MANY_LINES << 3 << 1 << 0;
        QTest::addRow("%s: one long line", name.constData()) << i << LONG_LINE << 2 << 0 << 1;
        QTest::addRow("%s: a line of 120", name.constData())
            << i << WIDE_LINES << 4 << fits(room.width(), 1000) << 1;
    }
}

// However much a game wrote, its report fits on the screen of the window, its OK button in
// view; the error output is in a monospaced, selectable view, scrolled to its last line.
void TestWindow::reportFitsEveryScreen() {
    QFETCH(int, screen);
    QFETCH(QByteArray, source);
    QFETCH(int, code);
    QFETCH(int, fitsAcross);
    QFETCH(int, fitsDown);
    addGame("f", source);
    LauncherWindow window(catalogue({game("f", "Failing")}));
    QScreen* on = QGuiApplication::screens().at(screen);
    window.setScreen(on);
    window.move(on->availableGeometry().topLeft());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, LONG_WAIT));
    QCOMPARE(window.screen(), on);
    QTest::mouseClick(button(window, 0), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 1, LONG_WAIT);

    const Box& box = closer.boxes[0];
    QCOMPARE(box.room, on->availableGeometry());
    QVERIFY2(box.room.contains(box.frame), qPrintable(describe(box.frame)));
    QVERIFY(box.okInView);
    QVERIFY(box.hasView);
    QVERIFY(box.readOnly);
    QVERIFY(box.selectable);
    QVERIFY(box.monospaced);
    QVERIFY(box.atEnd);
    QVERIFY(box.alert);
    // Where the font decides, a scroll bar comes only once the box has grown to the room's edge.
    if (fitsAcross >= 0)
        QCOMPARE(box.overflowX == 0, bool(fitsAcross));
    else if (box.overflowX > 0)
        QCOMPARE(box.frame.width(), box.room.width());
    if (fitsDown >= 0)
        QCOMPARE(box.overflowY == 0, bool(fitsDown));
    else if (box.overflowY > 0)
        QCOMPARE(box.frame.height(), box.room.height());
    QVERIFY2(box.text.startsWith("exit code " + QString::number(code) + "\n\n"),
             qPrintable(box.text.left(200)));
    if (source == TRACEBACK)
        QVERIFY(box.text.endsWith("ValueError: no square <b>e9</b> & never will be\n"));
}

// Nothing is ever typed into a game started from the window: reading its input ends at once.
void TestWindow::gameReadsEndOfInput() {
    addGame("r", READS_INPUT);
    auto window = open(catalogue({game("r", "Reader")}));
    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(status(*window), QString("Reader exited"), LONG_WAIT);
    QVERIFY(closer.boxes.isEmpty());
}

// Ends that real games cannot easily produce, handed to finished() directly.
void TestWindow::endWithoutOutputOrByCrashWithCodeZero() {
    const auto games = catalogue({game("g", "G")});
    auto window = open(games);
    // Each told at once, in a box of its own.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get(), LONG_WAIT));
    QProcess neverStarted;
    window->finished(games[0], &neverStarted, 0, QProcess::CrashExit);
    window->finished(games[0], &neverStarted, -7, QProcess::NormalExit);
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 2, LONG_WAIT);
    // Nothing written, nothing to scroll through: no empty view below the code.
    QCOMPARE(closer.boxes[0].text, QString("exit code 0"));
    QCOMPARE(closer.boxes[1].text, QString("exit code -7"));
    QVERIFY(!closer.boxes[0].hasView);
    QCOMPARE(status(*window), QString("1 games"));

    addGame("s", SILENT_EXIT_5);
    auto silent = open(catalogue({game("s", "Silent")}));
    QTest::mouseClick(button(*silent, 0), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 3, LONG_WAIT);
    QCOMPARE(closer.boxes[2].title, QString("Silent stopped"));
    QCOMPARE(closer.boxes[2].text, QString("exit code 5"));
    QVERIFY(!closer.boxes[2].hasView);
    QVERIFY(closer.boxes[2].alert);
}

// The children's program is the executable as it was resolved when this process started. Take
// it away and the start fails, which is reported; put it back and the next click starts again.
void TestWindow::failedStartIsReported() {
    addGame("g", NOISY_SUCCESS);
    auto window = open(catalogue({game("g", "Gone")}));
    const QString self = QString::fromStdString(deployment::own_executable().string());
    QVERIFY(QFile::remove(self));
    bool restored = false;
    const auto restore = [&] {
        if (!std::exchange(restored, true)) {
            QFile::copy("/proc/self/exe", self);
            QFile::setPermissions(self, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    };
    const auto guard = qScopeGuard(restore);

    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QCOMPARE(status(*window), QString("started Gone"));
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 1, LONG_WAIT);
    QProcess* failed = window->processes.at("g");
    QCOMPARE(failed->state(), QProcess::NotRunning);
    QCOMPARE(failed->error(), QProcess::FailedToStart);
    QCOMPARE(closer.boxes[0].title, QString("Gone stopped"));
    QCOMPARE(closer.boxes[0].text, "could not start: " + failed->errorString());
    QVERIFY2(closer.boxes[0].text.size() > QString("could not start: ").size(),
             qPrintable(closer.boxes[0].text));
    QCOMPARE(closer.boxes[0].format, Qt::PlainText);
    QCOMPARE(status(*window), QString("started Gone"));

    restore();
    QVERIFY(QFileInfo(self).isExecutable());
    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QVERIFY(window->processes.at("g") != failed);
    QTRY_COMPARE_WITH_TIMEOUT(status(*window), QString("Gone exited"), LONG_WAIT);
    QCOMPARE(closer.boxes.size(), 1);
}

// A game that fails while another window has the keyboard opens no box over that window; the
// report waits until the launcher is active again, and opens then.
void TestWindow::reportWaitsForTheLauncher() {
    addGame("f", WAITING);
    auto window = open(catalogue({game("f", "Late Fail")}));
    QWidget other;
    failWhileAway(*window, other, {"f"}, 7);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(closer.boxes.isEmpty());
    QCOMPARE(status(*window), QString("Late Fail stopped \u2014 report waiting"));

    window->activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 1, LONG_WAIT);
    QCOMPARE(closer.boxes[0].title, QString("Late Fail stopped"));
    QCOMPARE(closer.boxes[0].text, QString("exit code 7\n\nwaiting\nstopping\n"));
}

// A report still held when the window closes is written as one after the close would be: its
// headline and its tail.
void TestWindow::heldReportIsWrittenAtClose() {
    addGame("f", WAITING);
    auto window = open(catalogue({game("f", "Late Fail")}));
    QWidget other;
    failWhileAway(*window, other, {"f"}, 3);
    if (QTest::currentTestFailed())
        return;

    const QByteArray err = standardErrorOf([&] { window->close(); });
    QVERIFY(closer.boxes.isEmpty());
    QCOMPARE(fixture::reports(err),
             (QList<QByteArray>{"orrimo-launcher: Late Fail stopped: exit code 3",
                                "orrimo-launcher: waiting", "orrimo-launcher: stopping"}));
}

// Three games fail while another program has the keyboard: back in the launcher, one box tells
// of all three, the first chosen.
void TestWindow::heldReportsShareOneBox() {
    const QStringList ids{"a", "b", "c"};
    QJsonArray entries;
    for (const QString& id : ids) {
        addGame(id, WAITING);
        entries.append(game(id, "Game " + id.toUpper()));
    }
    auto window = open(catalogue(entries));
    QWidget other;
    failWhileAway(*window, other, ids, 3);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(closer.boxes.isEmpty());

    window->activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 1, LONG_WAIT);
    QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), LONG_WAIT);
    QCoreApplication::processEvents();
    QCOMPARE(closer.boxes.size(), 1);
    const Box& box = closer.boxes[0];
    QCOMPARE(box.title, QString("3 games stopped"));
    QCOMPARE(box.games, (QStringList{"Game A \u2014 exit code 3", "Game B \u2014 exit code 4",
                                     "Game C \u2014 exit code 5"}));
    QCOMPARE(box.text, QString("exit code 3\n\nwaiting\nstopping\n"));
    QCOMPARE(box.texts, (QStringList{"exit code 3\n\nwaiting\nstopping\n",
                                     "exit code 4\n\nwaiting\nstopping\n",
                                     "exit code 5\n\nwaiting\nstopping\n"}));
    QVERIFY(box.okInView);
}

// A click on a tile that brings the launcher forward while a report is held shows the report
// and starts nothing; the next click starts the game.
void TestWindow::clickThatActivatesShowsTheReport() {
    addGame("f", WAITING);
    addGame("g", WAITING);
    auto window = open(catalogue({game("f", "Late Fail"), game("g", "Other Game")}));
    QWidget other;
    failWhileAway(*window, other, {"f"}, 7);
    if (QTest::currentTestFailed())
        return;

    QTest::mouseClick(button(*window, 1), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 1, LONG_WAIT);
    QCOMPARE(closer.boxes[0].title, QString("Late Fail stopped"));
    QVERIFY(!window->processes.contains("g"));

    QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), LONG_WAIT);
    QTest::mouseClick(button(*window, 1), Qt::LeftButton);
    QVERIFY(window->processes.contains("g"));
    QVERIFY(window->processes.at("g")->waitForStarted(LONG_WAIT));
    stop("g", 0);
    QVERIFY(window->processes.at("g")->waitForFinished(LONG_WAIT));
}

// A game that wrote nothing gets a box with little in it, yet wide enough for its title, which
// names the game.
void TestWindow::reportIsWideEnoughForItsTitle() {
    addGame("f", "import sys\nsys.exit(42)\n");
    auto window = open(catalogue({game("f", "Fail With A Name Longer Than Its Report")}));
    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 1, LONG_WAIT);
    const Box& box = closer.boxes[0];
    QCOMPARE(box.text, QString("exit code 42"));
    QFont bold = QApplication::font();
    bold.setBold(true);
    QVERIFY2(box.frame.width() > QFontMetrics(bold).horizontalAdvance(box.title),
             qPrintable(describe(box.frame)));
}

void TestWindow::gameRemovedAfterBuildReportsMissing() {
    addGame("g", NOISY_SUCCESS);
    const auto games = catalogue({game("g", "Vanished")});
    auto window = open(games);
    QVERIFY(button(*window, 0)->isEnabled());
    QVERIFY(QDir(gameDir("g")).removeRecursively());

    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 1, LONG_WAIT);
    QCOMPARE(closer.boxes[0].title, QString("Vanished stopped"));
    QCOMPARE(closer.boxes[0].text, "exit code 1\n\nVanished missing at " +
                                       QString::fromStdString(games[0].path().string()) +
                                       "; run `make games` first\n");
}

void TestWindow::closingWithoutGamesReturns() {
    catalogue({game("g", "G")});
    bool closed = false;
    QTimer::singleShot(0, qApp, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<LauncherWindow*>(widget))
                closed = window->isVisible() && window->close();
    });
    QCOMPARE(app::main(), 0);
    QVERIFY(closed);
    // A dock matches the window to the desktop entry by this name.
    QCOMPARE(QGuiApplication::desktopFileName(), QString("org.orrimo.launcher"));
}

// Started from a menu, nobody sees standard error: a catalogue that cannot be read is shown in
// a box, and then its error escapes as anywhere else.
void TestWindow::brokenCatalogueIsShownInABox() {
    writeFile(rootDir() + "/games.json", "{\"games\": [}");
    QString message;
    try {
        manifest::load();
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    }
    QVERIFY(message.contains("games.json\": not valid JSON"));
    QVERIFY_THROWS_EXCEPTION(std::exception, app::main());
    QCOMPARE(closer.boxes.size(), 1);
    QCOMPARE(closer.boxes[0].title, QString("orrimo"));
    QCOMPARE(closer.boxes[0].text, message);
    QCOMPARE(closer.boxes[0].format, Qt::PlainText);
    QCOMPARE(closer.boxes[0].icon, QMessageBox::Critical);
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<LauncherWindow*>(widget));
}

// The game keeps running after the window has gone, main() returns only once it has ended,
// and its end, a failure, opens no box but is told in one line on standard error.
void TestWindow::closingLeavesGamesRunning() {
    QTest::failOnWarning(QRegularExpression("QProcess"));
    addGame("w", WAITING);
    catalogue({game("w", "Waiter")});
    qint64 pid = 0;
    bool aliveAfterClose = false;
    bool stopped = false;
    // No test macro in here: whatever happens, the window closes and the game is stopped,
    // so that main() returns.
    QTimer::singleShot(0, qApp, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<LauncherWindow*>(widget);
            if (!window)
                continue;
            QTest::mouseClick(window->tiles.at(0)->button, Qt::LeftButton);
            QProcess* process = window->processes.at("w");
            if (process->waitForStarted(LONG_WAIT))
                pid = process->processId();
            window->close();
            // Once the close has been handled, the game still runs; it ends only when told, and
            // its status 3 below shows that it was that which ended it.
            QTimer::singleShot(0, qApp, [&, window, process] {
                aliveAfterClose = !window->isVisible() && process->state() == QProcess::Running &&
                                  ::kill(pid, 0) == 0;
                stopped = true;
                stop("w", 3);
            });
        }
    });
    int result = -1;
    const QByteArray err = standardErrorOf([&] { result = app::main(); });
    QCOMPARE(result, 0);
    QVERIFY(stopped);
    QVERIFY(aliveAfterClose);
    QVERIFY(pid > 0);
    QCOMPARE(::kill(pid, 0), -1); // ended and reaped
    QVERIFY(QFile(gameDir("w") + "/stop").exists());
    // Its end was handled before main() returned.
    QVERIFY(closer.boxes.isEmpty());
    // Its failure is told where whoever started the launcher may still see it.
    QCOMPARE(fixture::reports(err),
             (QList<QByteArray>{"orrimo-launcher: still running: Waiter; a game that fails will be "
                                "reported here, and Ctrl+C stops waiting without ending them",
                                "orrimo-launcher: Waiter stopped: exit code 3",
                                "orrimo-launcher: waiting", "orrimo-launcher: stopping"}));
}

void TestWindow::terminalSignalClosesTheWindow_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("Ctrl+C") << int(SIGINT);
    QTest::newRow("hang-up") << int(SIGHUP);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

// A terminal's signal while the window is open closes it as the player would: the game goes on,
// what it writes afterwards still reaches the launcher, and its own exit status is told.
void TestWindow::terminalSignalClosesTheWindow() {
    QFETCH(int, number);
    addGame("w", WAITING);
    catalogue({game("w", "Waiter")});
    bool signalled = false;
    bool aliveAfterClose = false;
    // No test macro in here: whatever happens, the game is told to stop, so that main() returns.
    QTimer::singleShot(0, qApp, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<LauncherWindow*>(widget);
            if (!window)
                continue;
            QTest::mouseClick(window->tiles.at(0)->button, Qt::LeftButton);
            QProcess* process = window->processes.at("w");
            if (!process->waitForStarted(LONG_WAIT)) {
                stop("w", 99);
                return;
            }
            signalled = ::kill(::getpid(), number) == 0;
            auto* poll = new QTimer(process);
            connect(poll, &QTimer::timeout, process, [&aliveAfterClose, window, process, poll] {
                if (window->isVisible())
                    return;
                poll->stop();
                aliveAfterClose = process->state() == QProcess::Running;
                stop("w", 4);
            });
            poll->start(10);
        }
    });
    int result = -1;
    const QByteArray err = standardErrorOf([&] { result = app::main(); });
    QCOMPARE(result, 0);
    QVERIFY(signalled);
    QVERIFY(aliveAfterClose);
    QVERIFY(closer.boxes.isEmpty());
    QCOMPARE(fixture::reports(err),
             (QList<QByteArray>{"orrimo-launcher: still running: Waiter; a game that fails will be "
                                "reported here, and Ctrl+C stops waiting without ending them",
                                "orrimo-launcher: Waiter stopped: exit code 4",
                                "orrimo-launcher: waiting", "orrimo-launcher: stopping"}));
}

int main(int argc, char** argv) {
    return harness::main(argc, argv, [](int argc, char** argv) {
        TestWindow test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "tst_window.moc"

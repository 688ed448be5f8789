// SPDX-License-Identifier: MIT
//
// A window with tens of thousands of tiles, in process on the offscreen platform. The program
// is its own launcher in a temporary bundle (see window_harness.h).

#include "orrimo_launcher/app.h"
#include "window_harness.h"

#include <QImage>
#include <QJsonArray>
#include <QTest>

using namespace harness;
using orrimo_launcher::app::LauncherWindow;

class TestManyTiles : public QObject {
    Q_OBJECT

  private slots:
    void init() { resetBundle(); }
    void windowWithFortyThousandGames();
};

// So many tiles that painting them all at once overflowed the stack: the window scrolls instead
// and paints only the tiles in view.
void TestManyTiles::windowWithFortyThousandGames() {
    QJsonArray entries;
    for (int i = 0; i < 40000; ++i)
        entries.append(game(QString("g%1").arg(i), QString("Game %1").arg(i)));
    LauncherWindow window(catalogue(entries));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, LONG_WAIT));
    const QImage shown = window.grab().toImage();
    QVERIFY(!shown.isNull());
    QVERIFY(shown.height() < 100000);
    QCOMPARE(window.tiles.size(), std::size_t(40000));
}

int main(int argc, char** argv) {
    return harness::main(argc, argv, [](int argc, char** argv) {
        TestManyTiles test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "tst_many_tiles.moc"

// SPDX-License-Identifier: MIT
//
// The listing and run mode of the real self-contained binary under valgrind's memory checker,
// on fixture bundles: no invalid access, no use of uninitialised memory, no lost block.

#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>

using fixture::Bundle;
using fixture::entry;

namespace {

// Valgrind's status when it found an error; far from any status the launcher or the fixture
// games use, so that its verdict and the launcher's own status are both checked.
constexpr int VALGRIND_ERROR = 99;

} // namespace

class TestValgrind : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void runsClean_data();
    void runsClean();

  private:
    QString valgrind_;
};

void TestValgrind::initTestCase() {
#if ORRIMO_SANITIZE
    QSKIP("valgrind cannot check a build made with the address sanitizer");
#endif
    valgrind_ = QStandardPaths::findExecutable("valgrind");
    if (valgrind_.isEmpty())
        QSKIP("valgrind is not installed (make deps installs it)");
}

void TestValgrind::runsClean_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("source"); // of the game "g", module "m"
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err"); // a part of standard error

    const QByteArray greet = "import sys\nprint('ran', sys.argv[1:])\n";
    QTest::newRow("listing") << QStringList{"--list"} << greet << 0
                             << QByteArray("g\tok\tG\nabsent\tmissing\tAbsent\n") << QByteArray();
    QTest::newRow("run") << QStringList{"--run", "g", "a", "b"} << greet << 0
                         << QByteArray("ran ['a', 'b']\n") << QByteArray();
    QTest::newRow("game exits with a status")
        << QStringList{"--run", "g"} << QByteArray("import sys\nsys.exit(3)\n") << 3 << QByteArray()
        << QByteArray();
    QTest::newRow("game raises") << QStringList{"--run", "g"}
                                 << QByteArray("raise ValueError('boom')\n") << 1 << QByteArray()
                                 << QByteArray("ValueError: boom\n");
    QTest::newRow("unknown game") << QStringList{"--run", "nope"} << greet << 1 << QByteArray()
                                  << QByteArray("orrimo-launcher: unknown game: nope\n");
    QTest::newRow("game not installed") << QStringList{"--run", "absent"} << greet << 1
                                        << QByteArray() << QByteArray("Absent missing at ");
    QTest::newRow("Qt game") << QStringList{"--run", "g"}
                             << QByteArray("import sys\n"
                                           "from PyQt6.QtCore import QTimer\n"
                                           "from PyQt6.QtWidgets import QApplication, QLabel\n"
                                           "app = QApplication(sys.argv)\n"
                                           "label = QLabel('hello')\n"
                                           "label.show()\n"
                                           "QTimer.singleShot(0, app.quit)\n"
                                           "sys.exit(app.exec())\n")
                             << 0 << QByteArray() << QByteArray();
}

void TestValgrind::runsClean() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, source);
    QFETCH(int, code);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    Bundle bundle;
    bundle.writeManifest(QJsonArray{entry("g", "G", "m"), entry("absent", "Absent", "m")});
    bundle.addGame("g", "m", source);
    // Valgrind's report goes to a file, so that standard error is the launcher's alone.
    const QString log = bundle.base() + "/valgrind.log";
    const auto outcome = fixture::run(
        valgrind_, QStringList{"--error-exitcode=" + QString::number(VALGRIND_ERROR),
                               "--leak-check=full", "--show-leak-kinds=definite,indirect,possible",
                               "--errors-for-leak-kinds=definite,indirect,possible",
                               "--suppressions=" ORRIMO_VALGRIND_SUPPRESSIONS, "--num-callers=40",
                               "--log-file=" + log, bundle.executable()} +
                       arguments);
    QFile report(log);
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QByteArray text = report.readAll();

    const bool clean = outcome.status == QProcess::NormalExit && outcome.code != VALGRIND_ERROR &&
                       text.contains("ERROR SUMMARY: 0 errors");
    if (!clean) // in full: the test's own message would cut it short
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
    QVERIFY2(clean, "valgrind found errors; its report is above");
    QCOMPARE(outcome.code, code);
    QCOMPARE(outcome.out, out);
    if (err.isEmpty())
        QVERIFY2(!outcome.err.contains("Error"), outcome.err.constData());
    else
        QVERIFY2(outcome.err.contains(err), outcome.err.constData());
}

QTEST_GUILESS_MAIN(TestValgrind)
#include "tst_valgrind.moc"

// SPDX-License-Identifier: MIT
//
// A game that floods the launcher with output, against the real window in process with a real
// child. The program is its own launcher in a temporary bundle (see window_harness.h).

#include "fixture.h"
#include "orrimo_launcher/app.h"
#include "window_harness.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <memory>

using namespace orrimo_launcher;
using namespace harness;
using app::LauncherWindow;

namespace {

// Starts counting the peak resident size afresh; false where the kernel does not allow it.
bool resetPeakRss() {
    QFile clear("/proc/self/clear_refs");
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1 && clear.flush();
}

} // namespace

class TestFlood : public WindowTestCase {
    Q_OBJECT

  private slots:
    void floodOfOutput();

  private:
    static bool exists(const QString& path) { return QFileInfo::exists(path); }
};

// A game that writes a gibibyte to each of its output streams costs the launcher no more
// than the tail it shows, and the tail is exactly the last characters the game wrote.
void TestFlood::floodOfOutput() {
    QString tail; // numbered lines of one- to four-byte characters, so any shift shows
    for (int line = 0; line < 700; ++line)
        tail += QString::number(line) + QStringLiteral(":\u00e9\u20ac\U0001F3B2<&\n");
    QVERIFY(tail.toUcs4().size() > app::STDERR_TAIL);
    addGame("flood", R"(import os, sys
def put(fd, data):
    view = memoryview(data)
    while view:
        view = view[os.write(fd, view):]
tail = open("tail.bin", "rb").read()
out = b"o" * (1 << 20)
err = "\U0001F3B2".encode() * (1 << 18)
for _ in range(1024):
    put(1, out)
    put(2, err)
put(2, tail)
open("done", "w").close()
sys.exit(3)
)");
    writeFile(gameDir("flood") + "/tail.bin", tail.toUtf8());
    auto window = open(catalogue({game("flood", "Flood")}));

    // The peak resident size, where the kernel lets us start it afresh; else the current one.
    const char* measure = resetPeakRss() ? "VmHWM" : "VmRSS";
    const qint64 before = statusKiB("VmRSS");
    QVERIFY(before > 0);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    // Seconds on most machines; minutes where the reader and the writer are woken on different
    // processors of a busy virtual machine.
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 1, 12 * LONG_WAIT);
    const qint64 after = statusKiB(measure);
    qInfo("2 GiB of output in %lld ms; %s grew from %lld to %lld KiB", clock.elapsed(), measure,
          before, after);

    QVERIFY(exists(gameDir("flood") + "/done"));
    QCOMPARE(closer.boxes[0].title, QString("Flood stopped"));
    QCOMPARE(closer.boxes[0].text, "exit code 3\n\n" + lastCodePoints(tail, app::STDERR_TAIL));
    QVERIFY2(after - before < 64 * 1024, qPrintable(QString("grew by %1 KiB").arg(after - before)));
    QProcess* process = window->processes.at("flood");
    QCOMPARE(process->readAllStandardError(), QByteArray());
    QCOMPARE(process->readAllStandardOutput(), QByteArray());
}

int main(int argc, char** argv) {
    return harness::main(argc, argv, [](int argc, char** argv) {
        TestFlood test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "tst_flood.moc"

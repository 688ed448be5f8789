// SPDX-License-Identifier: MIT
//
// The launcher and its games as a Wayland session runs them: under a headless compositor that
// the test starts, with no X display to fall back on. The window probe (window_probe.cpp) says
// which platform Qt chose and waits until the compositor has put the window on screen.

#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>

namespace {

const QString SOCKET = "orrimo-test";

// Shows its window, and once the compositor has put it on screen, writes the platform Qt chose
// to "seen" in its own directory and ends. A plain widget, which the window probe the game
// inherits with its environment leaves alone.
const QByteArray GAME = R"(import sys
from PyQt6.QtCore import QTimer
from PyQt6.QtWidgets import QApplication, QWidget
app = QApplication(sys.argv)
window = QWidget()
window.setWindowTitle("Game")
window.show()


def shown():
    if not window.windowHandle().isExposed():
        QTimer.singleShot(10, shown)
        return
    with open("seen", "w") as seen:
        seen.write(app.platformName() + "\n")
    app.quit()


shown()
sys.exit(app.exec())
)";

const QByteArray NATIVE = "platform: wayland\ndesktop file: org.orrimo.launcher\n";

} // namespace

class TestWayland : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void sessions_data();
    void tileStartsTheGameNatively_data() { sessions_data(); }
    void tileStartsTheGameNatively();
    void reportBoxShowsNatively_data() { sessions_data(); }
    void reportBoxShowsNatively();

  private:
    QTemporaryDir runtime_; // XDG_RUNTIME_DIR: private to its owner, as a session's is
    QProcess weston_;

    QProcessEnvironment session(bool named) const;
};

void TestWayland::initTestCase() {
    const QString weston = QStandardPaths::findExecutable("weston");
    QVERIFY2(!weston.isEmpty(), "weston is missing: make deps installs it");
    QVERIFY(runtime_.isValid());
    auto env = fixture::environment();
    env.insert("XDG_RUNTIME_DIR", runtime_.path());
    weston_.setProcessEnvironment(env);
    weston_.setProcessChannelMode(QProcess::MergedChannels);
    // The compositor ends with the test, however the test ends.
    weston_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    weston_.start(weston, {"--backend=headless-backend.so", "--socket=" + SOCKET, "--idle-time=0",
                           "--no-config"});
    QVERIFY2(weston_.waitForStarted(fixture::LONG_WAIT), qPrintable(weston_.errorString()));
    const QString socket = runtime_.filePath(SOCKET);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket) || weston_.state() == QProcess::NotRunning,
                             fixture::LONG_WAIT);
    QVERIFY2(weston_.state() == QProcess::Running,
             qPrintable("weston did not start:\n" + weston_.readAll()));
}

void TestWayland::cleanupTestCase() {
    weston_.terminate();
    weston_.waitForFinished(fixture::LONG_WAIT);
}

// A desktop session picks Wayland for Qt by itself; a person may also name it.
void TestWayland::sessions_data() {
    QTest::addColumn<bool>("named");
    QTest::newRow("Wayland session, platform chosen by Qt") << false;
    QTest::newRow("QT_QPA_PLATFORM=wayland") << true;
}

QProcessEnvironment TestWayland::session(bool named) const {
    auto env = fixture::environment();
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("XDG_RUNTIME_DIR", runtime_.path());
    env.insert("WAYLAND_DISPLAY", SOCKET);
    env.insert("XDG_SESSION_TYPE", "wayland");
    if (named)
        env.insert("QT_QPA_PLATFORM", "wayland");
    env.insert("ORRIMO_WINDOW_PROBE_PLATFORM", "1");
    return env;
}

// The window is the desktop entry's (its app id), and a click on a tile starts the game, whose
// window the compositor shows too.
void TestWayland::tileStartsTheGameNatively() {
    QFETCH(bool, named);
    fixture::Bundle bundle;
    bundle.writeManifest(QJsonArray{fixture::entry("g", "Game", "game")});
    bundle.addGame("g", "game", GAME);

    const auto outcome = bundle.runWindow({}, 0, session(named));
    QVERIFY2(outcome.code == 0, outcome.err.constData());
    // Only the launcher's own lines in the terminal: no word from Qt about Wayland.
    for (const QByteArray& line : outcome.err.split('\n'))
        QVERIFY2(line.isEmpty() || line.startsWith("orrimo-launcher: "), outcome.err.constData());
    QVERIFY2(outcome.seen.startsWith(NATIVE + "orrimo\n"), outcome.seen.constData());
    QFile seen(bundle.gamePath("g") + "/seen");
    QVERIFY2(seen.open(QIODevice::ReadOnly), outcome.err.constData());
    QCOMPARE(seen.readAll(), QByteArray("wayland\n"));
}

// A catalogue that cannot be read is reported in a box, on the compositor's screen.
void TestWayland::reportBoxShowsNatively() {
    QFETCH(bool, named);
    fixture::Bundle bundle;
    bundle.writeManifest(QByteArray("{"));

    const auto outcome = bundle.runWindow({}, -1, session(named));
    QCOMPARE(outcome.code, 1);
    QVERIFY2(outcome.seen.startsWith(NATIVE + "box: orrimo\n") &&
                 outcome.seen.contains(bundle.root().toUtf8() + "/games.json") &&
                 outcome.seen.contains("not valid JSON"),
             outcome.seen.constData());
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"

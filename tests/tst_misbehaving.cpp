// SPDX-License-Identifier: MIT
//
// Games and catalogues that misbehave, against the real window in process with real children:
// many ends at once, closed and inherited pipes, games that never end, a
// catalogue that changes or turns hostile under the window. The program is its own launcher in
// a temporary bundle (see window_harness.h).

#include "fixture.h"
#include "orrimo_launcher/app.h"
#include "orrimo_launcher/manifest.h"
#include "window_harness.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <csignal>
#include <functional>
#include <memory>
#include <unistd.h>

using namespace orrimo_launcher;
using namespace harness;
using app::LauncherWindow;

namespace {

bool exists(const QString& path) {
    return QFileInfo::exists(path);
}

// Calls then() once done() holds, or after timeout milliseconds, polling from the event loop.
// For code running inside the window's own event loop, where test macros cannot return.
void when(std::function<bool()> done, std::function<void()> then, int timeout = LONG_WAIT) {
    auto* timer = new QTimer(qApp);
    auto deadline = std::make_shared<QDeadlineTimer>(timeout);
    QObject::connect(timer, &QTimer::timeout, qApp, [=] {
        if (!done() && !deadline->hasExpired())
            return;
        timer->deleteLater();
        timer->stop();
        then();
    });
    timer->start(20);
}

// The games announced as ended cleanly. A report held while the launcher was in the background
// puts the message it covered back once shown; that is the same announcement again.
QStringList cleanEnds(const QStringList& messages) {
    QStringList ends;
    for (qsizetype i = 0; i < messages.size(); ++i)
        if (messages[i].endsWith(" exited") &&
            (i == 0 || !messages[i - 1].endsWith(" report waiting")))
            ends << messages[i];
    return ends;
}

// The window that app::main() opened.
LauncherWindow* openWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<LauncherWindow*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// Waits, in its own directory, for a file "go" at the bundle root; says who it is first.
const QByteArray AT_THE_START = PRELUDE + R"(import signal, time
me = os.path.basename(os.getcwd())
say(f"{me} says goodbye\n")
open("ready", "w").close()
deadline = time.monotonic() + 900
while not os.path.exists("../../go"):
    if time.monotonic() > deadline:
        sys.exit(99)
    time.sleep(0.02)
)";

} // namespace

class TestMisbehaving : public WindowTestCase {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void twentyEndsAtOnce();
    void closedErrorOutput_data();
    void closedErrorOutput();
    void grandchildHoldsThePipes();
    void neverEndingGameOutlivesTheWindow();
    void catalogueChangesUnderTheWindow_data();
    void catalogueChangesUnderTheWindow();
    void hostileCatalogue();
};

void TestMisbehaving::init() {
    WindowTestCase::init();
    QFile::remove(rootDir() + "/go");
}

void TestMisbehaving::cleanup() {
    // Whatever a failed test left: every window is closed so no later box has it as parent.
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->close();
}

// Twenty games, all running at once, end together in twenty ways. Each end is reported once,
// against its own game, with its own code and its own error output.
void TestMisbehaving::twentyEndsAtOnce() {
    struct End {
        const char* python;
        int code;
        QProcess::ExitStatus status;
        QString after;     // what the game wrote after its greeting, exactly
        bool exact = true; // or only a part of it, where Python adds a report of its own
    };
    const QString shot = "Fatal Python error: ";
    const std::vector<End> ends = {
        {"pass", 0, QProcess::NormalExit, ""},
        {"say('a warning only\\n'); sys.exit(0)", 0, QProcess::NormalExit, ""},
        {"sys.exit(1)", 1, QProcess::NormalExit, ""},
        {"sys.exit(2)", 2, QProcess::NormalExit, ""},
        {"sys.exit(3)", 3, QProcess::NormalExit, ""},
        {"sys.exit(42)", 42, QProcess::NormalExit, ""},
        {"sys.exit(127)", 127, QProcess::NormalExit, ""},
        {"sys.exit(128)", 128, QProcess::NormalExit, ""},
        {"sys.exit(254)", 254, QProcess::NormalExit, ""},
        {"sys.exit(255)", 255, QProcess::NormalExit, ""},
        {"sys.exit(256 + 7)", 7, QProcess::NormalExit, ""}, // the system keeps 8 bits
        {"say('no clean-up\\n'); os._exit(200)", 200, QProcess::NormalExit, "no clean-up\n"},
        {"sys.exit('game over: <b>lost</b> & gone')", 1, QProcess::NormalExit,
         "game over: <b>lost</b> & gone\n"},
        {"raise ValueError(f'{me} broke')", 1, QProcess::NormalExit, "ValueError: e13 broke\n",
         false},
        {"import ctypes; ctypes.string_at(0)", SIGSEGV, QProcess::CrashExit,
         shot + "Segmentation fault", false},
        {"os.abort()", SIGABRT, QProcess::CrashExit, shot + "Aborted", false},
        {"time.sleep(900)", SIGKILL, QProcess::CrashExit, ""}, // killed by the test
        {"os.kill(os.getpid(), signal.SIGTERM); time.sleep(900)", SIGTERM, QProcess::CrashExit, ""},
        {"os.kill(os.getpid(), signal.SIGINT); time.sleep(900)", SIGINT, QProcess::CrashExit,
         "KeyboardInterrupt\n", false},
        {"os.kill(os.getpid(), signal.SIGUSR1); time.sleep(900)", SIGUSR1, QProcess::CrashExit, ""},
    };
    QJsonArray entries;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const QString id = QString("e%1").arg(i, 2, 10, QChar('0'));
        addGame(id, AT_THE_START + ends[i].python + "\n");
        entries.append(game(id, "End " + id));
    }
    auto window = open(catalogue(entries));
    for (std::size_t i = 0; i < ends.size(); ++i)
        QTest::mouseClick(button(*window, i), Qt::LeftButton);
    QCOMPARE(window->processes.size(), ends.size());
    for (std::size_t i = 0; i < ends.size(); ++i)
        QTRY_VERIFY_WITH_TIMEOUT(
            exists(gameDir(QString("e%1").arg(i, 2, 10, QChar('0'))) + "/ready"), LONG_WAIT);
    for (const auto& [id, process] : window->processes)
        QCOMPARE(process->state(), QProcess::Running);

    writeFile(rootDir() + "/go", {});
    QProcess* victim = window->processes.at("e16");
    QCOMPARE(::kill(pid_t(victim->processId()), SIGKILL), 0);

    const int failures = 18;
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), failures, LONG_WAIT);
    QTRY_VERIFY_WITH_TIMEOUT(statusMessages.contains("End e00 exited") &&
                                 statusMessages.contains("End e01 exited"),
                             LONG_WAIT);
    // Every child has ended, so each has sent all it ever will; what it queued arrives before
    // an event posted now.
    for (const auto& [id, process] : window->processes)
        QCOMPARE(process->state(), QProcess::NotRunning);
    bool flushed = false;
    QMetaObject::invokeMethod(
        window.get(), [&] { flushed = true; }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(flushed, LONG_WAIT);
    QCOMPARE(closer.boxes.size(), failures);
    QStringList announced = cleanEnds(statusMessages);
    announced.sort();
    QCOMPARE(announced, QStringList({"End e00 exited", "End e01 exited"}));

    for (std::size_t i = 0; i < ends.size(); ++i) {
        const QString id = QString("e%1").arg(i, 2, 10, QChar('0'));
        const End& end = ends[i];
        QProcess* process = window->processes.at(id.toStdString());
        QCOMPARE(process->exitStatus(), end.status);
        QCOMPARE(process->exitCode(), end.code);
        QList<Box> mine;
        for (const Box& box : closer.boxes)
            if (box.title == "End " + id + " stopped")
                mine << box;
        if (end.status == QProcess::NormalExit && end.code == 0) {
            QVERIFY2(mine.isEmpty(), qPrintable(id));
            continue;
        }
        QCOMPARE(mine.size(), 1);
        const QString head =
            "exit code " + QString::number(end.code) + "\n\n" + id + " says goodbye\n";
        if (end.exact) {
            QCOMPARE(mine[0].text, head + end.after);
        } else {
            QVERIFY2(mine[0].text.startsWith(head), qPrintable(mine[0].text));
            QVERIFY2(mine[0].text.contains(end.after), qPrintable(mine[0].text));
        }
        QCOMPARE(mine[0].format, Qt::PlainText);
    }
}

void TestMisbehaving::closedErrorOutput_data() {
    QTest::addColumn<QString>("closes"); // the descriptors the game closes
    QTest::addColumn<int>("told");       // what it is told to end with; 1 raises an error instead
    QTest::addColumn<int>("code");
    QTest::newRow("standard error, then exit 5") << "2" << 5 << 5;
    QTest::newRow("both streams, then exit 6") << "1, 2" << 6 << 6;
    // Python cannot write the report, and ends with its status for output it could not flush.
    QTest::newRow("standard error, then an uncaught error") << "2" << 1 << 120;
}

// A game that closes its error output early is still running, and its end is still reported,
// with what it wrote before.
void TestMisbehaving::closedErrorOutput() {
    QFETCH(QString, closes);
    QFETCH(int, told);
    QFETCH(int, code);
    addGame("c", PRELUDE + R"(import time
say("before closing\n")
for fd in ()" + closes.toUtf8() +
                     R"(,):
    os.close(fd)
open("closed", "w").close()
deadline = time.monotonic() + 900
while time.monotonic() < deadline and not os.path.exists("stop"):
    time.sleep(0.02)
code = int(open("stop").read())
if code == 1:
    raise RuntimeError("nobody hears this")
sys.exit(code)
)");
    auto window = open(catalogue({game("c", "Closer")}));
    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(exists(gameDir("c") + "/closed"), LONG_WAIT);
    // An end mistaken from the closed pipe would come before the real one and show in the
    // status bar or as a box of its own, ahead of the real end's box.
    stop("c", told);
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 1, LONG_WAIT);
    QCOMPARE(statusMessages, QStringList{"started Closer"});
    QCOMPARE(closer.boxes[0].title, QString("Closer stopped"));
    QCOMPARE(closer.boxes[0].text, QString("exit code %1\n\nbefore closing\n").arg(code));
}

// A game that leaves a process of its own behind, holding its output streams open: its end is
// reported as soon as the game itself ends, without waiting for the other process, and what
// that process writes later goes nowhere.
void TestMisbehaving::grandchildHoldsThePipes() {
    addGame("p", PRELUDE + R"(import subprocess, time
left = r"""
import os, sys, time
sys.stderr.write("left behind\n")
sys.stderr.flush()
open("pid.tmp", "w").write(str(os.getpid()))
os.rename("pid.tmp", "pid")
deadline = time.monotonic() + 900
while time.monotonic() < deadline and not os.path.exists("release"):
    time.sleep(0.02)
try:
    sys.stderr.write("too late\n")
    sys.stderr.flush()
    open("heard", "w").close()
except BrokenPipeError:
    open("broken pipe", "w").close()
"""
subprocess.Popen([sys.executable, "-c", left])
deadline = time.monotonic() + 900
while time.monotonic() < deadline and not os.path.exists("pid"):
    time.sleep(0.02)
say("game over\n")
sys.exit(6)
)");
    auto window = open(catalogue({game("p", "Parent")}));
    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 1, LONG_WAIT);
    QFile pidFile(gameDir("p") + "/pid");
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const pid_t left = pid_t(pidFile.readAll().toLongLong());
    QVERIFY(left > 0);
    const auto guard = qScopeGuard([left] { ::kill(left, SIGKILL); });

    // Reported while the other process still holds the pipes.
    QCOMPARE(::kill(left, 0), 0);
    QVERIFY(!exists(gameDir("p") + "/release"));
    QCOMPARE(window->processes.at("p")->state(), QProcess::NotRunning);
    QCOMPARE(closer.boxes[0].title, QString("Parent stopped"));
    QCOMPARE(closer.boxes[0].text, QString("exit code 6\n\nleft behind\ngame over\n"));

    // The launcher closed its end when it reported the game's end.
    writeFile(gameDir("p") + "/release", {});
    QTRY_VERIFY_WITH_TIMEOUT(
        exists(gameDir("p") + "/broken pipe") || exists(gameDir("p") + "/heard"), LONG_WAIT);
    QVERIFY(exists(gameDir("p") + "/broken pipe"));
    QCOMPARE(closer.boxes.size(), 1);
}

// A game that never ends and never stops writing: closing the window leaves it running and
// its output drained, the launcher stays until it is killed from outside, and its end then
// opens no box.
void TestMisbehaving::neverEndingGameOutlivesTheWindow() {
    QTest::failOnWarning(QRegularExpression("QProcess"));
    addGame("n", R"(import os, signal, time
for number in (signal.SIGHUP, signal.SIGINT, signal.SIGTERM):
    signal.signal(number, signal.SIG_IGN)
chunk = b"n" * 65536
written = 0
deadline = time.monotonic() + 900
while time.monotonic() < deadline:
    os.write(1, chunk)
    written += os.write(2, chunk)
    if written % (1 << 20) == 0:
        open("written.tmp", "w").write(str(written))
        os.rename("written.tmp", "written")
)");
    catalogue({game("n", "Endless")});
    const auto written = [] {
        QFile file(gameDir("n") + "/written");
        return file.open(QIODevice::ReadOnly) ? file.readAll().toLongLong() : 0;
    };
    qint64 pid = 0;
    qint64 atClose = -1;
    qint64 later = -1;
    bool aliveAfterClose = false;
    // No test macro in here: whatever happens, the window closes and the game is killed, so
    // that main() returns.
    QTimer::singleShot(0, qApp, [&] {
        LauncherWindow* window = openWindow();
        if (!window)
            return;
        QTest::mouseClick(window->tiles.at(0)->button, Qt::LeftButton);
        QProcess* process = window->processes.at("n");
        if (process->waitForStarted(LONG_WAIT))
            pid = process->processId();
        when([&] { return written() > 0; },
             [&, window, process] {
                 atClose = written();
                 window->close();
                 when([&] { return written() >= atClose + (16 << 20); },
                      [&, window, process] {
                          later = written();
                          aliveAfterClose = !window->isVisible() &&
                                            process->state() == QProcess::Running &&
                                            ::kill(pid_t(pid), 0) == 0;
                          if (pid > 0)
                              ::kill(pid_t(pid), SIGKILL);
                      });
             });
    });
    QCOMPARE(app::main(), 0);
    QVERIFY(pid > 0);
    QVERIFY(atClose > 0);
    QVERIFY2(later >= atClose + (16 << 20), qPrintable(QString("%1, %2").arg(atClose).arg(later)));
    QVERIFY(aliveAfterClose);
    QCOMPARE(::kill(pid_t(pid), 0), -1); // ended and reaped, and its end reported
    QVERIFY(closer.boxes.isEmpty());
}

namespace {

enum class Change {
    RewrittenWithoutTheGame,
    RewrittenWithAnotherModule,
    MadeInvalid,
    Removed,
    ReplacedByADirectory,
    GameDirectoryUnreadable,
    GamesUnsearchable,
    ModuleUnreadable,
};

} // namespace

void TestMisbehaving::catalogueChangesUnderTheWindow_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("report"); // a pattern of the warning's text; {root} is the root
    const QString start = "^exit code 1\n\norrimo-launcher: ";
    QTest::newRow("games.json rewritten without the game")
        << Change::RewrittenWithoutTheGame << start + "unknown game: g\n$";
    QTest::newRow("games.json rewritten with another module")
        << Change::RewrittenWithAnotherModule << "^exit code 1\n\n.*No module named gone\n$";
    QTest::newRow("games.json made invalid")
        << Change::MadeInvalid << start + "\"{root}/games.json\": not valid JSON at [^\n]*\n$";
    QTest::newRow("games.json removed")
        << Change::Removed
        << start + "cannot read \"{root}/games.json\": No such file or directory\n$";
    QTest::newRow("games.json replaced by a directory")
        << Change::ReplacedByADirectory
        << start + "cannot read \"{root}/games.json\": Is a directory\n$";
    QTest::newRow("game directory unreadable")
        << Change::GameDirectoryUnreadable
        << start + "cannot list \"{root}/games/g\": Permission denied\n$";
    QTest::newRow("games directory unsearchable")
        << Change::GamesUnsearchable
        << start + "cannot examine \"{root}/games/g\": Permission denied\n$";
    QTest::newRow("module unreadable")
        << Change::ModuleUnreadable
        << "^exit code 1\n\nTraceback .*\nPermissionError: \\[Errno 13\\] Permission denied: "
           "'{root}/games/g/main.py'\n$";
}

// The catalogue and the games' directories as the window saw them change before a click: the
// child reports what it met, the window carries on, and once things are put right the same
// tile starts the game again.
void TestMisbehaving::catalogueChangesUnderTheWindow() {
    QFETCH(Change, change);
    QFETCH(QString, report);
    addGame("g", "print('ran')\n");
    const QJsonArray entries{game("g", "G")};
    auto window = open(catalogue(entries));
    const QString manifest = rootDir() + "/games.json";
    const QString games = rootDir() + "/games";
    const auto putBack = [&] {
        QFile::setPermissions(gameDir("g") + "/main.py", QFile::ReadOwner | QFile::WriteOwner);
        for (const QString& dir : {games, gameDir("g")})
            QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(manifest).removeRecursively();
        catalogue(entries);
    };
    const auto guard = qScopeGuard(putBack);

    switch (change) {
    case Change::RewrittenWithoutTheGame:
        catalogue({game("other", "Other")});
        break;
    case Change::RewrittenWithAnotherModule:
        catalogue({fixture::entry("g", "G", "gone")});
        break;
    case Change::MadeInvalid:
        writeFile(manifest, R"({"games": [{"id": "g", "name": )");
        break;
    case Change::Removed:
        QVERIFY(QFile::remove(manifest));
        break;
    case Change::ReplacedByADirectory:
        QVERIFY(QFile::remove(manifest));
        QVERIFY(QDir().mkdir(manifest));
        break;
    case Change::GameDirectoryUnreadable:
    case Change::GamesUnsearchable:
    case Change::ModuleUnreadable:
        if (!fixture::childrenObeyPermissions())
            QSKIP("running as root, and unable to give up the capabilities that let root read "
                  "any file: the child would read it anyway");
        if (change == Change::GameDirectoryUnreadable)
            QVERIFY(QFile::setPermissions(gameDir("g"), {}));
        else if (change == Change::GamesUnsearchable)
            QVERIFY(QFile::setPermissions(games, QFile::ReadOwner | QFile::WriteOwner));
        else
            QVERIFY(QFile::setPermissions(gameDir("g") + "/main.py", {}));
        break;
    }

    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 1, LONG_WAIT);
    QCOMPARE(closer.boxes[0].title, QString("G stopped"));
    const QRegularExpression pattern(
        QString(report).replace("{root}", QRegularExpression::escape(rootDir())),
        QRegularExpression::DotMatchesEverythingOption);
    QVERIFY2(pattern.match(closer.boxes[0].text).hasMatch(), qPrintable(closer.boxes[0].text));
    QVERIFY(window->isVisible());
    QVERIFY(button(*window, 0)->isEnabled());

    putBack();
    QTest::mouseClick(button(*window, 0), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(status(*window), QString("G exited"), LONG_WAIT);
    QCOMPARE(closer.boxes.size(), 1);
}

// A catalogue written to hurt: megabyte texts, NUL characters, markup, and ids that name
// places outside games/ or hold shell syntax. The window shows every text as written, runs each
// game in its own directory, and runs nothing outside games/.
void TestMisbehaving::hostileCatalogue() {
    const QString megabyte = QString("N").repeated(1 << 20);
    const QString withNul = QString("a") + QChar(0) + "b <i>";
    const QString markupName = "<b>Bold</b> & <i>it</i> &amp;";
    const QString markupCredit = "<img src=x> &lt; <a href='y'>z</a>";
    struct Hostile {
        QString id, name, blurb, credit;
        bool installed;
    };
    const QList<Hostile> hostile = {
        {"big", megabyte, megabyte, megabyte, true},
        {"nul", withNul, withNul, withNul, true},
        {"markup", markupName, "<h1>blurb</h1>", markupCredit, true},
        {"$(touch pwned)", "Dollar", "b", "", true},
        {"`touch pwned`; touch pwned", "Backticks", "b", "", true},
        {"-rf --list * |x>y", "Dashes", "b", "", true},
        {"../escape", "Parent", "b", "", false},
        {"a/b", "Slash", "b", "", false},
        {"..", "Dots", "b", "", false},
        {QString("o").repeated(300), "Overlong", "b", "", false},
    };
    // Every game, and everything an id could reach outside games/, notes where it ran.
    const QByteArray recorder = "import os\nopen('ran', 'w').write(os.getcwd())\n";
    const QString escaped = rootDir() + "/escaped";
    const QByteArray escaper =
        "open(" +
        QJsonDocument(QJsonArray{escaped}).toJson(QJsonDocument::Compact).mid(1).chopped(1) +
        ", 'w')\n";
    QJsonArray entries;
    for (const Hostile& h : hostile) {
        QJsonObject entry = game(h.id, h.name);
        entry["blurb"] = h.blurb;
        if (!h.credit.isEmpty())
            entry["inspired_by"] = h.credit;
        entries.append(entry);
        if (h.installed)
            addGame(h.id, recorder);
    }
    writeFile(rootDir() + "/escape/main.py", escaper);
    writeFile(gameDir("a") + "/b/main.py", escaper);
    writeFile(rootDir() + "/main.py", escaper);

    const auto games = catalogue(entries);
    auto window = open(games);
    QCOMPARE(window->tiles.size(), std::size_t(hostile.size()));
    for (qsizetype i = 0; i < hostile.size(); ++i) {
        const Hostile& h = hostile[i];
        const auto* tile = window->tiles[i];
        QCOMPARE(shownText(tile->button->text()), h.name);
        QCOMPARE(tile->findChild<QLabel*>()->text(), h.blurb);
        QCOMPARE(tile->findChild<QLabel*>()->textFormat(), Qt::PlainText);
        QCOMPARE(tile->button->isEnabled(), h.installed);
        const QString credit =
            h.credit.isEmpty() ? QString() : "Inspired by " + h.credit + u'\u00ae';
        QCOMPARE(shownTip(tile->findChild<QLabel*>()->toolTip()), credit);
        if (h.installed)
            QCOMPARE(shownTip(tile->button->toolTip()), credit);
    }

    // The About box escapes every name and credit, so they read as written.
    window->menuBar()->actions().at(0)->menu()->actions().at(0)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 1, LONG_WAIT);
    QCOMPARE(closer.boxes[0].text, app::about_html(games));
    QTextDocument shown;
    shown.setHtml(closer.boxes[0].text);
    const QString plain = shown.toPlainText();
    for (const QString& literal : {markupName, markupCredit, megabyte})
        QVERIFY2(plain.contains(literal), qPrintable(literal.left(80)));
    QVERIFY(!plain.contains("Bold</b> &amp;"));
    closer.boxes.clear();

    // Each installed game runs in its own directory, its id never read by a shell.
    for (qsizetype i = 0; i < hostile.size(); ++i)
        if (hostile[i].installed)
            QTest::mouseClick(button(*window, i), Qt::LeftButton);
    for (const Hostile& h : hostile) {
        if (!h.installed)
            continue;
        // The file appears before the game has written into it: wait for what it says.
        const auto ran = [&] {
            QFile file(gameDir(h.id) + "/ran");
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(ran(), QDir(gameDir(h.id)).canonicalPath(), LONG_WAIT);
    }
    QTRY_COMPARE_WITH_TIMEOUT(statusMessages.filter(" exited").size(), 6, LONG_WAIT);

    // Even handed straight to launch(), an id that leaves games/ starts nothing there. Its
    // report opens while the launcher is the active window (otherwise it waits for that).
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get(), LONG_WAIT));
    for (const auto& g : games)
        if (!g.installed())
            window->launch(g);
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 4, LONG_WAIT);
    for (const Box& box : closer.boxes)
        QVERIFY2(box.text.startsWith("exit code 1\n\n") && box.text.contains(" missing at "),
                 qPrintable(box.text));
    QVERIFY(!exists(escaped));
    for (const QString& dir : {rootDir(), gameDir(""), QDir::currentPath()})
        QVERIFY2(!exists(dir + "/pwned"), qPrintable(dir));
}

int main(int argc, char** argv) {
    return harness::main(argc, argv, [](int argc, char** argv) {
        TestMisbehaving test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "tst_misbehaving.moc"

// Games and catalogues that misbehave, against the real window in process with real children:
// many ends at once, floods of output, closed and inherited pipes, games that never end, a
// catalogue that changes or turns hostile under the window. The program is its own launcher in
// a temporary bundle (see window_harness.h).

#include "fixture.h"
#include "orrimo_launcher/app.h"
#include "orrimo_launcher/manifest.h"
#include "window_harness.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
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
#include <sys/prctl.h>
#include <unistd.h>

using namespace orrimo_launcher;
using namespace harness;
using app::LauncherWindow;

namespace {

// A kibibyte figure from /proc/self/status, such as "VmRSS".
qint64 statusKiB(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ":";
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Starts counting the peak resident size afresh; false where the kernel does not allow it.
bool resetPeakRss() {
    QFile clear("/proc/self/clear_refs");
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1 && clear.flush();
}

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
deadline = time.monotonic() + 120
while not os.path.exists("../../go"):
    if time.monotonic() > deadline:
        sys.exit(99)
    time.sleep(0.02)
)";

} // namespace

class TestMisbehaving : public QObject {
    Q_OBJECT

  public:
    BoxCloser closer;

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void twentyEndsAtOnce();
    void floodOfOutput();
    void closedErrorOutput_data();
    void closedErrorOutput();
    void grandchildHoldsThePipes();
    void neverEndingGameOutlivesTheWindow();
    void catalogueChangesUnderTheWindow_data();
    void catalogueChangesUnderTheWindow();
    void hostileCatalogue();
    void hundredThousandGames();
    void deepNesting();

  private:
    QStringList statusMessages;

    std::unique_ptr<LauncherWindow> open(const manifest::Catalogue& games) {
        auto window = std::make_unique<LauncherWindow>(games);
        connect(window->statusBar(), &QStatusBar::messageChanged, this,
                [this](const QString& message) { statusMessages << message; });
        window->show();
        return window;
    }
};

void TestMisbehaving::initTestCase() {
    qApp->installEventFilter(&closer);
}

void TestMisbehaving::init() {
    closer.boxes.clear();
    statusMessages.clear();
    QDir(rootDir() + "/games").removeRecursively();
    QDir().mkpath(rootDir() + "/games");
    QFile::remove(rootDir() + "/go");
    catalogue({});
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
        {"time.sleep(120)", SIGKILL, QProcess::CrashExit, ""}, // killed by the test
        {"os.kill(os.getpid(), signal.SIGTERM); time.sleep(120)", SIGTERM, QProcess::CrashExit, ""},
        {"os.kill(os.getpid(), signal.SIGINT); time.sleep(120)", SIGINT, QProcess::CrashExit,
         "KeyboardInterrupt\n", false},
        {"os.kill(os.getpid(), signal.SIGUSR1); time.sleep(120)", SIGUSR1, QProcess::CrashExit, ""},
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
    // Late duplicates would arrive here.
    QTest::qWait(500);
    QCOMPARE(closer.boxes.size(), failures);
    QCOMPARE(statusMessages.filter(" exited").size(), 2);
    QCOMPARE(statusMessages.count("End e00 exited"), 1);
    QCOMPARE(statusMessages.count("End e01 exited"), 1);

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

void TestMisbehaving::floodOfOutput() {
    QSKIP("not yet");
}

void TestMisbehaving::closedErrorOutput_data() {}
void TestMisbehaving::closedErrorOutput() {
    QSKIP("not yet");
}
void TestMisbehaving::grandchildHoldsThePipes() {
    QSKIP("not yet");
}
void TestMisbehaving::neverEndingGameOutlivesTheWindow() {
    QSKIP("not yet");
}
void TestMisbehaving::catalogueChangesUnderTheWindow_data() {}
void TestMisbehaving::catalogueChangesUnderTheWindow() {
    QSKIP("not yet");
}
void TestMisbehaving::hostileCatalogue() {
    QSKIP("not yet");
}
void TestMisbehaving::hundredThousandGames() {
    QSKIP("not yet");
}
void TestMisbehaving::deepNesting() {
    QSKIP("not yet");
}

int main(int argc, char** argv) {
    return harness::main(argc, argv, [](int argc, char** argv) {
        TestMisbehaving test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "tst_misbehaving.moc"

// SPDX-License-Identifier: MIT
//
// The window on a real X server with a window manager, where focus, activation and window frames
// are the window manager's: a private Xvfb with openbox, started here. The program is its own
// launcher in a temporary bundle (see window_harness.h); with "--window" it is the launcher's
// window mode, so that a window can be opened at another scale in a process of its own.

#include "orrimo_launcher/app.h"
#include "window_harness.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orrimo_launcher;
using app::LauncherWindow;
using namespace harness;

namespace {

const QStringList TOOLS = {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"};
constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;

// A private X server and its window manager, for as long as this program runs.
class Desktop {
  public:
    QString missing; // why there is none: a tool that is not installed
    QString failure; // why there is none: a tool that would not start

    void start() {
        for (const QString& tool : TOOLS)
            if (QStandardPaths::findExecutable(tool).isEmpty()) {
                missing = tool + " is not installed (make deps installs it)";
                return;
            }
        int fds[2];
        if (::pipe(fds) != 0) {
            failure = "no pipe for Xvfb";
            return;
        }
        const std::string fd = std::to_string(fds[1]);
        const std::string size =
            std::to_string(SCREEN_WIDTH) + "x" + std::to_string(SCREEN_HEIGHT) + "x24";
        server_ = spawn(
            {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", size.c_str(), "-nolisten", "tcp"},
            fds[0]);
        ::close(fds[1]);
        QByteArray number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (number.isEmpty()) {
            failure = "Xvfb did not start";
            return;
        }
        qputenv("DISPLAY", ":" + number);
        qputenv("QT_QPA_PLATFORM", "xcb");
        manager_ = spawn({"openbox", "--sm-disable"}, -1);
        // openbox manages the screen once it has announced itself on the root window.
        const QDeadlineTimer deadline(LONG_WAIT);
        while (!managed() && !deadline.hasExpired())
            ::usleep(50000);
        if (!managed())
            failure = "openbox did not take over the screen";
    }

    ~Desktop() {
        for (const pid_t pid : {manager_, server_})
            if (pid > 0) {
                ::kill(pid, SIGTERM);
                ::waitpid(pid, nullptr, 0);
            }
    }

  private:
    // The child ends with this program, however this program ends.
    static pid_t spawn(std::initializer_list<const char*> words, int close_in_child) {
        std::vector<char*> argv;
        for (const char* word : words)
            argv.push_back(const_cast<char*>(word));
        argv.push_back(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (close_in_child >= 0)
                ::close(close_in_child);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        return pid;
    }

    static bool managed() {
        FILE* out = ::popen("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null", "r");
        if (!out)
            return false;
        char line[256] = {};
        const bool found = std::fgets(line, sizeof line, out) && std::strstr(line, "window id");
        ::pclose(out);
        return found;
    }

    pid_t server_ = -1;
    pid_t manager_ = -1;
};

Desktop desktop;

// What a tool prints, trimmed; empty when it fails.
QString run(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(LONG_WAIT) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

QString activeWindowName() {
    return run("xdotool", {"getactivewindow", "getwindowname"});
}

bool demandsAttention(WId window) {
    return run("xprop", {"-id", QString::number(window), "_NET_WM_STATE"})
        .contains("_NET_WM_STATE_DEMANDS_ATTENTION");
}

// A window's frame on the screen, from the window manager's own figures: the client's place
// and size, and the frame's extents around it.
QRect frameOf(const QString& window) {
    const QString info = run("xwininfo", {"-id", window});
    const auto figure = [&](const char* name) {
        const auto match = QRegularExpression(QString(name) + R"(:\s+(-?\d+))").match(info);
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    };
    const QRect client(figure("Absolute upper-left X"), figure("Absolute upper-left Y"),
                       figure("Width"), figure("Height"));
    const QString extents = run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"});
    const auto numbers =
        QRegularExpression(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))").match(extents);
    if (!numbers.hasMatch() || client.isEmpty())
        return {};
    return client.adjusted(-numbers.captured(1).toInt(), -numbers.captured(3).toInt(),
                           numbers.captured(2).toInt(), numbers.captured(4).toInt());
}

void screenshot(const QString& name) {
    const QString dir = qEnvironmentVariable("ORRIMO_SHOTS");
    if (!dir.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/" + name + ".png");
}

// A game with a window of its own that keeps what is typed into it.
const QByteArray TYPING_GAME = R"(import sys
from PyQt6.QtWidgets import QApplication, QLineEdit
app = QApplication(sys.argv)
edit = QLineEdit()
edit.setWindowTitle("Glow Grid")
def keep(text):
    with open("typed.tmp", "w") as out:
        out.write(text)
    import os
    os.replace("typed.tmp", "typed.txt")
edit.textChanged.connect(keep)
edit.resize(400, 200)
edit.show()
app.exec()
)";

} // namespace

class TestDesktop : public WindowTestCase {
    Q_OBJECT

  private slots:
    void initTestCase();
    void reportNeverTakesTheKeyboard();
    void frameFitsTheScreen_data();
    void frameFitsTheScreen();
    void screenReaderReadsTilesAndReport();
};

void TestDesktop::initTestCase() {
    WindowTestCase::initTestCase();
    if (!desktop.missing.isEmpty())
        QSKIP(qPrintable(desktop.missing));
    QVERIFY2(desktop.failure.isEmpty(), qPrintable(desktop.failure));
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
}

// Late Fail fails while the player is typing into Glow Grid: the launcher asks for attention
// but takes neither the keyboard nor the screen, a key meant for the game reaches the game, and
// the report opens once the player comes back to the launcher.
void TestDesktop::reportNeverTakesTheKeyboard() {
    addGame("late", WAITING);
    addGame("glow", TYPING_GAME);
    LauncherWindow window(catalogue({game("late", "Late Fail"), game("glow", "Glow Grid")}));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, LONG_WAIT));
    QTest::mouseClick(button(window, 0), Qt::LeftButton);
    QProcess* late = window.processes.at("late");
    QVERIFY(late->waitForStarted(LONG_WAIT));
    QTest::mouseClick(button(window, 1), Qt::LeftButton);
    const auto stopGlow = qScopeGuard([&] { window.processes.at("glow")->kill(); });
    // The player clicks into the game's window.
    QString glow;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(glow = run("xdotool", {"search", "--onlyvisible", "--name", "^Glow Grid$"})).isEmpty(),
        LONG_WAIT);
    run("xdotool", {"windowactivate", "--sync", glow.section('\n', 0, 0)});
    QTRY_COMPARE_WITH_TIMEOUT(activeWindowName(), QString("Glow Grid"), LONG_WAIT);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeWindow(), LONG_WAIT);

    // Connected after the window's own handler, so this fires once that has run.
    QSignalSpy ended(late, &QProcess::finished);
    stop("late", 7);
    QVERIFY(ended.wait(LONG_WAIT));
    QTRY_VERIFY_WITH_TIMEOUT(demandsAttention(window.winId()), LONG_WAIT);
    screenshot("report-while-typing");
    QCOMPARE(activeWindowName(), QString("Glow Grid"));
    QVERIFY(closer.boxes.isEmpty());

    run("xdotool", {"type", "--delay", "0", "a b"});
    const auto typed = [] {
        QFile file(gameDir("glow") + "/typed.txt");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_COMPARE_WITH_TIMEOUT(typed(), QByteArray("a b"), LONG_WAIT);
    QCOMPARE(activeWindowName(), QString("Glow Grid"));
    QVERIFY(closer.boxes.isEmpty());

    // Back in the launcher, the report opens.
    run("xdotool", {"windowactivate", QString::number(window.winId())});
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes.size(), 1, LONG_WAIT);
    QCOMPARE(closer.boxes[0].title, QString("Late Fail stopped"));
    QCOMPARE(closer.boxes[0].text, QString("exit code 7\n\nwaiting\nstopping\n"));
    QCOMPARE(closer.boxes[0].parent.data(), static_cast<QWidget*>(&window));
}

void TestDesktop::frameFitsTheScreen_data() {
    QTest::addColumn<QByteArray>("scale");
    QTest::newRow("scale 2") << QByteArray("2");
    QTest::newRow("scale 1.5") << QByteArray("1.5");
    QTest::newRow("scale 1") << QByteArray("1");
}

// Forty games ask for more than the screen's height: the window opens with its frame, title bar
// and status bar all on the screen.
void TestDesktop::frameFitsTheScreen() {
    QFETCH(QByteArray, scale);
    QJsonArray entries;
    for (int i = 0; i < 40; ++i)
        entries.append(game(QString("g%1").arg(i), QString("Game %1").arg(i)));
    catalogue(entries);
    QProcess launcher;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_SCALE_FACTOR", scale);
    launcher.setProcessEnvironment(environment);
    launcher.start(QCoreApplication::applicationFilePath(), {"--window"});
    QVERIFY(launcher.waitForStarted(LONG_WAIT));
    const auto close = qScopeGuard([&] {
        launcher.terminate();
        launcher.waitForFinished(LONG_WAIT);
    });
    const QString pid = QString::number(launcher.processId());
    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(window = run("xdotool", {"search", "--onlyvisible", "--pid", pid, "--name", "^orrimo$"}))
             .isEmpty(),
        LONG_WAIT);
    window = window.section('\n', 0, 0);
    const QRect screen(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    QRect frame;
    QTRY_VERIFY2_WITH_TIMEOUT(screen.contains(frame = frameOf(window)),
                              qPrintable("frame " + describe(frame)), LONG_WAIT);
    screenshot("window-at-scale-" + scale);
    // Tall enough to need all of it.
    QVERIFY2(frame.height() > SCREEN_HEIGHT * 3 / 4, qPrintable("frame " + describe(frame)));
}

// Through AT-SPI, in a D-Bus session of its own: every tile's button with its game's name and
// blurb (and credit), and a failed game's report as an alert whose output view has a name.
void TestDesktop::screenReaderReadsTilesAndReport() {
    for (const QString tool : {"dbus-run-session", "/usr/libexec/at-spi-bus-launcher"})
        if (QStandardPaths::findExecutable(tool).isEmpty() && !QFileInfo(tool).isExecutable())
            QSKIP(
                qPrintable(tool + " is not installed (make deps installs at-spi2-core and dbus)"));
    QProcess check;
    check.start(ORRIMO_PYTHON, {"-c", "import pyatspi"});
    if (!check.waitForFinished(LONG_WAIT) || check.exitCode() != 0)
        QSKIP("python3-pyatspi is not installed (make deps installs it)");

    addGame("f", PRELUDE + "say('no move left\\n')\nsys.exit(7)\n");
    auto credited = game("f", "Late Fail");
    credited["inspired_by"] = "An Old Classic";
    auto plain = game("p", "Plain & Simple");
    plain["blurb"] = "Slide the <tiles> home.";
    catalogue({credited, plain});

    QProcess reader;
    reader.start("dbus-run-session",
                 {"--", ORRIMO_PYTHON, "-B", ORRIMO_SOURCE_ROOT "/tests/atspi_reader.py",
                  QCoreApplication::applicationFilePath(), "--window", "--", "Late Fail"});
    QVERIFY(reader.waitForFinished(10 * LONG_WAIT));
    const QByteArray errors = reader.readAllStandardError();
    QVERIFY2(reader.exitCode() == 0, errors.constData());
    const QByteArray output = reader.readAllStandardOutput();
    const QJsonObject seen =
        QJsonDocument::fromJson(output.split('\n').value(output.count('\n') - 1)).object();
    QVERIFY2(!seen.isEmpty(), (output + errors).constData());

    const QJsonArray tiles = seen["tiles"].toArray();
    QCOMPARE(tiles.size(), 2);
    QCOMPARE(tiles[0].toArray(), (QJsonArray{"ROLE_PUSH_BUTTON", "Late Fail",
                                             "A fixture game.\nInspired by An Old Classic\u00ae"}));
    QCOMPARE(tiles[1].toArray(),
             (QJsonArray{"ROLE_PUSH_BUTTON", "Plain & Simple", "Slide the <tiles> home."}));
    QCOMPARE(seen["alert"].toArray(),
             (QJsonArray{"ROLE_ALERT", "Late Fail stopped", "exit code 7\n\nno move left\n"}));
    QCOMPARE(seen["views"].toArray(), QJsonArray{"error output"});
}

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--window") == 0)
        return app::main();
    return harness::main(
        argc, argv,
        [](int argc, char** argv) {
            TestDesktop test;
            return QTest::qExec(&test, argc, argv);
        },
        [] { desktop.start(); });
}

#include "tst_desktop.moc"

// SPDX-License-Identifier: MIT
//
// Preloaded (LD_PRELOAD) into the real launcher in window mode, this drives the window the way
// a player would and measures from inside the process, so that what is measured is the real
// executable, its window module and the real child command line.
//
// It starts once the window's event loop runs, clicks the button of the game named
// ORRIMO_BENCH_GAME, and writes what it found to ORRIMO_BENCH_OUT as JSON, then ends the process.
//
//   ORRIMO_BENCH_MODE=click  ORRIMO_BENCH_RUNS times, alternately: start `launcher --run ID` as a
//       shell would (posix_spawn, wait), and click the tile. Each time, the time from the start
//       or the click until the game's first line ran. The game writes its CLOCK_MONOTONIC time
//       in nanoseconds to ORRIMO_BENCH_STAMP as its first line.
//   ORRIMO_BENCH_MODE=frame  ORRIMO_BENCH_RUNS times, alternately: start the anchor command
//       ORRIMO_BENCH_ANCHOR (a JSON array) in the directory ORRIMO_BENCH_ANCHOR_DIR, with
//       PYTHONPATH=ORRIMO_BENCH_ANCHOR_PATH, and click the tile. Each time, the time from the
//       start or the click until the game's first frame. The games started, the launcher's and
//       the anchor, preload ORRIMO_BENCH_CHILD_PRELOAD (first_frame.so), which writes the time
//       of their first frame to ORRIMO_BENCH_STAMP and ends them there.
//   ORRIMO_BENCH_MODE=flood  ORRIMO_BENCH_RUNS times: click a game that writes a lot to both of
//       its streams; the launcher's resident size before the click and its peak until the game
//       has ended.

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

[[noreturn]] void fail(const QString& what) {
    std::fprintf(stderr, "window_driver: %s\n", qPrintable(what));
    std::fflush(stderr);
    ::_exit(3);
}

QString setting(const char* name) {
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        fail(QString("%1 is not set").arg(name));
    return value;
}

qint64 now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A field of /proc/self/status, in KiB.
qint64 status_kib(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        fail("cannot read /proc/self/status");
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').front().toLongLong();
    fail(QString("no %1 in /proc/self/status").arg(field));
}

class Driver : public QObject {
  public:
    Driver()
        : mode_(setting("ORRIMO_BENCH_MODE")), name_(setting("ORRIMO_BENCH_GAME")),
          out_(setting("ORRIMO_BENCH_OUT")), runs_(setting("ORRIMO_BENCH_RUNS").toInt()) {
        if (mode_ == "click") {
            id_ = setting("ORRIMO_BENCH_GAME_ID");
            stamp_ = setting("ORRIMO_BENCH_STAMP");
        } else if (mode_ == "frame") {
            stamp_ = setting("ORRIMO_BENCH_STAMP");
            anchor_dir_ = setting("ORRIMO_BENCH_ANCHOR_DIR");
            anchor_path_ = setting("ORRIMO_BENCH_ANCHOR_PATH");
            for (const QJsonValue word :
                 QJsonDocument::fromJson(setting("ORRIMO_BENCH_ANCHOR").toUtf8()).array())
                anchor_ << word.toString();
            if (anchor_.isEmpty())
                fail("ORRIMO_BENCH_ANCHOR is no command");
            // Every game started from here on ends at its first frame and says when it was.
            qputenv("LD_PRELOAD", setting("ORRIMO_BENCH_CHILD_PRELOAD").toLocal8Bit());
            qputenv("ORRIMO_BENCH_FRAME_STAMP", stamp_.toLocal8Bit());
        }
    }

    void start() {
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QPushButton* button : top->findChildren<QPushButton*>())
                if (button->text() == name_)
                    button_ = button;
        if (!button_ || !button_->isEnabled())
            fail("no enabled button for " + name_);
        window_ = button_->window();
        next();
    }

  private:
    void next() {
        if (done_ == runs_)
            return finish();
        if (mode_ == "click" || mode_ == "frame") {
            shell_.append(mode_ == "click" ? from_shell() : from_anchor());
            click([this](qint64 clicked) { clicks_.append(first_line() - clicked); });
        } else {
            // The peak resident size counts from here (clear_refs: 5 resets it).
            QFile reset("/proc/self/clear_refs");
            if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
                fail("cannot reset the peak resident size");
            reset.close();
            const qint64 before = status_kib("VmRSS:");
            click([this, before](qint64) {
                before_.append(before * 1024);
                peak_.append(status_kib("VmHWM:") * 1024);
            });
        }
    }

    // Clicks the tile; once the game it started has ended, calls ended with the click's time.
    template <typename Ended> void click(Ended ended) {
        const auto known = window_->findChildren<QProcess*>();
        const qint64 clicked = now_ns();
        button_->click();
        QProcess* started = nullptr;
        for (QProcess* process : window_->findChildren<QProcess*>())
            if (!known.contains(process))
                started = process;
        if (!started)
            fail("the click started no process");
        connect(started, &QProcess::finished, this,
                [this, ended, clicked](int code, QProcess::ExitStatus status) {
                    if (status != QProcess::NormalExit || code != 0)
                        fail(QString("the game ended with %1").arg(code));
                    ended(clicked);
                    ++done_;
                    QTimer::singleShot(0, this, [this] { next(); });
                });
    }

    // `launcher --run ID` started the way a shell starts it, until the game's first line.
    qint64 from_shell() {
        const std::string exe =
            QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
        const std::string id = id_.toStdString();
        char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>("--run"),
                        const_cast<char*>(id.c_str()), nullptr};
        const qint64 started = now_ns();
        pid_t pid;
        if (::posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, environ) != 0)
            fail("cannot start " + QString::fromStdString(exe));
        int status;
        if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            fail("the game run from the shell failed");
        return first_line() - started;
    }

    // The anchor command started in its directory, until the game's first frame.
    qint64 from_anchor() {
        std::vector<std::string> words;
        for (const QString& word : anchor_)
            words.push_back(QFile::encodeName(word).toStdString());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        // The kit on the module search path of the anchor only: the launcher's games find it
        // themselves.
        const std::string path = "PYTHONPATH=" + QFile::encodeName(anchor_path_).toStdString();
        std::vector<char*> env{const_cast<char*>(path.c_str())};
        for (char** entry = environ; *entry; ++entry)
            if (std::strncmp(*entry, "PYTHONPATH=", 11) != 0)
                env.push_back(*entry);
        env.push_back(nullptr);
        const std::string dir = QFile::encodeName(anchor_dir_).toStdString();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
        const qint64 started = now_ns();
        pid_t pid;
        const int spawned =
            ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            fail("cannot start " + anchor_.front());
        int status;
        if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            fail("the anchor failed");
        return first_line() - started;
    }

    qint64 first_line() {
        QFile file(stamp_);
        if (!file.open(QIODevice::ReadOnly))
            fail("the game wrote no time stamp");
        const qint64 stamp = file.readAll().trimmed().toLongLong();
        file.close();
        file.remove();
        return stamp;
    }

    void finish() {
        const auto array = [](const QList<qint64>& values) {
            QJsonArray result;
            for (const qint64 value : values)
                result.append(double(value));
            return result;
        };
        const QJsonObject result{{"click_ns", array(clicks_)},
                                 {"shell_ns", array(shell_)},
                                 {"before_bytes", array(before_)},
                                 {"peak_bytes", array(peak_)}};
        QFile out(out_);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(QJsonDocument(result).toJson()) < 0)
            fail("cannot write " + out_);
        out.close();
        ::_exit(0);
    }

    QString mode_, name_, out_, id_, stamp_, anchor_dir_, anchor_path_;
    QStringList anchor_;
    int runs_;
    int done_ = 0;
    QPushButton* button_ = nullptr;
    QWidget* window_ = nullptr;
    QList<qint64> clicks_, shell_, before_, peak_;
};

// Runs when the launcher creates its application object; the driver starts with the event loop.
void install() {
    if (qEnvironmentVariableIsEmpty("ORRIMO_BENCH_MODE"))
        return;
    auto* driver = new Driver;
    // Late enough that the window has been shown and painted, so that none of that counts.
    QTimer::singleShot(500, driver, [driver] { driver->start(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)

// SPDX-License-Identifier: MIT

#include "game_processes.h"

#include "catalogue_text.h"
#include "error.h"
#include "messages.h"

#include <QEventLoop>
#include <QFile>
#include <QSocketNotifier>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <memory>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

namespace orrimo_launcher::app {

namespace {

// A child's standard error, through a pipe of the launcher's own, read as it arrives and cut to
// what the warning can show. The launcher owns the pipe, rather than leave it to QProcess, so
// that it can hand it on should it have to end before the game (see leave_games_running).
class ErrorTail : public QObject {
    Q_OBJECT

  public:
    explicit ErrorTail(QProcess* process) : QObject(process) {
        if (::pipe2(fds_, O_CLOEXEC) != 0)
            throw Error(std::string("cannot make a pipe for a game: ") + std::strerror(errno));
        ::fcntl(fds_[0], F_SETFL, O_NONBLOCK);
        notifier_ = new QSocketNotifier(fds_[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this,
                [this] { guarded([this] { drain(); }); });
    }
    ~ErrorTail() override {
        close_write_end();
        close_read_end();
    }
    ErrorTail(const ErrorTail&) = delete;
    ErrorTail& operator=(const ErrorTail&) = delete;

    static ErrorTail* of(const QProcess& process) {
        return process.findChild<ErrorTail*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // What a child wrote to its standard error, however it was started.
    static QByteArray finish(QProcess& process) {
        ErrorTail* tail = of(process);
        return tail ? tail->finish() : process.readAllStandardError();
    }

    // The end the child writes to, as its standard error; the launcher's copy is closed once the
    // child has it, so that the pipe ends with the last process that holds it.
    int write_end() const { return fds_[1]; }
    void close_write_end() {
        if (fds_[1] >= 0)
            ::close(fds_[1]);
        fds_[1] = -1;
    }
    int read_end() const { return fds_[0]; }

    // Everything kept, with whatever the child wrote before it ended. The pipe is closed then:
    // a process the game left behind gets a broken pipe, not a reader that never reads.
    QByteArray finish() {
        if (fds_[0] >= 0)
            drain(std::numeric_limits<int>::max());
        close_read_end();
        return kept_;
    }

  private:
    // A bounded helping each time, so that a game that never stops writing cannot keep the
    // window from its other events.
    void drain(int chunks = 16) {
        char buffer[65536];
        while (chunks-- > 0) {
            const ssize_t n = ::read(fds_[0], buffer, sizeof buffer);
            if (n > 0) {
                keep_tail(kept_, QByteArray::fromRawData(buffer, n));
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n == 0 || errno != EAGAIN)
                notifier_->setEnabled(false); // nothing more will come
            return;
        }
    }

    void close_read_end() {
        if (fds_[0] < 0)
            return;
        notifier_->setEnabled(false);
        ::close(fds_[0]);
        fds_[0] = -1;
    }

    int fds_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    QByteArray kept_;
};

// The signals that end the launcher from its terminal, delivered into the event loop.
class TerminalSignals {
  public:
    explicit TerminalSignals(std::function<void(int)> then) {
        if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
            return; // the signals keep their usual effect
        write_end_ = pipe_[1];
        notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this, then] {
            unsigned char number = 0;
            if (::read(pipe_[0], &number, 1) == 1)
                then(number);
        });
        struct sigaction action = {};
        action.sa_handler = &TerminalSignals::caught;
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < std::size(NUMBERS); ++i)
            ::sigaction(NUMBERS[i], &action, &previous_[i]);
    }
    ~TerminalSignals() {
        if (write_end_ < 0)
            return;
        for (std::size_t i = 0; i < std::size(NUMBERS); ++i)
            ::sigaction(NUMBERS[i], &previous_[i], nullptr);
        write_end_ = -1;
        notifier_.reset();
        ::close(pipe_[0]);
        ::close(pipe_[1]);
    }
    TerminalSignals(const TerminalSignals&) = delete;
    TerminalSignals& operator=(const TerminalSignals&) = delete;

    // Back to the signals' usual effect, in a process about to end by one or in a new child.
    static void restore_defaults() {
        struct sigaction action = {};
        action.sa_handler = SIG_DFL;
        for (const int number : NUMBERS)
            ::sigaction(number, &action, nullptr);
    }

  private:
    static void caught(int number) {
        const int saved = errno;
        const auto byte = static_cast<unsigned char>(number);
        [[maybe_unused]] const auto written = ::write(write_end_, &byte, 1);
        errno = saved;
    }

    static constexpr int NUMBERS[] = {SIGINT, SIGHUP, SIGTERM};
    static inline volatile int write_end_ = -1;
    int pipe_[2] = {-1, -1};
    struct sigaction previous_[std::size(NUMBERS)] = {};
    std::unique_ptr<QSocketNotifier> notifier_;
};

// In the child of fork(), which may have been a process with threads: system calls only. Reads
// the games' error output until every game has closed it, so that none of them blocks on a
// full pipe or dies of a closed one.
[[noreturn]] void drain_until_closed(pollfd* pipes, nfds_t count, int last_fd) {
    ::setsid(); // out of the terminal's reach, as the games are
    TerminalSignals::restore_defaults();
    const int null = ::open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= STDERR_FILENO; ++fd)
        ::dup2(null, fd);
    // Nothing else the launcher held (its display connection, say) stays open in here. The
    // pipes come sorted.
    int from = STDERR_FILENO + 1;
    for (nfds_t i = 0; i <= count; ++i) {
        const int upto = i < count ? pipes[i].fd - 1 : last_fd;
        for (int fd = from; fd <= upto; ++fd)
            ::close(fd);
        if (i < count)
            from = pipes[i].fd + 1;
    }
    for (nfds_t open = count; open > 0;) {
        if (::poll(pipes, count, -1) < 0) {
            if (errno == EINTR)
                continue;
            ::_exit(1);
        }
        for (nfds_t i = 0; i < count; ++i) {
            if (pipes[i].fd < 0 || pipes[i].revents == 0)
                continue;
            char buffer[65536];
            const ssize_t n = ::read(pipes[i].fd, buffer, sizeof buffer);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
                ::close(pipes[i].fd);
                pipes[i].fd = -1;
                --open;
            }
        }
    }
    ::_exit(0);
}

// Ends the launcher by `number`, as the player asked from the terminal, and leaves the games
// running: their pipes go to a process of their own that drains them. Returns only when that
// process cannot be made, and the launcher must stay to read the pipes itself.
void leave_games_running(int number, const QList<QProcess*>& games) {
    std::vector<pollfd> pipes;
    for (const QProcess* game : games) {
        const ErrorTail* tail = ErrorTail::of(*game);
        if (running(game) && tail && tail->read_end() >= 0)
            pipes.push_back({tail->read_end(), POLLIN, 0});
    }
    std::sort(pipes.begin(), pipes.end(),
              [](const pollfd& a, const pollfd& b) { return a.fd < b.fd; });
    // Closing every descriptor up to the limit costs one system call each; past a million the
    // rest are surely unused.
    rlimit files = {};
    const int last_fd = ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY
                            ? int(std::min<rlim_t>(files.rlim_cur, 1 << 20)) - 1
                            : (1 << 20) - 1;
    std::fflush(nullptr);
    const pid_t drainer = ::fork();
    if (drainer == 0)
        drain_until_closed(pipes.data(), pipes.size(), last_fd);
    if (drainer < 0) {
        write_message(std::string("cannot leave the games running on their own: ") +
                      std::strerror(errno) + "; still waiting for them");
        return;
    }
    TerminalSignals::restore_defaults();
    ::raise(number);
    std::_Exit(128 + number);
}

} // namespace

bool running(const QProcess* process) {
    return process->state() != QProcess::NotRunning;
}

void keep_tail(QByteArray& kept, const QByteArray& more) {
    if (more.size() >= STDERR_TAIL_BYTES) {
        kept = more.right(STDERR_TAIL_BYTES);
        return;
    }
    kept += more;
    if (kept.size() > STDERR_TAIL_BYTES)
        kept.remove(0, kept.size() - STDERR_TAIL_BYTES);
}

QString error_tail(const QByteArray& error_output) {
    const QString decoded = QString::fromUtf8(error_output);
    qsizetype start = decoded.size();
    for (int count = 0; count < STDERR_TAIL && start > 0; ++count) {
        --start;
        // A character outside the Basic Multilingual Plane is one code point in two QChars.
        if (start > 0 && decoded[start].isLowSurrogate() && decoded[start - 1].isHighSurrogate())
            --start;
    }
    return decoded.mid(start);
}

// Qt would pass the program to the system re-encoded from a QString, which changes the bytes
// of a path that is not valid UTF-8. So the child executes the launcher's own path exactly as
// it is; should that fail, Qt's own attempt then fails too, and reports it.
// The child runs in a session of its own: the Ctrl+C or hang-up of the terminal the launcher
// was started from is meant for the launcher, not for the games the player has open.
void start_game(QProcess& process, const std::vector<std::string>& line) {
    // Nobody types into a game's standard input: it reads end-of-file there at once, rather
    // than wait for the launcher, which may itself be waiting for the game.
    process.setStandardInputFile(QProcess::nullDevice());
    // Standard output is shown nowhere, and of standard error only the tail ever is, read from
    // a pipe of the launcher's own that the child takes as its standard error.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    auto* tail = new ErrorTail(&process);

    struct Exec {
        std::vector<std::string> words;
        std::vector<char*> argv;
    };
    auto exec = std::make_shared<Exec>();
    exec->words = line;
    for (std::string& word : exec->words)
        exec->argv.push_back(word.data());
    exec->argv.push_back(nullptr);
    const int error_output = tail->write_end();
    process.setChildProcessModifier([exec, error_output] {
        ::setsid();
        ::dup2(error_output, STDERR_FILENO);
        ::execv(exec->argv[0], exec->argv.data());
    });

    QStringList arguments;
    for (auto word = line.begin() + 1; word != line.end(); ++word)
        arguments << catalogue_text(*word);
    process.start(QFile::decodeName(QByteArray::fromStdString(line.front())), arguments);
    tail->close_write_end();
}

QByteArray error_output(QProcess& process) {
    return ErrorTail::finish(process);
}

// Until the last game ends the launcher keeps reading their error output, so that none blocks on a
// full pipe or dies of a closed one, and reports each failure on standard error; their process
// objects are only destroyed once nothing runs in them. A player who wants the terminal back
// presses Ctrl+C, which reaches only the launcher: the games run in sessions of their own.
void wait_for_games(const QList<QProcess*>& games, const QStringList& names) {
    const auto any_running = [&] { return std::any_of(games.begin(), games.end(), running); };
    if (!any_running())
        return;
    write_message("still running: " + names.join(", ").toStdString() +
                  "; a game that fails will be reported here, and Ctrl+C stops waiting without "
                  "ending them");
    QEventLoop loop;
    for (QProcess* process : games)
        QObject::connect(process, &QProcess::stateChanged, &loop, [&] {
            if (!any_running())
                loop.quit();
        });
    const TerminalSignals terminal([&games](int number) { leave_games_running(number, games); });
    if (any_running())
        loop.exec();
}

} // namespace orrimo_launcher::app

#include "game_processes.moc"

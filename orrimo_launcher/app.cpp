// SPDX-License-Identifier: MIT

#include "app.h"

#include "error.h"
#include "game_icon.h"
#include "orrimo_launcher/version.h"
#include "report.h"
#include "runner.h"
#include "wrapped_label.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStringDecoder>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

namespace orrimo_launcher::app {

namespace {

// Every character as the catalogue has it: QString::fromStdString would drop a leading U+FEFF
// as a byte-order mark, but inside a name or a blurb it is a character like any other.
QString text(const std::string& utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
}

// Runs the body of a slot. Nothing may escape into Qt's event loop, so an unexpected failure is
// reported on standard error and the window carries on.
template <typename Body> void guarded(Body&& body) noexcept {
    try {
        body();
    } catch (const std::exception& error) {
        report(error.what());
    } catch (...) {
        report("unknown error");
    }
}

QString escaped(const QString& raw) {
    return raw.toHtmlEscaped().replace(u'\'', QStringLiteral("&#x27;"));
}

// The catalogue's texts are shown as written. On a button an ampersand would mark a mnemonic,
// and make a shortcut of the letter after it.
QString button_text(const QString& raw) {
    return QString(raw).replace(u'&', QStringLiteral("&&"));
}

// Qt shows a tooltip as rich text when it looks like markup; such a text is given as HTML that
// reads as the text itself, on one line as a plain tooltip would be.
QString tooltip(const QString& raw) {
    if (!Qt::mightBeRichText(raw))
        return raw;
    return "<p style=\"white-space:pre\">" + raw.toHtmlEscaped() + "</p>";
}

// Where a window opens and how big a box may be: the screen the window is on, less what the
// window system keeps for itself.
QRect room_on(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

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

bool running(const QProcess* process) {
    return process->state() != QProcess::NotRunning;
}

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
        report(std::string("cannot leave the games running on their own: ") + std::strerror(errno) +
               "; still waiting for them");
        return;
    }
    TerminalSignals::restore_defaults();
    ::raise(number);
    std::_Exit(128 + number);
}

// Games started from the window belong to the player and outlive it. Until the last one ends
// the launcher keeps reading their error output, so that none blocks on a full pipe or dies of
// a closed one, and reports each failure on standard error; their process objects are only
// destroyed once nothing runs in them. A player who wants the terminal back presses Ctrl+C,
// which reaches only the launcher: the games run in sessions of their own.
void wait_for_games(const LauncherWindow& window) {
    const auto children = window.findChildren<QProcess*>();
    const auto any_running = [&] { return std::any_of(children.begin(), children.end(), running); };
    if (!any_running())
        return;
    QStringList names;
    for (const auto& game : window.games) {
        const auto found = window.processes.find(game.id);
        if (found != window.processes.end() && running(found->second) &&
            !names.contains(text(game.name)))
            names << text(game.name);
    }
    report("still running: " + names.join(", ").toStdString() +
           "; a game that fails will be reported here, and Ctrl+C stops waiting without "
           "ending them");
    QEventLoop loop;
    for (QProcess* process : children)
        QObject::connect(process, &QProcess::stateChanged, &loop, [&] {
            if (!any_running())
                loop.quit();
        });
    const TerminalSignals terminal(
        [&children](int number) { leave_games_running(number, children); });
    if (any_running())
        loop.exec();
}

// The grid goes into a scroll area. Qt paints sibling widgets recursively, one stack frame for
// each sibling in the region it paints, so a window tall enough to show tens of thousands of
// tiles at once overflows the stack; in a scroll area only the tiles in view are painted. The
// area also lets the window be made as small as the user likes: it scrolls either way.
QScrollArea* scrolling(QWidget* holder) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(holder);
    // Not a stop of its own for Tab between the tiles' buttons.
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

// The size at which a view shows every line of its text whole: as wide as its longest line and,
// up to 30 rows, as tall as all of them, measured as the view itself lays them out. `bars`:
// which scroll bars it shows all the same.
QSize reading_size(const QPlainTextEdit& view, Qt::Orientations bars) {
    const QTextDocument& document = *view.document();
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    qreal height = 0;
    int rows = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Laid out on demand: this also makes the document's width that of its widest line.
        const qreal block_height = layout.blockBoundingRect(block).height();
        if (rows++ < 30)
            height += block_height;
    }
    const qreal margin = document.documentMargin();
    const int bar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    const int frame = 2 * view.frameWidth();
    // The view takes a line for shown when it ends one pixel and a margin above its bottom.
    return {int(std::ceil(layout.documentSize().width())) + frame +
                (bars & Qt::Vertical || rows > 30 ? bar : 0),
            int(std::ceil(height + 2 * margin)) + 1 + frame + (bars & Qt::Horizontal ? bar : 0)};
}

// The room a box of the window may take: the available area of the window's screen, less what
// the window system adds around a window there.
QSize room_for_box(const QWidget* parent, const QWidget& box) {
    const QSize frame = parent ? parent->frameGeometry().size() - parent->size() : QSize();
    return room_on(parent ? *parent : box).size() - frame;
}

// A box opens on its parent's screen. Sized before it is shown, it would be sized for the
// primary screen, and where that has another scale the box's size in pixels is kept when it
// moves: twice as large, say, as the room it was fitted into.
void open_on_parents_screen(QWidget& box, const QWidget* parent) {
    if (parent && parent->screen())
        box.setScreen(parent->screen());
}

// Sized, a box is placed over the middle of its parent and within the room, before it is shown.
// Left to Qt, it would be created where it stands until then, the desktop's top left corner,
// perhaps on another screen, and only then moved over its parent; Qt 6.8 and later keep a
// window's size in device pixels as it crosses to a screen of another scale, which would undo
// the fitting.
void place_over_parent(QWidget& box, const QWidget* parent) {
    if (!parent)
        return;
    const QRect room = room_on(*parent);
    const QRect window = parent->frameGeometry();
    QRect frame(QPoint(), box.size() + (window.size() - parent->size()));
    frame.moveCenter(window.center());
    const int left =
        std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
    const int top = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
    box.move(left, top);
}

// A box over the window tells a screen reader what it is: an alert, read with its title and
// text.
class ReportBox : public QDialog {
    Q_OBJECT

  public:
    using QDialog::QDialog;

    static QAccessibleInterface* accessible(const QString& key, QObject* object) {
        if (key != QLatin1String(staticMetaObject.className()))
            return nullptr;
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    }
};

void announce(QDialog& box) {
    QAccessibleEvent alert(&box, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// The warning sign a message box shows, in a label of its own.
QLabel* warning_sign(QDialog& box) {
    auto* icon = new QLabel(&box);
    const int extent = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    icon->setPixmap(box.style()
                        ->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &box)
                        .pixmap(QSize(extent, extent), box.devicePixelRatio()));
    return icon;
}

QPlainTextEdit* output_view(QDialog& box, const QString& tail) {
    auto* view = new QPlainTextEdit(&box);
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setPlainText(tail);
    view->setAccessibleName("error output");
    return view;
}

// As large as the headline and every line of the output ask for, within the room; a scroll bar
// only where the room is too small for them.
void fit_report(QDialog& box, QPlainTextEdit* view, const QWidget* parent) {
    const QSize room = room_for_box(parent, box);
    if (!view) {
        box.resize(box.sizeHint().boundedTo(room));
        return;
    }
    const QSize around = box.sizeHint() - view->sizeHint();
    Qt::Orientations bars;
    QSize wanted = around + reading_size(*view, bars);
    // A bar in one direction takes room in the other, which may call for the other bar.
    for (int round = 0; round < 2; ++round) {
        if (wanted.width() > room.width())
            bars |= Qt::Horizontal;
        if (wanted.height() > room.height())
            bars |= Qt::Vertical;
        wanted = around + reading_size(*view, bars);
    }
    box.resize(wanted.expandedTo(box.minimumSizeHint()).boundedTo(room));
    // Until it is visible, the view counts none of its lines as fitting and shows a vertical
    // scroll bar, whose width then calls for a horizontal one, whose height keeps the first.
    // Where the text fits, the bars stay off until the box is shown; then, as the box is
    // resized, they come as needed.
    if (!(bars & Qt::Horizontal))
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!(bars & Qt::Vertical))
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// A game's end: the exit code, and below it the tail of its error output in a monospaced view
// of its own, so that a traceback's markers line up under the code they point at. The view
// scrolls, so the box fits on the screen however much the game wrote, with its button in
// reach; it opens at the end, where the error is. A game that wrote nothing gets no view.
void show_report(QWidget* parent, const QString& title, const QString& headline,
                 const QString& tail) {
    static const bool accessible = (QAccessible::installFactory(&ReportBox::accessible), true);
    Q_UNUSED(accessible);
    ReportBox box(parent);
    box.setWindowTitle(title);
    box.setAccessibleDescription(tail.isEmpty() ? headline : headline + "\n\n" + tail);
    open_on_parents_screen(box, parent);

    auto* head = new QLabel(headline, &box);
    head->setTextFormat(Qt::PlainText);
    head->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPlainTextEdit* view = tail.isEmpty() ? nullptr : output_view(box, tail);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setFocus();

    auto* grid = new QGridLayout(&box);
    grid->addWidget(warning_sign(box), 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(head, 0, 1);
    if (view) {
        grid->addWidget(view, 1, 1);
        grid->setRowStretch(1, 1);
    }
    grid->addWidget(buttons, 2, 0, 1, 2);
    fit_report(box, view, parent);
    place_over_parent(box, parent);

    // Shown before its loop runs, so that the view has its size when it is scrolled.
    box.setModal(true);
    box.show();
    announce(box);
    if (view) {
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        view->moveCursor(QTextCursor::End);
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        // A last line without a line break leaves the cursor at its far end; show where lines
        // begin.
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
    }
    box.exec();
}

// Qt's menus put each item's status tip on the status bar as the item is highlighted, an empty
// one too, which would wipe out what the bar says about the latest game. None of ours has a
// tip, so an empty one is dropped: the message stays until the next game's news replaces it.
class KeepStatus : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::StatusTip &&
            static_cast<QStatusTipEvent*>(event)->tip().isEmpty())
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// Keys on a tile's button. Return and Enter start the game as Space does. And someone using
// the keyboard sees where they are from their first key on: Qt shows the focus ring only once
// focus has moved by a key, and the first tile has the focus before any key is pressed.
class TileKeys : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* button = static_cast<QPushButton*>(watched);
        QWidget* window = button->window();
        if (!window->testAttribute(Qt::WA_KeyboardFocusChange)) {
            window->setAttribute(Qt::WA_KeyboardFocusChange);
            button->update();
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

// A window system puts its title bar and borders around the window, outside the size the
// window was given. The first time the window is on the screen, when they are known, the window
// is made smaller and moved as far as needed for all of it to be in the available area, the
// status bar included. Later the user places it where they like.
class KeepFrameOnScreen : public QObject {
  public:
    explicit KeepFrameOnScreen(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle())
            window_->windowHandle()->installEventFilter(this);
        else if (watched == window_->windowHandle() && event->type() == QEvent::Expose &&
                 window_->windowHandle()->isExposed()) {
            window_->windowHandle()->removeEventFilter(this);
            window_->removeEventFilter(this);
            fit();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void fit() {
        const QRect room = room_on(*window_);
        const QRect frame = window_->frameGeometry();
        // At a scale other than 1 the frame's width in pixels is rounded to whole points of
        // the window's size: up to a point each side, and half a point more for the window.
        const int rounding = window_->devicePixelRatio() == 1 ? 0 : 2;
        const QSize around = frame.size() - window_->size() + QSize(rounding, rounding);
        const QSize size = window_->size().boundedTo(room.size() - around);
        if (size != window_->size())
            window_->resize(size);
        const QSize whole = size + around;
        const QPoint at(
            std::max(room.left(), std::min(frame.left(), room.right() + 1 - whole.width())),
            std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - whole.height())));
        if (at != frame.topLeft())
            window_->move(at);
    }

    QWidget* window_;
};

// The launcher's icon as the desktop's icon theme has it, so that it matches the one in the
// menu; where no theme has it, as in the development tree or a bundle unpacked anywhere, the
// copy built into the program.
QIcon launcher_icon() {
    return QIcon::fromTheme("org.orrimo.launcher", QIcon(":/orrimo/org.orrimo.launcher.svg"));
}

// Qt cannot go on when no platform plugin starts (no display, say): it writes its reasons and
// aborts, and there is no way back into the launcher from there. While the application starts,
// this handler holds what the platform says; should the start fail, it writes the launcher's
// one line instead, with the platform's reason, and ends the process with status 1.
class Startup {
  public:
    // `instead`: the line to write should Qt fail to start, in place of the platform's reason.
    explicit Startup(std::optional<std::string> instead) : instead_(std::move(instead)) {
        current_ = this;
        previous_ = qInstallMessageHandler(&Startup::handle);
    }
    ~Startup() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
        // The application started after all: what the platform said goes where it would have.
        for (const Held& held : held_) {
            const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
            qt_message_output(held.type, context, held.message);
        }
    }
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

  private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString message;
    };

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        Startup& self = *current_;
        const bool platform = context.category && std::strncmp(context.category, "qt.qpa", 6) == 0;
        if (type == QtFatalMsg)
            self.fail(message);
        if (platform) {
            self.held_.push_back({type, context.category, message});
            return;
        }
        self.previous_(type, context, message);
    }

    // The plugin's own words say why; Qt's words on the plugins only that none could start.
    [[noreturn]] void fail(const QString& fatal) {
        QStringList reasons;
        for (const Held& held : held_)
            if (held.category != "qt.qpa.plugin")
                reasons << held.message.trimmed();
        if (reasons.isEmpty())
            reasons << fatal.section(u'\n', 0, 0).trimmed();
        report(instead_.value_or("cannot open the window: " + reasons.join("; ").toStdString()));
        std::_Exit(1);
    }

    static inline Startup* current_ = nullptr;
    QtMessageHandler previous_ = nullptr;
    std::optional<std::string> instead_;
    std::vector<Held> held_;
};

} // namespace

// What a game's end has to tell, and whether it can be told now. A report opens its box at
// once while the launcher has the keyboard. While another window has it, say the game the
// player went on to, a box popping up would take it, and a key meant for that window could
// dismiss the box unread: the launcher asks for attention the desktop's way and opens the box
// when it is next activated. Once the window has been closed, what was still to be told is
// written on standard error.
class Reports : public QObject {
  public:
    struct Report {
        QString title;
        QString headline;
        QString tail;
    };

    explicit Reports(LauncherWindow* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    void tell(Report report) {
        pending_.push_back(std::move(report));
        if (launcher_active())
            tell_pending();
        else
            QApplication::alert(window_);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && !window_->isVisible())
            guarded([this] { write_pending(); });
        // Told from the event loop, not from inside the activation.
        if (event->type() == QEvent::WindowActivate && !pending_.empty())
            QMetaObject::invokeMethod(
                this, [this] { guarded([this] { tell_pending(); }); }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

  private:
    // Once the box is closed, the launcher has the keyboard again, as the window system would
    // hand it back to the window under the box.
    void show(const Report& report) {
        show_report(window_, report.title, report.headline, report.tail);
        if (window_->isVisible() && !QApplication::activeWindow())
            window_->activateWindow();
    }

    // The window, or a box over it, has the keyboard.
    bool launcher_active() const {
        for (const QWidget* active = QApplication::activeWindow(); active;
             active = active->parentWidget())
            if (active == window_)
                return true;
        return false;
    }

    void tell_pending() {
        if (!launcher_active() || !window_->isVisible())
            return;
        // Each box runs its own loop; one that ends meanwhile joins the list anew.
        for (const Report& report : std::exchange(pending_, {}))
            show(report);
    }

    void write_pending() {
        for (const Report& report : std::exchange(pending_, {}))
            orrimo_launcher::report((report.title + ": " + report.headline).toStdString());
    }

    LauncherWindow* window_;
    std::vector<Report> pending_;
};

QString credit(const manifest::Game& game) {
    if (!game.inspired_by || game.inspired_by->empty())
        return {};
    return "Inspired by " + text(*game.inspired_by) + u'\u00ae';
}

QString about_html(const manifest::Catalogue& games) {
    QString html = "<h3>orrimo</h3><p>Free board and puzzle games from the orrimo co-op, all in "
                   "one launcher.</p><ul>";
    for (const auto& game : games) {
        html += "<li><b>" + escaped(text(game.name)) + "</b>";
        if (game.inspired_by && !game.inspired_by->empty())
            html += " \u2014 inspired by " + escaped(text(*game.inspired_by)) + "&reg;";
        html += "</li>";
    }
    html += "</ul><p><i>Names marked &reg; are trademarks of their respective owners. orrimo is "
            "not affiliated with or endorsed by them; our games are independent works inspired "
            "by those classics.</i></p>";
    return html;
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

LauncherWindow::LauncherWindow(const manifest::Catalogue& catalogue)
    : QMainWindow(nullptr), games(catalogue) {
    setWindowTitle("orrimo");
    setWindowIcon(launcher_icon());
    reports = new Reports(this);
    installEventFilter(new KeepStatus(this));
    new KeepFrameOnScreen(this);
    auto* area = scrolling(create_tiles());
    setCentralWidget(area);
    create_status_bar();
    create_menu();
    equal_columns(*area->widget());
    fit_to_screen(*area);
}

// One tile per game, four to a row, in catalogue order.
QWidget* LauncherWindow::create_tiles() {
    auto* holder = new QWidget(this);
    auto* grid = new QGridLayout(holder);
    for (const auto& game : games) {
        const int index = static_cast<int>(tiles.size());
        tiles.push_back(new GameTile(game, *this, holder));
        grid->addWidget(tiles.back(), index / COLUMNS, index % COLUMNS);
    }
    return holder;
}

// Columns of one width, sharing the window's width alike, and never narrower than the tile that
// needs the most room (measured with the fonts and style the tiles are shown with): below that
// the grid scrolls sideways. Only columns that hold a tile take part: an empty one would take
// its share of a window sized to the tiles.
void LauncherWindow::equal_columns(QWidget& holder) {
    holder.ensurePolished();
    int widest = 0;
    for (const GameTile* tile : tiles)
        widest = std::max(widest, tile->minimumSizeHint().width());
    auto* grid = static_cast<QGridLayout*>(holder.layout());
    for (int column = 0; column < std::min<int>(COLUMNS, int(tiles.size())); ++column) {
        grid->setColumnMinimumWidth(column, widest);
        grid->setColumnStretch(column, 1);
    }
}

void LauncherWindow::create_status_bar() {
    statusBar()->showMessage(QString::number(games.size()) + " games");
}

void LauncherWindow::create_menu() {
    auto* about = new QAction("&About orrimo", this);
    connect(about, &QAction::triggered, this, [this] { guarded([this] { show_about(); }); });
    menuBar()->addMenu("&Help")->addAction(about);
}

// The window opens at the size its tiles ask for, as far as the screen allows, and scrolls
// beyond that. It sets no minimum: the user may make it as small as they like.
void LauncherWindow::fit_to_screen(const QScrollArea& area) {
    QWidget* holder = area.widget();
    holder->ensurePolished(); // measure with the fonts and style it will be shown with
    const QSize room = room_on(*this).size();
    const int chrome = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    const int width = std::min(holder->sizeHint().width(), room.width());
    // Narrower than the tiles can be, the grid keeps its least width and scrolls sideways.
    const int laid_out = std::max(width, holder->minimumSizeHint().width());
    const bool wide = laid_out > width;
    const int height = (holder->hasHeightForWidth() ? holder->heightForWidth(laid_out)
                                                    : holder->sizeHint().height()) +
                       (wide ? area.horizontalScrollBar()->sizeHint().height() : 0);
    const bool tall = height + chrome > room.height();
    resize(
        std::min(width + (tall ? area.verticalScrollBar()->sizeHint().width() : 0), room.width()),
        std::min(height + chrome, room.height()));
}

// The About box: the launcher's icon, the text about its games and its version. With many games
// the text is taller than the screen; it scrolls, and the box stays within the screen.
void LauncherWindow::show_about() {
    QDialog box(this);
    box.setWindowTitle("About orrimo");
    open_on_parents_screen(box, this);

    auto* icon = new QLabel(&box);
    const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    icon->setPixmap(windowIcon().pixmap(QSize(extent, extent), box.devicePixelRatio()));
    auto* about = new QLabel(about_html(games));
    about->setWordWrap(true);
    about->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* area = new QScrollArea(&box);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(about);
    auto* version = new QLabel("Version " + QString::fromUtf8(VERSION), &box);
    version->setTextFormat(Qt::PlainText);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);

    auto* grid = new QGridLayout(&box);
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(area, 0, 1);
    grid->addWidget(version, 1, 1);
    grid->addWidget(buttons, 2, 0, 1, 2);
    grid->setRowStretch(0, 1);

    // About as wide as a message box's text, and as tall as the text is at that width.
    const QSize room = room_for_box(this, box);
    const int width = std::min(about->fontMetrics().averageCharWidth() * 60, room.width() / 2);
    const int height = about->heightForWidth(width);
    const QSize around = box.sizeHint() - area->sizeHint();
    QSize wanted = around + QSize(width, height);
    if (wanted.height() > room.height())
        wanted.rwidth() += area->verticalScrollBar()->sizeHint().width();
    box.resize(wanted.boundedTo(room));
    place_over_parent(box, this);
    box.exec();
    // The keyboard back to the window, as the window system would hand it to the window under
    // the box: reports held for the launcher's turn come then.
    if (isVisible() && !QApplication::activeWindow())
        activateWindow();
}

void LauncherWindow::launch(const manifest::Game& game) {
    const QString name = text(game.name);
    const auto stored = processes.find(game.id);
    if (stored != processes.end() && running(stored->second)) {
        statusBar()->showMessage(name + " already running");
        return;
    }

    auto* process = new QProcess(this);
    connect(process, &QProcess::finished, this,
            [this, game, process](int code, QProcess::ExitStatus status) {
                guarded([&] { finished(game, process, code, status); });
                ErrorTail::finish(*process);
            });
    // Queued, so that the report comes after "started {name}" however early Qt notices.
    connect(
        process, &QProcess::errorOccurred, this,
        [this, game, process](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            ErrorTail::finish(*process);
            guarded([&] { cannot_start(game, process->errorString()); });
        },
        Qt::QueuedConnection);
    // Nobody types into a game's standard input: it reads end-of-file there at once, rather
    // than wait for the launcher, which may itself be waiting for the game.
    process->setStandardInputFile(QProcess::nullDevice());
    // Standard output is shown nowhere, and of standard error only the tail ever is, read from
    // a pipe of the launcher's own that the child takes as its standard error.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto* tail = new ErrorTail(process);
    start(*process, runner::command(game));
    tail->close_write_end();

    processes[game.id] = process;
    statusBar()->showMessage("started " + name);
}

// Qt would pass the program to the system re-encoded from a QString, which changes the bytes
// of a path that is not valid UTF-8. So the child executes the launcher's own path exactly as
// it is; should that fail, Qt's own attempt then fails too, and reports it.
// The child runs in a session of its own: the Ctrl+C or hang-up of the terminal the launcher
// was started from is meant for the launcher, not for the games the player has open.
void LauncherWindow::start(QProcess& process, const std::vector<std::string>& line) {
    struct Exec {
        std::vector<std::string> words;
        std::vector<char*> argv;
    };
    auto exec = std::make_shared<Exec>();
    exec->words = line;
    for (std::string& word : exec->words)
        exec->argv.push_back(word.data());
    exec->argv.push_back(nullptr);
    const int error_output = ErrorTail::of(process)->write_end();
    process.setChildProcessModifier([exec, error_output] {
        ::setsid();
        ::dup2(error_output, STDERR_FILENO);
        ::execv(exec->argv[0], exec->argv.data());
    });

    QStringList arguments;
    for (auto word = line.begin() + 1; word != line.end(); ++word)
        arguments << text(*word);
    process.start(QFile::decodeName(QByteArray::fromStdString(line.front())), arguments);
}

void LauncherWindow::finished(const manifest::Game& game, QProcess* process, int code,
                              QProcess::ExitStatus status) {
    const QString name = text(game.name);
    if (status == QProcess::NormalExit && code == 0) {
        statusBar()->showMessage(name + " exited");
        return;
    }
    const QString tail = error_tail(ErrorTail::finish(*process));
    // Once the window is closed, the player may still be at the terminal that started it.
    if (!isVisible()) {
        report_lines(game.name + " stopped: exit code " + std::to_string(code) + "\n" +
                     tail.toStdString());
        return;
    }
    reports->tell({name + " stopped", "exit code " + QString::number(code), tail});
}

void LauncherWindow::cannot_start(const manifest::Game& game, const QString& reason) {
    if (!isVisible()) {
        report(game.name + " stopped: could not start: " + reason.toStdString());
        return;
    }
    reports->tell({text(game.name) + " stopped", "could not start: " + reason, {}});
}

GameTile::GameTile(const manifest::Game& game, LauncherWindow& window, QWidget* parent)
    : QWidget(parent), game(game), window(window) {
    auto* layout = new QVBoxLayout(this);

    button = new QPushButton(button_text(text(game.name)), this);
    button->setMinimumHeight(64);
    button->installEventFilter(new TileKeys(button));
    connect(button, &QPushButton::clicked, this, [this] { guarded([this] { launch(); }); });

    auto* label = new WrappedLabel(text(game.blurb), this);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignTop);

    layout->addWidget(button);
    layout->addWidget(label);

    // A screen reader on the button reads what the label shows beside it.
    const QString credit_line = credit(game);
    button->setAccessibleDescription(credit_line.isEmpty() ? text(game.blurb)
                                                           : text(game.blurb) + "\n" + credit_line);

    const QString tip = tooltip(credit_line);
    if (!tip.isEmpty()) {
        button->setToolTip(tip);
        label->setToolTip(tip);
    }

    // Only an installed game's directory is looked into for its icon: its id is then one
    // plain name, which leads nowhere outside the games tree.
    if (game.installed()) {
        showIcon();
    } else {
        button->setEnabled(false);
        button->setToolTip("not checked out; run `make games`");
    }
}

// The game's picture beside its name. Without one the tile stays as it is.
void GameTile::showIcon() {
    const auto path = game.path() / ICON_FILE;
    const QIcon icon = game_icon(QFile::decodeName(QByteArray::fromStdString(path.native())));
    if (icon.isNull())
        return;
    button->setIcon(icon);
    button->setIconSize(QSize(ICON_SIZE, ICON_SIZE));
}

void GameTile::launch() {
    window.launch(game);
}

namespace {

// Qt needs a program name; nothing of the launcher's own command line reaches it.
// `instead`: the line to end with, should no window be possible.
std::unique_ptr<QApplication> start_application(std::optional<std::string> instead) {
    static int argc = 1;
    static char name[] = "orrimo-launcher";
    static char* argv[] = {name, nullptr};
    const Startup startup(std::move(instead));
    return std::make_unique<QApplication>(argc, argv);
}

// Started from a desktop's menu, the launcher has nobody reading its standard error; a
// catalogue it cannot read is told in a box as well.
void show_failure(const char* message) {
    QMessageBox box(QMessageBox::Critical, "orrimo", QString::fromUtf8(message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

int main() {
    // The catalogue first: a broken one is then reported alike with and without a display.
    manifest::Catalogue games;
    std::exception_ptr failure;
    std::optional<std::string> failure_line;
    try {
        games = manifest::load();
    } catch (const std::exception& error) {
        failure = std::current_exception();
        failure_line = error.what();
    }

    std::unique_ptr<QApplication> created;
    if (!QCoreApplication::instance())
        created = start_application(failure_line);
    // The desktop entry's id, so that a dock shows the launcher's own icon for its window.
    QGuiApplication::setDesktopFileName("org.orrimo.launcher");
    if (failure) {
        show_failure(failure_line->c_str());
        std::rethrow_exception(failure);
    }

    LauncherWindow window(games);
    // Every new widget has posted itself a polish request, and a button that takes it asks its
    // tile for a new layout. Taken in the event loop, after the window has been shown, each of
    // those requests is posted to a tile that has an update pending, and Qt looks through all
    // pending events for one to merge it with: the window's start grew with the square of the
    // number of games. Taken here, before the window is shown, they post nothing: a layout that
    // has not been laid out since its last request does not ask again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    window.show();
    const int result = QApplication::exec();
    wait_for_games(window);
    return result;
}

} // namespace orrimo_launcher::app

#include "app.moc"

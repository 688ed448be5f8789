// SPDX-License-Identifier: MIT

#include "app.h"

#include "runner.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>

namespace orrimo_launcher::app {

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

void report(const char* message) noexcept {
    std::fprintf(stderr, "orrimo-launcher: %s\n", message);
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

// A child's standard error, read as it arrives so that QProcess never buffers more than one
// delivery of it, and cut to what the warning can show.
class ErrorTail : public QObject {
    Q_OBJECT

  public:
    explicit ErrorTail(QProcess* process) : QObject(process) {
        connect(process, &QProcess::readyReadStandardError, this, [this, process] {
            guarded([&] { keep_tail(kept, process->readAllStandardError()); });
        });
    }

    // Everything kept, with whatever arrived since the last delivery.
    static QByteArray of(QProcess* process) {
        auto* tail = process->findChild<ErrorTail*>(QString(), Qt::FindDirectChildrenOnly);
        QByteArray bytes = tail ? tail->kept : QByteArray();
        if (process->isOpen())
            keep_tail(bytes, process->readAllStandardError());
        return bytes;
    }

  private:
    QByteArray kept;
};

bool running(const QProcess* process) {
    return process->state() != QProcess::NotRunning;
}

// Games started from the window belong to the player and outlive it. Until the last one ends
// the launcher keeps reading their error output, so that none blocks on a full pipe or dies of
// a closed one, and their process objects are only destroyed once nothing runs in them.
void wait_for_games(const LauncherWindow& window) {
    const auto children = window.findChildren<QProcess*>();
    const auto any_running = [&] { return std::any_of(children.begin(), children.end(), running); };
    QEventLoop loop;
    for (QProcess* process : children)
        QObject::connect(process, &QProcess::stateChanged, &loop, [&] {
            if (!any_running())
                loop.quit();
        });
    if (any_running())
        loop.exec();
}

// The grid goes into a scroll area. Qt paints sibling widgets recursively, one stack frame for
// each sibling in the region it paints, so a window tall enough to show tens of thousands of
// tiles at once overflows the stack; in a scroll area only the tiles in view are painted.
// The area asks for the room the window would take without it: the whole grid, as far as two
// thirds of the screen allow, and it scrolls beyond that.
QScrollArea* scrolling(QWidget* holder) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setWidget(holder);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return area;
    holder->ensurePolished(); // measure with the fonts and style it will be shown with
    const QSize room = screen->availableSize() * 2 / 3;
    const int width = std::min(holder->sizeHint().width(), room.width());
    const int height =
        holder->hasHeightForWidth() ? holder->heightForWidth(width) : holder->sizeHint().height();
    area->setMinimumSize(width + area->verticalScrollBar()->sizeHint().width(),
                         std::min(height, room.height()));
    return area;
}

} // namespace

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
    setCentralWidget(scrolling(createTiles()));
    createStatusBar();
    createMenu();
}

// One tile per game, four to a row, in catalogue order.
QWidget* LauncherWindow::createTiles() {
    auto* holder = new QWidget(this);
    auto* grid = new QGridLayout(holder);
    for (const auto& game : games) {
        const int index = static_cast<int>(tiles.size());
        tiles.push_back(new GameTile(game, *this, holder));
        grid->addWidget(tiles.back(), index / COLUMNS, index % COLUMNS);
    }
    return holder;
}

void LauncherWindow::createStatusBar() {
    statusBar()->showMessage(QString::number(games.size()) + " games");
}

void LauncherWindow::createMenu() {
    auto* about = new QAction("&About orrimo", this);
    connect(about, &QAction::triggered, this, [this] { guarded([this] { show_about(); }); });
    menuBar()->addMenu("&Help")->addAction(about);
}

void LauncherWindow::show_about() {
    QMessageBox::about(this, "About orrimo", about_html(games));
}

void LauncherWindow::launch(const manifest::Game& game) {
    const QString name = text(game.name);
    const auto stored = processes.find(game.id);
    if (stored != processes.end() && running(stored->second)) {
        statusBar()->showMessage(name + " already running");
        return;
    }

    const auto line = runner::command(game);
    QStringList arguments;
    for (auto word = line.begin() + 1; word != line.end(); ++word)
        arguments << text(*word);

    auto* process = new QProcess(this);
    connect(process, &QProcess::finished, this,
            [this, game, process](int code, QProcess::ExitStatus status) {
                guarded([&] { finished(game, process, code, status); });
            });
    // Queued, so that the report comes after "started {name}" however early Qt notices.
    connect(
        process, &QProcess::errorOccurred, this,
        [this, name, process](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                guarded(
                    [&] { warn(name + " stopped", "could not start: " + process->errorString()); });
        },
        Qt::QueuedConnection);
    // Standard output is shown nowhere, and of standard error only the tail ever is.
    process->setStandardOutputFile(QProcess::nullDevice());
    new ErrorTail(process);
    process->start(QFile::decodeName(QByteArray::fromStdString(line.front())), arguments);

    processes[game.id] = process;
    statusBar()->showMessage("started " + name);
}

void LauncherWindow::finished(const manifest::Game& game, QProcess* process, int code,
                              QProcess::ExitStatus status) {
    const QString name = text(game.name);
    if (status == QProcess::NormalExit && code == 0) {
        statusBar()->showMessage(name + " exited");
        return;
    }
    warn(name + " stopped",
         "exit code " + QString::number(code) + "\n\n" + error_tail(ErrorTail::of(process)));
}

// A warning box as QMessageBox::warning() builds it, but in plain text: a game's error output
// is shown as written, markup and all. Once the window is closed, games that end report nothing.
void LauncherWindow::warn(const QString& title, const QString& text) {
    if (!isVisible())
        return;
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

GameTile::GameTile(const manifest::Game& game, LauncherWindow& window, QWidget* parent)
    : QWidget(parent), game(game), window(window) {
    auto* layout = new QVBoxLayout(this);

    button = new QPushButton(text(game.name), this);
    button->setMinimumHeight(64);
    connect(button, &QPushButton::clicked, this, [this] { guarded([this] { launch(); }); });

    auto* label = new QLabel(text(game.blurb), this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop);

    layout->addWidget(button);
    layout->addWidget(label);

    const QString tip = credit(game);
    if (!tip.isEmpty()) {
        button->setToolTip(tip);
        label->setToolTip(tip);
    }

    if (!game.installed()) {
        button->setEnabled(false);
        button->setToolTip("not checked out; run `make games`");
    }
}

void GameTile::launch() {
    window.launch(game);
}

int main() {
    // Qt needs a program name; nothing of the launcher's own command line reaches it.
    static int argc = 1;
    static char name[] = "orrimo-launcher";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QApplication> created;
    if (!QCoreApplication::instance())
        created = std::make_unique<QApplication>(argc, argv);

    LauncherWindow window(manifest::load());
    window.show();
    const int result = QApplication::exec();
    wait_for_games(window);
    return result;
}

} // namespace orrimo_launcher::app

#include "app.moc"

// SPDX-License-Identifier: MIT

#include "app.h"

#include "application_start.h"
#include "boxes.h"
#include "catalogue_text.h"
#include "frame_on_screen.h"
#include "game_icon.h"
#include "messages.h"
#include "printable.h"
#include "runner.h"
#include "tile_card.h"
#include "tile_grid.h"
#include "wrapped_label.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace orrimo_launcher::app {

namespace {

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

// The grid goes into a scroll area. Qt paints sibling widgets recursively, one stack frame for
// each sibling in the region it paints, so a window tall enough to show tens of thousands of
// tiles at once overflows the stack; in a scroll area only the tiles in view are painted. The
// area also lets the window be made as small as the user likes: it scrolls either way.
QScrollArea* scrolling() {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // Not a stop of its own for Tab between the tiles' buttons.
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

// The scroll area takes the tiles once it has its place in the window at the size the window
// opens at, and, where they scroll (`scrolls`), with its scroll bar already shown. Given them at
// its first, small size, it would lay them out at their least width and at that less a scroll
// bar; given them without the scroll bar, at the whole width first: with thousands of tiles,
// each of these layouts took a sixth of the work until the first frame.
void scroll_tiles(QScrollArea& area, QWidget* tiles, bool scrolls) {
    if (scrolls)
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area.window()->layout()->activate();
    // A hidden widget is told of its new size only when shown: the scroll area is told now, so
    // that it places its viewport and scroll bar for it.
    QResizeEvent placed(area.size(), QSize());
    QCoreApplication::sendEvent(&area, &placed);
    area.setWidget(tiles);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
            button->parentWidget()->update(); // the tile, which draws the ring
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

// Up to this many tiles, each blurb keeps its text shaped while the window is laid out: 1 MB at
// most, and an eighth less work until the first frame of 100 tiles (232M instructions instead
// of 268M). Beyond it, a blurb shapes its text again for each new width, which keeps the memory
// of thousands of tiles as low as QLabel's.
constexpr std::size_t KEPT_SHAPED_BLURBS = 256;

// The launcher's icon as the desktop's icon theme has it, so that it matches the one in the
// menu; where no theme has it, as in the development tree or a bundle unpacked anywhere, the
// copy built into the program.
QIcon launcher_icon() {
    return QIcon::fromTheme("org.orrimo.launcher", QIcon(":/orrimo/org.orrimo.launcher.svg"));
}

// Gives the window its icon once its first frame is painted. Searching the icon theme and
// drawing the icon at the sizes the window system wants took a fifth of the work until the
// first frame of a small catalogue; nobody sees the icon sooner than the window anyway.
class IconAfterFirstFrame : public QObject {
  public:
    explicit IconAfterFirstFrame(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            // Queued: the frame being painted is handed to the window system first.
            QMetaObject::invokeMethod(
                this, [this] { give_icon(*window_); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

    static void give_icon(QWidget& window) {
        if (!window.testAttribute(Qt::WA_SetWindowIcon))
            window.setWindowIcon(launcher_icon());
    }

  private:
    QWidget* window_;
};

} // namespace

QString credit(const manifest::Game& game) {
    if (!game.inspired_by || game.inspired_by->empty())
        return {};
    return "Inspired by " + catalogue_text(*game.inspired_by) + u'\u00ae';
}

QString about_html(const manifest::Catalogue& games) {
    QString html = "<h3>orrimo</h3><p>Free board and puzzle games from the orrimo co-op, all in "
                   "one launcher.</p><ul>";
    for (const auto& game : games) {
        html += "<li><b>" + escaped(catalogue_text(game.name)) + "</b>";
        if (game.inspired_by && !game.inspired_by->empty())
            html += " \u2014 inspired by " + escaped(catalogue_text(*game.inspired_by)) + "&reg;";
        html += "</li>";
    }
    html += "</ul><p><i>Names marked &reg; are trademarks of their respective owners. orrimo is "
            "not affiliated with or endorsed by them; our games are independent works inspired "
            "by those classics.</i></p>";
    return html;
}

LauncherWindow::LauncherWindow(manifest::Catalogue catalogue)
    : QMainWindow(nullptr), games(std::move(catalogue)) {
    setWindowTitle("orrimo");
    new IconAfterFirstFrame(this);
    reports = new ReportRouter(this, statusBar());
    QAccessible::installFactory(hidden_from_readers);
    installEventFilter(new KeepStatus(this));
    new KeepFrameOnScreen(this);
    tile_keys = new TileKeys(this);
    QWidget* holder = create_tiles();
    auto* area = scrolling();
    setCentralWidget(area);
    create_status_bar();
    create_menu();
    equal_columns(*holder);
    scroll_tiles(*area, holder, fit_to_screen(*area, *holder));
    std::vector<GridKeys::Tile> keyed;
    keyed.reserve(tiles.size());
    for (GameTile* tile : tiles)
        keyed.push_back({tile, tile->button});
    new GridKeys(*area, std::move(keyed), COLUMNS);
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
    int buttons = 0; // the width the tiles need for their buttons
    for (const GameTile* tile : tiles) {
        QLayout& layout = *tile->layout();
        const QMargins margins = layout.contentsMargins();
        const int button = layout.itemAt(layout.indexOf(tile->button))->minimumSize().width();
        buttons = std::max(buttons, button + margins.left() + margins.right());
    }
    const int widest = fit_long_words(buttons);
    auto* grid = static_cast<QGridLayout*>(holder.layout());
    for (int column = 0; column < std::min<int>(COLUMNS, int(tiles.size())); ++column) {
        grid->setColumnMinimumWidth(column, widest);
        grid->setColumnStretch(column, 1);
    }
}

// Columns as wide as the longest word of a blurb, up to half as wide again as the buttons need
// (`width`); a longer word breaks, rather than being cut off or widening every column to its
// own width. A blurb's least width is its widest run of text that Qt cannot break. Returns the
// columns' width.
int LauncherWindow::fit_long_words(int width) {
    const int most = width + width / 2;
    for (const GameTile* tile : tiles)
        width = std::clamp(tile->minimumSizeHint().width(), width, most);
    std::optional<WordWidths> widths;
    // The blurbs' font is the same for every tile, unless a style says otherwise.
    const auto widths_for = [&widths](const QLabel& label) -> WordWidths& {
        if (!widths || !(widths->font() == label.font()))
            widths.emplace(label.font());
        return *widths;
    };
    int widest = width;
    for (GameTile* tile : tiles) {
        if (tile->minimumSizeHint().width() <= width)
            continue; // every word fits
        auto* label = tile->findChild<QLabel*>();
        const QMargins margins = tile->layout()->contentsMargins();
        const int room = width - margins.left() - margins.right();
        const QString shown = breakable(label->text(), widths_for(*label), room);
        if (shown != label->text())
            label->setText(shown);
        // A piece of a word can still be a pixel wider than measured alone.
        widest = std::max(widest, tile->minimumSizeHint().width());
    }
    return widest;
}

void LauncherWindow::create_status_bar() {
    statusBar()->showMessage(QString::number(games.size()) + " games");
}

void LauncherWindow::create_menu() {
    auto* about = new QAction("&About orrimo", this);
    connect(about, &QAction::triggered, this, [this] { guarded([this] { show_about(); }); });
    menuBar()->addMenu("&Help")->addAction(about);
    // The platform's Quit key closes the window as its close button does. Ctrl+Q where the
    // platform names none (Qt's offscreen and minimal platforms), as on every Linux desktop.
    auto* quit = new QAction(this);
    const auto keys = QKeySequence::keyBindings(QKeySequence::Quit);
    quit->setShortcuts(keys.isEmpty() ? QList{QKeySequence(Qt::CTRL | Qt::Key_Q)} : keys);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addAction(quit);
}

// The window opens at the size its tiles ask for, as far as the screen allows, and scrolls
// beyond that. It sets no minimum: the user may make it as small as they like. Returns whether
// the tiles scroll up and down at that size.
bool LauncherWindow::fit_to_screen(const QScrollArea& area, QWidget& holder) {
    holder.ensurePolished(); // measure with the fonts and style it will be shown with
    const QSize room = room_on(*this).size();
    const int chrome = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    const int width = std::min(holder.sizeHint().width(), room.width());
    // Narrower than the tiles can be, the grid keeps its least width and scrolls sideways.
    const int laid_out = std::max(width, holder.minimumSizeHint().width());
    const bool wide = laid_out > width;
    const int height = (holder.hasHeightForWidth() ? holder.heightForWidth(laid_out)
                                                   : holder.sizeHint().height()) +
                       (wide ? area.horizontalScrollBar()->sizeHint().height() : 0);
    const bool tall = height + chrome > room.height();
    resize(
        std::min(width + (tall ? area.verticalScrollBar()->sizeHint().width() : 0), room.width()),
        std::min(height + chrome, room.height()));
    return tall;
}

void LauncherWindow::show_about() {
    IconAfterFirstFrame::give_icon(*this); // should the box come before the first frame
    show_about_box(this, windowIcon(), about_html(games));
    // The keyboard back to the window, as the window system would hand it to the window under
    // the box: reports held for the launcher's turn come then.
    if (isVisible() && !QApplication::activeWindow())
        activateWindow();
}

void LauncherWindow::launch(const manifest::Game& game) {
    const QString name = catalogue_text(game.name);
    const auto stored = processes.find(game.id);
    if (stored != processes.end() && running(stored->second)) {
        statusBar()->showMessage(name + " already running");
        return;
    }

    auto* process = new QProcess(this);
    connect(process, &QProcess::finished, this,
            [this, game, process](int code, QProcess::ExitStatus status) {
                guarded([&] { finished(game, process, code, status); });
                error_output(*process);
            });
    // Queued, so that the report comes after "started {name}" however early Qt notices.
    connect(
        process, &QProcess::errorOccurred, this,
        [this, game, process](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            error_output(*process);
            guarded([&] { cannot_start(game, process->errorString()); });
        },
        Qt::QueuedConnection);
    start_game(*process, runner::command(game));

    processes[game.id] = process;
    statusBar()->showMessage("started " + name);
}

void LauncherWindow::finished(const manifest::Game& game, QProcess* process, int code,
                              QProcess::ExitStatus status) {
    const QString name = catalogue_text(game.name);
    if (status == QProcess::NormalExit && code == 0) {
        statusBar()->showMessage(name + " exited");
        return;
    }
    reports->tell({name, "exit code " + QString::number(code), error_tail(error_output(*process))});
}

QStringList LauncherWindow::running_games() const {
    QStringList names;
    for (const auto& game : games) {
        const auto found = processes.find(game.id);
        if (found != processes.end() && running(found->second) &&
            !names.contains(catalogue_text(game.name)))
            names << catalogue_text(game.name);
    }
    return names;
}

void LauncherWindow::cannot_start(const manifest::Game& game, const QString& reason) {
    reports->tell({catalogue_text(game.name), "could not start: " + reason, {}});
}

GameTile::GameTile(const manifest::Game& game, LauncherWindow& window, QWidget* parent)
    : QWidget(parent), game(game), window(window) {
    button = new QPushButton(button_text(catalogue_text(game.name)), this);
    button->setMinimumHeight(64);
    button->installEventFilter(window.tile_keys);
    connect(button, &QPushButton::clicked, this, [this] { guarded([this] { launch(); }); });

    // Screen readers read the blurb once, as the button's description (below).
    auto* label = new WrappedLabel(QString(), this);
    hide_from_readers(*label);
    label->setText(catalogue_text(game.blurb));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignTop);
    label->keep_shaped_text(window.games.size() <= KEPT_SHAPED_BLURBS);

    // Filled before the tile takes it: a layout made on the tile would post the tile a layout
    // request, which Qt merges with requests already pending by looking through all pending
    // events, every new tile's polish request among them, so that building the tiles grew with
    // the square of their number (a tenth of the work until the first frame of 10,000 games).
    // The tile's layout is laid out when the tile is shown.
    auto* layout = new QVBoxLayout;
    layout->addWidget(button);
    layout->addWidget(label);
    setLayout(layout);
    new CardLook(*this, *button, *label);

    // A screen reader on the button reads what the label shows beside it.
    const QString credit_line = credit(game);
    button->setAccessibleDescription(credit_line.isEmpty()
                                         ? catalogue_text(game.blurb)
                                         : catalogue_text(game.blurb) + "\n" + credit_line);

    const QString tip = tooltip(credit_line);
    if (!tip.isEmpty()) {
        button->setToolTip(tip);
        label->setToolTip(tip);
    }

    // Only an installed game's directory is looked into for its icon: its id is then one
    // plain name, which leads nowhere outside the games tree.
    if (game.installed()) {
        show_icon();
    } else {
        button->setEnabled(false);
        button->setToolTip("not checked out; run `make games`");
    }
}

namespace {

// Called from the button's paint event, which must not change the button: the icon goes once
// that paint is over. A button gone by then takes its queued call with it.
void drop_icon_later(const QPointer<QPushButton>& button) {
    if (!button)
        return;
    QMetaObject::invokeMethod(
        button,
        [button] {
            button->setIcon(QIcon());
            button->setIconSize(QSize()); // the style's own size, as on a tile without an icon
        },
        Qt::QueuedConnection);
}

} // namespace

// The game's picture beside its name. Without one the tile stays as it is; a file found to be
// no drawing when the icon is first drawn leaves the tile as if the game had none.
void GameTile::show_icon() {
    const auto path = game.path() / ICON_FILE;
    const QIcon icon = game_icon(QFile::decodeName(QByteArray::fromStdString(path.native())),
                                 [button = QPointer(button)] { drop_icon_later(button); });
    if (icon.isNull())
        return;
    button->setIcon(icon);
    button->setIconSize(QSize(ICON_SIZE, ICON_SIZE));
}

void GameTile::launch() {
    window.launch(game);
}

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

    Application created;
    if (!QCoreApplication::instance())
        created = start_application(failure_line);
    // The desktop entry's id, so that a dock shows the launcher's own icon for its window.
    QGuiApplication::setDesktopFileName("org.orrimo.launcher");
    if (failure) {
        show_failure_box(failure_line->c_str());
        std::rethrow_exception(failure);
    }

    // Whatever ends window mode before the window shows is told in the same box.
    std::unique_ptr<LauncherWindow> opened;
    try {
        opened = std::make_unique<LauncherWindow>(std::move(games));
    } catch (const std::exception& error) {
        show_failure_box(error.what());
        throw;
    }
    LauncherWindow& window = *opened;
    // Every new widget has posted itself a polish request, and a button that takes it asks its
    // tile for a new layout. Taken in the event loop, after the window has been shown, each of
    // those requests is posted to a tile that has an update pending, and Qt looks through all
    // pending events for one to merge it with: the window's start grew with the square of the
    // number of games. Taken here, before the window is shown, they post nothing: a layout that
    // has not been laid out since its last request does not ask again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    // A box over the window closes with it.
    GameSupervision supervision([] { QApplication::closeAllWindows(); });
    window.show();
    const int result = QApplication::exec();
    supervision.wait_for_games(window.findChildren<QProcess*>(), window.running_games());
    return result;
}

} // namespace orrimo_launcher::app

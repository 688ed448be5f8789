// SPDX-License-Identifier: MIT

#pragma once

#include "manifest.h"

#include <QByteArray>
#include <QMainWindow>
#include <QProcess>
#include <QString>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

class QPushButton;
class QScrollArea;

namespace orrimo_launcher::app {

inline constexpr int COLUMNS = 4;
// Each game's icon, a scalable drawing in its directory, and the size its tile shows it at.
inline constexpr const char* ICON_FILE = "icon.svg";
inline constexpr int ICON_SIZE = 48;
// How many characters (code points) of a failed game's standard error its warning shows.
inline constexpr int STDERR_TAIL = 2000;
// How many bytes of a game's standard error are kept while it runs. A code point takes at most
// four bytes, and a cut inside a sequence spoils at most the three bytes after it, so decoding
// these gives the same last STDERR_TAIL code points as decoding everything the game wrote.
inline constexpr qsizetype STDERR_TAIL_BYTES = 4 * STDERR_TAIL + 4;

// Window mode: loads the catalogue, brings up Qt, shows the window and runs the event loop.
// Games still running when the window is closed keep running; it returns once the last ends,
// and a game that fails after the window closed is told in one line on standard error. A
// catalogue that cannot be read is shown in a box before its error escapes; with no display
// at all, the launcher's line is written and the process ends with status 1.
int main();

// "Inspired by {inspired_by}®", or empty when the game has no credit.
QString credit(const manifest::Game& game);
// The About box's text.
QString about_html(const manifest::Catalogue& games);

// Appends more error output to kept, keeping only its last STDERR_TAIL_BYTES bytes.
void keep_tail(QByteArray& kept, const QByteArray& more);
// The last STDERR_TAIL code points of error output decoded as UTF-8, each invalid sequence
// replaced by U+FFFD.
QString error_tail(const QByteArray& error_output);

class GameTile;
class Reports;

class LauncherWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit LauncherWindow(const manifest::Catalogue& games);

    void show_about();
    // Starts the game in a child process of its own, unless it is already running.
    void launch(const manifest::Game& game);
    // Reports the end of a child that launch() started.
    void finished(const manifest::Game& game, QProcess* process, int code,
                  QProcess::ExitStatus status);

    // The process most recently started for each game id. The window owns every process it
    // started (they are its Qt children); older ones are no longer in here.
    std::map<std::string, QProcess*> processes;
    const manifest::Catalogue games;
    std::vector<GameTile*> tiles;

  private:
    QWidget* create_tiles();
    void create_status_bar();
    void create_menu();
    void equal_columns(QWidget& holder);
    void fit_to_screen(const QScrollArea& area);
    void start(QProcess& process, const std::vector<std::string>& line);
    void cannot_start(const manifest::Game& game, const QString& reason);

    // Reports of games' ends, held while another window has the keyboard.
    Reports* reports = nullptr;
};

class GameTile : public QWidget {
    Q_OBJECT

  public:
    GameTile(const manifest::Game& game, LauncherWindow& window, QWidget* parent);

    void launch();

    const manifest::Game game;
    // The window that built the tile, which is not its Qt parent. (This hides QWidget::window()
    // inside the tile, which the tile never needs.)
    LauncherWindow& window;
    QPushButton* button = nullptr;

  private:
    void showIcon();
};

} // namespace orrimo_launcher::app

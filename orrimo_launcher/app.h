// SPDX-License-Identifier: MIT

#pragma once

#include "game_processes.h"
#include "manifest.h"

#include <QByteArray>
#include <QMainWindow>
#include <QProcess>
#include <QString>
#include <QStringList>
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
// How much of a failed game's standard error its report shows: STDERR_TAIL, in
// game_processes.h with the rest of the games' supervision.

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

class GameTile;
class ReportRouter;

class LauncherWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit LauncherWindow(manifest::Catalogue games);

    void show_about();
    // Starts the game in a child process of its own, unless it is already running.
    void launch(const manifest::Game& game);
    // Reports the end of a child that launch() started.
    void finished(const manifest::Game& game, QProcess* process, int code,
                  QProcess::ExitStatus status);
    // The names of the games still running, in catalogue order.
    QStringList running_games() const;

    // The process most recently started for each game id. The window owns every process it
    // started (they are its Qt children); older ones are no longer in here.
    std::map<std::string, QProcess*> processes;
    const manifest::Catalogue games;
    std::vector<GameTile*> tiles;
    // The keys on every tile's button, one filter for all of them.
    QObject* tile_keys = nullptr;

  private:
    QWidget* create_tiles();
    void create_status_bar();
    void create_menu();
    void equal_columns(QWidget& holder);
    int fit_long_words(int width);
    bool fit_to_screen(const QScrollArea& area, QWidget& holder);
    void cannot_start(const manifest::Game& game, const QString& reason);

    // Where the reports of games' ends go.
    ReportRouter* reports = nullptr;
};

class GameTile : public QWidget {
    Q_OBJECT

  public:
    GameTile(const manifest::Game& game, LauncherWindow& window, QWidget* parent);

    void launch();

    // The window's own entry: the window outlives its tiles, and its catalogue never changes.
    const manifest::Game& game;
    // The window that built the tile, which is not its Qt parent. (This hides QWidget::window()
    // inside the tile, which the tile never needs.)
    LauncherWindow& window;
    QPushButton* button = nullptr;

  private:
    void show_icon();
};

} // namespace orrimo_launcher::app

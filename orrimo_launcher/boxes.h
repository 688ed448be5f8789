// SPDX-License-Identifier: MIT

#pragma once

// The window's boxes and their fitting to the screen they open on: a game's report, the About
// box, a failure before the window opens; and the owner of the games' reports, which decides
// where each goes.

#include <QIcon>
#include <QObject>
#include <QRect>
#include <QString>
#include <vector>

class QWidget;

namespace orrimo_launcher::app {

// Where a window opens and how big a box may be: the screen the widget is on, less what the
// window system keeps for itself.
QRect room_on(const QWidget& widget);

// A game's end as the player is told it.
struct GameReport {
    QString title;
    QString headline;
    QString tail; // the end of its error output, if any
};

// A game's report in a box over `parent`, until the player closes it.
void show_report_box(QWidget* parent, const GameReport& report);
// The About box over `parent`: `icon` beside `html`, and the launcher's version.
void show_about_box(QWidget* parent, const QIcon& icon, const QString& html);
// A failure that ends window mode, in a box of its own.
void show_failure_box(const char* message);

// Where each game's report goes. A report opens its box at once while the launcher has the
// keyboard. While another window has it, say the game the player went on to, a box popping up
// would take it, and a key meant for that window could dismiss the box unread: the launcher
// asks for attention the desktop's way and opens the box when it is next activated. Once the
// window has been closed, what was still to be told is written on standard error.
class ReportRouter : public QObject {
  public:
    // Reports for `window`, over which their boxes open; it owns the router.
    explicit ReportRouter(QWidget* window);

    void tell(GameReport report);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void show(const GameReport& report);
    bool launcher_active() const;
    void tell_pending();
    void write_pending();

    QWidget* window_;
    std::vector<GameReport> pending_;
};

} // namespace orrimo_launcher::app

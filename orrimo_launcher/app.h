#pragma once

#include "manifest.h"

#include <QMainWindow>

namespace orrimo_launcher::app {

inline constexpr int COLUMNS = 4;
inline constexpr int STDERR_TAIL = 2000;

// Window mode: brings up Qt, loads the catalogue, shows the window and runs the event loop.
int main();

class LauncherWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit LauncherWindow(const manifest::Catalogue& games);
};

} // namespace orrimo_launcher::app

// What the launcher looks up when it loads the window module.
extern "C" int orrimo_window_main();

// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QEvent;
class QWidget;

namespace orrimo_launcher::app {

// A window system puts its title bar and borders around the window, outside the size the
// window was given. The first time the window is on the screen, when they are known, the window
// is made smaller and moved as far as needed for all of it to be in the available area, the
// status bar included. Later the user places it where they like.
class KeepFrameOnScreen : public QObject {
  public:
    explicit KeepFrameOnScreen(QWidget* window);
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fit();

    QWidget* window_;
};

} // namespace orrimo_launcher::app

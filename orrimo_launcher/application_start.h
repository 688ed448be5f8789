// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <memory>
#include <optional>
#include <string>

namespace orrimo_launcher::app {

// Ends Qt's application with the window mode, except on Wayland: there Qt 6.4's teardown can
// hang for good (it stops its Wayland event thread while a read of the display that the thread
// was woken to do is still pending, and its other event thread waits for that read forever), so
// the application is left alive and the process ends without it (see open_window() in
// launcher.cpp). Elsewhere the teardown runs, and hands the clipboard (a report copied from its
// box, say) to the desktop's clipboard manager.
struct EndApplication {
    void operator()(QApplication* application) const;
};
using Application = std::unique_ptr<QApplication, EndApplication>;

// Qt's application for the window. Where no window is possible (no display, say), the process
// ends here with status 1 and one line on standard error: `instead`, or else the launcher's line
// with the platform's reason.
Application start_application(std::optional<std::string> instead);

} // namespace orrimo_launcher::app

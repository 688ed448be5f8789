// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <optional>
#include <string>

namespace orrimo_launcher::app {

// Qt's application for the window, which lasts as long as the process: window mode ends the
// process without Qt's teardown (see open_window() in launcher.cpp). Where no window is possible
// (no display, say), the process ends here with status 1 and one line on standard error:
// `instead`, or else the launcher's line with the platform's reason.
void start_application(std::optional<std::string> instead);

} // namespace orrimo_launcher::app

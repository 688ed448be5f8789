// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace orrimo_launcher::app {

// Where the launcher keeps its window's place and size between runs: QSettings of this
// organisation and application (~/.config/orrimo/orrimo-launcher.conf on Linux).
inline constexpr const char* SETTINGS_ORGANISATION = "orrimo";
inline constexpr const char* SETTINGS_APPLICATION = "orrimo-launcher";

// From now on the window's place, size and maximised state are kept each time it is closed.
// If some were kept before and the whole window, frame included, fits the available area of
// one of the current screens, the window takes them back now; otherwise it keeps the place
// and size it has. Call before the window is shown.
void remember_place(QWidget& window);

} // namespace orrimo_launcher::app

// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QString>

namespace orrimo_launcher::app {

// The icon of a game, from the SVG file at path: drawn anew for every size and screen scale it
// is shown at, so that it stays sharp, and greyed as Qt greys any icon for a disabled button.
// A file that is missing, unreadable or no drawing gives a null icon, and nothing is said
// about it: the game is shown without one.
QIcon game_icon(const QString& path);

} // namespace orrimo_launcher::app

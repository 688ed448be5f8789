// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QString>
#include <functional>

namespace orrimo_launcher::app {

// The icon of a game, from the SVG file at path: drawn anew for every size and screen scale it
// is shown at, so that it stays sharp, and greyed as Qt greys any icon for a disabled button.
//
// The file is read only when the icon is first drawn, so that a catalogue of thousands of games
// reads only the icons it shows. Where nothing is there to read (no file, a directory, an empty
// file) the icon is null at once. A file that turns out to hold no drawing with a size of its
// own draws as nothing, and `unusable` is called once, from within that first drawing (often a
// paint event), so that whoever shows the icon can drop it. Nothing is said about either.
QIcon game_icon(const QString& path, std::function<void()> unusable = {});

} // namespace orrimo_launcher::app

// SPDX-License-Identifier: MIT

#pragma once

// The games the window starts, each in a child process of its own, and their supervision: the
// tail of each one's error output, kept while it runs, and the wait for those still running
// once the window is closed.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace orrimo_launcher::app {

// How many characters (code points) of a failed game's standard error its warning shows.
inline constexpr int STDERR_TAIL = 2000;
// How many bytes of a game's standard error are kept while it runs. A code point takes at most
// four bytes, and a cut inside a sequence spoils at most the three bytes after it, so decoding
// these gives the same last STDERR_TAIL code points as decoding everything the game wrote.
inline constexpr qsizetype STDERR_TAIL_BYTES = 4 * STDERR_TAIL + 4;

// Appends more error output to kept, keeping only its last STDERR_TAIL_BYTES bytes.
void keep_tail(QByteArray& kept, const QByteArray& more);
// The last STDERR_TAIL code points of error output decoded as UTF-8, each invalid sequence
// replaced by U+FFFD.
QString error_tail(const QByteArray& error_output);

// Starts `line` (the program's path, then its arguments) in `process`, in a session of its
// own, reading end-of-file on standard input, with standard output thrown away and standard
// error kept for error_output().
void start_game(QProcess& process, const std::vector<std::string>& line);
// What the game in `process` wrote to its standard error (its last STDERR_TAIL_BYTES bytes),
// once it has ended. The pipe is closed then.
QByteArray error_output(QProcess& process);

bool running(const QProcess* process);

// Games started from the window belong to the player and outlive it. Returns once every one of
// `games` has ended, telling first on standard error which are still running (`names`).
void wait_for_games(const QList<QProcess*>& games, const QStringList& names);

} // namespace orrimo_launcher::app

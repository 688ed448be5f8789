// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <string_view>

namespace orrimo_launcher {

// What the launcher writes on standard error goes through these, which escape every control
// character and byte that is not UTF-8 (see printable.h): a line break, a terminal's escape
// sequence or a broken character in an id, a name, a path or a game's output cannot reach the
// terminal as such.

// Writes the launcher's one line on standard error, `orrimo-launcher: <message>`, in one write,
// after whatever standard output still holds. The one place that writes the prefix.
void write_message(std::string_view message) noexcept;

// Each line of `text` as a line of the launcher's, prefixed alike, in one write. A last line
// break ends the text; it does not start another line. Only the line breaks between lines are
// kept as they are.
void write_message_lines(std::string_view text) noexcept;

// The same as write_message(), for a message that is a whole line of its own (no prefix).
void write_line(std::string_view line) noexcept;

// Runs `body`, the body of a callback from an event loop, which nothing may escape: an
// unexpected failure is written as the launcher's line, and the program carries on.
template <typename Body> void guarded(Body&& body) noexcept {
    try {
        body();
    } catch (const std::exception& error) {
        write_message(error.what());
    } catch (...) {
        write_message("unknown error");
    }
}

} // namespace orrimo_launcher

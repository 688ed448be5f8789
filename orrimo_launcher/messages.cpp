// SPDX-License-Identifier: MIT

#include "messages.h"

#include "printable.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <utility>

namespace orrimo_launcher {

namespace {

constexpr std::string_view PREFIX = "orrimo-launcher: ";

// One write(2), so that lines of two processes sharing the terminal never interleave.
void write_all(const std::string& line) noexcept {
    for (std::size_t written = 0; written < line.size();) {
        const ssize_t n = ::write(STDERR_FILENO, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // nowhere left to say it
        written += static_cast<std::size_t>(n);
    }
}

// Lines already escaped, after whatever standard output and standard error still hold.
void write_lines(std::string lines) {
    std::fflush(stdout);
    std::fflush(stderr);
    lines += '\n';
    write_all(lines);
}

} // namespace

void write_line(std::string_view line) noexcept {
    try {
        write_lines(escaped(line));
    } catch (...) {
        // Out of memory while building the line: nothing better can be said.
    }
}

void write_message_lines(std::string_view text) noexcept {
    try {
        if (text.ends_with('\n'))
            text.remove_suffix(1);
        std::string lines;
        for (;;) {
            const auto end = text.find('\n');
            lines.append(PREFIX).append(escaped(text.substr(0, end)));
            if (end == std::string_view::npos)
                break;
            lines += '\n';
            text.remove_prefix(end + 1);
        }
        write_lines(std::move(lines));
    } catch (...) {
    }
}

void write_message(std::string_view message) noexcept {
    try {
        write_line(std::string(PREFIX) + std::string(message));
    } catch (...) {
    }
}

} // namespace orrimo_launcher

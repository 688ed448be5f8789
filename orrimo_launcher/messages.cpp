// SPDX-License-Identifier: MIT

#include "messages.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <unistd.h>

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

} // namespace

void write_line(std::string_view line) noexcept {
    try {
        std::fflush(stdout);
        std::fflush(stderr);
        std::string whole(line);
        whole += '\n';
        write_all(whole);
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
            lines.append(PREFIX).append(text.substr(0, end));
            if (end == std::string_view::npos)
                break;
            lines += '\n';
            text.remove_prefix(end + 1);
        }
        write_line(lines);
    } catch (...) {
    }
}

void write_message(std::string_view message) noexcept {
    try {
        std::string line(PREFIX);
        line += message;
        write_line(line);
    } catch (...) {
    }
}

} // namespace orrimo_launcher

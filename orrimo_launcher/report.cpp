// SPDX-License-Identifier: MIT

#include "report.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace orrimo_launcher {

namespace {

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

void report_line(std::string_view line) noexcept {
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

void report(std::string_view message) noexcept {
    try {
        std::string line = "orrimo-launcher: ";
        line += message;
        report_line(line);
    } catch (...) {
    }
}

} // namespace orrimo_launcher

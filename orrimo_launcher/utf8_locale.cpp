// SPDX-License-Identifier: MIT

#include "utf8_locale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace orrimo_launcher {

namespace {

constexpr const char* UTF8 = "C.UTF-8";

// What setlocale() makes of the environment for the character set; a name the system does not
// know leaves the C locale in force, as it does for every program.
bool environment_asks_for_c() {
    const char* chosen = std::setlocale(LC_CTYPE, "");
    const bool c = !chosen || std::strcmp(chosen, "C") == 0 || std::strcmp(chosen, "POSIX") == 0;
    std::setlocale(LC_CTYPE, "C");
    return c;
}

bool set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

// Qt would switch to C.UTF-8 by itself but says so in a warning on standard error, where a
// person takes it for the launcher's own error output; Python switches on its own too, but
// only in run mode. Choosing it here, before either starts, gives the window, the games and
// the games' error output one character set, and Qt nothing to warn about.
void prefer_utf8_locale() {
    if (!environment_asks_for_c())
        return;
    // Only the character set changes; LC_ALL overrides every category, so it is rewritten
    // where it is what chose C.
    if (!std::setlocale(LC_CTYPE, UTF8)) // a system without it: leave things as they are
        return;
    std::setlocale(LC_CTYPE, "C");
    ::setenv(set("LC_ALL") ? "LC_ALL" : "LC_CTYPE", UTF8, 1);
}

} // namespace orrimo_launcher

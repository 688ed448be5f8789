// SPDX-License-Identifier: MIT

#include "utf8_locale.h"

#include <clocale>
#include <cstdlib>
#include <string>

namespace orrimo_launcher {

namespace {

constexpr const char* UTF8 = "C.UTF-8";

bool set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// The variable to set to C.UTF-8, or none. A locale name the system does not know leaves every
// category in C (setlocale() takes all or nothing), so only LC_ALL can mend that; otherwise only
// the character set changes, through LC_ALL where that is what chose C.
const char* variable_to_override() {
    if (!std::setlocale(LC_ALL, "")) {
        std::setlocale(LC_ALL, "C");
        return "LC_ALL";
    }
    const std::string ctype = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_ALL, "C");
    if (ctype != "C" && ctype != "POSIX")
        return nullptr;
    return set("LC_ALL") ? "LC_ALL" : "LC_CTYPE";
}

} // namespace

// Qt would switch to C.UTF-8 by itself but says so in a warning on standard error, where a
// person takes it for the launcher's own error output; Python switches on its own too, but
// only in run mode. Choosing it here, before either starts, gives the window, the games and
// the games' error output one character set, and Qt nothing to warn about.
void prefer_utf8_locale() {
    const char* variable = variable_to_override();
    if (!variable)
        return;
    if (!std::setlocale(LC_CTYPE, UTF8)) // a system without it: leave things as they are
        return;
    std::setlocale(LC_CTYPE, "C");
    ::setenv(variable, UTF8, 1);
}

} // namespace orrimo_launcher

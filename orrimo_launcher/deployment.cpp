// SPDX-License-Identifier: MIT

#include "deployment.h"

#include "error.h"
#include "printable.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/auxv.h>
#include <unistd.h>

namespace orrimo_launcher::deployment {

namespace {

const char* program_name = nullptr;

// As a shell finds a command without a slash in its name: the first executable file of that
// name in a directory of PATH.
std::filesystem::path search_path(std::string_view name) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    for (;;) {
        const auto colon = dirs.find(':');
        const std::filesystem::path dir(dirs.substr(0, colon));
        const auto candidate = (dir.empty() ? "." : dir) / name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (colon == std::string_view::npos)
            return {};
        dirs.remove_prefix(colon + 1);
    }
}

std::filesystem::path from_program_name() {
    const std::string_view name = program_name ? program_name : "";
    const std::filesystem::path found =
        name.find('/') != std::string_view::npos ? std::filesystem::path(name) : search_path(name);
    std::error_code error;
    auto resolved = found.empty() ? found : std::filesystem::canonical(found, error);
    if (resolved.empty())
        throw Error("cannot find the launcher's own executable: /proc/self/exe cannot be read "
                    "and the program was started as " +
                    in_quotes(name));
    return resolved;
}

} // namespace

void started_as(const char* program) {
    program_name = program;
}

std::filesystem::path resolve_own_executable() {
    // Started through the dynamic loader, the kernel ran the loader, which had no interpreter
    // of its own: AT_BASE is 0, and /proc/self/exe names the loader, not the launcher.
    if (::getauxval(AT_BASE) != 0) {
        std::error_code error;
        auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
        if (!error)
            return executable;
    }
    return from_program_name();
}

} // namespace orrimo_launcher::deployment

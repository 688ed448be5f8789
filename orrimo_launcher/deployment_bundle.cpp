// SPDX-License-Identifier: MIT
//
// The self-contained build: bin/orrimo-launcher with its data and modules at the same places
// relative to it as they are installed, so that the tree can be moved as a whole.

#include "deployment.h"

#ifndef ORRIMO_DATA_FROM_BIN
#error "ORRIMO_DATA_FROM_BIN and ORRIMO_MODULES_FROM_BIN must be defined by the build"
#endif

namespace orrimo_launcher::deployment {

// Both answers follow from the executable's path alone, which is fixed for the life of the
// process.
std::filesystem::path root() {
    static const auto data =
        (own_executable().parent_path() / ORRIMO_DATA_FROM_BIN).lexically_normal();
    return data;
}

const std::filesystem::path& own_executable() {
    static const std::filesystem::path executable = resolve_own_executable();
    return executable;
}

std::filesystem::path module_dir() {
    static const auto modules =
        (own_executable().parent_path() / ORRIMO_MODULES_FROM_BIN).lexically_normal();
    return modules;
}

} // namespace orrimo_launcher::deployment

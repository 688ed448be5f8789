// SPDX-License-Identifier: MIT
//
// The self-contained build: bin/orrimo-launcher with its data and modules at the same places
// relative to it as they are installed, so that the tree can be moved as a whole.

#include "deployment.h"

#ifndef ORRIMO_DATA_FROM_BIN
#error "ORRIMO_DATA_FROM_BIN and ORRIMO_MODULES_FROM_BIN must be defined by the build"
#endif

namespace orrimo_launcher::deployment {

std::filesystem::path root() {
    return (own_executable().parent_path() / ORRIMO_DATA_FROM_BIN).lexically_normal();
}

const std::filesystem::path& own_executable() {
    static const std::filesystem::path executable = resolve_own_executable();
    return executable;
}

std::filesystem::path module_dir() {
    return (own_executable().parent_path() / ORRIMO_MODULES_FROM_BIN).lexically_normal();
}

} // namespace orrimo_launcher::deployment

// SPDX-License-Identifier: MIT
//
// The development tree: build/orrimo-launcher, rooted at the checkout it was built from, with
// its modules beside it.

#include "deployment.h"

#ifndef ORRIMO_SOURCE_DIR
#error "ORRIMO_SOURCE_DIR must name orrimo_launcher/ of the checkout"
#endif

namespace orrimo_launcher::deployment {

std::filesystem::path root() {
    return std::filesystem::canonical(ORRIMO_SOURCE_DIR).parent_path();
}

const std::filesystem::path& own_executable() {
    static const std::filesystem::path executable = resolve_own_executable();
    return executable;
}

std::filesystem::path module_dir() {
    return own_executable().parent_path();
}

} // namespace orrimo_launcher::deployment

// SPDX-License-Identifier: MIT

#pragma once

// Where this program finds its data, its modules and itself. The core asks these questions;
// which deployment answers them is decided by the one source file each program links:
//   deployment_development.cpp  the development tree, rooted at the checkout it was built from;
//   deployment_bundle.cpp       the self-contained build, rooted beside its bin/ directory;
//   window_module.cpp           the window module, which takes the answers of the executable
//                               that loaded it.

#include <filesystem>

namespace orrimo_launcher::deployment {

// The directory that holds games.json and games/.
std::filesystem::path root();
// The launcher's own executable, resolved when the process started, so that a rebuild or an
// upgrade that replaces the file later still leaves the original path here.
const std::filesystem::path& own_executable();
// The directory of the window and interpreter modules.
std::filesystem::path module_dir();

// The path of this process's executable as the kernel resolves it now; where the kernel cannot
// say (no /proc) or names the dynamic loader (`ld.so orrimo-launcher ...`), the name the
// program was started under, resolved.
std::filesystem::path resolve_own_executable();

// The name the program was started under (argv[0]), for resolve_own_executable(). The process
// entry gives it before anything asks for the own executable.
void started_as(const char* program);

} // namespace orrimo_launcher::deployment

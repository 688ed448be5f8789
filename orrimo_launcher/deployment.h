// SPDX-License-Identifier: MIT

#pragma once

// Where this program finds its data, its modules and itself. The core asks these questions;
// which deployment answers them is decided by the one source file each program links:
//   deployment_development.cpp  the development tree, rooted at the checkout it was built from;
//   deployment_bundle.cpp       the self-contained build, rooted beside its bin/ directory;
//   window_module.cpp           the window module, which takes the answers of the executable
//                               that loaded it.

#include <filesystem>
#include <string>
#include <vector>

namespace orrimo_launcher::deployment {

// The directory that holds games.json and games/.
std::filesystem::path root();
// The launcher's own executable, resolved when the process started, so that a rebuild or an
// upgrade that replaces the file later still leaves the original path here.
const std::filesystem::path& own_executable();
// The directory of the window and interpreter modules.
std::filesystem::path module_dir();

// The path of this process's executable as the kernel resolves it now.
std::filesystem::path resolve_own_executable();

// The window code lives in a module of its own so that the listing and run mode never load Qt,
// and the games' interpreter in another, so that the listing and the window never load
// libpython.
inline constexpr const char* WINDOW_MODULE = "liborrimo_window.so";
inline constexpr const char* INTERPRETER_MODULE = "liborrimo_python.so";

// The entry function of one of the modules above, loaded with its symbols in the global scope,
// where the games' extension modules look for libpython's. `what` names it in the message.
void* load_entry(const char* module, const char* entry, const char* what);

// The process's own arguments, less the program name, exactly as the kernel recorded them.
std::vector<std::string> process_arguments();

} // namespace orrimo_launcher::deployment

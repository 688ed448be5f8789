// SPDX-License-Identifier: MIT

#pragma once

// The window code lives in a module of its own so that the listing and run mode never load Qt,
// and the games' interpreter in another, so that the listing and the window never load
// libpython. Both are found in deployment::module_dir().

namespace orrimo_launcher::modules {

inline constexpr const char* WINDOW = "liborrimo_window.so";
inline constexpr const char* INTERPRETER = "liborrimo_python.so";

// The entry function of one of the modules above, loaded with its symbols in the global scope,
// where the games' extension modules look for libpython's. `what` names it in the message.
void* load_entry(const char* module, const char* entry, const char* what);

} // namespace orrimo_launcher::modules

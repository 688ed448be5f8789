// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

namespace orrimo_launcher {

using Arguments = std::vector<std::string>;

// Chooses the mode by the first argument alone and returns the exit status. `arguments` is the
// argument vector without the program name, used as it is (an empty one opens the window).
int dispatch(const Arguments& arguments);

// The process entry of both deployments: dispatch() on the process's own arguments, less the
// program name, with any error that escapes turned into one line on standard error and
// status 1.
int entry(int argc, char** argv);

} // namespace orrimo_launcher

// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orrimo_launcher {

using Arguments = std::vector<std::string>;

// Chooses the mode by the first argument alone and returns the exit status. Without a
// vector it takes the process's own arguments, less the program name.
int main(std::optional<Arguments> arguments = std::nullopt);

// The process entry of both deployments: main() without a vector, with any error that
// escapes turned into one line on standard error and status 1.
int entry();

} // namespace orrimo_launcher

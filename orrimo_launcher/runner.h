// SPDX-License-Identifier: MIT

#pragma once

#include "manifest.h"

#include <string>
#include <vector>

namespace orrimo_launcher::runner {

// The command line that starts the game in a process of its own: this launcher again,
// in run mode. The same game gives the same list for the life of the process.
std::vector<std::string> command(const manifest::Game& game);

// Turns this process into the game: runs its module as the main module inside an embedded
// interpreter, from the game's directory, the way `python -m` does, with the games' kit
// (root()/games/kit) on the module search path right after that directory. Returns the exit
// status the process should end with (0 when the module returned, the game's own status when
// it asked to exit, 1 when it failed or is not installed). The game's status can be any int;
// exit() keeps its low eight bits, as it does for `python -m`.
int run_here(const manifest::Game& game, const std::vector<std::string>& extra = {});

} // namespace orrimo_launcher::runner

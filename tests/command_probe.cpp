// SPDX-License-Identifier: MIT
//
// Preloaded (LD_PRELOAD) into a copy of the self-contained launcher, this asks that copy's own
// runner::command() for the child command line of a game and writes it, NUL-separated, to the
// file named by ORRIMO_COMMAND_PROBE, then ends the process before the launcher's main() runs.
// The probe carries the core with the self-contained deployment, as that copy does, and its
// own executable is that copy's, which the copy hands to its window module: what is written is
// what that copy's window would start for a click on the game's tile.

#include "orrimo_launcher/manifest.h"
#include "orrimo_launcher/runner.h"

#include <cstdlib>
#include <fstream>

namespace {

[[gnu::constructor]] void write_command() {
    const char* out = std::getenv("ORRIMO_COMMAND_PROBE");
    const char* id = std::getenv("ORRIMO_COMMAND_PROBE_ID");
    if (!out || !id)
        return;
    const orrimo_launcher::manifest::Game game{id, "Probe", "", "probe", {}, std::nullopt};
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    for (const auto& word : orrimo_launcher::runner::command(game))
        file << word << '\0';
    file.close();
    std::_Exit(file ? 0 : 3);
}

} // namespace

// SPDX-License-Identifier: MIT

#pragma once

// The boundary between the launcher and liborrimo_window.so, the module that holds the window.
// The launcher loads it only in window mode, so that the listing and run mode never pay for
// loading Qt. Plain C types only: nothing of C++ crosses between the two.

extern "C" {

// Shows the window on the catalogue in `root` and runs it until it is closed and the last game
// started from it has ended. `executable` is the launcher's own executable, which the window
// starts again for each game, and `module_dir` the directory of the launcher's modules.
// Returns the exit status, or -1 when the window could not be shown, with the reason in
// *error, allocated with malloc() for the caller to free().
[[gnu::visibility("default")]] int orrimo_window_main(const char* root, const char* executable,
                                                      const char* module_dir, char** error);
}

// SPDX-License-Identifier: MIT

#pragma once

// The boundary between the launcher and liborrimo_python.so, the module that hosts the
// games' interpreter. The launcher loads it only in run mode, so that the listing and the
// window never pay for loading libpython. Plain C types only: the two sides need not share
// a C++ runtime.

#include <stddef.h>

extern "C" {

// Runs `module` the way `python -m` does, from the current directory, with `directory`
// first on the module search path, `kit` (the games' shared modules) right after it, and
// argv[0..argc) as the argument vector (argv[0] being the module's name). `executable` is the
// interpreter whose library this module embeds. Returns true once the game has run, with its exit
// status in *status: any int, as the game gave it, which the process passes on to exit() as `python
// -m` does. Returns false when the interpreter could not be started, with the reason in `error`.
[[gnu::visibility("default")]] bool orrimo_interpreter_run(const char* executable,
                                                           const char* module,
                                                           const char* directory, const char* kit,
                                                           int argc, char** argv, int* status,
                                                           char* error, size_t error_size);
}

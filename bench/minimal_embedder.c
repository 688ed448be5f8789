// SPDX-License-Identifier: MIT

/* The fair anchor of run mode: the least a program embedding the games' libpython does to run a
   module as `python -m` would, configured as the documentation's examples do.

   usage: minimal_embedder MODULE [ARGS...]   (in the module's directory, which goes first on
   the module search path) */

#define PY_SSIZE_T_CLEAN
#include <Python.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: minimal_embedder MODULE [ARGS...]\n");
        return 2;
    }
    PyConfig config;
    PyConfig_InitPythonConfig(&config);
    config.parse_argv = 0;
    config.write_bytecode = 0;
    PyStatus status = PyConfig_SetBytesString(&config, &config.run_module, argv[1]);
    if (!PyStatus_Exception(status))
        status = PyConfig_SetBytesArgv(&config, argc - 1, argv + 1);
    if (!PyStatus_Exception(status))
        status = Py_InitializeFromConfig(&config);
    PyConfig_Clear(&config);
    if (PyStatus_Exception(status))
        Py_ExitStatusException(status);
    return Py_RunMain();
}

// SPDX-License-Identifier: MIT

#define PY_SSIZE_T_CLEAN
#include "interpreter.h"

#include <Python.h>
#include <stdio.h>
#include <string.h>

// Built without exceptions and without the C++ library, so that run mode loads nothing
// beyond libpython for it.

namespace {

class Config {
  public:
    Config() { PyConfig_InitPythonConfig(&config_); }
    ~Config() { PyConfig_Clear(&config_); }
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    PyConfig* operator->() { return &config_; }
    PyConfig* get() { return &config_; }

  private:
    PyConfig config_;
};

bool failed(PyStatus status, char* error, size_t size) {
    if (!PyStatus_Exception(status))
        return false;
    snprintf(error, size, "cannot start the Python interpreter: %s",
             status.err_msg ? status.err_msg : "unknown error");
    return true;
}

bool insert_search_path(const char* directory) {
    PyObject* search_path = PySys_GetObject("path"); // borrowed
    PyObject* entry = PyUnicode_DecodeFSDefault(directory);
    const bool inserted = search_path && entry && PyList_Insert(search_path, 0, entry) == 0;
    Py_XDECREF(entry);
    return inserted;
}

// Python 3.14's fault handler follows the Python traceback with the interpreter's C stack, some
// thousands of characters that tell a game's author nothing and push the name of the signal and
// the game's own frames out of the tail of the error output the window shows. There it is
// enabled by hand, without the C stack; before 3.14 the configuration does it.
bool enable_fault_handler() {
#if PY_VERSION_HEX >= 0x030E0000
    PyObject* enable = nullptr;
    if (PyObject* module = PyImport_ImportModule("faulthandler")) {
        enable = PyObject_GetAttrString(module, "enable");
        Py_DECREF(module);
    }
    PyObject* arguments = PyTuple_New(0);
    PyObject* options = Py_BuildValue("{s:O}", "c_stack", Py_False);
    PyObject* result =
        enable && arguments && options ? PyObject_Call(enable, arguments, options) : nullptr;
    Py_XDECREF(result);
    Py_XDECREF(options);
    Py_XDECREF(arguments);
    Py_XDECREF(enable);
    return result != nullptr;
#else
    return true;
#endif
}

} // namespace

extern "C" bool orrimo_interpreter_run(const char* executable, const char* module,
                                       const char* directory, int argc, char** argv, int* status,
                                       char* error, size_t error_size) {
    Config config;
    config->parse_argv = 0; // every word belongs to the game
    config->write_bytecode = 0;
    config->safe_path = 1; // the game's directory goes first, and nothing implicit before it
    // A game killed by a signal still says where it was.
    config->faulthandler = PY_VERSION_HEX < 0x030E0000;
    if (failed(PyConfig_SetBytesString(config.get(), &config->program_name, executable), error,
               error_size) ||
        failed(PyConfig_SetBytesString(config.get(), &config->executable, executable), error,
               error_size) ||
        failed(PyConfig_SetBytesString(config.get(), &config->run_module, module), error,
               error_size) ||
        failed(PyConfig_SetBytesArgv(config.get(), argc, argv), error, error_size))
        return false;

    const PyStatus started = Py_InitializeFromConfig(config.get());
    if (PyStatus_IsExit(started)) {
        *status = started.exitcode;
        return true;
    }
    if (failed(started, error, error_size))
        return false;
    if (!insert_search_path(directory)) {
        PyErr_Print();
        snprintf(error, error_size, "cannot put %s on the module search path", directory);
        return false;
    }
    if (!enable_fault_handler()) {
        PyErr_Print();
        snprintf(error, error_size, "cannot enable Python's fault handler");
        return false;
    }
    *status = Py_RunMain();
    return true;
}

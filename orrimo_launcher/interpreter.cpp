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

// The pending Python exception as the reason of a failure, so that the launcher reports it in
// its own line rather than Python writing a report of its own before it.
void take_exception(const char* what, char* error, size_t size) {
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    PyObject* text = value ? PyObject_Str(value) : nullptr;
    const char* reason = text ? PyUnicode_AsUTF8(text) : nullptr;
    snprintf(error, size, "%s: %s", what, reason ? reason : "unknown error");
    Py_XDECREF(text);
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    PyErr_Clear();
}

bool insert_search_path(const char* directory, Py_ssize_t at) {
    PyObject* search_path = PySys_GetObject("path"); // borrowed
    PyObject* entry = PyUnicode_DecodeFSDefault(directory);
    const bool inserted = search_path && entry && PyList_Insert(search_path, at, entry) == 0;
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

// Whether a module of that name can be found, as `python -m` looks for it: through importlib,
// which imports the packages the name lies in. Python itself would say that the
// module is missing under the interpreter's name; the launcher says it under its own. A
// failure while importing those packages is the game's: its traceback is Python's to write.
enum class Found { yes, no, game_failed };

Found find_module(const char* module, char* error, size_t size) {
    PyObject* util = PyImport_ImportModule("importlib.util");
    PyObject* found = util ? PyObject_CallMethod(util, "find_spec", "s", module) : nullptr;
    Py_XDECREF(util);
    if (!found) {
        if (!PyErr_ExceptionMatches(PyExc_ModuleNotFoundError)) {
            PyErr_Print();
            return Found::game_failed;
        }
        take_exception("cannot run the game", error, size);
        return Found::no;
    }
    if (found == Py_None) {
        Py_DECREF(found);
        snprintf(error, size, "cannot run the game: No module named %s", module);
        return Found::no;
    }
    // A package runs its __main__ submodule.
    PyObject* locations = PyObject_GetAttrString(found, "submodule_search_locations");
    const bool package = locations && locations != Py_None;
    Py_XDECREF(locations);
    Py_DECREF(found);
    PyErr_Clear();
    if (!package)
        return Found::yes;
    char main[1024];
    if (snprintf(main, sizeof main, "%s.__main__", module) >= int(sizeof main))
        return Found::yes; // runpy says what is wrong with so long a name
    return find_module(main, error, size);
}

} // namespace

extern "C" bool orrimo_interpreter_run(const char* executable, const char* module,
                                       const char* directory, const char* kit, int argc,
                                       char** argv, int* status, char* error, size_t error_size) {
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
    // The kit goes in first so that the game's directory, inserted ahead of it, comes first and
    // a module of the game's own shadows one of the kit.
    if (!insert_search_path(kit, 0) || !insert_search_path(directory, 0)) {
        take_exception("cannot put the game's directory and the kit on the module search path",
                       error, error_size);
        return false;
    }
    if (!enable_fault_handler()) {
        take_exception("cannot enable Python's fault handler", error, error_size);
        return false;
    }
    switch (find_module(module, error, error_size)) {
    case Found::no:
        return false;
    case Found::game_failed:
        *status = Py_FinalizeEx() < 0 ? 120 : 1; // 120: as Python, for output it could not flush
        return true;
    case Found::yes:
        break;
    }
    *status = Py_RunMain();
    return true;
}

#define PY_SSIZE_T_CLEAN
#include "runner.h"

#include "deployment.h"

#include <Python.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace orrimo_launcher::runner {

namespace {

class Config {
  public:
    Config() { PyConfig_InitPythonConfig(&config_); }
    ~Config() { PyConfig_Clear(&config_); }
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    PyConfig* operator->() { return &config_; }
    PyConfig* get() { return &config_; }

    void set(wchar_t** field, const std::string& value) {
        check(PyConfig_SetBytesString(&config_, field, value.c_str()));
    }

    void set_argv(const std::vector<std::string>& words) {
        std::vector<char*> argv;
        for (const auto& word : words)
            argv.push_back(const_cast<char*>(word.c_str()));
        check(PyConfig_SetBytesArgv(&config_, static_cast<Py_ssize_t>(argv.size()), argv.data()));
    }

    static void check(PyStatus status) {
        if (PyStatus_Exception(status))
            throw Error(std::string("cannot start the Python interpreter: ") +
                        (status.err_msg ? status.err_msg : "unknown error"));
    }

  private:
    PyConfig config_;
};

void insert_search_path(const std::string& dir) {
    PyObject* search_path = PySys_GetObject("path"); // borrowed
    PyObject* entry =
        PyUnicode_DecodeFSDefaultAndSize(dir.data(), static_cast<Py_ssize_t>(dir.size()));
    if (!search_path || !entry || PyList_Insert(search_path, 0, entry) != 0) {
        Py_XDECREF(entry);
        PyErr_Print();
        throw Error("cannot put " + dir + " on the module search path");
    }
    Py_DECREF(entry);
}

} // namespace

std::vector<std::string> command(const manifest::Game& game) {
    return {deployment::own_executable().string(), "--run", game.id};
}

int run_here(const manifest::Game& game, const std::vector<std::string>& extra) {
    if (!game.installed()) {
        const std::string line =
            game.name + " missing at " + game.path().string() + "; run `make games` first\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
        return 1;
    }
    const std::string dir = game.path().string();

    Config config;
    config->parse_argv = 0; // every word belongs to the game
    config->write_bytecode = 0;
    config->safe_path = 1;    // the game's directory goes first, and nothing implicit before it
    config->faulthandler = 1; // a game killed by a signal still says where it was
    config.set(&config->program_name, ORRIMO_PYTHON_EXECUTABLE);
    config.set(&config->executable, ORRIMO_PYTHON_EXECUTABLE);
    config.set(&config->run_module, game.module);
    std::vector<std::string> argv{game.module};
    argv.insert(argv.end(), game.args.begin(), game.args.end());
    argv.insert(argv.end(), extra.begin(), extra.end());
    config.set_argv(argv);

    if (::chdir(dir.c_str()) != 0)
        throw Error("cannot enter " + dir + ": " + std::strerror(errno));

    const PyStatus status = Py_InitializeFromConfig(config.get());
    if (PyStatus_IsExit(status))
        return status.exitcode;
    Config::check(status);
    insert_search_path(dir);
    return Py_RunMain();
}

} // namespace orrimo_launcher::runner

// SPDX-License-Identifier: MIT

#include "runner.h"

#include "deployment.h"
#include "interpreter.h"
#include "modules.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace orrimo_launcher::runner {

std::vector<std::string> command(const manifest::Game& game) {
    return {deployment::own_executable().string(), "--run", game.id};
}

int run_here(const manifest::Game& game, const std::vector<std::string>& extra) {
    if (!game.installed())
        throw Error(game.name + " missing at " + game.path().string() + "; run `make games` first",
                    Error::Form::whole_line);
    const std::string dir = game.path().string();
    // What every game shares lies once beside the games, in each deployment alike.
    const std::string kit = (manifest::root() / "games" / "kit").string();

    std::vector<std::string> words{game.module};
    words.insert(words.end(), game.args.begin(), game.args.end());
    words.insert(words.end(), extra.begin(), extra.end());
    // The interpreter takes these as C strings: a NUL would silently cut one short, and run
    // another module or hand the game other arguments than the catalogue gives.
    for (const auto& word : words)
        if (word.find('\0') != std::string::npos)
            throw Error("game " + game.id +
                        ": its module and arguments cannot hold a NUL character");
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());

    // libpython comes with the interpreter module, loaded only here.
    const auto run = reinterpret_cast<decltype(orrimo_interpreter_run)*>(
        modules::load_entry(modules::INTERPRETER, "orrimo_interpreter_run", "Python interpreter"));
    if (::chdir(dir.c_str()) != 0)
        throw Error("cannot enter " + dir + ": " + std::strerror(errno));

    int status = 0;
    char error[4096] = "";
    if (!run(ORRIMO_PYTHON_EXECUTABLE, game.module.c_str(), dir.c_str(), kit.c_str(),
             static_cast<int>(argv.size()), argv.data(), &status, error, sizeof error))
        throw Error(error);
    return status;
}

} // namespace orrimo_launcher::runner

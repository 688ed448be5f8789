// SPDX-License-Identifier: MIT

#include "launcher.h"

#include "deployment.h"
#include "manifest.h"
#include "runner.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

namespace orrimo_launcher {

namespace {

void write(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

int list() {
    const auto games = manifest::load();
    for (const auto& game : games)
        write(stdout, game.id + (game.installed() ? "\tok\t" : "\tmissing\t") + game.name + "\n");
    // A listing that did not reach its reader must not end as a success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw Error(std::string("cannot write the listing: ") + std::strerror(errno));
    return 0;
}

int run(const Arguments& arguments) {
    if (arguments.size() < 2) {
        write(stderr, "usage: orrimo-launcher --run ID [ARGS...]\n");
        return 2;
    }
    const auto game = manifest::by_id(arguments[1]);
    return runner::run_here(game, Arguments(arguments.begin() + 2, arguments.end()));
}

} // namespace

int main(std::optional<Arguments> arguments) {
    deployment::own_executable();
    if (!arguments)
        arguments = deployment::process_arguments();
    if (!arguments->empty() && arguments->front() == "--list")
        return list();
    if (!arguments->empty() && arguments->front() == "--run")
        return run(*arguments);
    // The window and Qt are loaded only here, so the other modes start without them.
    return deployment::load_entry<int()>(deployment::window_module(), "orrimo_window_main",
                                         "window")();
}

int entry() {
    try {
        return main();
    } catch (const std::exception& error) {
        std::fflush(stdout);
        write(stderr, std::string("orrimo-launcher: ") + error.what() + "\n");
        return 1;
    }
}

} // namespace orrimo_launcher

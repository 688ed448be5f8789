// SPDX-License-Identifier: MIT

#include "launcher.h"

#include "deployment.h"
#include "manifest.h"
#include "messages.h"
#include "modules.h"
#include "runner.h"
#include "utf8_locale.h"
#include "window_module.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <unistd.h>

namespace orrimo_launcher {

namespace {

// All at once. A listing that did not reach its reader must not end as a success.
void write_listing(const std::string& listing) {
    for (std::size_t written = 0; written < listing.size();) {
        const ssize_t n =
            ::write(STDOUT_FILENO, listing.data() + written, listing.size() - written);
        if (n < 0 && errno != EINTR)
            throw Error(std::string("cannot write the listing: ") + std::strerror(errno));
        if (n > 0)
            written += static_cast<std::size_t>(n);
    }
}

int list() {
    const auto games = manifest::load();
    // Built whole and written in one system call, however many games there are.
    std::string listing;
    try {
        for (const auto& game : games) {
            const char* state = game.installed() ? "\tok\t" : "\tmissing\t";
            listing.append(game.id).append(state).append(game.name).append("\n");
        }
    } catch (const Error&) {
        write_listing(listing); // the games before the one that could not be examined
        throw;
    }
    write_listing(listing);
    return 0;
}

int run(const Arguments& arguments) {
    if (arguments.size() < 2) {
        write_line("usage: orrimo-launcher --run ID [ARGS...]");
        return 2;
    }
    const auto game = manifest::by_id(arguments[1]);
    return runner::run_here(game, Arguments(arguments.begin() + 2, arguments.end()));
}

// The window and Qt are loaded only here, so the other modes start without them. Once the
// window is done, its outcome told and its games ended, the process ends here at once: on
// Wayland Qt's application is still alive then (its teardown can hang for good; see
// EndApplication in application_start.h), and the libraries' own teardown at exit must not run
// under it. The sanitizer build's leak check at exit is left out with it (it would count all
// that a live Qt holds as leaked): it runs once Qt has ended, where Qt ends.
[[noreturn]] void open_window() {
    const auto window_main = reinterpret_cast<decltype(orrimo_window_main)*>(
        modules::load_entry(modules::WINDOW, "orrimo_window_main", "window"));
    char* error = nullptr;
    const int status = window_main(deployment::root().c_str(), deployment::own_executable().c_str(),
                                   deployment::module_dir().c_str(), &error);
    if (status < 0)
        write_message(error ? error : "the window failed");
    std::fflush(nullptr);
    std::_Exit(status < 0 ? 1 : status);
}

} // namespace

int dispatch(const Arguments& arguments) {
    deployment::own_executable();
    prefer_utf8_locale();
    if (!arguments.empty() && arguments.front() == "--list")
        return list();
    if (!arguments.empty() && arguments.front() == "--run")
        return run(arguments);
    open_window();
}

int entry(int argc, char** argv) {
    try {
        deployment::started_as(argc > 0 ? argv[0] : nullptr);
        return dispatch(Arguments(argv + std::min(argc, 1), argv + argc));
    } catch (const std::exception& error) {
        const auto* ours = dynamic_cast<const Error*>(&error);
        if (ours && ours->form() == Error::Form::whole_line)
            write_line(error.what());
        else
            write_message(error.what());
        return 1;
    }
}

} // namespace orrimo_launcher

// SPDX-License-Identifier: MIT
//
// The window module's entry, and its deployment: the answers of the executable that loaded it.

#include "window_module.h"

#include "app.h"
#include "deployment.h"

#include <cstring>
#include <exception>

namespace orrimo_launcher::deployment {

namespace {

struct Given {
    std::filesystem::path root, executable, module_dir;
};

Given& given() {
    static Given answers;
    return answers;
}

} // namespace

std::filesystem::path root() {
    return given().root;
}

const std::filesystem::path& own_executable() {
    return given().executable;
}

std::filesystem::path module_dir() {
    return given().module_dir;
}

} // namespace orrimo_launcher::deployment

extern "C" int orrimo_window_main(const char* root, const char* executable, const char* module_dir,
                                  char** error) {
    namespace deployment = orrimo_launcher::deployment;
    deployment::given() = {root, executable, module_dir};
    try {
        return orrimo_launcher::app::main();
    } catch (const std::exception& failure) {
        *error = ::strdup(failure.what());
        return -1;
    } catch (...) {
        // Nothing may unwind into the launcher, which was built apart from this module.
        *error = ::strdup("the window failed with an unknown error");
        return -1;
    }
}

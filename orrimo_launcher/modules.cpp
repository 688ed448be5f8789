// SPDX-License-Identifier: MIT

#include "modules.h"

#include "deployment.h"
#include "error.h"

#include <dlfcn.h>
#include <string>

namespace orrimo_launcher::modules {

void* load_entry(const char* module, const char* entry, const char* what) {
    const auto path = deployment::module_dir() / module;
    // Bound lazily, as the loader binds a program's own libraries: binding all of libpython's
    // functions at once costs run mode a third of a million instructions, and the modules
    // were linked with every symbol they need resolved.
    void* handle = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_GLOBAL);
    void* function = handle ? ::dlsym(handle, entry) : nullptr;
    if (!function)
        throw Error(std::string("cannot load the ") + what + ": " + ::dlerror());
    return function;
}

} // namespace orrimo_launcher::modules

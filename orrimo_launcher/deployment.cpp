// SPDX-License-Identifier: MIT

#include "deployment.h"

#include "error.h"

#include <dlfcn.h>
#include <fstream>
#include <iterator>

namespace orrimo_launcher::deployment {

std::filesystem::path resolve_own_executable() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

void* load_entry(const char* module, const char* entry, const char* what) {
    const auto path = module_dir() / module;
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    void* function = handle ? ::dlsym(handle, entry) : nullptr;
    if (!function)
        throw Error(std::string("cannot load the ") + what + ": " + ::dlerror());
    return function;
}

std::vector<std::string> process_arguments() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> words;
    for (std::size_t start = 0; start < all.size();) {
        const auto end = all.find('\0', start);
        words.push_back(all.substr(start, end - start));
        start = end == std::string::npos ? all.size() : end + 1;
    }
    if (!words.empty())
        words.erase(words.begin());
    return words;
}

} // namespace orrimo_launcher::deployment

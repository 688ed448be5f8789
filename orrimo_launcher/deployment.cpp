// SPDX-License-Identifier: MIT

#include "deployment.h"

#include "error.h"

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace orrimo_launcher::deployment {

std::filesystem::path resolve_own_executable() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

void* load_entry(const char* module, const char* entry, const char* what) {
    const auto path = module_dir() / module;
    // Bound lazily, as the loader binds a program's own libraries: binding all of libpython's
    // functions at once costs run mode a third of a million instructions, and the modules
    // were linked with every symbol they need resolved.
    void* handle = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_GLOBAL);
    void* function = handle ? ::dlsym(handle, entry) : nullptr;
    if (!function)
        throw Error(std::string("cannot load the ") + what + ": " + ::dlerror());
    return function;
}

std::vector<std::string> process_arguments() {
    // Read with plain system calls: a stream costs run mode more than everything else the
    // launcher does before the game's interpreter starts.
    std::string all;
    if (const int fd = ::open("/proc/self/cmdline", O_RDONLY | O_CLOEXEC); fd >= 0) {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            all.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
    }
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

// SPDX-License-Identifier: MIT

#pragma once

// Where this build finds its data and itself. The same sources are compiled once for the
// development tree (ORRIMO_SELF_CONTAINED=0, ORRIMO_SOURCE_DIR names orrimo_launcher/) and
// once for the self-contained build (ORRIMO_SELF_CONTAINED=1), whose data lie in
// ../share/orrimo beside its bin/ directory.

#include "manifest.h"

#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifndef ORRIMO_SELF_CONTAINED
#error "ORRIMO_SELF_CONTAINED must be defined by the build"
#endif

namespace orrimo_launcher::deployment {

inline constexpr bool self_contained = ORRIMO_SELF_CONTAINED;

// The launcher's own executable, resolved on the first call. The process entry calls this
// before anything else, so a rebuild or an upgrade that replaces the file later still
// leaves the original path here.
inline const std::filesystem::path& own_executable() {
    static const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
    return executable;
}

// As text: the listing asks for it once per game, and plain text work keeps that cheap.
inline std::string bundle_root() {
    const std::string& executable = own_executable().native();
    const std::string bin = executable.substr(0, executable.rfind('/'));
    return bin.substr(0, bin.rfind('/')) + "/share/orrimo";
}

// The development tree's orrimo_launcher/ directory, as the build recorded it.
inline std::filesystem::path source_dir() {
    return ORRIMO_SOURCE_DIR;
}

// A module of the launcher's own: beside the executable in the development tree, in
// ../lib/orrimo in the self-contained build.
inline std::filesystem::path module(const char* name) {
    const auto bin = own_executable().parent_path();
    if constexpr (self_contained)
        return bin.parent_path() / "lib" / "orrimo" / name;
    else
        return bin / name;
}

// The window code lives in a module of its own so that the listing and run mode never load Qt.
inline std::filesystem::path window_module() {
    return module("liborrimo_window.so");
}

// So does the games' interpreter, so that the listing and the window never load libpython.
inline std::filesystem::path interpreter_module() {
    return module("liborrimo_python.so");
}

// The entry function of one of the modules above, loaded with its symbols in the global scope,
// where the games' extension modules look for libpython's. `what` names it in the message.
template <typename Function>
Function* load_entry(const std::filesystem::path& module, const char* entry, const char* what) {
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_GLOBAL);
    void* function = handle ? ::dlsym(handle, entry) : nullptr;
    if (!function)
        throw Error(std::string("cannot load the ") + what + ": " + ::dlerror());
    return reinterpret_cast<Function*>(function);
}

// The process's own arguments, less the program name, exactly as the kernel recorded them.
inline std::vector<std::string> process_arguments() {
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

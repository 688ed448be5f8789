// SPDX-License-Identifier: MIT
//
// Preloaded into a Qt Widgets program (LD_PRELOAD), this ends the process as soon as its
// first frame has been handed to the platform, so that a whole-process timing stops at the
// moment the window is first shown. It links no Qt of its own: it takes the place of the
// backing store's flush, which Qt Widgets calls across library boundaries, and forwards to
// the real one before it ends the process.
//
// With ORRIMO_BENCH_PEAK set it first appends the process's peak resident size (VmHWM, in KiB)
// to the file it names. The rusage a parent gets is no use here: it counts the parent's own
// size from before the exec. With ORRIMO_BENCH_FRAME_STAMP set it writes the time of the first
// frame (CLOCK_MONOTONIC, in nanoseconds) to the file it names, for a parent that times a start
// until the first frame from its own clock.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

namespace {

constexpr const char* FLUSH = "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint";
using Flush = void (*)(void*, const void*, void*, const void*);

void record_peak(const char* file) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    std::FILE* out = std::fopen(file, "a");
    if (!status || !out) {
        std::fprintf(stderr, "first_frame: cannot record the peak in %s\n", file);
        ::_exit(3);
    }
    char line[256];
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            std::fprintf(out, "%ld\n", std::strtol(line + 6, nullptr, 10));
    std::fclose(status);
    std::fclose(out);
}

void record_time(const char* file) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    std::FILE* out = std::fopen(file, "w");
    if (!out) {
        std::fprintf(stderr, "first_frame: cannot record the time in %s\n", file);
        ::_exit(3);
    }
    std::fprintf(out, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fclose(out);
}

} // namespace

// void QBackingStore::flush(const QRegion&, QWindow*, const QPoint&), visible whatever the
// build's default, so that it takes the place of Qt's.
extern "C" [[gnu::visibility("default")]] void orrimo_bench_flush(
    void* store, const void* region, void* window,
    const void* offset) __asm__("_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint");

extern "C" void orrimo_bench_flush(void* store, const void* region, void* window,
                                   const void* offset) {
    auto real = reinterpret_cast<Flush>(::dlsym(RTLD_NEXT, FLUSH));
    // PyQt6 loads Qt privately (RTLD_LOCAL), where RTLD_NEXT does not look: ask Qt's own
    // library, which is loaded by the time anything is flushed.
    if (!real)
        if (void* gui = ::dlopen("libQt6Gui.so.6", RTLD_LAZY | RTLD_NOLOAD))
            real = reinterpret_cast<Flush>(::dlsym(gui, FLUSH));
    if (!real) {
        std::fprintf(stderr, "first_frame: %s\n", ::dlerror());
        ::_exit(3);
    }
    real(store, region, window, offset);
    if (const char* file = std::getenv("ORRIMO_BENCH_FRAME_STAMP"))
        record_time(file);
    if (const char* file = std::getenv("ORRIMO_BENCH_PEAK"))
        record_peak(file);
    std::fflush(stdout);
    ::_exit(0);
}

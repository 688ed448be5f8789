// Preloaded into a Qt Widgets program (LD_PRELOAD), this ends the process as soon as its
// first frame has been handed to the platform, so that a whole-process timing stops at the
// moment the window is first shown. It links no Qt of its own: it takes the place of the
// backing store's flush, which Qt Widgets calls across library boundaries, and forwards to
// the real one before it ends the process.

#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>

namespace {

constexpr const char* FLUSH = "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint";
using Flush = void (*)(void*, const void*, void*, const void*);

} // namespace

// void QBackingStore::flush(const QRegion&, QWindow*, const QPoint&)
extern "C" void orrimo_bench_flush(
    void* store, const void* region, void* window,
    const void* offset) __asm__("_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint");

extern "C" void orrimo_bench_flush(void* store, const void* region, void* window,
                                   const void* offset) {
    auto real = reinterpret_cast<Flush>(::dlsym(RTLD_NEXT, FLUSH));
    if (!real) {
        std::fprintf(stderr, "first_frame: %s\n", ::dlerror());
        ::_exit(3);
    }
    real(store, region, window, offset);
    std::fflush(stdout);
    ::_exit(0);
}

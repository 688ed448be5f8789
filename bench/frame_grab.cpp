// SPDX-License-Identifier: MIT
//
// Preloaded into a Qt Widgets program (LD_PRELOAD), this saves the first frame it shows as a PNG
// file named by ORRIMO_BENCH_GRAB and ends the process, so that two programs' first frames can
// be compared pixel for pixel. Unlike first_frame.so it links Qt, which loads it at the start of
// every program it is preloaded into: it is for comparing frames, never for timing.

#include <QBackingStore>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

namespace {

constexpr const char* FLUSH = "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint";
using Flush = void (*)(QBackingStore*, const QRegion&, QWindow*, const QPoint&);

} // namespace

void QBackingStore::flush(const QRegion& region, QWindow* window, const QPoint& offset) {
    auto real = reinterpret_cast<Flush>(::dlsym(RTLD_NEXT, FLUSH));
    if (!real) {
        std::fprintf(stderr, "frame_grab: %s\n", ::dlerror());
        ::_exit(3);
    }
    real(this, region, window, offset);
    QWindow* shown = window ? window : this->window();
    const char* file = std::getenv("ORRIMO_BENCH_GRAB");
    const QImage frame = shown->screen()->grabWindow(shown->winId()).toImage();
    if (!file || frame.isNull() || !frame.save(QString::fromLocal8Bit(file), "PNG")) {
        std::fprintf(stderr, "frame_grab: cannot save the first frame in %s\n",
                     file ? file : "(ORRIMO_BENCH_GRAB is not set)");
        ::_exit(3);
    }
    ::_exit(0);
}

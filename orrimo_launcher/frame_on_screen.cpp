// SPDX-License-Identifier: MIT

#include "frame_on_screen.h"

#include "boxes.h"

#include <QEvent>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace orrimo_launcher::app {

KeepFrameOnScreen::KeepFrameOnScreen(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

bool KeepFrameOnScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle())
        window_->windowHandle()->installEventFilter(this);
    else if (watched == window_->windowHandle() && event->type() == QEvent::Expose &&
             window_->windowHandle()->isExposed()) {
        window_->windowHandle()->removeEventFilter(this);
        window_->removeEventFilter(this);
        fit();
    }
    return QObject::eventFilter(watched, event);
}

void KeepFrameOnScreen::fit() {
    const QRect room = room_on(*window_);
    const QRect frame = window_->frameGeometry();
    // At a scale other than 1 the frame's width in pixels is rounded to whole points of
    // the window's size: up to a point each side, and half a point more for the window.
    const int rounding = window_->devicePixelRatio() == 1 ? 0 : 2;
    const QSize around = frame.size() - window_->size() + QSize(rounding, rounding);
    const QSize size = window_->size().boundedTo(room.size() - around);
    if (size != window_->size())
        window_->resize(size);
    const QSize whole = size + around;
    const QPoint at(
        std::max(room.left(), std::min(frame.left(), room.right() + 1 - whole.width())),
        std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - whole.height())));
    if (at != frame.topLeft())
        window_->move(at);
}

} // namespace orrimo_launcher::app

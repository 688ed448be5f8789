// SPDX-License-Identifier: MIT

#include "window_state.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace orrimo_launcher::app {

namespace {

// Carries a window's place from one run to the next. remember_place() attaches a KeepPlace filter,
// then applies the stored values if they are usable; the filter writes them anew at each Close
// event. Both sides share the store opened here and must agree on its keys.
QSettings settings() {
    return QSettings(SETTINGS_ORGANISATION, SETTINGS_APPLICATION);
}

// One screen must hold the whole frame; a frame spanning two screens is refused.
bool fits_a_screen(const QRect& frame) {
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&frame](const QScreen* screen) {
        return screen->availableGeometry().contains(frame);
    });
}

// Kept as the window is closed: the frame's place and the window's own size, of the window as
// it stands when not maximised.
class KeepPlace : public QObject {
  public:
    explicit KeepPlace(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Close)
            keep();
        return QObject::eventFilter(watched, event);
    }

  private:
    void keep() const {
        const QRect inside = window_.normalGeometry();
        const QRect now = window_.geometry();
        const QRect frame = window_.frameGeometry();
        // The frame's thickness comes from the current geometry and is added to the normal one: a
        // title bar of 30 puts the frame's top at 100 for an inside top of 130.
        const QMargins around(now.left() - frame.left(), now.top() - frame.top(),
                              frame.right() - now.right(), frame.bottom() - now.bottom());
        auto kept = settings();
        kept.setValue("window/frame", inside.marginsAdded(around));
        kept.setValue("window/size", inside.size());
        kept.setValue("window/maximized", window_.isMaximized());
    }

    QWidget& window_;
};

} // namespace

void remember_place(QWidget& window) {
    // Owned by the window as its child, and attached before the early return so that a first run
    // is kept too.
    new KeepPlace(window);
    const auto kept = settings();
    const QRect frame = kept.value("window/frame").toRect();
    const QSize size = kept.value("window/size").toSize();
    if (!frame.isValid() || !size.isValid() || !fits_a_screen(frame))
        return;
    window.resize(size);
    // move() places the frame's corner while resize() sets the size without the frame, hence the
    // two stored values.
    window.move(frame.topLeft());
    if (kept.value("window/maximized").toBool())
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

} // namespace orrimo_launcher::app

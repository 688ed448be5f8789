// SPDX-License-Identifier: MIT
//
// Preloaded (LD_PRELOAD) into the launcher, this reports the window it shows: once a main window
// is on screen it writes the window's title and then the text of each of its buttons, one per
// line, to the file named by ORRIMO_WINDOW_PROBE, and closes it. So a test of the real binary
// sees the window itself, not just a process that stays alive.

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

namespace {

class Probe : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QMainWindow*>(watched);
        if (event->type() == QEvent::Show && window && !reported_) {
            reported_ = true;
            // After the show has been handled, as the window is on screen.
            QTimer::singleShot(0, window, [window] { report(window); });
        }
        return false;
    }

  private:
    static void report(QMainWindow* window) {
        QFile out(QString::fromLocal8Bit(std::getenv("ORRIMO_WINDOW_PROBE")));
        if (!out.open(QIODevice::WriteOnly))
            std::abort();
        QByteArray text = window->windowTitle().toUtf8() + '\n';
        for (const QPushButton* button : window->findChildren<QPushButton*>())
            text += button->text().toUtf8() + '\n';
        out.write(text);
        out.close();
        window->close();
    }

    bool reported_ = false;
};

void install() {
    if (std::getenv("ORRIMO_WINDOW_PROBE"))
        qApp->installEventFilter(new Probe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)

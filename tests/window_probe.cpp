// SPDX-License-Identifier: MIT
//
// Preloaded (LD_PRELOAD) into the launcher, this reports what it shows, to the file named by
// ORRIMO_WINDOW_PROBE, and closes it, so a test of the real binary sees the window itself, not
// just a process that stays alive:
// - once a main window is on screen: the window's title and then the text of each of its
//   buttons, one per line; then, if ORRIMO_WINDOW_PROBE_CLICK holds a number, it clicks that
//   button; and it closes the window;
// - once a message box is on screen: "box: {title}", then its text, each followed by a line
//   break; and it closes the box.
// With ORRIMO_WINDOW_PROBE_PLATFORM set, it first waits until the compositor has put the window
// or box on screen (exposed it) and writes "platform: {name}" and "desktop file: {name}".

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

namespace {

void append(const QByteArray& text) {
    QFile out(QString::fromLocal8Bit(std::getenv("ORRIMO_WINDOW_PROBE")));
    if (!out.open(QIODevice::Append))
        std::abort();
    out.write(text);
}

class Probe : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        // After the show has been handled, as the window is on screen.
        if (auto* window = qobject_cast<QMainWindow*>(watched); window && !reported_) {
            reported_ = true;
            whenExposed(window, [window] { report(window); });
        } else if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            whenExposed(box, [box] { report(box); });
        }
        return false;
    }

  private:
    // A compositor maps a window in its own time: look again from the event loop until it has.
    template <typename Report> static void whenExposed(QWidget* widget, Report report) {
        QTimer::singleShot(0, widget, [widget, report] {
            if (!std::getenv("ORRIMO_WINDOW_PROBE_PLATFORM")) {
                report();
            } else if (widget->windowHandle() && widget->windowHandle()->isExposed()) {
                append("platform: " + QGuiApplication::platformName().toUtf8() +
                       "\ndesktop file: " + QGuiApplication::desktopFileName().toUtf8() + '\n');
                report();
            } else {
                QTimer::singleShot(10, widget, [widget, report] { whenExposed(widget, report); });
            }
        });
    }

    static void report(QMainWindow* window) {
        QByteArray text = window->windowTitle().toUtf8() + '\n';
        const auto buttons = window->findChildren<QPushButton*>();
        for (const QPushButton* button : buttons)
            text += button->text().toUtf8() + '\n';
        append(text);
        bool number = false;
        const int click = qEnvironmentVariableIntValue("ORRIMO_WINDOW_PROBE_CLICK", &number);
        if (number && click >= 0 && click < buttons.size())
            buttons[click]->click();
        window->close();
    }

    static void report(QMessageBox* box) {
        append("box: " + box->windowTitle().toUtf8() + '\n' + box->text().toUtf8() + '\n');
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

    bool reported_ = false;
};

void install() {
    if (std::getenv("ORRIMO_WINDOW_PROBE"))
        qApp->installEventFilter(new Probe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)

// SPDX-License-Identifier: MIT

#include "application_start.h"

#include "messages.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QLatin1String>
#include <QStringList>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace orrimo_launcher::app {

namespace {

// Qt cannot go on when no platform plugin starts (no display, say): it writes its reasons and
// aborts, and there is no way back into the launcher from there. While the application starts,
// this handler holds what the platform says; should the start fail, it writes the launcher's
// one line instead, with the platform's reason, and ends the process with status 1.
class PlatformStartWatch {
  public:
    // `instead`: the line to write should Qt fail to start, in place of the platform's reason.
    explicit PlatformStartWatch(std::optional<std::string> instead) : instead_(std::move(instead)) {
        current_ = this;
        previous_ = qInstallMessageHandler(&PlatformStartWatch::handle);
    }
    ~PlatformStartWatch() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
        // The application started after all: what the platform said goes where it would have.
        for (const Held& held : held_) {
            const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
            qt_message_output(held.type, context, held.message);
        }
    }
    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;

  private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString message;
    };

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        PlatformStartWatch& self = *current_;
        const bool platform = context.category && std::strncmp(context.category, "qt.qpa", 6) == 0;
        if (type == QtFatalMsg)
            self.fail(message);
        if (platform) {
            self.held_.push_back({type, context.category, message});
            return;
        }
        self.previous_(type, context, message);
    }

    // The plugin's own words say why; Qt's words on the plugins only that none could start.
    [[noreturn]] void fail(const QString& fatal) {
        QStringList reasons;
        for (const Held& held : held_)
            if (held.category != "qt.qpa.plugin")
                reasons << held.message.trimmed();
        if (reasons.isEmpty())
            reasons << fatal.section(u'\n', 0, 0).trimmed();
        write_message(
            instead_.value_or("cannot open the window: " + reasons.join("; ").toStdString()));
        std::_Exit(1);
    }

    static inline PlatformStartWatch* current_ = nullptr;
    QtMessageHandler previous_ = nullptr;
    std::optional<std::string> instead_;
    std::vector<Held> held_;
};

} // namespace

// Qt needs a program name; nothing of the launcher's own command line reaches it.
Application start_application(std::optional<std::string> instead) {
    static int argc = 1;
    static char name[] = "orrimo-launcher";
    static char* argv[] = {name, nullptr};
    const PlatformStartWatch watch(std::move(instead));
    return Application(new QApplication(argc, argv));
}

void EndApplication::operator()(QApplication* application) const {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    delete application;
#ifdef __SANITIZE_ADDRESS__
    // The process ends without the leak check at exit (see open_window() in launcher.cpp); with
    // Qt ended, what is left is the window's to answer for.
    __lsan_do_leak_check();
#endif
}

} // namespace orrimo_launcher::app

#include "app.h"

#include <QApplication>

namespace orrimo_launcher::app {

LauncherWindow::LauncherWindow(const manifest::Catalogue&) : QMainWindow(nullptr) {
    setWindowTitle("orrimo");
}

int main() {
    static int argc = 1;
    static char name[] = "orrimo-launcher";
    static char* argv[] = {name, nullptr};
    QApplication* existing = qobject_cast<QApplication*>(QCoreApplication::instance());
    std::unique_ptr<QApplication> created;
    if (!existing)
        created = std::make_unique<QApplication>(argc, argv);
    LauncherWindow window(manifest::load());
    window.show();
    return QApplication::exec();
}

} // namespace orrimo_launcher::app

extern "C" int orrimo_window_main() {
    return orrimo_launcher::app::main();
}

// SPDX-License-Identifier: MIT

#include "window_harness.h"

#include "fixture.h"
#include "orrimo_launcher/deployment.h"
#include "orrimo_launcher/launcher.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace harness {

namespace fs = std::filesystem;
using namespace orrimo_launcher;

namespace {

// Marks a bundle that a test program made for itself.
std::string marker(const fs::path& program) {
    return "." + program.filename().string() + "-bundle";
}

// Copies this program into bin/ of a new temporary bundle and runs it from there.
[[noreturn]] void reexecInBundle(char** argv) {
    const fs::path self = deployment::own_executable();
    QTemporaryDir dir(QDir::tempPath() + "/" + QString::fromStdString(self.filename()) + "-XXXXXX");
    if (!dir.isValid())
        qFatal("cannot create a temporary directory");
    dir.setAutoRemove(false);
    const fs::path base = dir.path().toStdString();
    fs::create_directories(base / "bin");
    fs::create_directories((base / "bin" / ORRIMO_DATA_FROM_BIN / "games").lexically_normal());
    fs::copy_file(self, base / "bin" / self.filename());
    // Its children host the games' interpreter from the bundle's module.
    const fs::path modules = (base / "bin" / ORRIMO_MODULES_FROM_BIN).lexically_normal();
    fs::create_directories(modules);
    fs::copy_file(ORRIMO_INTERPRETER_MODULE, modules / "liborrimo_python.so");
    writeFile(QString::fromStdString((base / marker(self)).string()), {});
    ::execv((base / "bin" / self.filename()).c_str(), argv);
    qFatal("cannot run %s: %s", (base / "bin").c_str(), std::strerror(errno));
}

// The children inherit this environment: none of the developer's PYTHON* settings.
void dropPythonVariables() {
    QStringList names;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "PYTHON", 6) == 0)
            names << QString::fromLocal8Bit(*variable).section('=', 0, 0);
    for (const auto& name : names)
        ::unsetenv(name.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv, const std::function<int(int, char**)>& tests) {
    if (argc > 1 && std::strcmp(argv[1], "--run") == 0)
        return orrimo_launcher::entry();
    const fs::path self = deployment::own_executable();
    const fs::path base = self.parent_path().parent_path();
    if (!fs::exists(base / marker(self))) {
        dropPythonVariables();
        reexecInBundle(argv);
    }
    int status;
    {
        QApplication application(argc, argv);
        status = tests(argc, argv);
    }
    fs::remove_all(base);
    return status;
}

qint64 statusKiB(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ":";
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

QString rootDir() {
    return QString::fromStdString(manifest::root().string());
}

QString gameDir(const QString& id) {
    return rootDir() + "/games/" + id;
}

void resetBundle() {
    QDir(rootDir() + "/games").removeRecursively();
    QDir().mkpath(rootDir() + "/games");
    catalogue({});
}

manifest::Catalogue catalogue(const QJsonArray& games) {
    writeFile(rootDir() + "/games.json", fixture::manifest(games));
    return manifest::load();
}

void addGame(const QString& id, const QByteArray& source) {
    writeFile(gameDir(id) + "/main.py", source);
}

QJsonObject game(const QString& id, const QString& name) {
    return fixture::entry(id, name, "main");
}

void stop(const QString& id, int code) {
    writeFile(gameDir(id) + "/stop.tmp", QByteArray::number(code));
    QVERIFY(QFile::rename(gameDir(id) + "/stop.tmp", gameDir(id) + "/stop"));
}

QString lastCodePoints(const QString& text, int n) {
    const auto ucs4 = text.toUcs4();
    const auto keep = std::min<qsizetype>(n, ucs4.size());
    return QString::fromUcs4(
        reinterpret_cast<const char32_t*>(ucs4.constData()) + ucs4.size() - keep, keep);
}

bool BoxCloser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
        QTimer::singleShot(0, this, [this] { closeActive(); });
    return false;
}

void BoxCloser::closeActive() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        QTimer::singleShot(10, this, [this] { closeActive(); });
        return;
    }
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    boxes.append({box->windowTitle(), box->text(), box->textFormat(),
                  label ? label->textFormat() : Qt::AutoText, box->icon(), box->standardButtons(),
                  box->parentWidget()});
    if (auto* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

QString status(const app::LauncherWindow& window) {
    return const_cast<app::LauncherWindow&>(window).statusBar()->currentMessage();
}

QPushButton* button(const app::LauncherWindow& window, std::size_t index) {
    return window.tiles.at(index)->button;
}

} // namespace harness

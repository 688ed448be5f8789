// SPDX-License-Identifier: MIT

#include "window_harness.h"

#include "fixture.h"
#include "orrimo_launcher/deployment.h"
#include "orrimo_launcher/launcher.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace harness {

namespace fs = std::filesystem;
using namespace orrimo_launcher;

namespace {

// Marks a bundle that a test program made for itself.
std::string marker(const fs::path& program) {
    // For a program tst_a this gives ".tst_a-bundle", which main looks for in the directory above
    // bin/.
    return "." + program.filename().string() + "-bundle";
}

// Copies this program into bin/ of a new temporary bundle and runs it from there.
[[noreturn]] void reexecInBundle(char** argv) {
    // Does not return: execv replaces this process, and main starts again from the copy, where it
    // finds the marker.
    const fs::path self = deployment::own_executable();
    QTemporaryDir dir(QDir::tempPath() + "/" + QString::fromStdString(self.filename()) + "-XXXXXX");
    if (!dir.isValid())
        qFatal("cannot create a temporary directory");
    // The bundle has to outlive this process image. The copy started from it removes it at the end
    // of main.
    dir.setAutoRemove(false);
    const fs::path base = dir.path().toStdString();
    fs::create_directories(base / "bin");
    // Normalized as text first, so any ".." in the relative path is folded away before directories
    // are created.
    fs::create_directories((base / "bin" / ORRIMO_DATA_FROM_BIN / "games").lexically_normal());
    fs::copy_file(self, base / "bin" / self.filename());
    // Its children host the games' interpreter from the bundle's module.
    const fs::path modules = (base / "bin" / ORRIMO_MODULES_FROM_BIN).lexically_normal();
    fs::create_directories(modules);
    fs::copy_file(ORRIMO_INTERPRETER_MODULE, modules / "liborrimo_python.so");
    // main deletes the whole directory that holds this marker, so only a directory made here may
    // carry it.
    writeFile(QString::fromStdString((base / marker(self)).string()), {});
    ::execv((base / "bin" / self.filename()).c_str(), argv);
    qFatal("cannot run %s: %s", (base / "bin").c_str(), std::strerror(errno));
}

// The children inherit this environment: none of the developer's PYTHON* settings.
void dropPythonVariables() {
    // Names are gathered first and unset afterwards, because unsetenv changes the very array that
    // this loop walks.
    QStringList names;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "PYTHON", 6) == 0)
            names << QString::fromLocal8Bit(*variable).section('=', 0, 0);
    for (const auto& name : names)
        ::unsetenv(name.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv, const std::function<int(int, char**)>& tests,
         const std::function<void()>& before_application) {
    // A child started with --run acts as the launcher and must leave here, before the steps below
    // that set up a bundle and delete it.
    if (argc > 1 && std::strcmp(argv[1], "--run") == 0)
        return orrimo_launcher::entry(argc, argv);
    const fs::path self = deployment::own_executable();
    // The bundle is two levels up: /tmp/x/bin/tst_a gives /tmp/x.
    const fs::path base = self.parent_path().parent_path();
    if (!fs::exists(base / marker(self))) {
        // Must come before the execv, which hands the current environment on to the copy.
        dropPythonVariables();
        reexecInBundle(argv);
    }
    // Runs only in the copy inside the bundle, before the settings directory and the platform are
    // set below and before any QApplication exists.
    if (before_application)
        before_application();
    // Settings, the window's and the games' records, start empty in the bundle, not in the
    // home directory of whoever runs the tests.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((base / "config").string()));
    // On the offscreen platform, screens of fixed sizes and scales (see SCREENS).
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        // The platform plugin reads this file while QApplication is constructed, so both the file
        // and the variable must be ready by then. A platform value that already carries options is
        // left as it is.
        const QString screens = QString::fromStdString((base / "screens.json").string());
        writeFile(screens, SCREENS);
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toUtf8());
    }
    // Declared outside the block so that the application is destroyed before its bundle is
    // removed, while the status survives to be returned.
    int status;
    {
        QApplication application(argc, argv);
        status = tests(argc, argv);
    }
    fs::remove_all(base);
    return status;
}

// Picks the number out of a line such as "VmRSS:   1234 kB", giving 1234. The result is -1 if the
// file cannot be opened or has no such field.
qint64 statusKiB(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The colon keeps one field from matching a longer one: "Cpus_allowed" must not find
    // "Cpus_allowed_list".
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

// The list goes through the file on disk and the real loader, so a test gets what the launcher
// itself would read.
manifest::Catalogue catalogue(const QJsonArray& games) {
    writeFile(rootDir() + "/games.json", fixture::manifest(games));
    return manifest::load();
}

// The file name matches the "main" that game() puts in its entry; the two must change together.
void addGame(const QString& id, const QByteArray& source) {
    writeFile(gameDir(id) + "/main.py", source);
}

QJsonObject game(const QString& id, const QString& name) {
    return fixture::entry(id, name, "main");
}

void stop(const QString& id, int code) {
    // Written under another name and then renamed, so whoever waits for "stop" never sees it
    // without its code. The rename fails if a "stop" is still there from an earlier call.
    writeFile(gameDir(id) + "/stop.tmp", QByteArray::number(code));
    QVERIFY(QFile::rename(gameDir(id) + "/stop.tmp", gameDir(id) + "/stop"));
}

// Counts whole code points, so a surrogate pair is never split: the last 2 of "ab🎲" are "b🎲",
// though the die alone takes two QChars. An n beyond the length gives the whole text.
QString lastCodePoints(const QString& text, int n) {
    const auto ucs4 = text.toUcs4();
    const auto keep = std::min<qsizetype>(n, ucs4.size());
    return QString::fromUcs4(
        reinterpret_cast<const char32_t*>(ucs4.constData()) + ucs4.size() - keep, keep);
}

// Installed on the application, so it sees the events of every widget. The closing waits for the
// event loop, since the dialog has not yet handled its own Show here, and returning false lets
// that event through.
bool BoxCloser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched))
        QTimer::singleShot(0, this, [this] { closeActive(); });
    return false;
}

namespace {

// Whether the dialog's icon is the one a warning message box shows.
QMessageBox::Icon iconOf(const QDialog& dialog) {
    // Size and pixel ratio must be those the dialog drew with, because the images below are
    // compared pixel by pixel.
    const int extent = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog);
    const QImage warning = dialog.style()
                               ->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &dialog)
                               .pixmap(QSize(extent, extent), dialog.devicePixelRatio())
                               .toImage();
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->pixmap().isNull() && label->pixmap().toImage() == warning)
            return QMessageBox::Warning;
    return QMessageBox::NoIcon;
}

} // namespace

// Records the active modal dialog in boxes and then closes it. While no dialog is active it tries
// again every 10 ms, so a dialog that is shown but not yet modal is still caught.
void BoxCloser::closeActive() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
        QTimer::singleShot(10, this, [this] { closeActive(); });
        return;
    }
    Box shown;
    shown.title = dialog->windowTitle();
    shown.parent = dialog->parentWidget();
    shown.frame = dialog->frameGeometry();
    shown.room = dialog->screen()->availableGeometry();
    auto* box = qobject_cast<QMessageBox*>(dialog);
    if (box) {
        // Qt's own object name for the label that holds a message box's text.
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        shown.text = box->text();
        shown.format = box->textFormat();
        shown.labelFormat = label ? label->textFormat() : Qt::AutoText;
        shown.icon = box->icon();
        shown.buttons = box->standardButtons();
    } else {
        // With a scroll area, the label inside it is the text and another label without a picture
        // is the version. Without one, the last label without a picture is the text.
        const auto* area = dialog->findChild<QScrollArea*>();
        const auto* about = area ? qobject_cast<QLabel*>(area->widget()) : nullptr;
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull())
                continue;
            if (about && label != about) {
                shown.version = label->text();
                continue;
            }
            shown.text = label->text();
            shown.format = shown.labelFormat = label->textFormat();
        }
        if (area) {
            // A scroll bar's maximum is 0 when everything fits, so anything above 0 means part of
            // the content is out of view.
            shown.overflowX = area->horizontalScrollBar()->maximum();
            shown.overflowY = area->verticalScrollBar()->maximum();
        }
        shown.icon = iconOf(*dialog);
        if (const auto* buttons = dialog->findChild<QDialogButtonBox*>())
            shown.buttons = QMessageBox::StandardButtons(int(buttons->standardButtons()));
        if (const auto* view = dialog->findChild<QPlainTextEdit*>()) {
            shown.text += "\n\n" + view->toPlainText();
            shown.hasView = view->isVisible();
            shown.readOnly = view->isReadOnly();
            shown.selectable = view->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
            // What a reader sees: a narrow letter as wide as a wide one. (Qt 6.4 does not take
            // every monospaced font for one of fixed pitch.)
            const QFontMetricsF metrics(view->font());
            shown.monospaced = metrics.horizontalAdvance(u'i') == metrics.horizontalAdvance(u'M');
            const QScrollBar* bar = view->verticalScrollBar();
            // Also true when the text fits without scrolling, as both are then 0.
            shown.atEnd = bar->value() == bar->maximum();
            shown.overflowX = view->horizontalScrollBar()->maximum();
            shown.overflowY = bar->maximum();
        }
    }
    if (auto* list = dialog->findChild<QListWidget*>()) {
        // The last label without a picture, taken as the heading that changes with the selected
        // row.
        const QLabel* head = nullptr;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->pixmap().isNull())
                head = label;
        const auto* view = dialog->findChild<QPlainTextEdit*>();
        for (int row = 0; row < list->count(); ++row) {
            shown.games << list->item(row)->text();
            // Selecting a row emits its signals at once, so the heading and the view are read only
            // after this call.
            list->setCurrentRow(row);
            shown.texts << head->text() + "\n\n" + view->toPlainText();
        }
        // Back to the first row, so that walking the list does not decide what is selected when
        // the dialog closes.
        list->setCurrentRow(0);
    }
    // True only if role, name and description all agree; the description is compared with the text
    // gathered above, including that of a text view.
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(dialog))
        shown.alert = accessible->role() == QAccessible::AlertMessage &&
                      accessible->text(QAccessible::Name) == shown.title &&
                      accessible->text(QAccessible::Description) == shown.text;
    QAbstractButton* ok = nullptr;
    if (box)
        ok = box->button(QMessageBox::Ok);
    else if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
        ok = buttons->button(QDialogButtonBox::Ok);
    if (ok) {
        // Mapped to screen coordinates, which the dialog's geometry and the screen's available
        // area also use.
        const QRect at(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        shown.okInView =
            ok->isVisible() && dialog->geometry().contains(at) && shown.room.contains(at);
    }
    // Stored before the click, which can run the dialog's handlers at once.
    boxes.append(shown);
    if (ok)
        ok->click();
    else
        dialog->reject();
}

// Drops the mnemonic marks as a button does: "&Play" gives "Play" and "A && B" gives "A & B". A
// lone "&" at the end vanishes.
QString shownText(const QString& buttonText) {
    QString shown;
    for (qsizetype i = 0; i < buttonText.size(); ++i) {
        if (buttonText[i] == u'&' && ++i == buttonText.size())
            break;
        shown += buttonText[i];
    }
    return shown;
}

QString shownTip(const QString& tip) {
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// Redirects the descriptor itself rather than a stream, so output from C code and from child
// processes that inherit it is caught too.
QByteArray standardErrorOf(const std::function<void()>& body) {
    QTemporaryFile err;
    if (!err.open())
        qFatal("cannot make a file for standard error");
    // Text buffered earlier must go to the old destination, not into the file.
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(err.handle(), STDERR_FILENO);
    {
        // Back to where it went, whatever the body throws.
        const auto restore = qScopeGuard([&] {
            // Flushed while the descriptor still points at the file, or the body's last output
            // would miss it.
            std::fflush(stderr);
            ::dup2(saved, STDERR_FILENO);
            ::close(saved);
        });
        body();
    }
    // The duplicated descriptor shares its offset with the file, so the body's writes have left it
    // at the end.
    err.seek(0);
    return err.readAll();
}

QString describe(const QRect& rect) {
    return QString("%1x%2 at %3,%4")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

// Qt Test calls this once before the first test, and init before each one, so the filter is
// installed a single time while the records start empty for every test.
void WindowTestCase::initTestCase() {
    qApp->installEventFilter(&closer);
}

void WindowTestCase::init() {
    closer.boxes.clear();
    statusMessages.clear();
    resetBundle();
}

std::unique_ptr<app::LauncherWindow> WindowTestCase::open(const manifest::Catalogue& games) {
    auto window = std::make_unique<app::LauncherWindow>(games);
    // Connected before show, so messages set while the window appears are recorded. Clearing the
    // bar adds an empty string.
    connect(window->statusBar(), &QStatusBar::messageChanged, this,
            [this](const QString& message) { statusMessages << message; });
    window->show();
    return window;
}

QString status(const app::LauncherWindow& window) {
    // statusBar() is not const in QMainWindow, as it creates a bar when there is none.
    return const_cast<app::LauncherWindow&>(window).statusBar()->currentMessage();
}

QPushButton* button(const app::LauncherWindow& window, std::size_t index) {
    return window.tiles.at(index)->button;
}

} // namespace harness

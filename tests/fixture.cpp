// SPDX-License-Identifier: MIT

#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace fixture {

namespace {

// QFile::copy() refuses to overwrite an existing file, so the destination must be new; it carries
// the source's permissions along, which leaves the copy executable.
void copyExecutable(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).path());
    if (!QFile::copy(from, to))
        qFatal("cannot copy %s to %s", qPrintable(from), qPrintable(to));
}

} // namespace

QProcessEnvironment environment() {
    auto env = QProcessEnvironment::systemEnvironment();
    // keys() returns a list of its own, so removing entries inside the loop does not disturb it.
    // An LC_ALL left in place would outweigh the LANG set below.
    for (const auto& key : env.keys())
        if (key.startsWith("PYTHON") || key.startsWith("LC_") || key == "LANG" || key == "LANGUAGE")
            env.remove(key);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The same locale wherever the tests run; the tests of other locales set their own.
    env.insert("LANG", "C.UTF-8");
    // Settings of its own for each run, empty: no window opens where an earlier run left one,
    // and no game's records are kept in the home directory of whoever runs the tests.
    static QTemporaryDir configs;
    static int runs = 0;
    // The counter rises with each call, so the first environment points at "1" and the second at
    // "2"; reusing one environment for two runs shares its settings.
    env.insert("XDG_CONFIG_HOME", configs.filePath(QString::number(++runs)));
    return env;
}

// Works on the bounding set: a program started by root gains no capability that is missing there,
// while this process's own permitted set stays as it is. The drop cannot be undone, so it holds
// for the children of all later tests too.
bool childrenObeyPermissions() {
    if (::geteuid() != 0)
        return true;
    // An inheritable capability would survive into the child.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // Tells a real zero from text that is no number: "0000000000000000" gives 0 with read true
        // and passes, while an unreadable value also gives 0 but leaves read false, which the
        // second test refuses.
        bool read = false;
        if (line.startsWith("CapInh:") && line.mid(7).trimmed().toULongLong(&read, 16) != 0)
            return false;
        if (line.startsWith("CapInh:") && !read)
            return false;
    }
    ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    // A capability already gone from the bounding set is skipped, so a second call finds nothing
    // to drop and succeeds again.
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        if (::prctl(PR_CAPBSET_READ, capability, 0, 0, 0) == 1 &&
            ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0)
            return false;
    return true;
}

namespace {

Outcome runIn(const QProcessEnvironment& environment, const QString& program,
              const QStringList& arguments, const QString& workingDirectory) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    if (!process.waitForStarted(LONG_WAIT))
        qFatal("cannot start %s: %s", qPrintable(program), qPrintable(process.errorString()));
    // Three times LONG_WAIT is 900 seconds. After it the child is killed and waited for first, so
    // that the message can include what it had written.
    if (!process.waitForFinished(3 * LONG_WAIT)) {
        process.kill();
        process.waitForFinished();
        qFatal("%s %s did not end; it wrote:\n%s", qPrintable(program),
               qPrintable(arguments.join(' ')),
               (process.readAllStandardOutput() + process.readAllStandardError()).constData());
    }
    return {process.exitCode(), process.exitStatus(), process.readAllStandardOutput(),
            process.readAllStandardError()};
}

} // namespace

// Splitting takes the line breaks away; the empty piece after a final break lacks the prefix and
// drops out.
QList<QByteArray> reports(const QByteArray& err) {
    QList<QByteArray> found;
    for (const QByteArray& line : err.split('\n'))
        if (line.startsWith("orrimo-launcher: "))
            found << line;
    return found;
}

Outcome run(const QString& program, const QStringList& arguments, const QString& workingDirectory) {
    return runIn(environment(), program, arguments, workingDirectory);
}

QProcessEnvironment windowEnvironment(const QString& report, int click, QProcessEnvironment env) {
    env.insert("LD_PRELOAD", ORRIMO_WINDOW_PROBE_PRELOAD);
    env.insert("ORRIMO_WINDOW_PROBE", report);
    env.insert("ORRIMO_WINDOW_PROBE_CLICK", QString::number(click));
    return env;
}

// The report lies in a temporary directory that goes when this returns, so it is read here. If the
// probe wrote no report, `seen` stays empty and the caller's comparison shows it.
WindowOutcome runWindow(const QString& program, const QStringList& arguments, int click,
                        const QProcessEnvironment& environment) {
    QTemporaryDir dir;
    const QString report = dir.filePath("seen");
    WindowOutcome outcome;
    // Assigns just the Outcome part; `seen` is filled in below.
    static_cast<Outcome&>(outcome) =
        runIn(windowEnvironment(report, click, environment), program, arguments, {});
    QFile seen(report);
    if (seen.open(QIODevice::ReadOnly))
        outcome.seen = seen.readAll();
    return outcome;
}

void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

QJsonObject entry(const QString& id, const QString& name, const QString& module,
                  const QStringList& args) {
    QJsonObject game{{"id", id}, {"name", name}, {"blurb", "A fixture game."}, {"module", module}};
    if (!args.isEmpty())
        game.insert("args", QJsonArray::fromStringList(args));
    return game;
}

QByteArray manifest(const QJsonArray& games) {
    return QJsonDocument(QJsonObject{{"games", games}}).toJson();
}

// Leaves a bundle that already loads: both modules in place, an empty games/ and a catalogue
// without games. Tests then overwrite or remove what they need to.
Bundle::Bundle() {
    if (!dir_.isValid())
        qFatal("cannot create a temporary directory");
    copyExecutable(ORRIMO_BUNDLE_EXE, executable());
    copyExecutable(ORRIMO_WINDOW_MODULE, moduleDir() + "/liborrimo_window.so");
    copyExecutable(ORRIMO_INTERPRETER_MODULE, moduleDir() + "/liborrimo_python.so");
    QDir().mkpath(root() + "/games");
    writeManifest(QJsonArray());
}

// cleanPath() resolves the ".." parts of the joined path as text, without looking at the disk, so
// this works before the directories exist.
QString Bundle::root() const {
    return QDir::cleanPath(base() + "/bin/" ORRIMO_DATA_FROM_BIN);
}
QString Bundle::moduleDir() const {
    return QDir::cleanPath(base() + "/bin/" ORRIMO_MODULES_FROM_BIN);
}

QString Bundle::executable() const {
    return base() + "/bin/orrimo-launcher";
}
QString Bundle::gamePath(const QString& id) const {
    return root() + "/games/" + id;
}

void Bundle::writeManifest(const QByteArray& bytes) const {
    write("games.json", bytes);
}

void Bundle::write(const QString& relative, const QByteArray& content) const {
    writeFile(root() + "/" + relative, content);
}

void Bundle::addGame(const QString& id, const QString& module, const QByteArray& source) const {
    write("games/" + id + "/" + module + ".py", source);
}

} // namespace fixture

// SPDX-License-Identifier: MIT

#pragma once

// Fixture bundles: a copy of the self-contained launcher in tmp/bin/, with its window and
// interpreter modules where the install
// rules put them (tmp/lib/orrimo/ by default) and a catalogue of small fixture games in
// tmp/share/orrimo/.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace fixture {

// The longest a test waits for anything a child process does: far above the normal time (a
// second or two), so that only a hang reaches it, never a loaded machine.
inline constexpr int LONG_WAIT = 300000;

struct Outcome {
    int code = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray out;
    QByteArray err;
};

// The environment children get in tests: offscreen Qt, the C.UTF-8 locale, and none of the
// developer's PYTHON* or locale settings, so that what the launcher itself sets up is what is
// tested.
QProcessEnvironment environment();

// Writes a whole file, creating its directories; a test cannot go on without it.
void writeFile(const QString& path, const QByteArray& content);

// Children started from here on meet file permissions as any user does: as root, gives up the
// capabilities that pass over them, for every program this process starts. This process keeps
// its own, so it can still clean up. False where that cannot be done.
bool childrenObeyPermissions();

// The launcher's own lines among what a process wrote on standard error (Qt and Python may
// have words of their own to say), each without its line break.
QList<QByteArray> reports(const QByteArray& err);

// Runs a program to its end and collects what it wrote.
Outcome run(const QString& program, const QStringList& arguments,
            const QString& workingDirectory = {});

// The launcher in window mode with the window probe preloaded (see window_probe.cpp), which
// reports in `seen` what the window and any message box showed, and closes them; given a
// button's index, it clicks that button before it closes the window.
// The environment of such a run, from `base`, for a test that drives the launcher while it runs.
QProcessEnvironment windowEnvironment(const QString& report, int click = -1,
                                      QProcessEnvironment base = fixture::environment());
struct WindowOutcome : Outcome {
    QByteArray seen;
};
WindowOutcome runWindow(const QString& program, const QStringList& arguments, int click = -1,
                        const QProcessEnvironment& environment = fixture::environment());

// A manifest entry; "args" and "inspired_by" are left out unless given.
QJsonObject entry(const QString& id, const QString& name, const QString& module,
                  const QStringList& args = {});
QByteArray manifest(const QJsonArray& games);

class Bundle {
  public:
    Bundle();

    QString base() const { return dir_.path(); }
    QString root() const;       // share/orrimo
    QString executable() const; // bin/orrimo-launcher
    // Where the launcher looks for its modules, as the install rules lay them out.
    QString moduleDir() const;
    QString gamePath(const QString& id) const;

    void writeManifest(const QByteArray& bytes) const;
    void writeManifest(const QJsonArray& games) const { writeManifest(manifest(games)); }
    // Writes a file under the root, creating its directories.
    void write(const QString& relative, const QByteArray& content) const;
    // A game directory holding one module file.
    void addGame(const QString& id, const QString& module, const QByteArray& source) const;

    Outcome run(const QStringList& arguments) const {
        return fixture::run(executable(), arguments);
    }
    WindowOutcome runWindow(const QStringList& arguments, int click = -1,
                            const QProcessEnvironment& environment = fixture::environment()) const {
        return fixture::runWindow(executable(), arguments, click, environment);
    }

  private:
    QTemporaryDir dir_;
};

} // namespace fixture

// SPDX-License-Identifier: MIT
//
// The launcher's command line, catalogue and run mode, driven through the real self-contained
// binary on fixture bundles with small fixture games.

#include "fixture.h"
#include "orrimo_launcher/app.h"
#include "orrimo_launcher/manifest.h"
#include "orrimo_launcher/runner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using fixture::Bundle;
using fixture::entry;

namespace {

// A game that reports, as JSON on standard output, what it found when it started.
const QByteArray PROBE = R"(import json, os, sys
print(json.dumps({
    "cwd": os.getcwd(),
    "path0": sys.path[0],
    "argv": sys.argv,
    "name": __name__,
    "dont_write_bytecode": sys.dont_write_bytecode,
}))
)";

// Text that is not JSON gives a warning and an empty object rather than a failure here; the
// caller's comparisons then fail on the missing keys, with the warning showing what was really
// printed.
QJsonObject parseObject(const QByteArray& bytes) {
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("not JSON (%s): %s", qPrintable(error.errorString()), bytes.constData());
    return document.object();
}

// The checks shared by failing runs: a normal exit, the given status, nothing on standard output,
// and `message` somewhere in the error output. A failed check returns from this helper and not
// from the test that called it, so the test's later lines still run.
void expectFailure(const fixture::Outcome& outcome, int code, const QByteArray& message) {
    QCOMPARE(outcome.status, QProcess::NormalExit);
    QCOMPARE(outcome.code, code);
    QCOMPARE(outcome.out, QByteArray());
    QVERIFY2(outcome.err.contains(message), outcome.err.constData());
}

// One line on standard error, from the launcher itself.
void expectOneLineReport(const fixture::Outcome& outcome) {
    QVERIFY2(outcome.err.startsWith("orrimo-launcher: "), outcome.err.constData());
    // Together the two conditions mean one complete line: a single line break, and that at the
    // very end. Output cut off before its break fails as well as a second line does.
    QVERIFY2(outcome.err.endsWith('\n') && outcome.err.count('\n') == 1, outcome.err.constData());
}

// What a running process has written on standard error so far, once it has written `text`
// (or has ended, or fixture::LONG_WAIT has passed).
QByteArray errorOutputUntil(QProcess& process, const QByteArray& text) {
    // What is read here is taken out of the process's buffer, so a caller that wants the whole
    // output must keep this result and append what it reads later. The result may hold more than
    // `text`, or lack it when the process ended or time ran out.
    QByteArray err;
    // One deadline covers the start and all the reads: each wait gets what is left of it, so a
    // process that keeps writing other things cannot stretch the total.
    const QDeadlineTimer deadline(fixture::LONG_WAIT);
    process.waitForStarted(int(deadline.remainingTime()));
    // waitForReadyRead() watches the current read channel. Without this it would wait for standard
    // output and could sleep through the awaited line.
    process.setReadChannel(QProcess::StandardError);
    while (!err.contains(text) && process.state() == QProcess::Running && !deadline.hasExpired()) {
        process.waitForReadyRead(int(deadline.remainingTime()));
        err += process.readAllStandardError();
    }
    return err;
}

// Gives -1 for a file that cannot be opened and 0 for one that holds no number, so waiting for a
// value above 0 covers both "not there yet" and "nothing useful yet".
qint64 numberIn(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toLongLong() : -1;
}

// The end of the launcher's "still running" line, after the game's name. The tests both expect it
// and wait for it: as it does not depend on the name, the same text serves for names that are
// escaped. Its arrival also tells them that the window has closed.
const QByteArray STILL_RUNNING = "; a game that fails will be reported here, and Ctrl+C stops "
                                 "waiting without ending them";

// Searches the whole tree below `dir`, directories and hidden entries included, so that a
// __pycache__ directory is found as well as a stray .pyc file. An empty list means that nothing
// matches.
QStringList filesNamed(const QString& dir, const QStringList& patterns) {
    QStringList found;
    QDirIterator it(dir, patterns, QDir::AllEntries | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

} // namespace

// Qt Test calls the private slots in the order declared here, and a slot with a _data twin once
// for each row that the twin adds. The bundles and temporary directories are locals of the tests,
// so they vanish with the test that made them. What outlasts a test is the capabilities given up
// by fixture::childrenObeyPermissions() when run as root.
class TestCli : public QObject {
    Q_OBJECT

  private slots:
    void listingShowsEveryGameWithItsState();
    void listingThatCannotBeWrittenFails();
    void listingWithoutGamesDirectory();
    void listingUnderPermissions_data();
    void listingUnderPermissions();
    void windowStartFailureIsShownInABox();
    void longListingArrivesWhole();
    void emptyCatalogueListsNothing();
    void loadFailureInEachMode_data();
    void loadFailureInEachMode();
    void duplicateIdsAreAllListedAndTheFirstRuns();
    void idsOutsideGamesAreNeverInstalled_data();
    void idsOutsideGamesAreNeverInstalled();
    void otherFirstWordsOpenTheWindow_data();
    void otherFirstWordsOpenTheWindow();
    void noDisplay_data();
    void noDisplay();
    void cLocaleActsAsUtf8_data();
    void cLocaleActsAsUtf8();
    void gameEndAfterTheWindowClosed_data();
    void gameEndAfterTheWindowClosed();
    void windowLinesEscapeNames_data();
    void windowLinesEscapeNames();
    void listIgnoresWordsAfterIt();
    void runWithoutIdPrintsUsage();
    void unknownIds_data();
    void unknownIds();
    void gameSeesItsDirectoryAndArguments();
    void packageRunsItsMainSubmodule();
    void gameFindsTheKitAfterItsDirectory_data();
    void gameFindsTheKitAfterItsDirectory();
    void exitStatuses_data();
    void exitStatuses();
    void crashReportsWhereItCrashed();
    void sameModuleNameInTwoGames();
    void sysExecutableIsAWorkingPython();
    void qtGameRunsAndQuits();
    void nulInModuleOrArgumentsIsRefused_data();
    void nulInModuleOrArgumentsIsRefused();
    void missingGameIsNotRun();
    void missingModuleFailsCleanly_data();
    void missingModuleFailsCleanly();
    void windowLoadFailureIsReportedByTheEntry();
    void commandIsTheLauncherItself();
    void installedCopyIsRelocatable();
    void developmentTreeIsRootedAtTheCheckout();
    void hundredThousandGames();
    void deepNesting();
    void largestCatalogueInBoundedMemory();
    void messagesEscapeWhatTheyQuote_data();
    void messagesEscapeWhatTheyQuote();
    void argumentsWithoutProc_data();
    void argumentsWithoutProc();
    void missingModuleIsTheLaunchersReport_data();
    void missingModuleIsTheLaunchersReport();
    void gamesOutliveTheTerminal_data();
    void gamesOutliveTheTerminal();
};

// One game for each kind of thing that may lie at games/<id>. The expected answers give the rule:
// "ok" takes a directory, or a link to one, with at least one entry in it. The module is not
// looked for: "hidden" holds nothing but .keep, has no m.py, and still counts as installed.
void TestCli::listingShowsEveryGameWithItsState() {
    Bundle bundle;
    bundle.writeManifest(QJsonArray{
        entry("full", "Full Game", "m"),
        entry("absent", "Jeu été ✓ 🎲", "m"),
        entry("empty", "Empty", "m"),
        entry("hidden", "Hidden Only", "m"),
        entry("file", "A File", "m"),
        entry("broken", "Broken Link", "m"),
        entry("linked", "Linked Dir", "m"),
    });
    bundle.write("games/full/m.py", "");
    QDir().mkpath(bundle.gamePath("empty"));
    bundle.write("games/hidden/.keep", "");
    bundle.write("games/file", "not a directory");
    // QFile::link() takes the target first and the link's name second. The target does not exist,
    // so the link itself is there but leads nowhere.
    QVERIFY(QFile::link(bundle.base() + "/nowhere", bundle.gamePath("broken")));
    bundle.write("elsewhere/m.py", "");
    // The target lies outside games/, which shows that a link placed in games/ is followed
    // wherever it leads, unlike an id that tries to leave games/ by its spelling.
    QVERIFY(QFile::link(bundle.root() + "/elsewhere", bundle.gamePath("linked")));

    const auto outcome = bundle.run({"--list"});
    QCOMPARE(outcome.code, 0);
    QCOMPARE(outcome.err, QByteArray());
    // Id, state and name, separated by tabs, in the order of the catalogue and not of the alphabet
    // or the disk. The name with accents and symbols must come out as the same UTF-8 bytes.
    QCOMPARE(outcome.out, QByteArray("full\tok\tFull Game\n"
                                     "absent\tmissing\tJeu été ✓ 🎲\n"
                                     "empty\tmissing\tEmpty\n"
                                     "hidden\tok\tHidden Only\n"
                                     "file\tmissing\tA File\n"
                                     "broken\tmissing\tBroken Link\n"
                                     "linked\tok\tLinked Dir\n"));
}

void TestCli::listingThatCannotBeWrittenFails() {
    Bundle bundle;
    bundle.writeManifest(QJsonArray{entry("g", "G", "m")});
    QProcess process;
    process.setProcessEnvironment(fixture::environment());
    // /dev/full opens like any file and fails each write with ENOSPC. The launcher therefore meets
    // the error only when its output is really written, and must check for it then instead of
    // ending with status 0.
    process.setStandardOutputFile("/dev/full");
    process.start(bundle.executable(), {"--list"});
    QVERIFY(process.waitForFinished(fixture::LONG_WAIT));
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardError(),
             QByteArray("orrimo-launcher: cannot write the listing: No space left on device\n"));
}

void TestCli::listingWithoutGamesDirectory() {
    Bundle bundle;
    // The Bundle constructor makes games/, so it has to be removed again. Its absence makes the
    // games "missing" and is no error, unlike a games/ that is there but cannot be searched, which
    // listingUnderPermissions() expects to fail.
    QVERIFY(QDir(bundle.root() + "/games").removeRecursively());
    bundle.writeManifest(QJsonArray{entry("a", "A", "m"), entry("b", "B", "m")});
    const auto outcome = bundle.run({"--list"});
    QCOMPARE(outcome.code, 0);
    QCOMPARE(outcome.out, QByteArray("a\tmissing\tA\nb\tmissing\tB\n"));
}

void TestCli::listingUnderPermissions_data() {
    QTest::addColumn<QString>("id");               // of the second game
    QTest::addColumn<QFile::Permissions>("games"); // of games/
    QTest::addColumn<QFile::Permissions>("game");  // of games/<id>
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err"); // {root} stands for the bundle's root
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Search permission alone is enough to reach an entry whose name is known. The row passes
    // because the launcher looks up games/<id> for the ids of the catalogue and does not need to
    // read the names in games/.
    QTest::newRow("games searchable but not readable")
        << "g" << QFile::Permissions(QFile::ExeOwner) << all << 0
        << QByteArray("a\tok\tA\ng\tok\tG\nm\tmissing\tM\n") << QByteArray();
    // Without search permission not even the first game can be examined, so nothing is listed. The
    // error names "a", the first entry, though the permission is lacking on games/.
    QTest::newRow("games not searchable")
        << "g" << (QFile::ReadOwner | QFile::WriteOwner) << all << 1 << QByteArray()
        << QByteArray("orrimo-launcher: cannot examine \"{root}/games/a\": Permission denied\n");
    // The games before the one that cannot be listed are listed, then the error.
    QTest::newRow("a game not readable")
        << "g" << all << QFile::Permissions() << 1 << QByteArray("a\tok\tA\n")
        << QByteArray("orrimo-launcher: cannot list \"{root}/games/g\": Permission denied\n");
    // The id holds a real line break, and the message must show it as a backslash and an "n":
    // "\\n" in this source is those two characters. Printed raw, it would split the report into
    // two lines.
    QTest::newRow("a game whose id holds a line break not readable")
        << "g\nh" << all << QFile::Permissions() << 1 << QByteArray("a\tok\tA\n")
        << QByteArray("orrimo-launcher: cannot list \"{root}/games/g\\nh\": Permission denied\n");
}

void TestCli::listingUnderPermissions() {
    QFETCH(QString, id);
    QFETCH(QFile::Permissions, games);
    QFETCH(QFile::Permissions, game);
    QFETCH(int, code);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    // Has to come before the launcher is started: a child of root would otherwise pass over the
    // permissions set below, and the rows that expect "Permission denied" would fail.
    if (!fixture::childrenObeyPermissions())
        QSKIP("running as root, and unable to give up the capabilities that let root read any "
              "directory: the launcher would read it anyway");
    Bundle bundle;
    bundle.writeManifest(
        QJsonArray{entry("a", "A", "m"), entry(id, "G", "m"), entry("m", "M", "m")});
    bundle.write("games/a/m.py", "");
    bundle.write("games/" + id + "/m.py", "");
    const QString gamesDir = bundle.root() + "/games";
    // Declared after the bundle, so it runs before the bundle's destructor, which could not empty
    // a directory it may not read or search. It also runs when a check below fails and returns
    // early. No row restricts both directories, so the order of the two calls does not matter.
    const auto restore = qScopeGuard([&] {
        const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QFile::setPermissions(bundle.gamePath(id), all);
        QFile::setPermissions(gamesDir, all);
    });
    // The game's directory comes first: once games/ has lost its search permission, an ordinary
    // user can no longer reach anything inside it.
    QVERIFY(QFile::setPermissions(bundle.gamePath(id), game));
    QVERIFY(QFile::setPermissions(gamesDir, games));

    const auto outcome = bundle.run({"--list"});
    QCOMPARE(outcome.code, code);
    QCOMPARE(outcome.out, out);
    // The expected messages carry the path with links resolved, and the temporary directory may
    // itself be reached through a link, so the bundle's root is resolved in the same way before it
    // replaces {root}.
    const QString root = QFileInfo(bundle.root()).canonicalFilePath();
    QCOMPARE(QString::fromUtf8(outcome.err), QString::fromUtf8(err).replace("{root}", root));
}

// A game directory that cannot be listed ends window mode before the window shows: the line and
// the status are those of any other error, and whoever started it from a menu sees the line in
// a box.
void TestCli::windowStartFailureIsShownInABox() {
    if (!fixture::childrenObeyPermissions())
        QSKIP("running as root, and unable to give up the capabilities that let root read any "
              "directory: the launcher would read it anyway");
    Bundle bundle;
    bundle.writeManifest(QJsonArray{entry("a", "A", "m"), entry("g", "G", "m")});
    bundle.write("games/a/m.py", "");
    bundle.write("games/g/m.py", "");
    // Gives the permissions back before the bundle, declared earlier and so destroyed later,
    // removes its files.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(bundle.gamePath("g"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // Only "g" becomes unreadable; "a" stays in order, so the failure comes from the second game
    // and one good game does not make up for it.
    QVERIFY(QFile::setPermissions(bundle.gamePath("g"), QFile::Permissions()));

    const auto outcome = bundle.runWindow({});
    QCOMPARE(outcome.status, QProcess::NormalExit);
    QCOMPARE(outcome.code, 1);
    const QString root = QFileInfo(bundle.root()).canonicalFilePath();
    const QByteArray message = "cannot list \"" + root.toUtf8() + "/games/g\": Permission denied";
    QCOMPARE(fixture::reports(outcome.err), QList<QByteArray>{"orrimo-launcher: " + message});
    // The probe reports a box as "box: " with its title, then its text. The box holds the same
    // message as the terminal line, without the "orrimo-launcher: " in front.
    QCOMPARE(outcome.seen, "box: orrimo\n" + message + '\n');
}

// More than a pipe holds at once, with every state, reaches the reader whole and in order.
void TestCli::longListingArrivesWhole() {
    Bundle bundle;
    QJsonArray games;
    QByteArray expected;
    for (int number = 0; number < 3000; ++number) {
        // Pads the number to four digits, so 7 becomes "game0007".
        const QString id = QString("game%1").arg(number, 4, 10, QChar('0'));
        const QString name = QString("Game number %1 \u00e9t\u00e9").arg(number);
        games.append(entry(id, name, "m"));
        // Leaves out the numbers that 3 divides: 0, 3, 6 and so on are "missing", the others "ok".
        // Both states are thus spread over the whole listing, and a lost or swapped stretch shows
        // up in the comparison.
        const bool installed = number % 3 != 0;
        if (installed)
            bundle.write("games/" + id + "/m.py", "");
        expected += (id + (installed ? "\tok\t" : "\tmissing\t") + name + "\n").toUtf8();
    }
    bundle.writeManifest(games);
    // 65536 bytes is the usual capacity of a Linux pipe. The shortest line, such as that of
    // game0001, takes 32 bytes (8 for the id, 4 for the state with its tabs, 19 for the name, 1
    // for the break), so 3000 lines come to at least 96000. The check keeps the test meaningful if
    // names or counts change.
    QVERIFY(expected.size() > 65536);
    const auto outcome = bundle.run({"--list"});
    QCOMPARE(outcome.code, 0);
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.out, expected);
}

void TestCli::emptyCatalogueListsNothing() {
    Bundle bundle;
    // An unknown key beside "games" is passed over, while one inside a game is refused, as the
    // "unknown key" rows of loadFailureInEachMode() show. No games is a valid catalogue: status 0
    // and no output.
    bundle.writeManifest(R"({"games": [], "title": "extra keys are not read"})");
    const auto outcome = bundle.run({"--list"});
    QCOMPARE(outcome.code, 0);
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.err, QByteArray());
}

// The reader's own messages are tested in process (tst_manifest); here, that a failed load
// ends every mode the same way: nothing on standard output, one line, status 1.
void TestCli::loadFailureInEachMode_data() {
    QTest::addColumn<QByteArray>("bytes"); // a null array removes games.json
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    const QByteArray unknownKey =
        R"({"games": [{"id": "g", "name": "G", "blurb": "b", "module": "m", "x": 1}]})";
    // The brace that closes too early is the 12th character: the opening brace, the seven of
    // "games" in quotes, the colon, the blank and the bracket make 11. Columns are counted from 1.
    const QByteArray syntax = "{\"games\": [}";
    // Three modes times three faults give nine rows. The window mode has an empty argument list,
    // which is also how the test below recognises it.
    for (const auto& [mode, arguments] :
         {std::pair{"list", QStringList{"--list"}}, std::pair{"run", QStringList{"--run", "g"}},
          std::pair{"window", QStringList{}}}) {
        // QByteArray() is null, which the test tells apart from an empty text: null removes the
        // file, while an empty array would write a games.json without content.
        QTest::addRow("%s: missing file", mode)
            << QByteArray() << arguments << QByteArray("games.json\": No such file");
        QTest::addRow("%s: syntax", mode)
            << syntax << arguments
            << QByteArray("games.json\": not valid JSON at line 1, column 12");
        QTest::addRow("%s: unknown key", mode)
            << unknownKey << arguments << QByteArray("game 1 (id \"g\"): unknown key \"x\"\n");
    }
}

void TestCli::loadFailureInEachMode() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    Bundle bundle;
    // The constructor has already written a valid games.json, so the case of a missing file has to
    // delete it.
    if (bytes.isNull())
        QVERIFY(QFile::remove(bundle.root() + "/games.json"));
    else
        bundle.writeManifest(bytes);
    // Installed and ready to run, so that a launcher which went on in spite of the broken
    // catalogue would print "ran" and fail the check for empty output.
    bundle.write("games/g/m.py", "print('ran')");

    // In window mode the probe closes the box that tells of the failure.
    const auto outcome = arguments.isEmpty() ? bundle.runWindow(arguments)
                                             : fixture::WindowOutcome{bundle.run(arguments), {}};
    QCOMPARE(outcome.status, QProcess::NormalExit);
    QCOMPARE(outcome.code, 1);
    QCOMPARE(outcome.out, QByteArray());
    // Qt may have a word of its own to say in window mode; the launcher's report is one line.
    const auto reports = fixture::reports(outcome.err);
    // reports() strips the line breaks, so one is put back before the search: the "unknown key"
    // message ends in a break and thereby asks that nothing follows it on the line.
    QVERIFY2(reports.size() == 1 && (reports[0] + '\n').contains(message), outcome.err.constData());
    // Without the window no Qt message can mix in, so the whole error output must be that one
    // line; in window mode the text of the box is compared with the line instead.
    if (!arguments.isEmpty())
        expectOneLineReport(outcome);
    else // and in a box, for whoever started it from a menu
        QCOMPARE(outcome.seen,
                 "box: orrimo\n" + reports[0].mid(qstrlen("orrimo-launcher: ")) + '\n');
}

void TestCli::duplicateIdsAreAllListedAndTheFirstRuns() {
    Bundle bundle;
    // Both entries share the directory games/g and both modules lie in it. Either could run, so
    // the output "first" shows that the order in the catalogue decides, and not which module is
    // there.
    bundle.writeManifest(QJsonArray{entry("g", "One", "first"), entry("g", "Two", "second")});
    bundle.addGame("g", "first", "print('first')");
    bundle.addGame("g", "second", "print('second')");
    QCOMPARE(bundle.run({"--list"}).out, QByteArray("g\tok\tOne\ng\tok\tTwo\n"));
    const auto outcome = bundle.run({"--run", "g"});
    QCOMPARE(outcome.code, 0);
    QCOMPARE(outcome.out, QByteArray("first\n"));
}

void TestCli::idsOutsideGamesAreNeverInstalled_data() {
    // Joined to games/, ".." leads up to the root, "." and the empty id lead to games/ itself, and
    // "sub/g" leads one level too deep. Such ids must be reported as missing, in the listing as
    // well as in run mode.
    QTest::addColumn<QString>("id");
    QTest::newRow("parent") << "..";
    QTest::newRow("self") << ".";
    QTest::newRow("slash") << "sub/g";
    QTest::newRow("absolute") << "/tmp";
    QTest::newRow("empty") << "";
    // Longer than a file name may be: no directory can have it.
    QTest::newRow("overlong") << QString("g").repeated(300);
}

void TestCli::idsOutsideGamesAreNeverInstalled() {
    QFETCH(QString, id);
    Bundle bundle;
    bundle.writeManifest(QJsonArray{entry(id, "Escape", "m")});
    // Every one of these would name a directory with content.
    bundle.write("games/sub/g/m.py", "print('escaped')");
    // What ".." would run, as the file above is what "sub/g" would: the word "escaped" on standard
    // output would give away that the launcher had followed the id.
    bundle.write("m.py", "print('escaped')");

    // The overlong id goes through the same check: the system's refusal of a name that long has to
    // count as "missing", not as an error that ends the listing.
    QCOMPARE(bundle.run({"--list"}).out, (id + "\tmissing\tEscape\n").toUtf8());
    const auto outcome = bundle.run({"--run", id});
    QCOMPARE(outcome.code, 1);
    QCOMPARE(outcome.out, QByteArray());
    // The path is the root, "/games/" and the id just as written, with its dots and slashes left
    // in. The line carries no "orrimo-launcher: " in front, so expectOneLineReport() would not fit
    // here.
    QCOMPARE(outcome.err,
             ("Escape missing at " + bundle.root() + "/games/" + id + "; run `make games` first\n")
                 .toUtf8());
}

void TestCli::otherFirstWordsOpenTheWindow_data() {
    // The mode depends on the first argument alone, compared exactly: "--LIST" and "--list=1" are
    // not "--list", and a real option in second place, after "play", does not count either.
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("none") << QStringList{};
    QTest::newRow("help") << QStringList{"--help"};
    QTest::newRow("version") << QStringList{"--version"};
    QTest::newRow("short") << QStringList{"-l"};
    QTest::newRow("capitals") << QStringList{"--LIST"};
    QTest::newRow("with value") << QStringList{"--list=1"};
    QTest::newRow("list second") << QStringList{"play", "--list"};
    QTest::newRow("run second") << QStringList{"play", "--run", "g"};
}

void TestCli::otherFirstWordsOpenTheWindow() {
    QFETCH(QStringList, arguments);
    Bundle bundle;
    // Neither game has a directory. They must be in the window all the same, in the order of the
    // catalogue, which the comparison of `seen` at the end checks.
    bundle.writeManifest(QJsonArray{entry("g", "Game One", "m"), entry("h", "Game Two", "m")});
    // The probe closes the window once it has seen it, and the launcher ends.
    const auto outcome = bundle.runWindow(arguments);
    QCOMPARE(outcome.code, 0);
    // Opening the window with "--list" or "--run" among the later words must not also list or run:
    // anything on standard output would show that.
    QCOMPARE(outcome.out, QByteArray());
    // Qt may say a word of its own on the offscreen platform; the launcher says nothing.
    QVERIFY2(!outcome.err.contains("orrimo-launcher") && !outcome.err.contains("usage"),
             outcome.err.constData());
    QCOMPARE(outcome.seen, QByteArray("orrimo\nGame One\nGame Two\n"));
}

// Without a display (over ssh, say) the window cannot open: the launcher says so in its one
// line and ends with status 1, whatever the first word; a catalogue that cannot be read is
// told as it is with a display.
void TestCli::noDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<QByteArray>("line"); // a pattern
    const QByteArray good = fixture::manifest(QJsonArray{entry("g", "G", "m")});
    // The anchors and the [^\n]* allow Qt's display name after the fixed text but no second line.
    // In the "broken catalogue" row the catalogue's error is expected in place of this one,
    // although the display is lacking there too: the first problem told is the catalogue.
    const QByteArray cannotOpen = "^orrimo-launcher: cannot open the window: could not connect "
                                  "to display[^\n]*\n$";
    QTest::newRow("no arguments") << QStringList{} << good << cannotOpen;
    QTest::newRow("help") << QStringList{"--help"} << good << cannotOpen;
    QTest::newRow("broken catalogue")
        << QStringList{} << QByteArray("{\"games\": [}")
        << QByteArray("^orrimo-launcher: [^\n]*/games.json\": not valid JSON at line 1, column "
                      "12[^\n]*\n$");
}

void TestCli::noDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, manifest);
    QFETCH(QByteArray, line);
    Bundle bundle;
    bundle.writeManifest(manifest);
    auto environment = fixture::environment();
    // fixture::environment() selects the offscreen platform, on which a window opens without a
    // display. The test needs a real failure to connect, so it asks for xcb and removes both
    // variables that could lead to a running display.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(bundle.executable(), arguments);
    QVERIFY(process.waitForFinished(fixture::LONG_WAIT));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(QRegularExpression(QString::fromUtf8(line)).match(err).hasMatch(), qPrintable(err));
}

// Under the bare C/POSIX locale, as services and CI run, the window and the games behave as
// under C.UTF-8: names and error output stay UTF-8, and Qt has nothing to warn about on the
// launcher's standard error. Each row is the locale part of the environment, all else removed.
void TestCli::cLocaleActsAsUtf8_data() {
    // Each setting is NAME=value. LC_ALL outweighs LC_CTYPE, which outweighs LANG, so the rows
    // that also set LANG=C.UTF-8 still describe the C locale for characters. A locale the system
    // does not know leaves a program in the C locale as well.
    QTest::addColumn<QStringList>("settings");
    QTest::newRow("nothing set") << QStringList{};
    QTest::newRow("LANG=C") << QStringList{"LANG=C"};
    QTest::newRow("LC_ALL=C") << QStringList{"LC_ALL=C", "LANG=C.UTF-8"};
    QTest::newRow("LC_ALL=POSIX") << QStringList{"LC_ALL=POSIX"};
    QTest::newRow("LC_CTYPE=C") << QStringList{"LC_CTYPE=C", "LANG=C.UTF-8"};
    QTest::newRow("unknown locale") << QStringList{"LANG=xx_YY.UTF-8"};
    QTest::newRow("C.UTF-8") << QStringList{"LC_ALL=C.UTF-8"};
}

void TestCli::cLocaleActsAsUtf8() {
    QFETCH(QStringList, settings);
    auto environment = fixture::environment();
    // The fixture has removed the LC_ variables already and set LANG itself; without this line the
    // "nothing set" row would run under C.UTF-8 and test nothing.
    environment.remove("LANG");
    // section() splits at the first equals sign: the part before it is the name, everything after
    // it the value.
    for (const QString& setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    Bundle bundle;
    bundle.writeManifest(QJsonArray{entry("g", "Échecs ♞", "m")});
    // codecs.lookup() reduces different spellings of an encoding to one name, so "UTF-8" and
    // "utf8" both print as "utf-8". The four answers are those for file names, standard output,
    // standard error and the locale's preference.
    bundle.addGame("g", "m",
                   "import codecs, locale, sys\n"
                   "names = [sys.getfilesystemencoding(), sys.stdout.encoding,\n"
                   "         sys.stderr.encoding, locale.getpreferredencoding(False)]\n"
                   "print(' '.join(codecs.lookup(name).name for name in names))\n"
                   "sys.stderr.write('Échec ♞\\n')\n");

    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(bundle.executable(), {"--run", "g"});
    QVERIFY(game.waitForFinished(fixture::LONG_WAIT));
    QCOMPARE(game.exitCode(), 0);
    QCOMPARE(game.readAllStandardOutput(), QByteArray("utf-8 utf-8 utf-8 utf-8\n"));
    QCOMPARE(game.readAllStandardError(), QByteArray("Échec ♞\n"));

    QTemporaryDir dir;
    // The window's run adds the probe to the very environment the game was given, so both halves
    // of the test see the same locale settings. No button's index is set.
    environment.insert("LD_PRELOAD", ORRIMO_WINDOW_PROBE_PRELOAD);
    environment.insert("ORRIMO_WINDOW_PROBE", dir.filePath("seen"));
    QProcess window;
    window.setProcessEnvironment(environment);
    window.start(bundle.executable(), {});
    QVERIFY(window.waitForFinished(fixture::LONG_WAIT));
    QCOMPARE(window.exitCode(), 0);
    const QByteArray err = window.readAllStandardError();
    // Looks for the one word a warning of this kind would hold, as Qt may write other lines on the
    // offscreen platform that do not matter here.
    QVERIFY2(!err.contains("locale"), err.constData());
    QFile seen(dir.filePath("seen"));
    QVERIFY(seen.open(QIODevice::ReadOnly));
    QCOMPARE(seen.readAll(), QByteArray("orrimo\nÉchecs ♞\n"));
}

// A game that ends after the window was closed is told on standard error, where whoever
// started the launcher may still see it, wherever the launcher is installed: also under a
// directory whose name is not valid UTF-8, which no QString can hold.
void TestCli::gameEndAfterTheWindowClosed_data() {
    // The byte 0xE9 is an accented "e" in Latin-1; at the end of a name, with nothing after it, it
    // is not valid UTF-8.
    QTest::addColumn<QByteArray>("directory");
    QTest::newRow("plain path") << QByteArray("plain");
    QTest::newRow("path not UTF-8") << QByteArray("caf\xe9");
}

void TestCli::gameEndAfterTheWindowClosed() {
    QFETCH(QByteArray, directory);
    QTemporaryDir outer;
    // A filesystem path keeps the bytes as they are, so the directory can be named, renamed and
    // removed through it where a QString would change the name.
    const std::filesystem::path base = outer.path().toStdString();
    const auto place = base / directory.toStdString();
    {
        // The bundle is built under an ordinary name, where QString paths work, and the finished
        // tree is then renamed as a whole. The inner scope ends the Bundle object there: its
        // directory has moved, so its destructor does not touch the files the test goes on using.
        Bundle bundle;
        bundle.writeManifest(QJsonArray{entry("g", "Game & Co", "m")});
        // The game waits for a file named "go" in its own directory, which is its working
        // directory, so the test decides when it ends. The limit of 900 seconds keeps it from
        // staying behind for good if the test fails before writing the file.
        bundle.addGame("g", "m",
                       "import os, sys, time\n"
                       "deadline = time.monotonic() + 900\n"
                       "while not os.path.exists('go') and time.monotonic() < deadline:\n"
                       "    time.sleep(0.02)\n"
                       "sys.stderr.write('lost\\nand gone\\n')\nsys.exit(3)\n");
        std::filesystem::rename(bundle.base().toStdString(), place);
    }
    // After the rename the tree belongs to no Bundle any more, and its name may be one that
    // QTemporaryDir cannot handle, so it is removed by its raw path before `outer` is.
    const auto guard = qScopeGuard([&] { std::filesystem::remove_all(place); });
    // The test reaches it through a name it can write; the launcher resolves its own path.
    std::filesystem::create_directory_symlink(place, base / "link");
    QProcess launcher;
    // Click 0 is the first tile, the one game of the catalogue; the probe closes the window after
    // the click while the game still waits.
    launcher.setProcessEnvironment(fixture::windowEnvironment(outer.filePath("seen"), 0));
    launcher.start(outer.path() + "/link/bin/orrimo-launcher", {});
    // The game ends only once the window has closed.
    QByteArray err = errorOutputUntil(launcher, STILL_RUNNING);
    // Creating this file ends the game with status 3. It comes after the "still running" line, so
    // the end surely falls after the window was closed.
    fixture::writeFile(outer.path() + "/link/share/orrimo/games/g/go", {});
    QVERIFY(launcher.waitForFinished(fixture::LONG_WAIT));
    // Adds what was written after errorOutputUntil() returned; the lines compared below come from
    // both parts.
    err += launcher.readAllStandardError();
    QCOMPARE(launcher.exitCode(), 0);
    QFile seen(outer.filePath("seen"));
    QVERIFY(seen.open(QIODevice::ReadOnly));
    // On a button a single ampersand marks a shortcut letter, so the text holds two to show one.
    // The lines on the terminal below keep the name's single ampersand.
    QCOMPARE(seen.readAll(), QByteArray("orrimo\nGame && Co\n"));
    QCOMPARE(fixture::reports(err),
             (QList<QByteArray>{"orrimo-launcher: still running: Game & Co" + STILL_RUNNING,
                                "orrimo-launcher: Game & Co stopped: exit code 3",
                                "orrimo-launcher: lost", "orrimo-launcher: and gone"}));
}

// The window's lines on the terminal, for a game whose name holds a line break, a terminal's
// escape sequence or a separator: each escaped, each line still one line. The game's own output
// after them is escaped alike.
void TestCli::windowLinesEscapeNames_data() {
    // In the columns of expected text the raw strings hold a backslash followed by letters, where
    // the name and the output hold the real characters.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<QByteArray>("output"); // what the game writes on standard error
    QTest::addColumn<QByteArray>("tail");   // and the launcher's lines of it
    QTest::newRow("line break") << "Two\nLines" << QByteArray(R"(Two\nLines)")
                                << QByteArray("plain\n") << QByteArray("plain");
    QTest::newRow("escape sequence")
        << "Red\x1b[31m" << QByteArray(R"(Red\u001b[31m)") << QByteArray("\x1b[2Jcleared\n")
        << QByteArray(R"(\u001b[2Jcleared)");
    // U+2028 and U+0085 break lines in some programs though they are not "\n". The bytes C2 9B are
    // UTF-8 for U+009B, a single character that terminals may take for ESC and "[" together, so
    // escaping ESC alone would not be enough.
    QTest::newRow("separators") << QString::fromUtf8("A\u2028B\u0085C")
                                << QByteArray(R"(A\u2028B\u0085C)")
                                << QByteArray("csi \xc2\x9b[31m\n")
                                << QByteArray(R"(csi \u009b[31m)");
}

void TestCli::windowLinesEscapeNames() {
    QFETCH(QString, name);
    QFETCH(QByteArray, shown);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, tail);
    Bundle bundle;
    bundle.writeManifest(QJsonArray{entry("g", name, "m")});
    // The output travels as hexadecimal digits, so control characters and bytes outside ASCII need
    // no quoting in the Python source: "plain" with its line break becomes 706c61696e0a. It goes
    // to the binary buffer, so Python does not encode it again.
    bundle.addGame("g", "m",
                   "import os, sys, time\n"
                   "deadline = time.monotonic() + 900\n"
                   "while not os.path.exists('go') and time.monotonic() < deadline:\n"
                   "    time.sleep(0.02)\n"
                   "sys.stderr.buffer.write(bytes.fromhex('" +
                       output.toHex() + "'))\nsys.exit(3)\n");
    QTemporaryDir dir;
    QProcess launcher;
    launcher.setProcessEnvironment(fixture::windowEnvironment(dir.filePath("seen"), 0));
    launcher.start(bundle.executable(), {});
    // Waits for the fixed end of the line, which is the same whatever the name before it turned
    // into.
    QByteArray err = errorOutputUntil(launcher, STILL_RUNNING);
    fixture::writeFile(bundle.gamePath("g") + "/go", {});
    QVERIFY(launcher.waitForFinished(fixture::LONG_WAIT));
    err += launcher.readAllStandardError();
    QCOMPARE(launcher.exitCode(), 0);
    // Three lines exactly: were a name's line break or the game's output printed raw, the list
    // would be cut differently or lack the escaped text.
    QCOMPARE(fixture::reports(err),
             (QList<QByteArray>{"orrimo-launcher: still running: " + shown + STILL_RUNNING,
                                "orrimo-launcher: " + shown + " stopped: exit code 3",
                                "orrimo-launcher: " + tail}));
}

void TestCli::listIgnoresWordsAfterIt() {
    Bundle bundle;
    bundle.writeManifest(QJsonArray{entry("g", "G", "m")});
    // The first word settles the mode; "--run g" after it neither runs the game nor is refused as
    // a mistake. The game is not installed, so an attempt to run it would end with status 1.
    const auto outcome = bundle.run({"--list", "--run", "g", "--help"});
    QCOMPARE(outcome.code, 0);
    QCOMPARE(outcome.out, QByteArray("g\tmissing\tG\n"));
}

void TestCli::runWithoutIdPrintsUsage() {
    Bundle bundle;
    // With no catalogue at all, reading it would end in a load error and status 1. Status 2 and
    // the usage line show that the missing id is noticed before the catalogue is opened.
    QVERIFY(QFile::remove(bundle.root() + "/games.json"));
    const auto outcome = bundle.run({"--run"});
    QCOMPARE(outcome.code, 2);
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.err, QByteArray("usage: orrimo-launcher --run ID [ARGS...]\n"));
}

void TestCli::unknownIds_data() {
    // Ids are compared exactly. "Probe" is the game's name and differs from its id in one letter's
    // case, and "probe " differs by a blank. An empty id is still an id: it is unknown and gives
    // status 1, not the usage line with status 2.
    QTest::addColumn<QString>("id");
    QTest::newRow("other") << "chess";
    QTest::newRow("letter case") << "Probe";
    QTest::newRow("trailing blank") << "probe ";
    QTest::newRow("empty") << "";
}

void TestCli::unknownIds() {
    QFETCH(QString, id);
    Bundle bundle;
    bundle.writeManifest(QJsonArray{entry("probe", "Probe", "probe")});
    bundle.addGame("probe", "probe", PROBE);
    // The "--list" after the id would be an argument for the game. It must not switch the launcher
    // to listing once the id turns out to be unknown.
    const auto outcome = bundle.run({"--run", id, "--list"});
    QCOMPARE(outcome.code, 1);
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.err, ("orrimo-launcher: unknown game: " + id + "\n").toUtf8());
}

void TestCli::gameSeesItsDirectoryAndArguments() {
    Bundle bundle;
    // The catalogue's own arguments come before those of the command line in the game's sys.argv,
    // which the comparison below checks together with their order.
    bundle.writeManifest(QJsonArray{entry("probe", "Probe", "probe", {"--size", "5"})});
    // Importing a neighbouring file shows that the game's directory is searched for modules,
    // besides what sys.path[0] says.
    bundle.addGame("probe", "probe", "import helper\n" + PROBE);
    bundle.write("games/probe/helper.py", "VALUE = 1\n");

    // Words that Python or the launcher would take for options of their own, an empty word and one
    // with a blank: all six must reach the game unchanged and in place.
    const QStringList extra{"-c", "print(1)", "--list", "--run", "", "two words"};
    // Started from another directory, so that the game's working directory can be right only if
    // the launcher changed to it.
    const auto outcome =
        fixture::run(bundle.executable(), QStringList{"--run", "probe"} + extra, QDir::tempPath());
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.code, 0);
    const auto seen = parseObject(outcome.out);
    const QString dir = bundle.gamePath("probe");
    QCOMPARE(seen["cwd"].toString(), dir);
    QCOMPARE(seen["path0"].toString(), dir);
    QCOMPARE(seen["name"].toString(), QString("__main__"));
    // Nine words in all: the module's full path, the two from the catalogue, then the six given
    // here.
    QCOMPARE(seen["argv"].toVariant().toStringList(),
             QStringList({dir + "/probe.py", "--size", "5"}) + extra);
    QCOMPARE(seen["dont_write_bytecode"].toBool(), true);
    // Looks over the whole bundle, not just the game: importing helper would by default have left
    // a __pycache__ directory beside it.
    QCOMPARE(filesNamed(bundle.base(), {"__pycache__", "*.pyc"}), QStringList());
}

void TestCli::packageRunsItsMainSubmodule() {
    Bundle bundle;
    bundle.writeManifest(QJsonArray{entry("pkg", "Package", "thegame")});
    // The module named in the catalogue is a package here, so what runs is its __main__ submodule,
    // as with "python -m". That submodule imports from its package by name, which works only if
    // the package was imported as such and not run as a loose file.
    bundle.write("games/pkg/thegame/__init__.py", "");
    bundle.write("games/pkg/thegame/rules.py", "");
    bundle.write("games/pkg/thegame/__main__.py", "from thegame import rules\n" + PROBE);
    const auto outcome = bundle.run({"--run", "pkg", "x"});
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.code, 0);
    const auto seen = parseObject(outcome.out);
    // The first word is the path of __main__.py inside the package, not that of the package's
    // directory.
    QCOMPARE(seen["argv"].toVariant().toStringList(),
             QStringList({bundle.gamePath("pkg") + "/thegame/__main__.py", "x"}));
    QCOMPARE(filesNamed(bundle.base(), {"__pycache__", "*.pyc"}), QStringList());
}

void TestCli::gameFindsTheKitAfterItsDirectory_data() {
    QTest::addColumn<bool>("ownCopy"); // the game's directory holds a gamekit.py of its own
    QTest::newRow("the kit's") << false;
    QTest::newRow("the game's own first") << true;
}

// The games' kit lies once, at games/kit/ under the root, and run mode puts it on the module
// search path right after the game's directory, which stays first.
void TestCli::gameFindsTheKitAfterItsDirectory() {
    QFETCH(bool, ownCopy);
    Bundle bundle;
    // The kit is the checkout's real one, copied to where run mode expects it, and not a small
    // replacement, so the test also covers how gamekit finds GAME_DIR by itself.
    const QDir kitSource(ORRIMO_SOURCE_ROOT "/games/kit");
    for (const QString& name : kitSource.entryList({"gamekit*.py"}, QDir::Files)) {
        QFile module(kitSource.filePath(name));
        QVERIFY(module.open(QIODevice::ReadOnly));
        bundle.write("games/kit/" + name, module.readAll());
    }
    bundle.writeManifest(QJsonArray{entry("probe", "Probe", "probe")});
    // Prints the first two places of the search path, the file gamekit came from and the directory
    // it takes for the game's.
    bundle.addGame("probe", "probe", R"(import json, sys
import gamekit
print(json.dumps({"path": sys.path[:2], "kit": gamekit.__file__, "dir": gamekit.GAME_DIR}))
)");
    // This copy defines GAME_DIR from sys.path[0], so the same check of "dir" holds in both rows,
    // while "kit" tells which of the two files was imported.
    if (ownCopy)
        bundle.write("games/probe/gamekit.py", "import sys\nGAME_DIR = sys.path[0]\n");
    const auto outcome = bundle.run({"--run", "probe"});
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.code, 0);
    const auto seen = parseObject(outcome.out);
    const QString game = bundle.gamePath("probe");
    const QString kitDir = bundle.root() + "/games/kit";
    QCOMPARE(seen["path"].toVariant().toStringList(), QStringList({game, kitDir}));
    // The same import finds the game's own file if there is one and the kit's otherwise, because
    // the game's directory is searched first.
    QCOMPARE(seen["kit"].toString(), (ownCopy ? game : kitDir) + "/gamekit.py");
    QCOMPARE(seen["dir"].toString(), game);
    QCOMPARE(filesNamed(bundle.base(), {"__pycache__", "*.pyc"}), QStringList());
}

void TestCli::exitStatuses_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("returns") << QByteArray("x = 1") << 0 << QByteArray();
    QTest::newRow("exit 0") << QByteArray("import sys; sys.exit(0)") << 0 << QByteArray();
    QTest::newRow("exit 7") << QByteArray("import sys; sys.exit(7)") << 7 << QByteArray();
    QTest::newRow("exit 255") << QByteArray("import sys; sys.exit(255)") << 255 << QByteArray();
    // What the process gets is exit() of Python's status: its low eight bits, whatever the value.
    QTest::newRow("exit -1") << QByteArray("import sys; sys.exit(-1)") << 255 << QByteArray();
    // The low eight bits of -2 are 254, and those of -256 are 0, so a game that exits with -256
    // looks like a success.
    QTest::newRow("exit -2") << QByteArray("import sys; sys.exit(-2)") << 254 << QByteArray();
    QTest::newRow("exit -256") << QByteArray("import sys; sys.exit(-256)") << 0 << QByteArray();
    // 2**31 is a one followed by 31 zero bits, so its low eight bits are 0.
    QTest::newRow("exit 2**31") << QByteArray("import sys; sys.exit(2**31)") << 0 << QByteArray();
    // 2**63 no longer fits Python's conversion to a C long, which then gives -1, and the low eight
    // bits of -1 are 255.
    QTest::newRow("exit 2**63") << QByteArray("import sys; sys.exit(2**63)") << 255 << QByteArray();
    // sys.exit() with a text prints it on standard error and ends with status 1. The characters
    // special to HTML must arrive as they were written.
    QTest::newRow("exit text") << QByteArray("import sys; sys.exit('game over: <b>&')") << 1
                               << QByteArray("game over: <b>&\n");
    // The empty third column is not what is expected here: tracebacks hold paths and vary with the
    // Python release, so the test checks these two rows by their names.
    QTest::newRow("uncaught error")
        << QByteArray("def f():\n    raise ValueError('boom')\nf()\n") << 1 << QByteArray();
    QTest::newRow("syntax error") << QByteArray("def (") << 1 << QByteArray();
}

void TestCli::exitStatuses() {
    QFETCH(QByteArray, source);
    QFETCH(int, code);
    QFETCH(QByteArray, err);
    Bundle bundle;
    bundle.writeManifest(QJsonArray{entry("g", "G", "m")});
    bundle.addGame("g", "m", source);
    const auto outcome = bundle.run({"--run", "g"});
    QCOMPARE(outcome.status, QProcess::NormalExit);
    QCOMPARE(outcome.code, code);
    // These two branches depend on the rows' names in exitStatuses_data(). A row renamed there
    // without a change here falls through to the exact comparison and fails on its traceback.
    if (QByteArray(QTest::currentDataTag()) == "uncaught error") {
        QVERIFY2(outcome.err.startsWith("Traceback (most recent call last):"),
                 outcome.err.constData());
        QVERIFY(outcome.err.endsWith("ValueError: boom\n"));
    } else if (QByteArray(QTest::currentDataTag()) == "syntax error") {
        QVERIFY2(outcome.err.contains("SyntaxError"), outcome.err.constData());
    } else {
        QCOMPARE(outcome.err, err);
    }
    // The same game under the games' own interpreter ends the same way.
    const auto python = fixture::run(ORRIMO_PYTHON, {"-B", "-m", "m"}, bundle.gamePath("g"));
    // Runs the module with "python -m" in its own directory and expects the same status, so the
    // table above is measured against Python itself; -B keeps it from writing bytecode.
    QCOMPARE(python.code, code);
}

// A game killed by a signal in the middle of its event loop, as real games crash: the end of
// its error output, as much as the window's warning shows, still names the signal and the
// game's own frame.
void TestCli::crashReportsWhereItCrashed() {
    Bundle bundle;
    bundle.writeManifest(QJsonArray{entry("g", "G", "m")});
    bundle.addGame("g", "m",
                   "import os, signal, sys\n"
                   "from PyQt6.QtCore import QTimer\n"
                   "from PyQt6.QtWidgets import QApplication\n"
                   "\n"
                   "def deep():\n"
                   "    os.kill(os.getpid(), signal.SIGSEGV)\n"
                   "\n"
                   "app = QApplication(sys.argv)\n"
                   "QTimer.singleShot(0, deep)\n"
                   "app.exec()\n");
    const auto outcome = bundle.run({"--run", "g"});
    QCOMPARE(outcome.status, QProcess::CrashExit);
    // For a process killed by a signal, QProcess on Unix gives the signal's number as the exit
    // code.
    QCOMPARE(outcome.code, SIGSEGV);
    // Cuts the output to its last STDERR_TAIL characters, so a report whose telling lines stand
    // too far from the end fails here even if it is complete.
    const QString tail = QString::fromUtf8(outcome.err).right(orrimo_launcher::app::STDERR_TAIL);
    QVERIFY2(tail.contains("Fatal Python error: Segmentation fault"), qPrintable(tail));
    QVERIFY2(tail.contains("m.py\", line 6 in deep"), qPrintable(tail));
}

void TestCli::sameModuleNameInTwoGames() {
    Bundle bundle;
    bundle.writeManifest(QJsonArray{entry("one", "One", "main"), entry("two", "Two", "main")});
    // Both directories hold a main.py and a board.py that differ in one word. A game that found
    // the other's board would print the other's id.
    for (const QString id : {"one", "two"}) {
        bundle.write("games/" + id + "/board.py", "OWNER = '" + id.toUtf8() + "'\n");
        bundle.addGame(id, "main", "import board\nprint(board.OWNER)\n");
    }
    QCOMPARE(bundle.run({"--run", "one"}).out, QByteArray("one\n"));
    QCOMPARE(bundle.run({"--run", "two"}).out, QByteArray("two\n"));
}

void TestCli::sysExecutableIsAWorkingPython() {
    Bundle bundle;
    bundle.writeManifest(QJsonArray{entry("g", "G", "m")});
    // The game starts sys.executable with "-c". Were that the launcher, "-c" would be just another
    // first word and would open the window instead of running the code. The inner program also
    // imports PyQt6, so a Python without the games' libraries fails, and check=True turns that
    // into an error of the game.
    bundle.addGame("g", "m",
                   "import subprocess, sys\n"
                   "print(subprocess.run([sys.executable, '-c', 'import PyQt6.QtCore, sys; "
                   "print(*sys.version_info[:2], sep=\".\")'], capture_output=True, text=True, "
                   "check=True).stdout, end='')\n");
    const auto outcome = bundle.run({"--run", "g"});
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.code, 0);
    // The Python the launcher was built to embed, whichever the release has.
    QCOMPARE(outcome.out, QByteArray(ORRIMO_PYTHON_VERSION "\n"));
}

void TestCli::qtGameRunsAndQuits() {
    Bundle bundle;
    bundle.writeManifest(QJsonArray{entry("g", "G", "m")});
    // The assertion shows that run mode has made no Qt application of its own; the game could not
    // make its QApplication beside one. The timer ends the event loop as soon as it has started,
    // and the loop's status becomes the game's.
    bundle.addGame("g", "m",
                   "import sys\n"
                   "from PyQt6.QtCore import QTimer\n"
                   "from PyQt6.QtWidgets import QApplication, QLabel\n"
                   "assert QApplication.instance() is None\n"
                   "app = QApplication(sys.argv)\n"
                   "label = QLabel('hello')\n"
                   "label.show()\n"
                   "QTimer.singleShot(0, app.quit)\n"
                   "sys.exit(app.exec())\n");
    const auto outcome = bundle.run({"--run", "g"});
    QVERIFY2(!outcome.err.contains("Error"), outcome.err.constData());
    QCOMPARE(outcome.code, 0);
}

void TestCli::nulInModuleOrArgumentsIsRefused_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("module") << QByteArray(R"("module": "m\u0000x")");
    QTest::newRow("argument") << QByteArray(R"("module": "m", "args": ["a\u0000b"])");
}

void TestCli::nulInModuleOrArgumentsIsRefused() {
    // The fetched variable is called `entry` and hides the helper of that name in this function,
    // so the catalogue is put together as text.
    QFETCH(QByteArray, entry);
    Bundle bundle;
    bundle.writeManifest(R"({"games": [{"id": "g", "name": "G", "blurb": "b", )" + entry + "}]}");
    // A module "m" really exists: if the name "m", NUL, "x" were cut at the NUL, as a C string is,
    // this game would run and print "ran".
    bundle.addGame("g", "m", "print('ran')");
    const auto outcome = bundle.run({"--run", "g"});
    expectFailure(outcome, 1, "game g: its module and arguments cannot hold a NUL character");
    expectOneLineReport(outcome);
}

void TestCli::missingGameIsNotRun() {
    Bundle bundle;
    // "gone" has no directory at all and "empty" has one without content. Both get the same
    // message and status, and the extra argument makes no difference.
    bundle.writeManifest(QJsonArray{entry("gone", "Gone Game", "m"), entry("empty", "Empty", "m")});
    QDir().mkpath(bundle.gamePath("empty"));
    for (const QString id : {"gone", "empty"}) {
        const auto outcome = bundle.run({"--run", id, "extra"});
        QCOMPARE(outcome.code, 1);
        QCOMPARE(outcome.out, QByteArray());
        const QString name = id == "gone" ? "Gone Game" : "Empty";
        QCOMPARE(
            outcome.err,
            (name + " missing at " + bundle.gamePath(id) + "; run `make games` first\n").toUtf8());
    }
}

// The window and the interpreter are modules of their own, loaded only by the mode that needs
// them; a bundle that lacks one still fails with a report rather than a crash.
void TestCli::missingModuleFailsCleanly_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("interpreter") << "liborrimo_python.so" << QStringList{"--run", "g"}
                                 << QByteArray("cannot load the Python interpreter: ");
    QTest::newRow("window") << "liborrimo_window.so" << QStringList{}
                            << QByteArray("cannot load the window: ");
}

void TestCli::missingModuleFailsCleanly() {
    QFETCH(QString, module);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    Bundle bundle;
    bundle.writeManifest(QJsonArray{entry("g", "G", "m")});
    bundle.write("games/g/m.py", "print('ran')");
    // The Bundle constructor copied both modules; taking one away leaves the launcher's executable
    // and the other module in place.
    QVERIFY(QFile::remove(bundle.moduleDir() + "/" + module));
    const auto outcome = bundle.run(arguments);
    // The message may go on after the colon with the loader's own words, which differ between
    // systems, so just its beginning is looked for; the next check keeps it to one line.
    expectFailure(outcome, 1, message);
    expectOneLineReport(outcome);
    // The other modes do not need the module.
    QCOMPARE(bundle.run({"--list"}).out, QByteArray("g\tok\tG\n"));
}

// The error is thrown in the launcher's code, passes through the window module's frames and is
// caught at the process entry, across the boundary between the two.
void TestCli::windowLoadFailureIsReportedByTheEntry() {
    Bundle bundle;
    // Valid JSON of the wrong type, so the failure comes from checking the catalogue and not from
    // parsing its text.
    bundle.writeManifest(QByteArray("{\"games\": 5}"));
    const auto outcome = bundle.runWindow({});
    QCOMPARE(outcome.status, QProcess::NormalExit);
    QCOMPARE(outcome.code, 1);
    // Looks for the line within the output, as Qt may add lines of its own in window mode; the
    // break at the end makes sure that nothing follows the message.
    QVERIFY2(outcome.err.contains("orrimo-launcher: \"" + bundle.root().toUtf8() +
                                  "/games.json\": \"games\" is a number, not an array\n"),
             outcome.err.constData());
}

void TestCli::commandIsTheLauncherItself() {
    using orrimo_launcher::manifest::Game;
    // The blanks, the semicolon and the tilde would mean something to a shell. The command is a
    // list of words, so the id stays one word and needs no quoting.
    const Game game{"some id; rm -rf ~", "N", "b", "m", {"--size", "5"}, std::nullopt};
    // command() is called inside this test's process, so the launcher "itself" is here the test's
    // own executable, with links resolved.
    const auto self = std::filesystem::canonical("/proc/self/exe").string();
    // The module and its arguments "--size 5" do not appear: the child gets just the id and has to
    // look up the rest in the catalogue.
    const std::vector<std::string> expected{self, "--run", "some id; rm -rf ~"};
    QVERIFY(orrimo_launcher::runner::command(game) == expected);
}

void TestCli::installedCopyIsRelocatable() {
    QTemporaryDir dir;
    const QString first = dir.path() + "/prefix";
    // Installs the finished build with its real install rules, so unlike the tests on a Bundle
    // this one covers the layout those rules produce.
    const auto install = fixture::run("cmake", {"--install", ORRIMO_BUILD_DIR, "--prefix", first});
    QVERIFY2(install.code == 0, install.err.constData());
    // Every module of the games comes compiled, so that no start compiles it; none is left over.
    const QStringList modules = filesNamed(first + "/share/orrimo/games", {"*.py"});
    QVERIFY(!modules.isEmpty());
    // The file expected for board.py, say, is __pycache__/board.cpython- followed by the version
    // and .pyc. Exactly one is asked for, so modules compiled for two versions fail as well as
    // those not compiled.
    for (const QString& module : modules) {
        const QFileInfo source(module);
        const QStringList compiled =
            QDir(source.path() + "/__pycache__")
                .entryList({source.completeBaseName() + ".cpython-*.pyc"}, QDir::Files);
        QVERIFY2(compiled.size() == 1, qPrintable("not compiled once: " + module));
    }
    // With one compiled file found for each module, equal totals mean that there is no compiled
    // file whose module is absent.
    QCOMPARE(filesNamed(first + "/share/orrimo/games", {"*.pyc"}).size(), modules.size());
    const QString moved = dir.path() + "/moved copy";
    // The first prefix no longer exists after this, so a path fixed at install time would lead
    // nowhere. The new name also has a blank in it.
    QVERIFY(QDir().rename(first, moved));

    const QString share = moved + "/share/orrimo";
    QFile manifest(share + "/games.json");
    // Replaces the installed catalogue. Truncating matters: a shorter text over the longer one
    // would leave old JSON behind it.
    QVERIFY(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
    manifest.write(fixture::manifest(QJsonArray{entry("probe", "Probe", "probe")}));
    // Closing writes out what is still buffered, which has to happen before the launcher reads the
    // file.
    manifest.close();
    QDir().mkpath(share + "/games/probe");
    QFile game(share + "/games/probe/probe.py");
    QVERIFY(game.open(QIODevice::WriteOnly));
    game.write(PROBE);
    game.close();

    const QString exe = moved + "/bin/orrimo-launcher";
    QCOMPARE(fixture::run(exe, {"--list"}).out, QByteArray("probe\tok\tProbe\n"));
    const auto outcome = fixture::run(exe, {"--run", "probe"});
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(parseObject(outcome.out)["cwd"].toString(), share + "/games/probe");
}

void TestCli::developmentTreeIsRootedAtTheCheckout() {
    QTemporaryDir dir;
    const QString copy = dir.path() + "/orrimo-launcher";
    QVERIFY(QFile::copy(ORRIMO_DEV_EXE, copy));
    // Neither the working directory nor the executable's place decides the root.
    QFile decoy(dir.path() + "/games.json");
    // The decoy lies both in the working directory and beside the copied executable, so a launcher
    // that looked for games.json in either place would list "decoy".
    QVERIFY(decoy.open(QIODevice::WriteOnly));
    decoy.write(
        "{\"games\": [{\"id\": \"decoy\", \"name\": \"D\", \"blurb\": \"b\", \"module\": \"m\"}]}");
    decoy.close();

    const auto original = fixture::run(ORRIMO_DEV_EXE, {"--list"}, dir.path());
    const auto copied = fixture::run(copy, {"--list"}, dir.path());
    QCOMPARE(original.code, 0);
    // Compares the copy with the original, both started in the decoy's directory: they agree only
    // if both use the same root.
    QCOMPARE(copied.out, original.out);
    QVERIFY(!original.out.contains("decoy"));
    QFile checkout(ORRIMO_SOURCE_ROOT "/games.json");
    QVERIFY(checkout.open(QIODevice::ReadOnly));
    const auto games = QJsonDocument::fromJson(checkout.readAll()).object()["games"].toArray();
    // One line for each game of the checkout's own catalogue ties the listing to that file and not
    // merely to the absence of the decoy.
    QCOMPARE(original.out.count('\n'), games.size());
}

// A catalogue of a hundred thousand games lists and runs like a small one.
void TestCli::hundredThousandGames() {
    Bundle bundle;
    QJsonArray entries;
    QByteArray listing;
    // Only the last game, g99999, gets a directory, by addGame() below. The listing has to examine
    // all the ids, and "--run" has to find its game at the far end of the catalogue.
    for (int i = 0; i < 100000; ++i) {
        const QString id = QString("g%1").arg(i);
        entries.append(entry(id, "Game " + QString::number(i), "m"));
        listing +=
            (id + (i == 99999 ? "\tok\t" : "\tmissing\t") + "Game " + QString::number(i) + "\n")
                .toUtf8();
    }
    bundle.writeManifest(entries);
    bundle.addGame("g99999", "m", "print('last')");
    const auto listed = bundle.run({"--list"});
    QCOMPARE(listed.code, 0);
    QVERIFY(listed.out == listing);
    const auto ran = bundle.run({"--run", "g99999"});
    QCOMPARE(ran.code, 0);
    QCOMPARE(ran.out, QByteArray("last\n"));
}

// The largest catalogue accepted, with a number in every other byte, which asks the most of the
// document reader, is read in at most 256 MiB: the listing's peak resident size as the kernel
// counts it for the child. One byte more is refused before it is read.
void TestCli::largestCatalogueInBoundedMemory() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer's own memory would be counted too");
#endif
    const qsizetype largest = 16 << 20;
    const QByteArray head = R"({"games": [], "x": [)", tail = "0]}";
    // The head has 20 characters and the tail 3, which leaves 16777193 of 16777216 bytes. Halved
    // and rounded down, that is 8388596 pairs of a zero and a comma, or 16777192 bytes.
    QByteArray text = head + QByteArray("0,").repeated((largest - head.size() - tail.size()) / 2);
    // Fills up what the rounding left: 20 + 16777192 + 3 is 16777215, so one blank is added, and
    // JSON allows blanks after the last brace.
    text += tail + QByteArray(largest - text.size() - tail.size(), ' ');
    QCOMPARE(text.size(), largest);
    Bundle bundle;
    bundle.writeManifest(text);

    const QByteArray executable = QFile::encodeName(bundle.executable());
    // fork() and wait4() take the place of QProcess because wait4() returns the resource usage of
    // this one child. The path is encoded before the fork, so that the child does nothing but
    // system calls until it becomes the launcher.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::dup2(::open("/dev/null", O_WRONLY), STDOUT_FILENO);
        ::execl(executable.constData(), executable.constData(), "--list", nullptr);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    QCOMPARE(::wait4(child, &status, 0, &usage), child);
    // A child that failed to start the launcher ends with 127 and is caught by the next line, so
    // its small memory use cannot pass for a good result.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    // Linux counts ru_maxrss in KiB: 256 * 1024 = 262144 KiB is 256 MiB, sixteen times the size of
    // the catalogue.
    QVERIFY2(usage.ru_maxrss <= 256 * 1024,
             qPrintable(QString("peak resident size %1 KiB").arg(usage.ru_maxrss)));

    // Another blank leaves the JSON valid, so the size of 16777217 bytes is the one thing that can
    // be refused.
    bundle.writeManifest(text + ' ');
    const auto outcome = bundle.run({"--list"});
    expectFailure(outcome, 1, "(16777217 bytes; a catalogue may have at most 16 MiB)");
}

// An id, a name, a module or the program's own name holding a line break, a terminal's escape
// sequence, a separator or a byte that is not UTF-8 reaches the terminal escaped, each message
// still one line; an ordinary one prints as it is (the other tests of this file).
void TestCli::messagesEscapeWhatTheyQuote_data() {
    // The third column is written as it should appear on the terminal, with GAMES in place of the
    // bundle's own path, which is known only once the bundle exists.
    QTest::addColumn<QByteArray>("games");    // the catalogue's "games" array
    QTest::addColumn<QStringList>("command"); // EXE: the launcher
    QTest::addColumn<QByteArray>("err");      // GAMES: the games' directory
    // sh's printf writes the bytes a QString cannot hold.
    const QString raw = R"($(printf 'ab\ncd\033[31m\377'))";
    const QByteArray shown = R"(ab\ncd\u001b[31m\xFF)";
    // The word after the script of "sh -c" becomes its $0, so the script starts the launcher with
    // exec "$0"; the double quotes around the id keep it one argument.
    QTest::newRow("unknown game id")
        << QByteArray(R"([{"id": "g", "name": "G", "blurb": "b", "module": "m"}])")
        << QStringList{"sh", "-c", "exec \"$0\" --run \"" + raw + "\"", "EXE"}
        << "orrimo-launcher: unknown game: " + shown + "\n";
    // The id in the catalogue and the one printf makes are the same characters, so the game is
    // found and then reported as missing; its name and its path are both escaped. There is no byte
    // FF here, since JSON text could not hold it.
    QTest::newRow("missing game's name and path")
        << QByteArray(R"([{"id": "ab\ncd\u001b[31m", "name": "Bad\u0085Name\u2028",)"
                      R"( "blurb": "b", "module": "m"}])")
        << QStringList{"sh", "-c", R"sh(exec "$0" --run "$(printf 'ab\ncd\033[31m')")sh", "EXE"}
        << QByteArray(R"(Bad\u0085Name\u2028 missing at GAMES/ab\ncd\u001b[31m; run `make games`)"
                      " first\n");
    // The directory games/g has content, from the test's addGame(), so the launcher gets as far as
    // looking for the module and fails there.
    QTest::newRow("module that cannot be found")
        << QByteArray(R"([{"id": "g", "name": "G", "blurb": "b", "module": "m\u001b[2J\u2029"}])")
        << QStringList{"EXE", "--run", "g"}
        << QByteArray(R"(orrimo-launcher: cannot run the game: No module named m\u001b[2J\u2029)"
                      "\n");
    // A tmpfs over /proc, in a mount namespace of its own, takes /proc/self/exe away from the
    // launcher without touching the rest of the system. Python is $0 of the script, its program $1
    // and the launcher $2; os.execv() then starts the launcher under a name that is not its path,
    // so that cannot help it either.
    QTest::newRow("program's own name with /proc hidden")
        << QByteArray(R"([{"id": "g", "name": "G", "blurb": "b", "module": "m"}])")
        << QStringList{"unshare",
                       "-m",
                       "sh",
                       "-c",
                       R"(mount -t tmpfs none /proc && exec "$0" -c "$1" "$2")",
                       ORRIMO_PYTHON,
                       "import os, sys; os.execv(sys.argv[1], [b'ab\\ncd\\x1b[31m\\xff', "
                       "b'--list'])",
                       "EXE"}
        << "orrimo-launcher: cannot find the launcher's own executable: /proc/self/exe "
           "cannot be read and the program was started as \"" +
               shown + "\"\n";
}

void TestCli::messagesEscapeWhatTheyQuote() {
    QFETCH(QByteArray, games);
    QFETCH(QStringList, command);
    QFETCH(QByteArray, err);
    // Making a mount namespace needs rights the test may lack, so a harmless command is tried
    // first and just this row is skipped when it fails.
    if (command.front() == "unshare") {
        if (fixture::run("unshare", {"-m", "true"}).code != 0)
            QSKIP("cannot make a mount namespace here (it takes root)");
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer runtime needs /proc");
#endif
    }
    Bundle bundle;
    bundle.writeManifest("{\"games\": " + games + "}");
    // A module called "other", while the rows name "g" or "m...": games/g counts as installed, yet
    // the module asked for is not in it.
    bundle.addGame("g", "other", "print('ran')\n");
    // The anchors replace an element that is EXE as a whole and leave scripts containing those
    // letters alone.
    command.replaceInStrings(QRegularExpression("^EXE$"), bundle.executable());
    const auto outcome = fixture::run(command.front(), command.mid(1));
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.err, err.replace("GAMES", QFile::encodeName(bundle.root() + "/games")));
    QCOMPARE(outcome.code, 1);
}

// Deep nesting fails the load in window mode as anywhere else, wherever it is: one line,
// status 1, no window.
void TestCli::deepNesting() {
    const int depth = 100000;
    // 100000 brackets open and as many close, so the text is valid JSON and only its depth can be
    // the reason for refusing it.
    const QByteArray deepArray = QByteArray(depth, '[') + QByteArray(depth, ']');
    QByteArray deepObject;
    // Each level adds five characters and a closing brace, so the object takes 600001 bytes. Even
    // together with the array's 200000 that is far below the 16 MiB limit, and the size is not
    // what is refused.
    for (int i = 0; i < depth; ++i)
        deepObject += "{\"a\":";
    deepObject += "1" + QByteArray(depth, '}');
    const QByteArray good = R"("id": "g", "name": "G", "blurb": "b", "module": "main")";

    Bundle bundle;
    bundle.addGame("g", "main", "print('ran')\n");
    // The nesting sits in "args", in "inspired_by", and under unknown keys before and after
    // "games". Those last keys are not otherwise read, but the reader still has to get past them
    // without running out of stack.
    for (const QByteArray& bytes :
         {"{\"games\": [{" + good + ", \"args\": " + deepArray + "}]}",
          "{\"games\": [{" + good + ", \"inspired_by\": " + deepObject + "}]}",
          "{\"x\": " + deepArray + ", \"games\": [{" + good + "}], \"y\": " + deepObject + "}"}) {
        bundle.writeManifest(bytes);
        const auto outcome = bundle.runWindow({}); // the probe closes the failure's box
        QCOMPARE(outcome.code, 1);
        // Qt may have a word of its own to say first; the launcher's report is one line.
        const auto reports = fixture::reports(outcome.err);
        QVERIFY2(reports.size() == 1 && reports[0].endsWith("levels deep"),
                 outcome.err.constData());
    }
}

// Started through the dynamic loader, or where /proc is hidden, the launcher still takes its
// arguments and finds itself.
void TestCli::argumentsWithoutProc_data() {
    QTest::addColumn<QStringList>("through");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    // With the loader started as the program and the launcher as its argument, /proc/self/exe
    // names the loader, so the launcher cannot rely on it to find its own path.
    const QStringList loader{"/lib64/ld-linux-x86-64.so.2"};
    // The script hides /proc and then becomes its $0, the launcher, with "$@" as the arguments;
    // the quotes keep each argument whole.
    const QStringList hidden{"unshare", "-m", "sh", "-c",
                             "mount -t tmpfs none /proc && exec \"$0\" \"$@\""};
    // Three cases for each of the two ways to start, six rows in all. The expected output is that
    // of an ordinary start.
    for (const auto& [how, through] : {std::pair{"dynamic loader", loader}, {"no /proc", hidden}}) {
        QTest::addRow("%s: list", how)
            << through << QStringList{"--list"} << 0 << QByteArray("g\tok\tG\n") << QByteArray();
        QTest::addRow("%s: run", how) << through << QStringList{"--run", "g", "x"} << 0
                                      << QByteArray("['m.py', 'x']\n") << QByteArray();
        QTest::addRow("%s: run without id", how)
            << through << QStringList{"--run"} << 2 << QByteArray()
            << QByteArray("usage: orrimo-launcher --run ID [ARGS...]\n");
    }
}

void TestCli::argumentsWithoutProc() {
    QFETCH(QStringList, through);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    // A first word that is a path means the loader's row; on a system without that file the row is
    // skipped, as there is nothing to start.
    if (through.front().startsWith('/') && !QFileInfo::exists(through.front()))
        QSKIP("no x86-64 dynamic loader here");
    if (through.front() == "unshare" && fixture::run("unshare", {"-m", "true"}).code != 0)
        QSKIP("cannot make a mount namespace here (it takes root)");
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer's own runtime reads /proc before the program starts.
    if (through.front() == "unshare")
        QSKIP("the sanitizer runtime needs /proc");
#endif
    Bundle bundle;
    bundle.writeManifest(QJsonArray{entry("g", "G", "m")});
    // Prints the file name alone in place of argv[0], as the directory changes with each run; a
    // start with "x" thus gives ['m.py', 'x'].
    bundle.addGame("g", "m",
                   "import os, sys\nprint([os.path.basename(sys.argv[0])] + sys.argv[1:])\n");
    // The words of the wrapper after its program come first, then the launcher, then its
    // arguments: the loader takes the launcher as its first argument, and the script of "sh -c"
    // takes it as $0.
    const auto outcome = fixture::run(
        through.front(), through.mid(1) + QStringList{bundle.executable()} + arguments);
    QCOMPARE(outcome.err, err);
    QCOMPARE(outcome.out, out);
    QCOMPARE(outcome.code, code);
}

// A game module that cannot be found is the launcher's failure to run the game, told in its
// own line; an error inside the game's packages is the game's, told by Python's traceback.
void TestCli::missingModuleIsTheLaunchersReport_data() {
    QTest::addColumn<QString>("module");
    // Null means that no package is made, while an empty text makes one with an empty __init__.py;
    // the "package without __main__" row needs the second.
    QTest::addColumn<QByteArray>("source"); // of pkg/__init__.py, when there is one
    QTest::addColumn<QByteArray>("err");    // a pattern
    // The patterns are anchored at both ends, so the launcher's line must be all of the error
    // output and no traceback may come with it.
    const QByteArray cannot = "^orrimo-launcher: cannot run the game: ";
    QTest::newRow("module") << "gone" << QByteArray() << cannot + "No module named gone\n$";
    QTest::newRow("package") << "nopkg.m" << QByteArray() << cannot + "No module named 'nopkg'\n$";
    QTest::newRow("package without __main__")
        << "pkg" << QByteArray("") << cannot + "No module named pkg\\.__main__\n$";
    // The package is found but fails while it is imported. That is the game's own error, so the
    // launcher's line must be absent and the output has to start with the traceback.
    QTest::newRow("package that fails")
        << "pkg.m" << QByteArray("raise RuntimeError('broken package')\n")
        << QByteArray("^Traceback [^\n]*\n(.*\n)*RuntimeError: broken package\n$");
}

void TestCli::missingModuleIsTheLaunchersReport() {
    QFETCH(QString, module);
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, err);
    Bundle bundle;
    bundle.writeManifest(QJsonArray{entry("g", "G", module)});
    // Keeps games/g from being empty, which would be reported as a missing game before any module
    // is looked for.
    bundle.addGame("g", "other", "print('ran')\n");
    if (!source.isNull())
        bundle.write("games/g/pkg/__init__.py", source);
    const auto outcome = bundle.run({"--run", "g"});
    QCOMPARE(outcome.code, 1);
    QCOMPARE(outcome.out, QByteArray());
    QVERIFY2(
        QRegularExpression(QString::fromUtf8(err)).match(QString::fromUtf8(outcome.err)).hasMatch(),
        outcome.err.constData());
}

// The window closed while a game runs, from a terminal: the terminal's Ctrl+C or hang-up, sent
// to the launcher's whole process group as a terminal sends it, ends the launcher and not the
// game, which goes on writing to its standard error with nothing blocking or breaking it.
void TestCli::gamesOutliveTheTerminal_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("Ctrl+C") << SIGINT;
    QTest::newRow("hang-up") << SIGHUP;
}

void TestCli::gamesOutliveTheTerminal() {
    QFETCH(int, signal);
    Bundle bundle;
    bundle.writeManifest(QJsonArray{entry("g", "Chatty", "m")});
    // The game writes to standard error without pause and keeps its progress in files, as the test
    // can no longer read its output once the launcher has gone. note() writes a temporary file and
    // renames it, so a reader sees the old number or the new one and no half of one. Python
    // ignores SIGPIPE, so a pipe without a reader raises BrokenPipeError, which leaves "broken".
    bundle.addGame("g", "m", R"(import os, sys, time
def note(name, value):
    open(name + ".tmp", "w").write(str(value))
    os.rename(name + ".tmp", name)
note("pid", os.getpid())
chunk = b"e" * 65536
written = 0
deadline = time.monotonic() + 900
try:
    while not os.path.exists("stop") and time.monotonic() < deadline:
        written += os.write(2, chunk)
        note("written", written)
except BrokenPipeError:
    note("broken", written)
    sys.exit(1)
note("done", written)
)");
    const QString game = bundle.gamePath("g");
    QTemporaryDir probe;
    QProcess launcher;
    launcher.setProcessEnvironment(fixture::windowEnvironment(probe.filePath("seen"), 0));
    // Makes the launcher the leader of a new process group whose number is its process id. Without
    // it the signal sent to the group below would hit this test as well.
    launcher.setChildProcessModifier([] { ::setpgid(0, 0); }); // a job of its own, as in a shell
    launcher.start(bundle.executable(), {});
    const QByteArray err = errorOutputUntil(launcher, STILL_RUNNING);
    QCOMPARE(fixture::reports(err),
             QList<QByteArray>{"orrimo-launcher: still running: Chatty" + STILL_RUNNING});
    // Waiting for the first write also makes sure that "pid" is there, as the game notes its id
    // before it starts writing.
    QTRY_VERIFY_WITH_TIMEOUT(numberIn(game + "/written") > 0, fixture::LONG_WAIT);
    const pid_t pid = pid_t(numberIn(game + "/pid"));
    QVERIFY(pid > 0);
    // Ends the game if a check below fails; it would otherwise write on for up to 900 seconds.
    const auto guard = qScopeGuard([pid] { ::kill(pid, SIGKILL); });

    // A negative id sends the signal to the whole group, and so to the game too if it were still a
    // member.
    QCOMPARE(::kill(-pid_t(launcher.processId()), signal), 0);
    QVERIFY(launcher.waitForFinished(fixture::LONG_WAIT));
    // The launcher must die of the signal itself and not catch it and exit with some status, so
    // that a shell sees an interrupted job.
    QCOMPARE(launcher.exitStatus(), QProcess::CrashExit);
    QCOMPARE(launcher.exitCode(), signal);
    // Far more than any pipe holds, written after the launcher ended.
    const qint64 atEnd = numberIn(game + "/written");
    // 16 << 20 is 16777216 bytes, or 256 of the game's chunks of 65536. A pipe that nobody empties
    // would have stopped the game long before that.
    QTRY_VERIFY_WITH_TIMEOUT(numberIn(game + "/written") >= atEnd + (16 << 20), fixture::LONG_WAIT);
    // Signal 0 is not delivered; the call just tells whether the process still exists.
    QCOMPARE(::kill(pid, 0), 0);
    // The game looks for "stop" between two writes, leaves its loop and notes "done". That it gets
    // there shows that it ended by its own code and not by the signal.
    fixture::writeFile(game + "/stop", {});
    QTRY_VERIFY_WITH_TIMEOUT(numberIn(game + "/done") > 0, fixture::LONG_WAIT);
    // "broken" would mean that a write had met a pipe without a reader.
    QVERIFY(!QFileInfo::exists(game + "/broken"));
}

// The test's own process gets an application object without a GUI, so it needs no display; the
// windows open in the launchers it starts.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"

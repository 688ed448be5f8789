// SPDX-License-Identifier: MIT
//
// The packages that `make package` makes, built once per test run by the package-build test:
// the .deb, unpacked with dpkg-deb into a temporary root, and the .tar.gz, unpacked into a path
// with a space in it, each driven as a user would run it, with a fixture game added to its
// collection; the .deb and its debug symbols checked as Debian checks them.

#include "fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

const QString APP_ID = "org.orrimo.launcher";
const QString PROBE_ID = "orrimo-probe";
const QList<int> ICON_SIZES{16, 22, 24, 32, 48, 64, 128, 256};
const QString MODULE_DIR = QString("/usr/lib/%1/orrimo").arg(ORRIMO_DEB_MULTIARCH);
const QString RTUPDATE_HOOK = "/usr/share/python3/runtime.d/orrimo-launcher.rtupdate";
// Debian keeps games' commands in /usr/games; the relocatable bundle has its bin/.
const QString DEB_COMMAND = "/usr/games/orrimo-launcher";
const QStringList BINARIES{DEB_COMMAND, MODULE_DIR + "/liborrimo_window.so",
                           MODULE_DIR + "/liborrimo_python.so"};

// What lintian --pedantic may still say about the packages, source package included, on Debian
// 12, 13 or unstable, and why each stays. Anything else, an error or a warning above all, fails
// the test.
const QMap<QString, QString> ACCEPTED_LINTIAN_TAGS{
    {"repeated-path-segment",
     "games/glowgrid/glowgrid/: the game is a Python package named like its directory, which "
     "run mode puts first on the module path"},
    {"out-of-date-standards-version",
     "4.6.2 is the newest Standards-Version that Debian 12's lintian knows; a newer one is a "
     "warning there (newer-standards-version)"},
    {"package-uses-old-debhelper-compat-version",
     "compat 13 is the newest that Debian 12's debhelper has as stable"},
    {"redundant-priority-optional-field",
     "newer dpkg takes optional by default; Debian 12's lintian warns without it "
     "(recommended-field)"},
    {"redundant-rules-requires-root-no-field",
     "newer dpkg takes no by default; Debian 12's dpkg would build under fakeroot without it"},
};

// Reports where it started and where it finds the games' kit, and imports a module of its own
// directory, which is where a cache file of compiled modules would appear if run mode wrote one.
const QByteArray PROBE = R"(import importlib.util, json, os, sys
import probe_helper
print(json.dumps({
    "cwd": os.getcwd(),
    "argv": sys.argv,
    "exe": os.readlink("/proc/self/exe"),
    "helper": probe_helper.__file__,
    "kit": importlib.util.find_spec("gamekit").origin,
}))
)";

QString canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The one file in dir whose name matches the pattern.
QString onlyFile(const QString& dir, const QString& pattern) {
    const auto found = QDir(dir).entryList({pattern}, QDir::Files);
    return found.size() == 1 ? dir + "/" + found.first() : QString();
}

QString tool(const QString& name) {
    return QStandardPaths::findExecutable(name);
}

QString describe(const fixture::Outcome& outcome) {
    return QString::fromUtf8(outcome.out + outcome.err);
}

// Width and height from a PNG's header chunk.
QSize pngSize(const QByteArray& bytes) {
    if (!bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.size() < 24 || bytes.mid(12, 4) != "IHDR")
        return {};
    auto number = [&](int at) {
        return int(quint8(bytes[at])) << 24 | int(quint8(bytes[at + 1])) << 16 |
               int(quint8(bytes[at + 2])) << 8 | int(quint8(bytes[at + 3]));
    };
    return {number(16), number(20)};
}

// Every file and directory under root, relative to it, sorted.
QStringList filesUnder(const QString& root) {
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    found.sort();
    return found;
}

// Each module of the games under root, but those of the game `skip`, has a compiled copy that
// the interpreter the launcher embeds takes as it is: in its cache, checked against the hash of
// the source, and that hash the source's. Prints how many modules it looked at.
const QByteArray CHECK_COMPILED = R"(import importlib.util, pathlib, sys
root, skip = pathlib.Path(sys.argv[1]), sys.argv[2]
checked, bad = 0, []
for source in sorted(root.rglob("*.py")):
    if source.relative_to(root).parts[0] == skip:
        continue
    checked += 1
    cached = pathlib.Path(importlib.util.cache_from_source(source))
    data = cached.read_bytes() if cached.is_file() else b""
    if data[:4] != importlib.util.MAGIC_NUMBER:
        bad.append(f"{source}: no {cached.name} for this Python")
    elif int.from_bytes(data[4:8], "little") != 0b11:
        bad.append(f"{source}: {cached.name} is not checked against the source's hash")
    elif data[8:16] != importlib.util.source_hash(source.read_bytes()):
        bad.append(f"{source}: {cached.name} is not this source's")
print(checked)
sys.exit("\n".join(bad) or None)
)";

QStringList collectionLines(const QByteArray& manifest, const QString& share) {
    QStringList lines;
    for (const auto& value : QJsonDocument::fromJson(manifest).object()["games"].toArray()) {
        const auto game = value.toObject();
        const QString id = game["id"].toString();
        const bool installed =
            !QDir(share + "/games/" + id)
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                 .isEmpty();
        lines << id + (installed ? "\tok\t" : "\tmissing\t") + game["name"].toString();
    }
    return lines;
}

} // namespace

class TestPackage : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void debHoldsTheTreeRootOwnedAndReadOnly();
    void debInstallsOnlyWhatRuns();
    void debDeclaresItsDependencies();
    void debCompilesTheGamesWhenInstalled();
    void bundleShipsTheGamesCompiled();
    void smokeTestFindsGamesThatShowNoWindow();
    void binariesAreStrippedWithSymbolsInTheDebugPackage();
    void lintianPedanticIsClean();
    void searchWordsFindThePackage_data();
    void searchWordsFindThePackage();
    void trees_data();
    void listingShowsTheInstalledCollection_data() { trees_data(); }
    void listingShowsTheInstalledCollection();
    void runStartsTheGameFromTheTree_data() { trees_data(); }
    void runStartsTheGameFromTheTree();
    void childCommandNamesTheCopysOwnExecutable_data() { trees_data(); }
    void childCommandNamesTheCopysOwnExecutable();
    void desktopIntegrationIsValid_data() { trees_data(); }
    void desktopIntegrationIsValid();

  private:
    // Unpacked trees, each holding bin/, lib/ and share/.
    QString debTree_;
    QString tarTree_;
    QString deb_;
    QString dbgsym_;
    QString changes_;
    QByteArray shippedManifest_;
    QTemporaryDir unpacked_;

    void addProbeGame(const QString& tree) const;
    QString commandIn(bool deb) const {
        return deb ? debTree_ + DEB_COMMAND.mid(QString("/usr").size())
                   : tarTree_ + "/bin/orrimo-launcher";
    }
};

void TestPackage::initTestCase() {
    QVERIFY(unpacked_.isValid());
    const QString packages = ORRIMO_PACKAGE_DIR;

    const QString tarball = onlyFile(packages, "orrimo-launcher-*.tar.gz");
    QVERIFY2(!tarball.isEmpty(), qPrintable("no single .tar.gz in " + packages));
    const QString spaced = unpacked_.path() + "/unpacked copy";
    QVERIFY(QDir().mkpath(spaced));
    const auto untar = fixture::run("tar", {"-xzf", tarball, "-C", spaced});
    QVERIFY2(untar.code == 0, untar.err.constData());
    const auto top = QDir(spaced).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY2(top.size() == 1, "the .tar.gz must hold one top directory");
    tarTree_ = spaced + "/" + top.first();
    shippedManifest_ = readFile(tarTree_ + "/share/orrimo/games.json");
    QVERIFY(!shippedManifest_.isEmpty());
    addProbeGame(tarTree_);

    deb_ = onlyFile(packages, "orrimo-launcher_*.deb");
    QVERIFY2(!deb_.isEmpty(), qPrintable("no single .deb in " + packages));
    dbgsym_ = onlyFile(packages, "orrimo-launcher-dbgsym_*.deb");
    QVERIFY2(!dbgsym_.isEmpty(), qPrintable("no single debug symbol package in " + packages));
    changes_ = onlyFile(packages, "orrimo-launcher_*.changes");
    QVERIFY2(!changes_.isEmpty(), qPrintable("no single .changes in " + packages));
    const QString root = unpacked_.path() + "/root";
    const auto extract = fixture::run("dpkg-deb", {"-x", deb_, root});
    QVERIFY2(extract.code == 0, extract.err.constData());
    debTree_ = root + "/usr";
    QCOMPARE(readFile(debTree_ + "/share/orrimo/games.json"), shippedManifest_);
    addProbeGame(debTree_);
}

// The probe game joins the collection that was shipped, which may be empty.
void TestPackage::addProbeGame(const QString& tree) const {
    const QString share = tree + "/share/orrimo";
    auto document = QJsonDocument::fromJson(shippedManifest_).object();
    auto games = document["games"].toArray();
    games.append(fixture::entry(PROBE_ID, "Probe", "probe"));
    document["games"] = games;
    fixture::writeFile(share + "/games.json", QJsonDocument(document).toJson());
    fixture::writeFile(share + "/games/" + PROBE_ID + "/probe.py", PROBE);
    fixture::writeFile(share + "/games/" + PROBE_ID + "/probe_helper.py", "");
}

void TestPackage::trees_data() {
    QTest::addColumn<bool>("deb");
    QTest::newRow("deb unpacked by dpkg-deb") << true;
    QTest::newRow("tar.gz unpacked into a path with a space") << false;
}

void TestPackage::debHoldsTheTreeRootOwnedAndReadOnly() {
    const auto listing = fixture::run("dpkg-deb", {"--contents", deb_});
    QCOMPARE(listing.code, 0);

    QStringList paths;
    for (const auto& line : QString::fromUtf8(listing.out).split('\n', Qt::SkipEmptyParts)) {
        // drwxr-xr-x root/root         0 2026-01-01 00:00 ./usr/
        const auto fields = line.split(' ', Qt::SkipEmptyParts);
        QVERIFY2(fields.size() >= 6, qPrintable(line));
        const QString mode = fields[0];
        const QString path = line.mid(line.indexOf("./") + 1);
        paths << path;
        QVERIFY2(fields[1] == "root/root", qPrintable("not owned by root: " + line));
        QVERIFY2(mode[5] != 'w' && mode[8] != 'w', qPrintable("writable by users: " + line));
        QVERIFY2(!mode.contains(QRegularExpression("[sStT]")), qPrintable("special mode: " + line));
        QVERIFY2(!path.contains("__pycache__") && !path.endsWith(".pyc"),
                 qPrintable("compiled Python in the package: " + line));
        // Python's hook for a change of its default version is a script that python3 runs.
        const bool hook = path == RTUPDATE_HOOK;
        if (path.startsWith("/usr/share/") && mode[0] == '-' && !hook)
            QVERIFY2(!mode.contains('x'), qPrintable("executable data file: " + line));
    }

    QStringList expected = BINARIES;
    expected << QStringList{"/usr/share/orrimo/games.json",
                            "/usr/share/orrimo/games/",
                            "/usr/share/applications/" + APP_ID + ".desktop",
                            "/usr/share/metainfo/" + APP_ID + ".metainfo.xml",
                            "/usr/share/icons/hicolor/scalable/apps/" + APP_ID + ".svg",
                            "/usr/share/doc/orrimo-launcher/copyright",
                            "/usr/share/doc/orrimo-launcher/changelog.gz",
                            "/usr/share/man/man6/orrimo-launcher.6.gz"};
    for (const int size : ICON_SIZES)
        expected << QString("/usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(APP_ID);
    for (const auto& game : QJsonDocument::fromJson(shippedManifest_).object()["games"].toArray())
        expected << "/usr/share/icons/hicolor/scalable/apps/org.orrimo." +
                        game.toObject()["id"].toString() + ".svg";
    for (const auto& path : expected)
        QVERIFY2(paths.contains(path), qPrintable("missing from the .deb: " + path));
    // The collection's games, as they stand in this checkout, are all in the package.
    for (const auto& line : collectionLines(shippedManifest_, debTree_ + "/share/orrimo"))
        QVERIFY2(line.contains("\tok\t"), qPrintable("game not in the package: " + line));
}

// The games are installed as they are in the checkout, the kit among them once, less their
// tests, the kit's test scaffolding, their Makefiles, what they say for the desktop entries
// (desktop.json, which the build turns into entries of their own) and the sources of their
// translations (the .ts files, which the build compiles into the .qm files installed).
void TestPackage::debInstallsOnlyWhatRuns() {
    const auto files = [](const QString& root) {
        QStringList found;
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(root).relativeFilePath(it.next());
        found.sort();
        return found;
    };
    QStringList runs;
    for (const auto& file : files(QString(ORRIMO_SOURCE_ROOT) + "/games")) {
        const QString name = QFileInfo(file).fileName();
        const bool kept = !name.startsWith("test_") && name != "Makefile" &&
                          name != "gamekit_testing.py" && name != "desktop.json" &&
                          !name.endsWith(".ts") &&
                          !name.startsWith(".git") && !name.endsWith(".pyc") &&
                          !file.contains("__pycache__/");
        if (kept)
            runs << file;
    }
    QStringList installed;
    for (const auto& file : files(debTree_ + "/share/orrimo/games"))
        if (!file.startsWith(PROBE_ID + "/"))
            installed << file;
    QCOMPARE(installed, runs);
    // The licence travels as Debian's copyright file, not as a second copy.
    QVERIFY(!QFileInfo::exists(debTree_ + "/share/doc/orrimo-launcher/LICENSE"));
}

// Each dependency is the one this build found: the interpreter that sys.executable names and
// its library, PyQt6 and the Qt platform plugins at their minimums, Qt's libraries from
// dpkg-shlibdeps.
void TestPackage::debDeclaresItsDependencies() {
    const auto field = fixture::run("dpkg-deb", {"--field", deb_, "Depends"});
    QCOMPARE(field.code, 0);
    QMultiMap<QString, QString> depends; // name -> "(>= version)" or ""
    for (const auto& item : QString::fromUtf8(field.out).split(',', Qt::SkipEmptyParts)) {
        const QString relation = item.simplified();
        depends.insert(relation.section(' ', 0, 0), relation.section(' ', 1));
    }
    const QString python = ORRIMO_PYTHON_PACKAGE;
    const QMap<QString, QString> needed{
        {python, ""},
        {"lib" + python, "*"},
        {"python3-pyqt6", QString("(>= %1)").arg(ORRIMO_MIN_PYQT6)},
        {"qt6-qpa-plugins", QString("(>= %1)").arg(ORRIMO_MIN_QT)},
        {"libqt6widgets6", "*"},
        {"libqt6svg6", "*"}, // the games' icons on the tiles
    };
    for (auto it = needed.begin(); it != needed.end(); ++it) {
        QVERIFY2(depends.contains(it.key()),
                 qPrintable("Depends lacks " + it.key() + ": " + QString::fromUtf8(field.out)));
        if (it.value() != "*")
            QCOMPARE(depends.value(it.key()), it.value());
    }
    // PyQt6's compiled modules exist for the release's default python3 only: the package goes
    // with the python3 whose version is the embedded one's.
    const QString version = python.mid(QString("python").size());
    const QString next = QString("%1.%2")
                             .arg(version.section('.', 0, 0))
                             .arg(version.section('.', 1, 1).toInt() + 1);
    auto python3 = QStringList(depends.values("python3"));
    python3.sort();
    QCOMPARE(python3, (QStringList{"(<< " + next + ")", "(>= " + version + "~)"}));
    // Wayland sessions get the launcher and its games as native windows.
    const auto recommends = fixture::run("dpkg-deb", {"--field", deb_, "Recommends"});
    QVERIFY2(QString::fromUtf8(recommends.out).simplified().split(", ").contains("qt6-wayland"),
             recommends.out.constData());
    const auto section = fixture::run("dpkg-deb", {"--field", deb_, "Section"});
    QCOMPARE(section.out, QByteArray("games\n"));
    // No other Python than the one the launcher embeds.
    for (const auto& name : depends.keys())
        QVERIFY2(!name.contains(QRegularExpression("^(lib)?python3\\.\\d+$")) ||
                     name.endsWith(python),
                 qPrintable("Depends names another Python: " + QString::fromUtf8(field.out)));
    // apt can resolve every one of them from Debian's archive (simulated, nothing installed).
    const auto apt = fixture::run(
        "apt-get", {"install", "--simulate", "--quiet", "-o", "Debug::NoLocking=1", deb_});
    QVERIFY2(apt.code == 0, qPrintable(describe(apt)));
}

// Each binary is stripped, .comment included, and its debug information is in the -dbgsym
// package under its build id, where debuggers look for it.
void TestPackage::binariesAreStrippedWithSymbolsInTheDebugPackage() {
    const auto listing = fixture::run("dpkg-deb", {"--contents", dbgsym_});
    QCOMPARE(listing.code, 0);
    for (const auto& binary : BINARIES) {
        const QString path = debTree_ + binary.mid(QString("/usr").size());
        const auto sections = fixture::run("readelf", {"--section-headers", "--wide", path});
        QVERIFY2(sections.code == 0, qPrintable(describe(sections)));
        for (const char* unneeded : {" .comment ", " .debug_info ", " .symtab "})
            QVERIFY2(!sections.out.contains(unneeded),
                     qPrintable(binary + " has a section it does not need: " + unneeded));

        const auto notes = fixture::run("readelf", {"--notes", path});
        const auto id = QRegularExpression("Build ID: ([0-9a-f]{2})([0-9a-f]+)")
                            .match(QString::fromUtf8(notes.out));
        QVERIFY2(id.hasMatch(), qPrintable(binary + " has no build id"));
        const QString debug =
            QString("./usr/lib/debug/.build-id/%1/%2.debug").arg(id.captured(1), id.captured(2));
        QVERIFY2(listing.out.contains(debug.toUtf8()),
                 qPrintable("the debug package lacks " + debug + " for " + binary));
    }
}

// lintian --pedantic on what dpkg-buildpackage made: the .changes, its two packages and the
// .buildinfo.
void TestPackage::lintianPedanticIsClean() {
    QVERIFY2(!tool("lintian").isEmpty(), "lintian is missing: make deps installs it");
    const auto lintian = fixture::run(
        "lintian", {"--pedantic", "--display-info", "--fail-on", "error,warning", changes_});
    QVERIFY2(lintian.code == 0, qPrintable(describe(lintian)));
    // "P: orrimo-launcher: repeated-path-segment glowgrid [usr/share/...]"
    const QRegularExpression tag("^([EWIPXCO]): ([^:]+): (\\S+)");
    QStringList unexpected;
    for (const auto& line : QString::fromUtf8(lintian.out).split('\n', Qt::SkipEmptyParts)) {
        const auto match = tag.match(line);
        if (!match.hasMatch())
            continue;
        if (match.captured(1) == "E" || match.captured(1) == "W" ||
            !ACCEPTED_LINTIAN_TAGS.contains(match.captured(3)))
            unexpected << line;
        else
            qInfo("%s\n    stays: %s", qPrintable(line),
                  qPrintable(ACCEPTED_LINTIAN_TAGS[match.captured(3)]));
    }
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
}

// Debian's Python policy keeps compiled modules out of the .deb: its installation compiles the
// games' for the Python the launcher embeds, and its removal removes them.
void TestPackage::debCompilesTheGamesWhenInstalled() {
    QTemporaryDir control;
    const auto extract = fixture::run("dpkg-deb", {"--control", deb_, control.path() + "/c"});
    QVERIFY2(extract.code == 0, qPrintable(describe(extract)));
    const QString postinst = QString::fromUtf8(readFile(control.path() + "/c/postinst"));
    const QString prerm = QString::fromUtf8(readFile(control.path() + "/c/prerm"));
    QVERIFY2(postinst.contains(QRegularExpression(
                 "\\bpy3compile -p orrimo-launcher\\b.* /usr/share/orrimo/games\\b")),
             qPrintable("postinst:\n" + postinst));
    QVERIFY2(prerm.contains(QRegularExpression("\\bpy3clean -p orrimo-launcher\\b")),
             qPrintable("prerm:\n" + prerm));
    // And compiles them again when the release changes its default Python.
    const QString hook = QString::fromUtf8(readFile(debTree_ + RTUPDATE_HOOK.mid(4)));
    QVERIFY2(hook.contains(QRegularExpression("\\bpy3compile -p orrimo-launcher\\b.* "
                                              "/usr/share/orrimo/games\\b")),
             qPrintable(RTUPDATE_HOOK + ":\n" + hook));
}

// The relocatable bundle has no installation step: it carries the games compiled.
void TestPackage::bundleShipsTheGamesCompiled() {
    const auto check = fixture::run(
        ORRIMO_PYTHON, {"-B", "-c", CHECK_COMPILED, tarTree_ + "/share/orrimo/games", PROBE_ID});
    QVERIFY2(check.code == 0, qPrintable(describe(check)));
    QVERIFY2(check.out.trimmed().toInt() > 0, "no modules in the bundle's games");
}

// The autopkgtest smoke test (debian/tests/smoke), with the unpacked .deb first on PATH: each
// shipped game shows its window; the probe game, which ends at once without one, fails it.
void TestPackage::smokeTestFindsGamesThatShowNoWindow() {
    QTemporaryDir scratch;
    auto env = fixture::environment();
    env.insert("PATH", QFileInfo(commandIn(true)).path() + ":" + env.value("PATH"));
    env.insert("AUTOPKGTEST_TMP", scratch.path());
    QProcess smoke;
    smoke.setProcessEnvironment(env);
    smoke.start(QString(ORRIMO_SOURCE_ROOT) + "/debian/tests/smoke", {});
    QVERIFY2(smoke.waitForFinished(10 * fixture::LONG_WAIT), qPrintable(smoke.errorString()));
    const QString out = QString::fromUtf8(smoke.readAllStandardOutput());
    const QString err = QString::fromUtf8(smoke.readAllStandardError());
    QVERIFY2(smoke.exitCode() == 1, qPrintable(out + err));
    for (const auto& value :
         QJsonDocument::fromJson(shippedManifest_).object()["games"].toArray()) {
        const QString id = value.toObject()["id"].toString();
        QVERIFY2(out.contains(id + ": showed its window\n"), qPrintable(out + err));
    }
    // Nothing else on standard error, where autopkgtest takes any word for a failure.
    QCOMPARE(err, "smoke: " + PROBE_ID +
                      " ended without showing its window, with status 0; its standard error:\n");
}

// Words people search for, in the package's description (apt search) and in the desktop
// entry's keywords (menus and software centres).
void TestPackage::searchWordsFindThePackage_data() {
    QTest::addColumn<QString>("word");
    for (const char* word :
         {"mines", "reversi", "sliding", "peg solitaire", "four in a row", "lights"})
        QTest::newRow(word) << QString(word);
}

void TestPackage::searchWordsFindThePackage() {
    QFETCH(QString, word);
    const auto description = fixture::run("dpkg-deb", {"--field", deb_, "Description"});
    QCOMPARE(description.code, 0);
    QVERIFY2(QString::fromUtf8(description.out).simplified().contains(word, Qt::CaseInsensitive),
             description.out.constData());
    const QString entry = debTree_ + "/share/applications/" + APP_ID + ".desktop";
    const auto keywords = QRegularExpression("\nKeywords=([^\n]*)\n")
                              .match(QString::fromUtf8(readFile(entry)))
                              .captured(1)
                              .split(';');
    QVERIFY2(std::any_of(keywords.begin(), keywords.end(),
                         [&](const QString& keyword) { return keyword.contains(word); }),
             qPrintable("Keywords=" + keywords.join(';')));
}

void TestPackage::listingShowsTheInstalledCollection() {
    QFETCH(bool, deb);
    const QString tree = deb ? debTree_ : tarTree_;
    const QString command = commandIn(deb);
    const auto outcome = fixture::run(command, {"--list"});
    QVERIFY2(outcome.code == 0, qPrintable(describe(outcome)));
    QCOMPARE(outcome.err, QByteArray());
    QStringList expected = collectionLines(shippedManifest_, tree + "/share/orrimo");
    expected << PROBE_ID + "\tok\tProbe";
    QCOMPARE(QString::fromUtf8(outcome.out), expected.join('\n') + '\n');
}

void TestPackage::runStartsTheGameFromTheTree() {
    QFETCH(bool, deb);
    const QString tree = deb ? debTree_ : tarTree_;
    const QString command = commandIn(deb);
    const QString gameDir = canonical(tree + "/share/orrimo/games/" + PROBE_ID);

    const auto before = filesUnder(tree + "/share/orrimo");
    const auto outcome = fixture::run(command, {"--run", PROBE_ID, "x y"});
    QVERIFY2(outcome.code == 0, qPrintable(describe(outcome)));
    QCOMPARE(outcome.err, QByteArray());
    const auto seen = QJsonDocument::fromJson(outcome.out).object();
    QCOMPARE(seen["cwd"].toString(), gameDir);
    QCOMPARE(seen["argv"].toArray(), (QJsonArray{gameDir + "/probe.py", "x y"}));
    QCOMPARE(seen["helper"].toString(), gameDir + "/probe_helper.py");
    QCOMPARE(seen["kit"].toString(), canonical(tree + "/share/orrimo/games/kit/gamekit.py"));
    QCOMPARE(seen["exe"].toString(), canonical(command));

    // The probe imported a module of its own, which no build compiled: run mode wrote nothing.
    QCOMPARE(filesUnder(tree + "/share/orrimo"), before);
}

// The window's child command line comes from runner::command() of the running copy; the
// command probe asks the unpacked copy itself for it (see command_probe.cpp), and the test then
// starts that command line, as the window would, and sees the game start from the copy's tree.
void TestPackage::childCommandNamesTheCopysOwnExecutable() {
    QFETCH(bool, deb);
    const QString tree = deb ? debTree_ : tarTree_;
    const QString command = commandIn(deb);
    QTemporaryDir scratch;
    const QString out = scratch.path() + "/command";

    QProcess copy;
    auto environment = fixture::environment();
    environment.insert("LD_PRELOAD", ORRIMO_COMMAND_PROBE);
    environment.insert("ORRIMO_COMMAND_PROBE", out);
    environment.insert("ORRIMO_COMMAND_PROBE_ID", PROBE_ID);
    copy.setProcessEnvironment(environment);
    copy.start(command, {"--list"});
    QVERIFY(copy.waitForFinished(fixture::LONG_WAIT));
    QVERIFY2(copy.exitCode() == 0, copy.readAllStandardError().constData());
    QVERIFY2(copy.readAllStandardOutput().isEmpty(), "the probe did not run in the copy");

    auto words = QString::fromUtf8(readFile(out)).split(QChar(0));
    QCOMPARE(words.takeLast(), QString()); // after the last terminator
    const QString executable = canonical(command);
    QCOMPARE(words, (QStringList{executable, "--run", PROBE_ID}));

    const auto child = fixture::run(words.first(), words.mid(1), scratch.path());
    QVERIFY2(child.code == 0, qPrintable(describe(child)));
    const auto seen = QJsonDocument::fromJson(child.out).object();
    QCOMPARE(seen["cwd"].toString(), canonical(tree + "/share/orrimo/games/" + PROBE_ID));
    QCOMPARE(seen["exe"].toString(), executable);
}

void TestPackage::desktopIntegrationIsValid() {
    QFETCH(bool, deb);
    const QString tree = deb ? debTree_ : tarTree_;
    const QString command = commandIn(deb);
    const QString entry = tree + "/share/applications/" + APP_ID + ".desktop";
    const QString metainfo = tree + "/share/metainfo/" + APP_ID + ".metainfo.xml";

    const auto desktop = fixture::run("desktop-file-validate", {entry});
    QVERIFY2(desktop.code == 0 && desktop.out.isEmpty() && desktop.err.isEmpty(),
             qPrintable(describe(desktop)));
    const auto appstream = fixture::run("appstreamcli", {"validate", "--no-net", metainfo});
    QVERIFY2(appstream.code == 0, qPrintable(describe(appstream)));
    QVERIFY2(readFile(metainfo).contains("<launchable type=\"desktop-id\">" + APP_ID.toUtf8() +
                                         ".desktop</launchable>"),
             "the metainfo does not name the desktop entry");

    // The entry starts the installed command and shows the installed icon.
    const QString text = QString::fromUtf8(readFile(entry));
    QVERIFY(text.contains("\nExec=orrimo-launcher\n"));
    // The window is the entry's: desktops show the start-up feedback until it maps, and match it
    // to the entry by its X11 class.
    QVERIFY(text.contains("\nStartupNotify=true\n"));
    QVERIFY(text.contains("\nStartupWMClass=orrimo-launcher\n"));
    QVERIFY(QFileInfo(command).isExecutable());
    QVERIFY(text.contains("\nCategories=Game;BoardGame;LogicGame;\n"));
    QVERIFY(text.contains("\nIcon=" + APP_ID + "\n"));
    QVERIFY(
        readFile(tree + "/share/icons/hicolor/scalable/apps/" + APP_ID + ".svg").contains("<svg"));
    for (const int size : ICON_SIZES) {
        const QString png =
            QString("%1/share/icons/hicolor/%2x%2/apps/%3.png").arg(tree).arg(size).arg(APP_ID);
        QCOMPARE(pngSize(readFile(png)), QSize(size, size));
    }
    // One action per game that was shipped.
    const int games = QJsonDocument::fromJson(shippedManifest_).object()["games"].toArray().size();
    QCOMPARE(int(text.count("\n[Desktop Action ")), games);

    // Every action shows an icon that the package installs: its game's own, by the name that
    // the game's window also gives docks.
    const QString icons = tree + "/share/icons/hicolor/scalable/apps/";
    QStringList named;
    for (const QString& group : text.split("\n[Desktop Action ").mid(1)) {
        const auto icon = QRegularExpression("\nIcon=([^\n]*)").match(group);
        QVERIFY2(icon.hasMatch(), qPrintable("an action without an icon: " + group));
        QVERIFY2(QFileInfo(icons + icon.captured(1) + ".svg").isFile(),
                 qPrintable("not installed: " + icon.captured(1)));
        named << icon.captured(1);
    }
    for (const auto& game : QJsonDocument::fromJson(shippedManifest_).object()["games"].toArray()) {
        const QString id = game.toObject()["id"].toString();
        QVERIFY2(named.contains("org.orrimo." + id),
                 qPrintable("no action shows the icon of " + id));
        QCOMPARE(readFile(icons + "org.orrimo." + id + ".svg"),
                 readFile(tree + "/share/orrimo/games/" + id + "/icon.svg"));
    }
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"

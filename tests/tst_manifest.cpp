// SPDX-License-Identifier: MIT
//
// The catalogue reader in process: what it makes of sound manifests, and the one-line message it
// gives for every kind of broken one.

#include "orrimo_launcher/manifest.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <sys/stat.h>
#include <thread>

using orrimo_launcher::Error;
using orrimo_launcher::manifest::Catalogue;
using orrimo_launcher::manifest::Game;

Q_DECLARE_METATYPE(Catalogue)

namespace {

const QByteArray GOOD = R"("id": "g", "name": "G", "blurb": "b", "module": "m")";

Game game(const char* id, const char* name, std::vector<std::string> args = {},
          std::optional<std::string> inspired_by = std::nullopt) {
    return Game{id, name, "b", "m", std::move(args), std::move(inspired_by)};
}

Catalogue parsed(const QByteArray& bytes) {
    return orrimo_launcher::manifest::parse(bytes.toStdString(), "/data/games.json");
}

// The message of the load failure, or a test failure when the load succeeds.
QString failure(const QByteArray& bytes) {
    try {
        parsed(bytes);
    } catch (const Error& error) {
        return QString::fromUtf8(error.what());
    }
    return "(loaded)";
}

bool validUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)QString(decoder(bytes));
    return !decoder.hasError();
}

} // namespace

class TestManifest : public QObject {
    Q_OBJECT

  private slots:
    void soundManifests_data();
    void soundManifests();
    void loadFailures_data();
    void loadFailures();
    void unreadableFile();
    void wholeFileRead_data();
    void wholeFileRead();
};

void TestManifest::soundManifests_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Catalogue>("expected");

    QTest::newRow("empty") << QByteArray(R"({"games": []})") << Catalogue{};
    QTest::newRow("other top-level keys are not read")
        << QByteArray(R"({"title": {"a": [1, 2.5e300, null]}, "games": [{)" + GOOD + "}], " +
                      R"("x": -0.0})")
        << Catalogue{game("g", "G")};
    QTest::newRow("all fields")
        << QByteArray(R"({"games": [{"id": "g", "name": "G", "blurb": "b", "module": "m",
                      "args": ["--size", "5"], "inspired_by": "Old"}]})")
        << Catalogue{game("g", "G", {"--size", "5"}, "Old")};
    QTest::newRow("empty args and null credit are the defaults")
        << "{\"games\": [{" + GOOD + ", \"args\": [], \"inspired_by\": null}]}"
        << Catalogue{game("g", "G")};
    QTest::newRow("empty credit differs from none")
        << "{\"games\": [{" + GOOD + ", \"inspired_by\": \"\"}]}"
        << Catalogue{game("g", "G", {}, "")};
    QTest::newRow("repeated keys take the last")
        << QByteArray(R"({"games": [{"id": "x", "name": "Old", "blurb": "b", "module": "m"}],
                      "games": [{"id": "g", "name": "First", "blurb": "b", "module": "m",
                      "name": "Second"}]})")
        << Catalogue{game("g", "Second")};
    QTest::newRow("escapes and characters beyond the first plane")
        << QByteArray(R"({"games": [{"id": "a\u0000b", "name": "\u00e9t\u00e9 \ud83c\udfb2 ✓",
                      "blurb": "b", "module": "m", "args": ["\"\\\/\n"]}]})")
        << Catalogue{Game{std::string("a\0b", 3), "été 🎲 ✓", "b", "m", {"\"\\/\n"}, {}}};
    QTest::newRow("duplicate ids are all kept") << "{\"games\": [{" + GOOD + "}, {" + GOOD + "}]}"
                                                << Catalogue{game("g", "G"), game("g", "G")};
    QTest::newRow("ids are not validated") << QByteArray(R"({"games": [{"id": "../x",
                                                        "name": "G", "blurb": "b", "module": "m"}]})")
                                           << Catalogue{game("../x", "G")};
}

void TestManifest::soundManifests() {
    QFETCH(QByteArray, bytes);
    QFETCH(Catalogue, expected);
    try {
        QCOMPARE(parsed(bytes), expected);
    } catch (const Error& error) {
        QFAIL(error.what());
    }
}

void TestManifest::loadFailures_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("message");
    const QByteArray file = "/data/games.json: ";

    QTest::newRow("byte-order mark")
        << QByteArray("\xEF\xBB\xBF{\"games\": []}")
        << file + "begins with a byte-order mark, which JSON does not allow";
    QTest::newRow("invalid UTF-8") << "{\"games\": [{" + GOOD + ",\n \"args\": [\"\xFF\"]}]}"
                                   << file + "not valid UTF-8 at line 2, column 12 (byte 76)";
    QTest::newRow("overlong UTF-8") << QByteArray("{\"games\": [], \"x\": \"\xC0\xAF\"}")
                                    << file + "not valid UTF-8 at line 1, column 21 (byte 20)";
    QTest::newRow("surrogate in UTF-8") << QByteArray("{\"games\": [], \"x\": \"\xED\xA0\x80\"}")
                                        << file + "not valid UTF-8 at line 1, column 21 (byte 20)";
    QTest::newRow("beyond U+10FFFF") << QByteArray("{\"games\": [], \"x\": \"\xF4\x90\x80\x80\"}")
                                     << file + "not valid UTF-8 at line 1, column 21 (byte 20)";
    QTest::newRow("not JSON") << QByteArray("games: []")
                              << file + "not valid JSON at line 1, column 1";
    QTest::newRow("bad literal") << QByteArray("{\"games\": [],\n  \"x\": tru}")
                                 << file + "not valid JSON at line 2, column 8";
    QTest::newRow("trailing garbage")
        << QByteArray("{\"games\": []} x") << file + "not valid JSON at line 1, column 15";
    QTest::newRow("two documents")
        << QByteArray("{\"games\": []}\n{}") << file + "not valid JSON at line 2, column 1";
    QTest::newRow("ends early") << QByteArray("{\"games\": [{" + GOOD + "}")
                                << file + "not valid JSON at the end of the file";
    QTest::newRow("ends inside a string")
        << QByteArray("{\"games\": [{\"id\": \"g") << file + "not valid JSON";
    QTest::newRow("empty file") << QByteArray("")
                                << file + "not valid JSON: the file holds no JSON";
    QTest::newRow("only blanks") << QByteArray(" \n ")
                                 << file + "not valid JSON: the file holds no JSON";
    QTest::newRow("number beyond a double")
        << QByteArray(R"({"games": [], "x": 1e999})")
        << file + "not valid JSON at line 1, column 20: a number that is malformed or out of range";
    QTest::newRow("deep nesting") << "{\"games\": [], \"x\": " + QByteArray(100000, '[') +
                                         QByteArray(100000, ']') + "}"
                                  << file + "not valid JSON";
    QTest::newRow("top level array")
        << QByteArray("[]") << file + "the top level is an array, not an object";
    QTest::newRow("no games") << QByteArray("{\"game\": []}") << file + "has no \"games\" key";
    QTest::newRow("games null") << QByteArray("{\"games\": null}")
                                << file + "\"games\" is a null, not an array";
    QTest::newRow("games number") << QByteArray("{\"games\": 3}")
                                  << file + "\"games\" is a number, not an array";
    QTest::newRow("games boolean")
        << QByteArray("{\"games\": true}") << file + "\"games\" is a boolean, not an array";
    QTest::newRow("games string") << QByteArray("{\"games\": \"x\"}")
                                  << file + "\"games\" is a string, not an array";
    QTest::newRow("games object") << QByteArray("{\"games\": {}}")
                                  << file + "\"games\" is an object, not an array";
    QTest::newRow("element not an object")
        << "{\"games\": [{" + GOOD + "}, 7]}" << file + "game 2: is a number, not an object";
    QTest::newRow("missing blurb")
        << QByteArray(R"({"games": [{"id": "g", "name": "G", "module": "m"}]})")
        << file + "game 1 (id \"g\"): missing key \"blurb\"";
    QTest::newRow("missing id") << QByteArray(
                                       R"({"games": [{"name": "G", "blurb": "b", "module": "m"}]})")
                                << file + "game 1: missing key \"id\"";
    QTest::newRow("extra key") << "{\"games\": [{" + GOOD + "}, {" + GOOD +
                                      ", \"inspired\": \"X\"}]}"
                               << file + "game 2 (id \"g\"): unknown key \"inspired\"";
    QTest::newRow("the last id names the entry")
        << QByteArray(
               R"({"games": [{"id": 1, "id": "two", "name": 5, "blurb": "b", "module": "m"}]})")
        << file + "game 1 (id \"two\"): \"name\" must be a string, not a number";
    QTest::newRow("id not a string")
        << QByteArray(R"({"games": [{"id": 1, "name": "n", "blurb": "b", "module": "m"}]})")
        << file + "game 1: \"id\" must be a string, not a number";
    QTest::newRow("args null")
        << "{\"games\": [{" + GOOD + ", \"args\": null}]}"
        << file + "game 1 (id \"g\"): \"args\" must be an array of strings, not a null";
    QTest::newRow("args item")
        << "{\"games\": [{" + GOOD + ", \"args\": [\"a\", 2]}]}"
        << file + "game 1 (id \"g\"): \"args\" item 2 must be a string, not a number";
    QTest::newRow("args nested deep")
        << "{\"games\": [{" + GOOD + ", \"args\": " + QByteArray(500, '[') + QByteArray(500, ']') +
               "}]}"
        << file + "game 1 (id \"g\"): \"args\" item 1 must be a string, not an array";
    QTest::newRow("inspired_by number")
        << "{\"games\": [{" + GOOD + ", \"inspired_by\": 1}]}"
        << file + "game 1 (id \"g\"): \"inspired_by\" must be a string or null, not a number";
    QTest::newRow("control characters in a key stay on one line")
        << "{\"games\": [{" + GOOD + ", \"a\\nb\\u0000\\\\\\\"\": 1}]}"
        << file + "game 1 (id \"g\"): unknown key \"a\\nb\\u0000\\\\\\\"\"";
}

void TestManifest::loadFailures() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, message);
    const QByteArray utf8 = failure(bytes).toUtf8();
    QVERIFY2(utf8.startsWith(message), utf8.constData());
    // Reported as one line of readable text whatever the manifest holds.
    QVERIFY2(!utf8.contains('\n') && !utf8.contains('\r'), utf8.constData());
    QVERIFY(validUtf8(utf8));
    QVERIFY2(!utf8.contains("_ERROR"), utf8.constData());
}

void TestManifest::unreadableFile() {
    QTemporaryDir dir;
    const std::string missing = (dir.path() + "/games.json").toStdString();
    try {
        orrimo_launcher::manifest::load(missing);
        QFAIL("a missing manifest loaded");
    } catch (const Error& error) {
        QCOMPARE(QString(error.what()),
                 QString::fromStdString("cannot read " + missing + ": No such file or directory"));
    }
}

void TestManifest::wholeFileRead_data() {
    QTest::addColumn<int>("count"); // games in the catalogue
    QTest::addColumn<bool>("pipe");
    QTest::newRow("small file") << 3 << false;
    QTest::newRow("file of many pages") << 5000 << false;
    QTest::newRow("pipe, in small pieces") << 5000 << true;
}

// A catalogue arrives whole however it is stored: a file of any size, or a pipe that delivers
// it a little at a time and whose size is not known beforehand.
void TestManifest::wholeFileRead() {
    QFETCH(int, count);
    QFETCH(bool, pipe);
    QByteArray bytes = R"({"games": [)";
    Catalogue expected;
    for (int number = 0; number < count; ++number) {
        const std::string id = "g" + std::to_string(number);
        const std::string name = "Game number " + std::to_string(number);
        bytes += QByteArray(number ? ", " : "") + R"({"id": ")" + id.c_str() + R"(", "name": ")" +
                 name.c_str() + R"(", "blurb": "b", "module": "m"})";
        expected.push_back(game(id.c_str(), name.c_str()));
    }
    bytes += "]}\n";

    QTemporaryDir dir;
    const QString path = dir.path() + "/games.json";
    std::thread writer;
    if (pipe) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        writer = std::thread([path, bytes] {
            QFile out(path);
            if (out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                for (qsizetype at = 0; at < bytes.size(); at += 1000)
                    out.write(bytes.mid(at, 1000));
        });
    } else {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), bytes.size());
    }
    Catalogue loaded;
    QString failed;
    try {
        loaded = orrimo_launcher::manifest::load(path.toStdString());
    } catch (const Error& error) {
        failed = error.what();
    }
    if (writer.joinable())
        writer.join();
    QCOMPARE(failed, QString());
    QCOMPARE(loaded.size(), expected.size());
    QVERIFY(loaded == expected);
}

QTEST_GUILESS_MAIN(TestManifest)
#include "tst_manifest.moc"

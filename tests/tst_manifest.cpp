// SPDX-License-Identifier: MIT
//
// The catalogue reader in process: what it makes of sound manifests, and the one-line message it
// gives for every kind of broken one.

#include "orrimo_launcher/manifest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using orrimo_launcher::Error;
using orrimo_launcher::manifest::Catalogue;
using orrimo_launcher::manifest::Game;

// Lets a Catalogue sit in a test table: addColumn and QFETCH carry the cells by metatype, so the
// declaration must come before the first use of Catalogue as a column type. Rows then flow one
// way: a _data method lists bytes and expected result, the matching test fetches them, calls parse
// or load through the helpers below, and compares the Catalogue or the message of the Error.
Q_DECLARE_METATYPE(Catalogue)

namespace {

// The four keys of a sound game without the braces, so that a row can append further keys or wrap
// it as it likes. Its length of 51 bytes is built into some expected places: in the row "comma
// after the last game", 11 bytes come before the entry, the entry takes 53 with its braces, the
// comma is column 65 and the bracket column 66.
const QByteArray GOOD = R"("id": "g", "name": "G", "blurb": "b", "module": "m")";

// Builds the expected counterpart of GOOD: blurb "b" and module "m" are fixed here and must stay
// equal to the text there. The id and name come in as C strings, so they end at the first NUL; a
// value that holds a NUL needs a Game built directly.
Game game(const char* id, const char* name, std::vector<std::string> args = {},
          std::optional<std::string> inspired_by = std::nullopt) {
    return Game{id, name, "b", "m", std::move(args), std::move(inspired_by)};
}

// The path is only a label for messages here, since parse gets the text itself. The expected
// messages spell out the same path, so the two must change together.
Catalogue parsed(const QByteArray& bytes) {
    return orrimo_launcher::manifest::parse(bytes.toStdString(), "/data/games.json");
}

// The message of the load failure, or a test failure when the load succeeds.
QString failure(const QByteArray& bytes) {
    // No check fires in this helper. A load that succeeds falls through to "(loaded)", which
    // equals none of the expected messages, so the caller's comparison fails and shows what
    // happened. Exceptions of a type other than Error are not caught.
    try {
        parsed(bytes);
    } catch (const Error& error) {
        return QString::fromUtf8(error.what());
    }
    return "(loaded)";
}

bool validUtf8(const QByteArray& bytes) {
    // The decoder converts lazily: calling it yields a proxy, and turning that into a QString does
    // the decoding. hasError therefore has a meaning only after the conversion on the next line,
    // whose result is thrown away.
    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)QString(decoder(bytes));
    return !decoder.hasError();
}

// Every message is one line of readable text whatever the manifest or its path holds, in our
// words or the reader's sentence, never the reader's code names (TAPE_ERROR, or tAPE_ERROR
// once a first letter is lowered).
void verifyOneReadableLine(const QByteArray& message) {
    // A check that fails returns from this helper, not from the test that called it. The test is
    // marked as failed but runs on, so nothing after a call may rely on the checks having passed.
    QVERIFY2(!message.contains('\n') && !message.contains('\r'), message.constData());
    QVERIFY2(validUtf8(message), message.toHex().constData());
    // Looks for a letter, then capitals or digits, an underscore, and at least two more capitals,
    // digits or underscores. TAPE_ERROR matches, and so does tAPE_ERROR because the first letter
    // may have either case. The key inspired_by, which messages do quote, passes since small
    // letters follow its underscore. Being static, the pattern is built once for all rows.
    static const QRegularExpression codeName("[A-Za-z][A-Z0-9]*_[A-Z0-9_]{2,}");
    QVERIFY2(!codeName.match(QString::fromUtf8(message)).hasMatch(), message.constData());
}

// The counterpart of failure for files on disk. It hands back the bytes of the message undecoded,
// so a comparison sees exactly what load reported, even for a path that is not UTF-8.
QByteArray loadFailure(const QByteArray& path) {
    try {
        orrimo_launcher::manifest::load(path.toStdString());
    } catch (const Error& error) {
        return error.what();
    }
    return "(loaded)";
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test of its
// own: it fills the table for the slot of the same name without the suffix, which then runs once
// per row. Renaming one of a pair without the other cuts the test off from its rows.
class TestManifest : public QObject {
    Q_OBJECT

  private slots:
    void soundManifests_data();
    void soundManifests();
    void loadFailures_data();
    void loadFailures();
    void syntaxErrors_data();
    void syntaxErrors();
    void numbersUnderTheUsersLocale();
    void namesInMessages_data();
    void namesInMessages();
    void refusedFiles_data();
    void refusedFiles();
    void wholeFileRead_data();
    void wholeFileRead();
};

void TestManifest::soundManifests_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Catalogue>("expected");

    QTest::newRow("empty") << QByteArray(R"({"games": []})") << Catalogue{};
    // Keys beside "games" may hold any valid JSON, here nested arrays, a large double, a null and
    // a negative zero. This differs from the inside of a game, where an unknown key is an error.
    QTest::newRow("other top-level keys are not read")
        << QByteArray(R"({"title": {"a": [1, 2.5e300, null]}, "games": [{)" + GOOD + "}], " +
                      R"("x": -0.0})")
        << Catalogue{game("g", "G")};
    QTest::newRow("all fields")
        << QByteArray(R"({"games": [{"id": "g", "name": "G", "blurb": "b", "module": "m",
                      "args": ["--size", "5"], "inspired_by": "Old"}]})")
        << Catalogue{game("g", "G", {"--size", "5"}, "Old")};
    // An empty list and a null give the same Game as leaving both keys out: no arguments and
    // nullopt.
    QTest::newRow("empty args and null credit are the defaults")
        << "{\"games\": [{" + GOOD + ", \"args\": [], \"inspired_by\": null}]}"
        << Catalogue{game("g", "G")};
    // inspired_by is an optional, so an empty string is a value of its own and must not be folded
    // into nullopt, which stands for a null or an absent key.
    QTest::newRow("empty credit differs from none")
        << "{\"games\": [{" + GOOD + ", \"inspired_by\": \"\"}]}"
        << Catalogue{game("g", "G", {}, "")};
    // The rule holds at both levels: the second "games" array replaces the first entirely, so id
    // "x" is gone, and within the remaining game the second "name" wins over "First".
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
    // A refused manifest would otherwise leave the test as an exception; caught here, its message
    // becomes the text of the failure, which tells which rule turned the row down.
    try {
        QCOMPARE(parsed(bytes), expected);
    } catch (const Error& error) {
        QFAIL(error.what());
    }
}

void TestManifest::loadFailures_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("message");
    const QByteArray file = "\"/data/games.json\": ";

    QTest::newRow("byte-order mark")
        << QByteArray("\xEF\xBB\xBF{\"games\": []}")
        << file + "begins with a byte-order mark, which JSON does not allow";
    QTest::newRow("invalid UTF-8") << "{\"games\": [{" + GOOD + ",\n \"args\": [\"\xFF\"]}]}"
                                   << file + "not valid UTF-8 at line 2, column 12 (byte 76)";
    // C0 AF would spell a slash in two bytes where one is enough, a form UTF-8 forbids. The next
    // two rows cover the other limits: ED A0 80 would be the surrogate U+D800, and F4 90 80 80
    // would be U+110000, one past the last code point.
    QTest::newRow("overlong UTF-8") << QByteArray("{\"games\": [], \"x\": \"\xC0\xAF\"}")
                                    << file + "not valid UTF-8 at line 1, column 21 (byte 20)";
    QTest::newRow("surrogate in UTF-8") << QByteArray("{\"games\": [], \"x\": \"\xED\xA0\x80\"}")
                                        << file + "not valid UTF-8 at line 1, column 21 (byte 20)";
    QTest::newRow("beyond U+10FFFF") << QByteArray("{\"games\": [], \"x\": \"\xF4\x90\x80\x80\"}")
                                     << file + "not valid UTF-8 at line 1, column 21 (byte 20)";
    // The lead byte C3 calls for one more byte that never comes. The string is unclosed as well,
    // but the broken character stands before the end of the text and is what gets reported.
    QTest::newRow("UTF-8 cut short at the end")
        << QByteArray("{\"games\": [], \"x\": \"\xC3")
        << file + "not valid UTF-8 at line 1, column 21 (byte 20)";
    QTest::newRow("UTF-8 outside strings")
        << QByteArray("{\"games\": [], \xFF}")
        << file + "not valid UTF-8 at line 1, column 15 (byte 14)";
    // Empty and blank input have no character to point at, so this message carries no line or
    // column, unlike the other JSON syntax errors.
    QTest::newRow("empty file") << QByteArray("")
                                << file + "not valid JSON: the file holds no JSON";
    QTest::newRow("only blanks") << QByteArray(" \n ")
                                 << file + "not valid JSON: the file holds no JSON";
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
    // Games are counted from 1 in messages. An entry that is not an object has no id to quote, so
    // the number alone identifies it.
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
    // Repeated keys are settled before types are checked: the number 1 under the first "id" raises
    // no error because "two" replaces it. The fault reported is the one in "name", and the entry
    // is labelled with the id that won.
    QTest::newRow("the last id names the entry")
        << QByteArray(
               R"({"games": [{"id": 1, "id": "two", "name": 5, "blurb": "b", "module": "m"}]})")
        << file + "game 1 (id \"two\"): \"name\" must be a string, not a number";
    // An id of the wrong type cannot serve as a label, so the message falls back to the bare game
    // number, as it does when the id is missing.
    QTest::newRow("id not a string")
        << QByteArray(R"({"games": [{"id": 1, "name": "n", "blurb": "b", "module": "m"}]})")
        << file + "game 1: \"id\" must be a string, not a number";
    QTest::newRow("args null")
        << "{\"games\": [{" + GOOD + ", \"args\": null}]}"
        << file + "game 1 (id \"g\"): \"args\" must be an array of strings, not a null";
    QTest::newRow("args item")
        << "{\"games\": [{" + GOOD + ", \"args\": [\"a\", 2]}]}"
        << file + "game 1 (id \"g\"): \"args\" item 2 must be a string, not a number";
    // Together with the outer object, the games array and the game itself, this is 503 levels,
    // within the limit of 1024. The text is therefore valid JSON, and the complaint is about the
    // type of the first item, not about depth.
    QTest::newRow("args nested deep")
        << "{\"games\": [{" + GOOD + ", \"args\": " + QByteArray(500, '[') + QByteArray(500, ']') +
               "}]}"
        << file + "game 1 (id \"g\"): \"args\" item 1 must be a string, not an array";
    QTest::newRow("inspired_by number")
        << "{\"games\": [{" + GOOD + ", \"inspired_by\": 1}]}"
        << file + "game 1 (id \"g\"): \"inspired_by\" must be a string or null, not a number";
    // The decoded key holds a line break, a NUL, a backslash and a quote, and the message must
    // escape each of them again. A raw line break would split the report, and a raw NUL would end
    // it early, as the message is read as a C string.
    QTest::newRow("control characters in a key stay on one line")
        << "{\"games\": [{" + GOOD + ", \"a\\nb\\u0000\\\\\\\"\": 1}]}"
        << file + "game 1 (id \"g\"): unknown key \"a\\nb\\u0000\\\\\\\"\"";
    // U+2028 and U+0085 also break lines for some readers of text, and U+007F is a control
    // character, so they are written as escapes although JSON allows them raw inside a string.
    QTest::newRow("line separators in an id stay on one line")
        << QByteArray(R"({"games": [{"id": "a\u2028b\u0085c\u007f", "name": "n", "module": "m"}]})")
        << file + "game 1 (id \"a\\u2028b\\u0085c\\u007f\"): missing key \"blurb\"";
}

void TestManifest::loadFailures() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, message);
    const QByteArray utf8 = failure(bytes).toUtf8();
    QCOMPARE(utf8, message);
    verifyOneReadableLine(utf8);
}

void TestManifest::syntaxErrors_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("place"); // where the message puts the fault
    QTest::addColumn<QByteArray>("about"); // part of what the message says is wrong there
    const QByteArray entry = "{" + GOOD + "}";

    // Inside strings: where hand editing goes wrong most.
    QTest::newRow("closing quote missing at the end of a line")
        << QByteArray("{\"games\": [{\"id\": \"g,\n \"name\": \"G\", \"blurb\": \"b\", \"module\": "
                      "\"m\"}]}")
        << QByteArray("line 1, column 22") << QByteArray("a line break inside a string");
    // Here the quote meant to open "name" closes the string instead, giving the id "g, ". The text
    // first goes wrong at the letter after that quote, column 24.
    QTest::newRow("closing quote missing inside a line")
        << QByteArray(R"({"games": [{"id": "g, "name": "G", "blurb": "b", "module": "m"}]})")
        << QByteArray("line 1, column 24") << QByteArray("not a JSON value");
    QTest::newRow("opening quote missing")
        << QByteArray(R"({"games": [{"id": g", "name": "G", "blurb": "b", "module": "m"}]})")
        << QByteArray("line 1, column 19") << QByteArray("not a JSON value");
    QTest::newRow("string not closed at the end of the file")
        << QByteArray("{\"games\": [{\"id\": \"g") << QByteArray("the end of the file")
        << QByteArray("a string is not closed; it opens at line 1, column 19");
    QTest::newRow("raw tab") << QByteArray("{\"games\": [{\"id\": \"g\th\", \"name\": \"G\"}]}")
                             << QByteArray("line 1, column 21")
                             << QByteArray("a tab inside a string");
    QTest::newRow("raw carriage return")
        << QByteArray("{\"games\": [],\r\n \"x\": \"a\rb\"}") << QByteArray("line 2, column 9")
        << QByteArray("a line break inside a string");
    QTest::newRow("raw control character")
        << QByteArray("{\"games\": [], \"x\": \"a\x01\"}") << QByteArray("line 1, column 22")
        << QByteArray("a control character inside a string (written \\u0001)");
    // The column is that of the letter after the backslash, since a backslash alone may still
    // begin a valid escape.
    QTest::newRow("backslash of a Windows path")
        << QByteArray("{\"games\": [{\"id\": \"g\", \"name\": \"G\", \"blurb\": \"b\",\n"
                      "  \"module\": \"C:\\games\\m\"}]}")
        << QByteArray("line 2, column 17") << QByteArray("invalid escape \\g");
    QTest::newRow("backslash at the end of the file")
        << QByteArray("{\"games\": [], \"x\": \"\\") << QByteArray("the end of the file")
        << QByteArray("a string is not closed; it opens at line 1, column 20");
    QTest::newRow("\\u cut short by the end of the file")
        << QByteArray("{\"games\": [], \"x\": \"\\u00") << QByteArray("the end of the file")
        << QByteArray("a string is not closed");
    QTest::newRow("\\u with too few digits")
        << QByteArray(R"({"games": [], "x": "\u00"})") << QByteArray("line 1, column 25")
        << QByteArray("four hexadecimal digits");
    // The é takes two bytes but counts as one column, which puts the fault at 32, not 33. That is
    // the space after the escape, where the second half of the pair would have to begin.
    QTest::newRow("lone first surrogate, after wide characters")
        << QByteArray("{\"games\": [], \"x\": \"caf\xC3\xA9 \\ud800 y\"}")
        << QByteArray("line 1, column 32") << QByteArray("lone surrogate escape \\ud800");
    QTest::newRow("lone second surrogate")
        << QByteArray(R"({"games": [], "x": "\udc00"})") << QByteArray("line 1, column 24")
        << QByteArray("lone surrogate escape \\udc00");
    // The escape that follows could still have completed the pair up to its u. Its first digit,
    // the 0 at column 29, rules that out, while the message names the surrogate left alone.
    QTest::newRow("first surrogate before another character")
        << QByteArray(R"({"games": [], "x": "\ud800\u0041"})") << QByteArray("line 1, column 29")
        << QByteArray("lone surrogate escape \\ud800");

    QTest::newRow("escaped quote outside a string")
        << QByteArray(R"({"games": [], "x": \"a"})") << QByteArray("line 1, column 20")
        << QByteArray("a backslash outside a string");

    // The structure, and what comes first when both are broken.
    QTest::newRow("not JSON") << QByteArray("games: []") << QByteArray("line 1, column 1")
                              << QByteArray("not a JSON value");
    QTest::newRow("bad literal") << QByteArray("{\"games\": [],\n  \"x\": tru}")
                                 << QByteArray("line 2, column 11")
                                 << QByteArray("not a JSON value");
    QTest::newRow("NaN") << QByteArray(R"({"games": [], "x": NaN})")
                         << QByteArray("line 1, column 20") << QByteArray("not a JSON value");
    QTest::newRow("colon missing")
        << QByteArray(R"({"games": [], "x" 1})") << QByteArray("line 1, column 19")
        << QByteArray("where none belongs");
    QTest::newRow("comma missing between games")
        << "{\"games\": [" + entry + "\n  " + entry + "]}" << QByteArray("line 2, column 3")
        << QByteArray("'{' where none belongs");
    QTest::newRow("comma after the last game")
        << "{\"games\": [" + entry + ",]}" << QByteArray("line 1, column 66")
        << QByteArray("']' where none belongs");
    // With two faults in the text the earlier one is reported: the missing colon shows at column
    // 10, before the bad escape. The next row has the same order with invalid UTF-8 as the later
    // fault.
    QTest::newRow("structure broken before a bad escape")
        << QByteArray(R"({"games" [], "x": "\g"})") << QByteArray("line 1, column 10")
        << QByteArray("'[' where none belongs");
    QTest::newRow("structure broken before bad UTF-8")
        << QByteArray("{\"games\": [] \"x\": \"\xFF\"}") << QByteArray("line 1, column 14")
        << QByteArray("a string where none belongs");
    QTest::newRow("trailing garbage")
        << QByteArray("{\"games\": []} x") << QByteArray("line 1, column 15")
        << QByteArray("more text after the end of the document");
    QTest::newRow("a broken string after the document")
        << QByteArray(R"({"games": []} "\g")") << QByteArray("line 1, column 15")
        << QByteArray("more text after the end of the document");
    QTest::newRow("two documents")
        << QByteArray("{\"games\": []}\n{}") << QByteArray("line 2, column 1")
        << QByteArray("more text after the end of the document");
    QTest::newRow("ends early") << "{\"games\": [" + entry << QByteArray("the end of the file")
                                << QByteArray("closing bracket or brace missing");
    // The object and 1023 arrays are as deep as the reader goes; one more is too deep.
    QTest::newRow("a fault as deep as values may nest")
        << "{\"games\": [], \"x\": " + QByteArray(1023, '[') + "x" + QByteArray(1023, ']') + "}"
        << QByteArray("line 1, column 1043") << QByteArray("not a JSON value");
    QTest::newRow("nested too deep")
        << "{\"games\": [], \"x\": " + QByteArray(100000, '[') + QByteArray(100000, ']') + "}"
        << QByteArray("line 1, column 1043")
        << QByteArray("values nested more than 1024 levels deep");
    QTest::newRow("nested too deep, never closed")
        << "{\"games\": [], \"x\": " + QByteArray(100000, '[') << QByteArray("line 1, column 1043")
        << QByteArray("values nested more than 1024 levels deep");
    // A number that is well formed but too large is placed at its first character, because no
    // single digit is at fault. A malformed number, as in the row "a leading zero", is placed at
    // the character that breaks it.
    QTest::newRow("number beyond a double")
        << QByteArray(R"({"games": [], "x": 1e309})") << QByteArray("line 1, column 20")
        << QByteArray("a number out of range");
    // This is 2 to the power of 64, one more than an unsigned 64-bit integer holds. The next row
    // is one below the smallest signed one. Neither may quietly turn into a rounded double.
    QTest::newRow("integer beyond 64 bits")
        << QByteArray(R"({"games": [], "x": 18446744073709551616})")
        << QByteArray("line 1, column 20") << QByteArray("a number out of range");
    QTest::newRow("negative integer beyond 64 bits")
        << QByteArray(R"({"games": [], "x": [-9223372036854775809]})")
        << QByteArray("line 1, column 21") << QByteArray("a number out of range");

    // The classes a reference reader found placed elsewhere, each at the first character that
    // no JSON text can have there.
    QTest::newRow("comma missing before a string with a line break")
        << QByteArray("{\"games\": [], \"x\": [1 \"a\n\"]}") << QByteArray("line 1, column 23")
        << QByteArray("a string where none belongs");
    // A lone string is a complete JSON document, so the text is sound up to the closing quote and
    // the colon at column 8 counts as text after the end.
    QTest::newRow("a key and its value without the braces")
        << QByteArray(R"("games": [])") << QByteArray("line 1, column 8")
        << QByteArray("more text after the end of the document");
    QTest::newRow("ends inside a word")
        << QByteArray(R"({"games": [], "x": nu)") << QByteArray("the end of the file")
        << QByteArray("it ends inside the word null");
    QTest::newRow("ends inside a number")
        << QByteArray(R"({"games": [], "x": 1e)") << QByteArray("the end of the file")
        << QByteArray("it ends inside a number");
    QTest::newRow("a word cut short inside the text")
        << QByteArray(R"({"games": [], "x": [tru, 1]})") << QByteArray("line 1, column 24")
        << QByteArray("not a JSON value");
    QTest::newRow("a leading zero")
        << QByteArray(R"({"games": [], "x": [01]})") << QByteArray("line 1, column 22")
        << QByteArray("a malformed number");
    QTest::newRow("no digit after a decimal point")
        << QByteArray(R"({"games": [], "x": [1.]})") << QByteArray("line 1, column 23")
        << QByteArray("a malformed number");
    QTest::newRow("minus sign alone")
        << QByteArray(R"({"games": [], "x": -})") << QByteArray("line 1, column 21")
        << QByteArray("a malformed number");
    QTest::newRow("a key without quotes")
        << QByteArray(R"({games: []})") << QByteArray("line 1, column 2")
        << QByteArray("not a key");
    // JSON knows four blanks: space, tab, line feed and carriage return. A form feed is none of
    // them, so it is taken as the start of a bad value.
    QTest::newRow("a form feed among blanks")
        << QByteArray("{\"games\": [\f]}") << QByteArray("line 1, column 12")
        << QByteArray("not a JSON value");
}

// Every syntax error is placed at the offending character, as "line L, column C" counting
// characters from 1, or at the end of the file where the text stops too early.
void TestManifest::syntaxErrors() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, place);
    QFETCH(QByteArray, about);
    const QByteArray utf8 = failure(bytes).toUtf8();
    // The colon after the place closes the comparison: without it, an expected "column 2" would
    // also accept "column 22".
    const QByteArray start = "\"/data/games.json\": not valid JSON at " + place + ": ";
    QVERIFY2(utf8.startsWith(start), utf8.constData());
    // The description is looked for only behind the place, so words of the path or the place
    // cannot satisfy it.
    QVERIFY2(utf8.mid(start.size()).contains(about), utf8.constData());
    verifyOneReadableLine(utf8);
}

// The window runs with the user's locale, whose decimal point may be a comma: a number out of
// range is still placed as such.
void TestManifest::numbersUnderTheUsersLocale() {
    // Copied into a string because the buffer setlocale returns may be overwritten by the calls
    // that follow.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // The locale belongs to the whole process, and QSKIP and a failing QCOMPARE both return early.
    // The guard puts the old one back on each of these ways out, so the tests that run later are
    // not affected.
    const auto restore = qScopeGuard([&] { std::setlocale(LC_NUMERIC, before.c_str()); });
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        QSKIP("no locale with a decimal comma here");
    // A conversion that follows the locale would stop at the point, read 1.5e309 as 1 and find it
    // in range. The fraction in the number is what makes this test tell the difference.
    QCOMPARE(failure(R"({"games": [], "x": 1.5e309})"),
             QString("\"/data/games.json\": not valid JSON at line 1, column 20: a number out of "
                     "range (beyond a 64-bit integer or a double)"));
}

void TestManifest::namesInMessages_data() {
    QTest::addColumn<QByteArray>("origin");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("plain") << QByteArray("/usr/share/orrimo/games.json")
                           << QByteArray("\"/usr/share/orrimo/games.json\"");
    QTest::newRow("line break and quote") << QByteArray("/opt/a\nb \"c\"/games.json")
                                          << QByteArray(R"("/opt/a\nb \"c\"/games.json")");
    // E9 alone and C3 before a slash are incomplete UTF-8 sequences. The raw string literal keeps
    // the backslashes, so the message is expected to hold the four characters \xE9, not the byte.
    QTest::newRow("bytes that are not UTF-8") << QByteArray("/opt/caf\xE9/\xC3/games.json")
                                              << QByteArray(R"("/opt/caf\xE9/\xC3/games.json")");
    QTest::newRow("characters beyond ASCII stay")
        << QByteArray("/opt/\xC3\xA9t\xC3\xA9/games.json")
        << QByteArray("\"/opt/\xC3\xA9t\xC3\xA9/games.json\"");
}

// A path is quoted in every message that names it, so an install prefix of any bytes keeps
// the report to one line of UTF-8.
void TestManifest::namesInMessages() {
    QFETCH(QByteArray, origin);
    QFETCH(QByteArray, shown);
    QString message;
    try {
        // An array at the top level is the shortest text that parses as JSON and is still refused,
        // so the message is sure to begin with the quoted path. If nothing were thrown, message
        // would stay empty and the comparison below would fail.
        orrimo_launcher::manifest::parse("[]", origin.toStdString());
    } catch (const Error& error) {
        message = QString::fromUtf8(error.what());
    }
    QCOMPARE(message.toUtf8(), shown + ": the top level is an array, not an object");
    verifyOneReadableLine(message.toUtf8());

    QTemporaryDir dir;
    // The odd path is hung below a fresh temporary directory, where it cannot exist, so load has
    // to fail and name it. In the expected text mid(1) drops the opening quote of shown, because
    // the quote now stands before the directory.
    const QByteArray missing = QFile::encodeName(dir.path()) + origin;
    QCOMPARE(loadFailure(missing), "cannot read \"" + QFile::encodeName(dir.path()) + shown.mid(1) +
                                       ": No such file or directory");
}

void TestManifest::refusedFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("missing") << "missing"
                             << "No such file or directory";
    QTest::newRow("a directory") << "directory"
                                 << "Is a directory";
    QTest::newRow("a FIFO nobody writes to") << "fifo"
                                             << "not a regular file";
    QTest::newRow("a device without end") << "/dev/zero"
                                          << "not a regular file";
    QTest::newRow("a sparse file of 4 GiB")
        << "sparse"
        << "the file is too large (4294967296 bytes; a catalogue may have at most 16 MiB)";
    QTest::newRow("one byte beyond 16 MiB")
        << "beyond"
        << "the file is too large (16777217 bytes; a catalogue may have at most 16 MiB)";
}

// What is not a regular file of a catalogue's size is refused before it is read: a FIFO
// without a writer does not block, /dev/zero does not fill memory, a huge file is not read.
void TestManifest::refusedFiles() {
    QFETCH(QString, kind);
    QFETCH(QString, why);
    QTemporaryDir dir;
    // The kind "missing" matches no branch below, so this path is left without a file.
    QString path = dir.path() + "/games.json";
    if (kind == "directory")
        QVERIFY(QDir().mkdir(path));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "sparse")
        QVERIFY(QFile(path).open(QIODevice::WriteOnly) && QFile(path).resize(qint64(1) << 32));
    else if (kind == "beyond")
        QVERIFY(QFile(path).open(QIODevice::WriteOnly) && QFile(path).resize((16 << 20) + 1));
    else if (kind.startsWith('/'))
        path = kind;
    QCOMPARE(QString::fromUtf8(loadFailure(QFile::encodeName(path))),
             "cannot read \"" + path + "\": " + why);
}

void TestManifest::wholeFileRead_data() {
    QTest::addColumn<int>("count"); // games in the catalogue
    QTest::newRow("small file") << 3;
    // Each game takes up to 74 bytes with its separator, so 5000 make about 370 kB: far more than
    // one read buffer of a few pages, yet well below the limit of 16 MiB.
    QTest::newRow("file of many pages") << 5000;
}

// A catalogue arrives whole however large it is.
void TestManifest::wholeFileRead() {
    QFETCH(int, count);
    QByteArray bytes = R"({"games": [)";
    Catalogue expected;
    // The number goes into both id and name, so a game that is lost, doubled or out of order shows
    // up in the comparison. The text and the expected entry are built in the same step to keep
    // them in line.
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
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(bytes), bytes.size());
    // QFile buffers what is written. Closing it flushes the rest, without which load could find a
    // file cut short.
    out.close();
    Catalogue loaded;
    try {
        loaded = orrimo_launcher::manifest::load(path.toStdString());
    } catch (const Error& error) {
        QFAIL(error.what());
    }
    // The sizes are compared first because QCOMPARE prints both numbers when they differ, while
    // the QVERIFY after it can only say that the lists are not equal.
    QCOMPARE(loaded.size(), expected.size());
    QVERIFY(loaded == expected);
}

// Supplies main with a QCoreApplication, so the tests run without a display. The moc file is
// included below it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestManifest)
#include "tst_manifest.moc"

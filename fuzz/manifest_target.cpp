// SPDX-License-Identifier: MIT
//
// One fuzz input: the bytes of a manifest. A catalogue or an Error is a correct answer; any
// other exception escapes (and aborts), any crash or sanitizer report is a finding.

#include "orrimo_launcher/manifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using orrimo_launcher::manifest::Catalogue;
using orrimo_launcher::manifest::parse;

[[noreturn]] void finding(const char* what, const std::string& detail) {
    std::fprintf(stderr, "finding: %s: %s\n", what, detail.c_str());
    std::abort();
}

// A code name of the JSON reader such as TAPE_ERROR, or tAPE_ERROR with its first letter
// lowered: a word with an underscore between capitals.
bool has_code_name(const std::string& text) {
    const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    for (std::size_t at = 1; at + 1 < text.size(); ++at)
        if (text[at] == '_' && capital(text[at - 1]) && capital(text[at + 1]))
            return true;
    return false;
}

bool valid_utf8(const std::string& text) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)QString(decoder(QByteArrayView(text.data(), qsizetype(text.size()))));
    return !decoder.hasError();
}

// Every character kept: QString::fromUtf8 drops a leading U+FEFF as a byte-order mark, which
// in an id or a name is a character like any other.
QString qt(const std::string& text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), qsizetype(text.size())));
}

// A catalogue written back as a manifest, for the round trip below.
std::string written(const Catalogue& catalogue) {
    QJsonArray games;
    for (const auto& game : catalogue) {
        QJsonArray args;
        for (const auto& word : game.args)
            args.append(qt(word));
        games.append(QJsonObject{
            {"id", qt(game.id)},
            {"name", qt(game.name)},
            {"blurb", qt(game.blurb)},
            {"module", qt(game.module)},
            {"args", args},
            {"inspired_by", game.inspired_by ? QJsonValue(qt(*game.inspired_by)) : QJsonValue()},
        });
    }
    return QJsonDocument(QJsonObject{{"games", games}})
        .toJson(QJsonDocument::Compact)
        .toStdString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Catalogue catalogue;
    try {
        catalogue = parse(text, "games.json");
    } catch (const orrimo_launcher::Error& error) {
        // The launcher reports an error as one line on standard error, and the window shows
        // it as text: the message must keep to one line and be readable UTF-8.
        const std::string message = error.what();
        if (message.find('\n') != std::string::npos || message.find('\r') != std::string::npos)
            finding("message spans lines", message);
        if (!valid_utf8(message))
            finding("message is not UTF-8", message);
        // Syntax errors are placed, in our words or the reader's sentence.
        const std::string syntax = "\"games.json\": not valid JSON";
        if (message.starts_with(syntax)) {
            if (message.find(" at ", syntax.size()) != syntax.size() &&
                message != syntax + ": the file holds no JSON")
                finding("a syntax error without a place", message);
            if (has_code_name(message))
                finding("a code name of the reader in a message", message);
        }
        return 0;
    }
    // What was accepted holds only UTF-8 texts, and reads back as the same catalogue.
    const std::string again = written(catalogue);
    Catalogue reread;
    try {
        reread = parse(again, "games.json");
    } catch (const orrimo_launcher::Error& error) {
        finding("a catalogue written back is refused", error.what());
    }
    if (reread != catalogue)
        finding("a catalogue written back reads differently", again);
    return 0;
}

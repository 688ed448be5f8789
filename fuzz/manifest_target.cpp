// SPDX-License-Identifier: MIT
//
// One fuzz input: the bytes of a manifest. A catalogue or an Error is a correct answer; any
// other exception escapes (and aborts), any crash or sanitizer report is a finding.

#include "orrimo_launcher/manifest.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using orrimo_launcher::manifest::Catalogue;
using orrimo_launcher::manifest::parse;

[[noreturn]] void finding(const char* what, const std::string& detail) {
    std::fprintf(stderr, "finding: %s: %s\n", what, detail.c_str());
    std::abort();
}

bool valid_utf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump(); // throws on anything that is not UTF-8
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

// A catalogue written back as a manifest, for the round trip below.
std::string written(const Catalogue& catalogue) {
    auto games = nlohmann::json::array();
    for (const auto& game : catalogue) {
        nlohmann::json entry{{"id", game.id},
                             {"name", game.name},
                             {"blurb", game.blurb},
                             {"module", game.module},
                             {"args", game.args}};
        entry["inspired_by"] = game.inspired_by ? nlohmann::json(*game.inspired_by) : nullptr;
        games.push_back(std::move(entry));
    }
    return nlohmann::json{{"games", games}}.dump();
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

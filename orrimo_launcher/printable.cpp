// SPDX-License-Identifier: MIT

#include "printable.h"

#include <array>
#include <cstdio>
#include <optional>

namespace orrimo_launcher {

namespace {

// Makes text fit to show on one line: control characters and bytes that are not UTF-8 become
// visible backslash escapes, and other characters are copied, with a backslash before those the
// caller lists. escaped() steps through the text by the lengths utf8_sequence() returns and hands
// each whole character to control_code(), which relies on that check having been made. No state is
// kept between calls.
std::string formatted(const char* format, unsigned value) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

// The code point of a character that a terminal or a text view may take for a line break or
// a control: C0, DEL, C1, U+2028 and U+2029; nullopt for any other.
std::optional<unsigned> control_code(std::string_view character) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    if (character.size() == 1 && (byte(0) < 0x20 || byte(0) == 0x7F))
        return byte(0);
    // U+0080 to U+009F are encoded as C2 and then the code point's own value, so C2 85 gives 0x85.
    if (character.size() == 2 && byte(0) == 0xC2 && byte(1) < 0xA0)
        return byte(1);
    if (character.size() == 3 && byte(0) == 0xE2 && byte(1) == 0x80 &&
        (byte(2) == 0xA8 || byte(2) == 0xA9))
        return 0x2000u + byte(2) - 0x80u;
    return std::nullopt;
}

} // namespace

std::size_t utf8_sequence(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) -> unsigned {
        // Past the end a byte reads as 0, never a valid continuation, so a sequence cut short gets
        // length 0.
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
    // Narrowed below to refuse overlong forms (after E0, F0), surrogates (after ED) and values
    // above U+10FFFF (after F4): ED A0 80 would be U+D800.
    unsigned low = 0x80, high = 0xBF; // what the second byte may be
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

std::string escaped(std::string_view text, std::string_view also) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8_sequence(text, at);
        if (length == 0) {
            // Only one byte is consumed, so a valid character right after it survives: E2 41
            // becomes \xE2 and then A.
            out += formatted("\\x%02X", static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        const std::string_view character = text.substr(at, length);
        at += length;
        const auto control = control_code(character);
        if (length == 1 && also.find(character.front()) != std::string_view::npos)
            out.append("\\").append(character);
        else if (character == "\n")
            out += "\\n";
        else if (character == "\r")
            out += "\\r";
        else if (character == "\t")
            out += "\\t";
        else if (control)
            out += formatted("\\u%04x", *control);
        else
            out += character;
    }
    return out;
}

// The backslash is escaped along with the quote, so a quote inside the text cannot pass for the
// closing one.
std::string in_quotes(std::string_view text) {
    return '"' + escaped(text, "\"\\") + '"';
}

} // namespace orrimo_launcher

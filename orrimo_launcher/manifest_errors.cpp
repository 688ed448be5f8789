// SPDX-License-Identifier: MIT
//
// Where a manifest that the document reader refused stops being JSON. The reader tells only the
// kind of fault. Its first stage checks the insides of strings (UTF-8, raw control characters,
// an unclosed string) before any structure, and knows no place for them; so one scan finds the
// first fault inside a string, and the on-demand reader, which knows where it stops, reads every
// value of the text before that string. The earlier of the two is the one a person mends first.

#include "manifest_errors.h"

#include <array>
#include <cstdio>
#include <optional>

namespace orrimo_launcher::manifest {

namespace ondemand = simdjson::ondemand;

namespace {

// The length of the UTF-8 sequence at text[at], or 0 where none starts: a stray continuation
// byte, an overlong form, a surrogate, a code point beyond U+10FFFF or a sequence cut short.
std::size_t utf8_sequence(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) -> unsigned {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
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
    if (character.size() == 2 && byte(0) == 0xC2 && byte(1) < 0xA0)
        return byte(1);
    if (character.size() == 3 && byte(0) == 0xE2 && byte(1) == 0x80 &&
        (byte(2) == 0xA8 || byte(2) == 0xA9))
        return 0x2000u + byte(2) - 0x80u;
    return std::nullopt;
}

// "line L, column C" of a byte offset; columns count characters (each byte that is not UTF-8
// as one), starting at 1.
std::string line_and_column(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// A fault inside a string, or a byte that is not UTF-8 anywhere.
struct Fault {
    std::size_t at;  // the offending byte, or the text's size where the text ends too early
    std::size_t cut; // the text before the fault ends here: at the string's opening quote
    std::string what;
    bool utf8 = false;
};

bool four_hex_digits(std::string_view text, std::size_t at, unsigned& value) {
    if (at + 4 > text.size())
        return false;
    value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return false;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return true;
}

// What is wrong with the escape that starts at the backslash text[at]; empty when it is sound,
// and `length` its length then.
std::string escape_problem(std::string_view text, std::size_t at, std::size_t& length) {
    const char kind = at + 1 < text.size() ? text[at + 1] : '\0';
    if (kind != '\0' && std::string_view("\"\\/bfnrt").find(kind) != std::string_view::npos) {
        length = 2;
        return {};
    }
    if (kind != 'u') {
        const bool shown = kind > ' ' && kind < '\x7F';
        return std::string("invalid escape") + (shown ? std::string(" \\") + kind : "") +
               " (a backslash in a string is written \\\\)";
    }
    unsigned first = 0, second = 0;
    if (!four_hex_digits(text, at + 2, first))
        return "invalid escape: \\u needs four hexadecimal digits";
    const std::string escape = "\\u" + std::string(text.substr(at + 2, 4));
    if (first >= 0xDC00 && first <= 0xDFFF)
        return "lone surrogate escape " + escape +
               " (the second half of a pair, without the first)";
    if (first >= 0xD800 && first <= 0xDBFF) {
        const bool paired = at + 8 <= text.size() && text.compare(at + 6, 2, "\\u") == 0 &&
                            four_hex_digits(text, at + 8, second) && second >= 0xDC00 &&
                            second <= 0xDFFF;
        if (!paired)
            return "lone surrogate escape " + escape +
                   " (the first half of a pair, without the second)";
        length = 12;
        return {};
    }
    length = 6;
    return {};
}

std::string control_in_string(char c) {
    if (c == '\n' || c == '\r')
        return "a line break inside a string (is a closing quote missing? a line break in a text "
               "is written \\n)";
    if (c == '\t')
        return "a tab inside a string (written \\t)";
    return "a control character inside a string (written " +
           formatted("\\u%04x", static_cast<unsigned char>(c)) + ")";
}

// The first fault inside a string, a backslash outside one, or the first byte that is not UTF-8,
// reading strings as the reader's first stage does: from a quote to the next quote that no
// backslash escapes. The text before such a fault passes that stage.
std::optional<Fault> string_fault(std::string_view text) {
    // Whether a string is being read, and where its opening quote is. (A std::optional here
    // draws a false maybe-uninitialized warning from g++ 12 at -O3.)
    bool in_string = false;
    std::size_t opened = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8_sequence(text, at);
        const std::size_t cut = in_string ? opened : at;
        if (length == 0)
            return Fault{at, cut, {}, true};
        const char c = text[at];
        std::size_t step = length;
        if (!in_string) {
            if (c == '"') {
                in_string = true;
                opened = at;
            }
            // The reader's first stage would take it for an escape even here, and disagree
            // about where strings begin.
            if (c == '\\')
                return Fault{at, at, "a backslash outside a string"};
        } else if (c == '"') {
            in_string = false;
        } else if (c == '\\') {
            if (auto problem = escape_problem(text, at, step); !problem.empty())
                return Fault{at, cut, std::move(problem)};
        } else if (static_cast<unsigned char>(c) < 0x20) {
            return Fault{at, cut, control_in_string(c)};
        }
        at += step;
    }
    if (in_string)
        return Fault{text.size(), opened,
                     "a string is not closed; it opens at " + line_and_column(text, opened)};
    return std::nullopt;
}

// Visits every value of the document with the on-demand reader, and stops where containers
// nest deeper than the document reader allows.
simdjson::error_code visit(ondemand::value value, std::size_t depth = 1) {
    ondemand::json_type type;
    if (auto error = value.type().get(type))
        return error;
    const bool container =
        type == ondemand::json_type::array || type == ondemand::json_type::object;
    if (container && depth > simdjson::DEFAULT_MAX_DEPTH)
        return simdjson::DEPTH_ERROR;
    switch (type) {
    case ondemand::json_type::array: {
        ondemand::array array;
        if (auto error = value.get_array().get(array))
            return error;
        for (auto item : array) {
            ondemand::value inner;
            if (auto error = item.get(inner))
                return error;
            if (auto error = visit(inner, depth + 1))
                return error;
        }
        return simdjson::SUCCESS;
    }
    case ondemand::json_type::object: {
        ondemand::object object;
        if (auto error = value.get_object().get(object))
            return error;
        for (auto field : object) {
            ondemand::raw_json_string key;
            ondemand::value inner;
            if (auto error = field.key().get(key))
                return error;
            if (auto error = field.value().get(inner))
                return error;
            if (auto error = visit(inner, depth + 1))
                return error;
        }
        return simdjson::SUCCESS;
    }
    case ondemand::json_type::number:
        return value.get_number().error();
    case ondemand::json_type::string:
        return value.get_string().error();
    case ondemand::json_type::boolean:
        return value.get_bool().error();
    case ondemand::json_type::null:
        return value.is_null().error();
    default: // newer releases name a token that starts no value
        return simdjson::INCORRECT_TYPE;
    }
}

// Where the on-demand reader stops reading `text`.
struct Stop {
    // inside: where the structure breaks; after_document: where text follows a whole document;
    // at_end: the text ends inside the document; complete: it ends with a whole document.
    enum Kind { unknown, inside, after_document, at_end, complete } kind;
    std::size_t at = 0;
    simdjson::error_code error = simdjson::SUCCESS;
};

// The reader refuses at once a document that does not end with the closing bracket of its first
// one, wherever the fault really is; so the text before a fault gets that bracket behind it,
// and whatever the reader finds there counts as the end of the text.
Stop structural_stop(std::string_view text) {
    const std::size_t end = text.find_last_not_of(" \t\r\n") + 1; // 0 when blank
    std::string closed(text);
    if (end > 0 && (text.front() == '{' || text.front() == '['))
        closed += text.front() == '{' ? '}' : ']';
    const simdjson::padded_string padded(closed);
    // visit() stops at the document reader's depth; the on-demand reader counts the document
    // itself as one more level, and its checking builds assert on going past its own limit.
    ondemand::parser parser;
    ondemand::document document;
    if (parser.allocate(padded.size(), simdjson::DEFAULT_MAX_DEPTH + 2) ||
        parser.iterate(padded).get(document))
        return {Stop::unknown};
    ondemand::value top;
    simdjson::error_code error = document.get_value().get(top);
    if (!error)
        error = visit(top);
    const char* location = nullptr;
    if (document.current_location().get(location) || location == nullptr) // read to the end
        return {error || closed.size() > text.size() ? Stop::at_end : Stop::complete};
    const auto at = static_cast<std::size_t>(location - padded.data());
    if (at >= end) // at the bracket added, or blanks before it
        return {error ? Stop::at_end : Stop::complete};
    return {error ? Stop::inside : Stop::after_document, at, error};
}

std::string nested_too_deep() {
    return "values nested more than " + std::to_string(simdjson::DEFAULT_MAX_DEPTH) +
           " levels deep";
}

// Why the character where the reader stopped with `error` cannot stand there.
std::string unexpected(char c, simdjson::error_code error) {
    if (error == simdjson::DEPTH_ERROR)
        return nested_too_deep();
    const bool number = c == '-' || (c >= '0' && c <= '9');
    if (number && error != simdjson::TAPE_ERROR)
        return "a number that is malformed or out of range";
    if (number || c == '"')
        return std::string(number ? "a number" : "a string") +
               " where none belongs (is a comma or a colon missing?)";
    if (std::string_view("{}[]:,").find(c) != std::string_view::npos)
        return std::string("'") + c +
               "' where none belongs (a comma, colon, bracket or brace is missing or one too many)";
    return "not a JSON value (a text needs double quotes; the words JSON knows are true, false "
           "and null)";
}

// The reader's own sentence, without the code name that newer releases put in front of it
// ("TAPE_ERROR: The JSON document has an improper structure: ...").
std::string library_sentence(simdjson::error_code error) {
    std::string_view sentence = simdjson::error_message(error);
    const auto colon = sentence.find(": ");
    if (colon != std::string_view::npos && colon > 0 &&
        sentence.substr(0, colon).find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") ==
            std::string_view::npos)
        sentence.remove_prefix(colon + 2);
    return std::string(sentence);
}

} // namespace

std::string in_quotes(std::string_view text) {
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8_sequence(text, at);
        if (length == 0) {
            out += formatted("\\x%02X", static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        const std::string_view character = text.substr(at, length);
        at += length;
        const auto control = control_code(character);
        if (character == "\"" || character == "\\")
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
    return out + '"';
}

std::string refusal(std::string_view text, simdjson::error_code error) {
    if (error == simdjson::EMPTY)
        return "not valid JSON: the file holds no JSON";
    const auto fault = string_fault(text);
    const Stop stop = structural_stop(text.substr(0, fault ? fault->cut : text.size()));
    if (stop.kind == Stop::inside)
        return "not valid JSON at " + line_and_column(text, stop.at) + ": " +
               unexpected(text[stop.at], stop.error);
    if (stop.kind == Stop::after_document)
        return "not valid JSON at " + line_and_column(text, stop.at) +
               ": more text after the end of the document";
    if (stop.kind == Stop::complete && fault)
        return "not valid JSON at " + line_and_column(text, fault->cut) +
               ": more text after the end of the document";
    if (fault && fault->utf8)
        return "not valid UTF-8 at " + line_and_column(text, fault->at) + " (byte " +
               std::to_string(fault->at) + ")";
    if (fault && fault->at < text.size())
        return "not valid JSON at " + line_and_column(text, fault->at) + ": " + fault->what;
    if (fault)
        return "not valid JSON at the end of the file: " + fault->what;
    if (error == simdjson::DEPTH_ERROR)
        return "not valid JSON: " + nested_too_deep();
    if (stop.kind == Stop::at_end)
        return "not valid JSON at the end of the file: it ends before the document does (is a "
               "closing bracket or brace missing?)";
    return "not valid JSON: " + library_sentence(error);
}

} // namespace orrimo_launcher::manifest

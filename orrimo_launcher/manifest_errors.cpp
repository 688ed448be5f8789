// SPDX-License-Identifier: MIT
//
// Where a manifest that the document reader refused stops being JSON. The reader tells only the
// kind of fault, and its stages find faults in another order than the text has them (the insides
// of strings before any structure); so a refused text is read again, one character after
// another, up to the first character that cannot be JSON: the one a person mends first.

#include "manifest_errors.h"

#include "printable.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>

namespace orrimo_launcher::manifest {

namespace {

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

// The first place where a text stops being JSON: a byte offset, or the end of the text.
struct Fault {
    std::size_t at; // the text's size where the text ends too early
    std::string what;
    bool utf8 = false;
};

bool digit(char c) {
    return c >= '0' && c <= '9';
}

bool hex_digit(char c) {
    return digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string control_in_string(char c) {
    if (c == '\n' || c == '\r')
        return "a line break inside a string (is a closing quote missing? a line break in a text "
               "is written \\n)";
    if (c == '\t')
        return "a tab inside a string (written \\t)";
    return "a control character inside a string (written " + escaped(std::string_view(&c, 1)) + ")";
}

std::string nested_too_deep() {
    return "values nested more than " + std::to_string(simdjson::DEFAULT_MAX_DEPTH) +
           " levels deep";
}

// Why `c` cannot stand where a value, a key, a colon, a comma or a closing bracket belongs.
std::string unexpected(char c) {
    if (c == '-' || digit(c))
        return "a number where none belongs (is a comma or a colon missing?)";
    if (c == '"')
        return "a string where none belongs (is a comma or a colon missing?)";
    if (c == '\\')
        return "a backslash outside a string";
    if (std::string_view("{}[]:,").find(c) != std::string_view::npos)
        return std::string("'") + c +
               "' where none belongs (a comma, colon, bracket or brace is missing or one too many)";
    return "not a JSON value (a text needs double quotes; the words JSON knows are true, false "
           "and null)";
}

// Whether the number text[from, to), sound as written, is beyond what the reader holds: an
// integer beyond 64 bits, or a value beyond a double.
bool out_of_range(std::string_view number) {
    if (number.find_first_of(".eE") == std::string_view::npos) {
        const bool negative = number.front() == '-';
        const std::string_view digits = number.substr(negative ? 1 : 0);
        const std::string_view largest = negative ? "9223372036854775808" : "18446744073709551615";
        return digits.size() > largest.size() ||
               (digits.size() == largest.size() && digits > largest);
    }
    // Read in the C locale: the window's Qt sets the user's, whose decimal point may be a comma.
    static const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", nullptr);
    return std::isinf(::strtod_l(std::string(number).c_str(), nullptr, c_locale));
}

// Reads the text as a strict JSON reader does, one character after another, and stops at the
// first that no JSON text can have there: each character is judged by what came before it
// alone. The containers open are kept on a stack of their own, so any depth costs no recursion.
class Placer {
  public:
    explicit Placer(std::string_view text) : text_(text) {}

    std::optional<Fault> first_fault();

  private:
    enum class Expect { value, first_value, key, first_key, colon, comma_or_close };

    bool at_end() const { return at_ >= text_.size(); }
    char current() const { return text_[at_]; }

    // The fault at the current character; a byte that is not UTF-8 is that fault first.
    Fault here(std::string what) const {
        if (utf8_sequence(text_, at_) == 0)
            return Fault{at_, {}, true};
        return Fault{at_, std::move(what)};
    }
    Fault early_end(std::string what) const { return Fault{text_.size(), std::move(what)}; }

    void skip_blanks() {
        while (!at_end() && std::string_view(" \t\r\n").find(current()) != std::string_view::npos)
            ++at_;
    }

    std::optional<Fault> value();
    std::optional<Fault> string();
    std::optional<Fault> escape(std::size_t opened);
    std::optional<Fault> unicode_escape(std::size_t opened);
    std::optional<Fault> hex_digits(std::size_t backslash, std::size_t opened, bool second_half);
    std::optional<Fault> number();
    std::optional<Fault> word();
    std::string not_closed(std::size_t opened) const {
        return "a string is not closed; it opens at " + line_and_column(text_, opened);
    }
    std::string lone_surrogate(std::size_t backslash, bool first_half) const;

    std::string_view text_;
    std::size_t at_ = 0;
    std::string open_; // the opening bracket or brace of each container the text is inside
};

std::optional<Fault> Placer::first_fault() {
    Expect expect = Expect::value;
    for (;;) {
        skip_blanks();
        const bool document_done = open_.empty() && expect == Expect::comma_or_close;
        if (at_end()) {
            if (document_done)
                return std::nullopt;
            if (text_.find_first_not_of(" \t\r\n") == std::string_view::npos)
                return early_end("the file holds no JSON");
            return early_end(
                "it ends before the document does (is a closing bracket or brace missing?)");
        }
        if (document_done)
            return here("more text after the end of the document");
        const char c = current();
        switch (expect) {
        case Expect::first_value:
        case Expect::value:
            if (expect == Expect::first_value && c == ']') {
                ++at_;
                open_.pop_back();
                expect = Expect::comma_or_close;
                break;
            }
            if (c == '[' || c == '{') {
                if (open_.size() >= simdjson::DEFAULT_MAX_DEPTH)
                    return here(nested_too_deep());
                open_ += c;
                ++at_;
                expect = c == '[' ? Expect::first_value : Expect::first_key;
                break;
            }
            if (auto fault = value())
                return fault;
            expect = Expect::comma_or_close;
            break;
        case Expect::first_key:
        case Expect::key:
            if (expect == Expect::first_key && c == '}') {
                ++at_;
                open_.pop_back();
                expect = Expect::comma_or_close;
                break;
            }
            if (c != '"')
                return here(c == '-' || digit(c) ||
                                    std::string_view("{}[]:,\\").find(c) != std::string_view::npos
                                ? unexpected(c)
                                : "not a key (a key is a text in double quotes)");
            if (auto fault = string())
                return fault;
            expect = Expect::colon;
            break;
        case Expect::colon:
            if (c != ':')
                return here(unexpected(c));
            ++at_;
            expect = Expect::value;
            break;
        case Expect::comma_or_close:
            if (c == ',') {
                ++at_;
                expect = open_.back() == '{' ? Expect::key : Expect::value;
            } else if (c == (open_.back() == '{' ? '}' : ']')) {
                ++at_;
                open_.pop_back();
            } else {
                return here(unexpected(c));
            }
            break;
        }
    }
}

// A string, a number or a word, starting at the current character.
std::optional<Fault> Placer::value() {
    const char c = current();
    if (c == '"')
        return string();
    if (c == '-' || digit(c))
        return number();
    if (c == 't' || c == 'f' || c == 'n')
        return word();
    return here(unexpected(c));
}

std::optional<Fault> Placer::string() {
    const std::size_t opened = at_++;
    for (;;) {
        if (at_end())
            return early_end(not_closed(opened));
        const char c = current();
        if (c == '"') {
            ++at_;
            return std::nullopt;
        }
        if (static_cast<unsigned char>(c) < 0x20)
            return here(control_in_string(c));
        if (c == '\\') {
            if (auto fault = escape(opened))
                return fault;
            continue;
        }
        const std::size_t length = utf8_sequence(text_, at_);
        if (length == 0)
            return here({});
        at_ += length;
    }
}

std::optional<Fault> Placer::escape(std::size_t opened) {
    ++at_;
    if (at_end())
        return early_end(not_closed(opened));
    const char kind = current();
    if (kind == 'u')
        return unicode_escape(opened);
    if (std::string_view("\"\\/bfnrt").find(kind) == std::string_view::npos) {
        const bool shown = kind > ' ' && kind < '\x7F';
        return here(std::string("invalid escape") + (shown ? std::string(" \\") + kind : "") +
                    " (a backslash in a string is written \\\\)");
    }
    ++at_;
    return std::nullopt;
}

// \uXXXX, with a second \uXXXX after the first half of a surrogate pair; the current character
// is the u.
std::optional<Fault> Placer::unicode_escape(std::size_t opened) {
    const std::size_t backslash = at_ - 1;
    if (auto fault = hex_digits(backslash, opened, false))
        return fault;
    const char first = text_[backslash + 2], second = text_[backslash + 3];
    const bool first_half = (first == 'd' || first == 'D') &&
                            std::string_view("89abAB").find(second) != std::string_view::npos;
    if (!first_half)
        return std::nullopt;
    for (const char expected : {'\\', 'u'}) {
        if (at_end())
            return early_end(not_closed(opened));
        if (current() != expected)
            return here(lone_surrogate(backslash, true));
        ++at_;
    }
    --at_; // on the second u
    return hex_digits(backslash, opened, true);
}

// The four digits after the u at the current character. The first two are where a surrogate
// shows: the second half of a pair is refused without the first, and required after it.
std::optional<Fault> Placer::hex_digits(std::size_t backslash, std::size_t opened,
                                        bool second_half) {
    const std::size_t first = at_ + 1;
    for (std::size_t i = 0; i < 4; ++i) {
        ++at_;
        if (at_end())
            return early_end(not_closed(opened));
        const char c = current();
        if (!hex_digit(c))
            return here(second_half ? lone_surrogate(backslash, true)
                                    : "invalid escape: \\u needs four hexadecimal digits");
        if (i == 0 && second_half && c != 'd' && c != 'D')
            return here(lone_surrogate(backslash, true));
        const bool low = std::string_view("cdefCDEF").find(c) != std::string_view::npos;
        const bool surrogate = text_[first] == 'd' || text_[first] == 'D';
        if (i == 1 && surrogate && second_half != low)
            return here(lone_surrogate(backslash, second_half));
    }
    ++at_;
    return std::nullopt;
}

// The escape that starts at `backslash`, as far as it is written, in the message.
std::string Placer::lone_surrogate(std::size_t backslash, bool first_half) const {
    std::size_t end = backslash + 2;
    while (end < text_.size() && end < backslash + 6 && hex_digit(text_[end]))
        ++end;
    return "lone surrogate escape " + std::string(text_.substr(backslash, end - backslash)) +
           (first_half ? " (the first half of a pair, without the second)"
                       : " (the second half of a pair, without the first)");
}

std::optional<Fault> Placer::number() {
    const std::size_t start = at_;
    const auto digits = [&](bool required) -> std::optional<Fault> {
        if (required && at_end())
            return early_end("it ends inside a number");
        if (required && !digit(current()))
            return here("a malformed number (a digit must follow a minus sign, a decimal point "
                        "and an exponent's e)");
        while (!at_end() && digit(current()))
            ++at_;
        return std::nullopt;
    };
    if (current() == '-')
        ++at_;
    if (!at_end() && current() == '0') {
        ++at_;
        if (!at_end() && digit(current()))
            return here("a malformed number (a number does not start with a 0 followed by "
                        "digits)");
    } else if (auto fault = digits(true)) {
        return fault;
    }
    if (!at_end() && current() == '.') {
        ++at_;
        if (auto fault = digits(true))
            return fault;
    }
    if (!at_end() && (current() == 'e' || current() == 'E')) {
        ++at_;
        if (!at_end() && (current() == '+' || current() == '-'))
            ++at_;
        if (auto fault = digits(true))
            return fault;
    }
    if (out_of_range(text_.substr(start, at_ - start)))
        return Fault{start, "a number out of range (beyond a 64-bit integer or a double)"};
    return std::nullopt;
}

std::optional<Fault> Placer::word() {
    const std::string_view word = current() == 't' ? "true" : current() == 'f' ? "false" : "null";
    for (const char letter : word) {
        if (at_end())
            return early_end("it ends inside the word " + std::string(word));
        if (current() != letter)
            return here("not a JSON value (a text needs double quotes; the words JSON knows are "
                        "true, false and null)");
        ++at_;
    }
    return std::nullopt;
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

std::string refusal(std::string_view text, simdjson::error_code error) {
    if (error == simdjson::EMPTY)
        return "not valid JSON: the file holds no JSON";
    const auto fault = Placer(text).first_fault();
    if (!fault) // the text is JSON, and beyond the reader in a way not foreseen here
        return "not valid JSON: " + library_sentence(error);
    if (fault->utf8)
        return "not valid UTF-8 at " + line_and_column(text, fault->at) + " (byte " +
               std::to_string(fault->at) + ")";
    if (fault->at >= text.size())
        return "not valid JSON at the end of the file: " + fault->what;
    return "not valid JSON at " + line_and_column(text, fault->at) + ": " + fault->what;
}

} // namespace orrimo_launcher::manifest

// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orrimo_launcher {

// `text` made safe to write to a terminal or to show as one line: each control character (C0,
// DEL, C1, U+2028, U+2029) escaped as JSON writes it (\n, \t, \u001b, \u2028), each byte that is
// not UTF-8 as \xHH, and each character of `also` after a backslash. Any other text, ordinary
// ids and names among it, stays as it is; escaping twice changes nothing more when `also` is
// empty. Every message the launcher writes passes through here.
std::string escaped(std::string_view text, std::string_view also = {});

// A text for messages: quoted, with quotes and backslashes escaped as well, so that any key, id
// or path keeps the message on one line of readable text and shows where it ends.
std::string in_quotes(std::string_view text);

// The length of the UTF-8 sequence at text[at], or 0 where none starts: a stray continuation
// byte, an overlong form, a surrogate, a code point beyond U+10FFFF or a sequence cut short.
std::size_t utf8_sequence(std::string_view text, std::size_t at);

} // namespace orrimo_launcher

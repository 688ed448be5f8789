// SPDX-License-Identifier: MIT

#pragma once

#include <simdjson.h>
#include <string>
#include <string_view>

namespace orrimo_launcher::manifest {

// A text for messages: quoted, with quotes, backslashes and control characters escaped as JSON
// writes them, and each byte that is not UTF-8 as \xHH, so that any key, id or path keeps the
// report on one line of readable text.
std::string in_quotes(std::string_view text);

// Why the document reader refused `text` with `error`, placed at the offending character where
// the fault has one: "not valid JSON at line L, column C: ...", "not valid UTF-8 at ...".
// Lines and columns count characters from 1.
std::string refusal(std::string_view text, simdjson::error_code error);

} // namespace orrimo_launcher::manifest

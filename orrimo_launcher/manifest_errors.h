// SPDX-License-Identifier: MIT

#pragma once

#include <simdjson.h>
#include <string>
#include <string_view>

namespace orrimo_launcher::manifest {

// Why the document reader refused `text` with `error`, placed at the offending character where
// the fault has one: "not valid JSON at line L, column C: ...", "not valid UTF-8 at ...".
// Lines and columns count characters from 1.
std::string refusal(std::string_view text, simdjson::error_code error);

} // namespace orrimo_launcher::manifest

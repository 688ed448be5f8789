// SPDX-License-Identifier: MIT

#pragma once

namespace orrimo_launcher {

inline constexpr const char* VERSION = "0.1.0";

} // namespace orrimo_launcher

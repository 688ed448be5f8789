// SPDX-License-Identifier: MIT

#pragma once

namespace orrimo_launcher {

// Where the environment chooses the bare C/POSIX character set (services, CI, `env -i`), sets
// C.UTF-8 in its place, in the environment, so that this process and every game it starts
// treat text as UTF-8. Any other choice is left as it is.
void prefer_utf8_locale();

} // namespace orrimo_launcher

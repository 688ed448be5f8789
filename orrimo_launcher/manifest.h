// SPDX-License-Identifier: MIT

#pragma once

#include "error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orrimo_launcher::manifest {

// One entry of games.json. Hand the catalogue around as const to keep it unchanged.
struct Game {
    std::string id;
    std::string name;
    std::string blurb;
    std::string module;
    std::vector<std::string> args;
    std::optional<std::string> inspired_by;

    // root()/games/<id>, asked anew at every call.
    std::filesystem::path path() const;
    // Whether path() is a directory with at least one entry. An id that is not one plain
    // path component is never installed, so no entry can reach outside games/.
    bool installed() const;

    bool operator==(const Game&) const = default;
};

using Catalogue = std::vector<Game>;

std::filesystem::path root();
Catalogue load(const std::optional<std::filesystem::path>& path = std::nullopt);
// The catalogue in the bytes of a manifest; origin names the file in messages.
Catalogue parse(const std::string& text, const std::filesystem::path& origin);
Game by_id(const std::string& id);

} // namespace orrimo_launcher::manifest
